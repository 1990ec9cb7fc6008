// Any command line of the desktop game (one argument a line): the parser never crashes and either refuses
// it with a message, or gives options inside the ranges the window and the screenshot rely on, which
// written out again as a command line read back the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "FuzzArguments.h"
#include "undead-avenue/DesktopOptions.h"

namespace {

std::vector<std::string> WriteBack(const desktop::DesktopOptions& o) {
    std::vector<std::string> args;
    auto add = [&args](const char* name, const std::string& value) {
        args.emplace_back(name);
        args.push_back(value);
    };
    if (o.assetsDir) add("--assets", *o.assetsDir);
    if (o.dataDir) add("--data-dir", *o.dataDir);
    add("--window", std::to_string(o.windowWidth) + "x" + std::to_string(o.windowHeight));
    if (o.seed) add("--seed", std::to_string(*o.seed));
    if (o.now) add("--now", o.now->ToIso());
    if (o.script) add("--script", *o.script);
    if (o.screenshot) {
        add("--screenshot", *o.screenshot);
        add("--after", fuzz::ExactNumber(o.afterSeconds));
    }
    if (o.fullscreen) args.emplace_back("--fullscreen");
    if (o.fpsReport) args.emplace_back("--fps-report");
    if (o.quiet) args.emplace_back("--quiet");
    if (o.help) args.emplace_back("--help");
    return args;
}

bool Same(const desktop::DesktopOptions& a, const desktop::DesktopOptions& b) {
    const bool sameNow = a.now.has_value() == b.now.has_value() && (!a.now || *a.now == *b.now);
    // With --help the rest is not used, so an --after without a screenshot need not read back.
    const bool sameAfter = a.afterSeconds == b.afterSeconds || (a.help && !a.screenshot);
    return a.assetsDir == b.assetsDir && a.dataDir == b.dataDir && a.windowWidth == b.windowWidth &&
           a.windowHeight == b.windowHeight && a.fullscreen == b.fullscreen && a.seed == b.seed && sameNow &&
           a.script == b.script && a.screenshot == b.screenshot && sameAfter && a.fpsReport == b.fpsReport &&
           a.quiet == b.quiet && a.help == b.help;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const desktop::DesktopOptionsResult parsed = desktop::ParseDesktopOptions(fuzz::SplitArguments(data, size));
    if (!parsed.options) {
        if (parsed.error.empty()) std::abort();
        return 0;
    }
    const desktop::DesktopOptions& o = *parsed.options;
    if (o.windowWidth < 1 || o.windowWidth > 16384 || o.windowHeight < 1 || o.windowHeight > 16384) std::abort();
    if (!(o.afterSeconds >= 0.0 && o.afterSeconds <= 86400.0)) std::abort();
    if (o.dataDir && o.dataDir->empty()) std::abort();
    if (o.screenshot && o.screenshot->empty()) std::abort();
    if (o.now && !o.now->IsValid()) std::abort();
    if (!o.help && o.afterSeconds > 0.0 && !o.screenshot) std::abort();

    const desktop::DesktopOptionsResult again = desktop::ParseDesktopOptions(WriteBack(o));
    if (!again.options || !Same(o, *again.options)) std::abort();
    return 0;
}
