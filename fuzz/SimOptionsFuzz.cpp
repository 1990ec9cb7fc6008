// Any command line after `sim` (one argument a line): the parser never crashes and either refuses it with
// a message, or gives options inside the ranges the runner relies on, which written out again as a
// command line read back the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "FuzzArguments.h"
#include "undead-avenue-cli/SimOptions.h"

namespace {

std::vector<std::string> WriteBack(const cli::SimOptions& o) {
    std::vector<std::string> args;
    auto add = [&args](const char* name, const std::string& value) {
        args.emplace_back(name);
        args.push_back(value);
    };
    if (o.assetsDir) add("--assets", *o.assetsDir);
    if (o.dataDir) add("--data-dir", *o.dataDir);
    if (o.balanceFile) add("--balance", *o.balanceFile);
    add("--seed", std::to_string(o.seed));
    if (o.now) add("--now", o.now->ToIso());
    add("--fps", std::to_string(o.fps));
    if (o.frames) add("--frames", std::to_string(*o.frames));
    if (o.seconds) add("--seconds", fuzz::ExactNumber(*o.seconds));
    if (o.script) add("--script", *o.script);
    if (o.dump) add("--dump", *o.dump);
    if (o.report) add("--report", *o.report);
    for (const cli::DeviceName& d : cli::SIM_DEVICES) {
        if (d.device == o.device) add("--device", d.name);
    }
    if (o.autoplay) args.emplace_back("--autoplay");
    if (o.strict) args.emplace_back("--strict");
    if (o.quiet) args.emplace_back("--quiet");
    return args;
}

bool Same(const cli::SimOptions& a, const cli::SimOptions& b) {
    const bool sameNow = a.now.has_value() == b.now.has_value() && (!a.now || *a.now == *b.now);
    return a.assetsDir == b.assetsDir && a.dataDir == b.dataDir && a.balanceFile == b.balanceFile && a.seed == b.seed &&
           sameNow && a.fps == b.fps && a.frames == b.frames && a.seconds == b.seconds && a.script == b.script &&
           a.autoplay == b.autoplay && a.dump == b.dump && a.report == b.report && a.device == b.device &&
           a.strict == b.strict && a.quiet == b.quiet;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const cli::SimOptionsResult parsed = cli::ParseSimOptions(fuzz::SplitArguments(data, size));
    if (!parsed.options) {
        if (parsed.error.empty()) std::abort();
        return 0;
    }
    const cli::SimOptions& o = *parsed.options;
    if (o.fps < 1 || o.fps > 1000) std::abort();
    if (o.frames && *o.frames < 0) std::abort();
    if (o.seconds && !(*o.seconds >= 0.0)) std::abort();
    if (o.frames && o.seconds) std::abort();
    if (o.device < 0 || o.device > 6) std::abort();
    if (o.now && !o.now->IsValid()) std::abort();
    // The run's length in frames: never negative, and there whenever the autoplay needs one.
    const std::optional<std::int64_t> limit = o.FrameLimit();
    if (limit && *limit < 0) std::abort();
    if (o.autoplay && !limit) std::abort();

    const cli::SimOptionsResult again = cli::ParseSimOptions(WriteBack(o));
    if (!again.options || !Same(o, *again.options)) std::abort();
    return 0;
}
