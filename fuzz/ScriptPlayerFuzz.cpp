// Any text given as a player script, parsed and then played against a host that only records what it is
// asked: the player never crashes, every frame-taking command takes the frames the runner's documentation
// gives it, every pointer event lands on a finite point, and nothing runs after a quit. A script whose
// commands ask for more frames than the budget is played up to the budget.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "SilentLog.h"
#include "engine/app/Script.h"
#include "engine/app/ScriptPlayer.h"
#include "engine/core/Log.h"

namespace {

constexpr int FPS = 60;
/// Frames one input may run; a longer script is cut there.
constexpr std::int64_t FRAME_BUDGET = 4000;

/// Records the frames and checks each frame's events as it comes.
class RecordingHost final : public engine::IScriptHost {
public:
    void RunFrame(const std::vector<engine::InputEvent>& events) override {
        if (quit) std::abort();  // nothing runs after the player closed the game
        ++frames;
        for (const engine::InputEvent& e : events) {
            const bool pointer =
                e.type == engine::InputEvent::Type::PointerDown || e.type == engine::InputEvent::Type::PointerMove;
            if (pointer && (!std::isfinite(e.position.x) || !std::isfinite(e.position.y))) std::abort();
        }
    }
    void AdvanceClock(double seconds) override {
        if (!std::isfinite(seconds)) std::abort();
    }
    std::optional<engine::Vector2> FindElement(std::string_view path) override {
        if (path == "Window/Button") return engine::Vector2(540.0f, 960.0f);
        return std::nullopt;
    }
    void Dump(const std::string&) override {}
    void Save() override {}
    void Quit() override { quit = true; }

    std::int64_t frames = 0;
    bool quit = false;
};

/// The frames a command takes by the runner's table; nothing when it is more than the whole budget.
std::optional<std::int64_t> DocumentedFrames(const engine::ScriptCommand& c) {
    using Kind = engine::ScriptCommand::Kind;
    auto ofSeconds = [](double seconds) -> std::optional<std::int64_t> {
        const double frames = seconds * FPS;
        if (!(frames >= 0.0) || frames > static_cast<double>(FRAME_BUDGET)) return std::nullopt;
        return static_cast<std::int64_t>(std::llround(frames));
    };
    switch (c.kind) {
        case Kind::Wait:
            return ofSeconds(c.seconds);
        case Kind::Frames:
            if (c.count < 0 || c.count > FRAME_BUDGET) return std::nullopt;
            return c.count;
        case Kind::Tap:
        case Kind::Click:
            return 2;
        case Kind::Hold:
            if (auto frames = ofSeconds(c.seconds)) return *frames + 1;
            return std::nullopt;
        case Kind::Swipe:
            if (auto frames = ofSeconds(c.seconds)) return *frames + 2;
            return std::nullopt;
        default:
            return 0;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fuzz_kit::SilentLog silent;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    const std::optional<engine::Script> script = engine::Script::Parse(text, "fuzz.script", &error);
    if (!script) {
        if (error.rfind("fuzz.script:", 0) != 0) std::abort();
        return 0;
    }

    // What the script should take: every frame up to its end or its first quit, when that fits the budget.
    std::optional<std::int64_t> expected = 0;
    bool quits = false;
    for (const engine::ScriptCommand& command : script->Commands()) {
        if (command.kind == engine::ScriptCommand::Kind::Quit) {
            quits = true;
            break;
        }
        const std::optional<std::int64_t> frames = DocumentedFrames(command);
        if (!frames || !expected || *expected + *frames >= FRAME_BUDGET) {
            expected.reset();
            continue;
        }
        *expected += *frames;
    }

    RecordingHost host;
    engine::ScriptPlayer player(*script, FPS, host);
    while (host.frames < FRAME_BUDGET && player.RunNextFrame()) {
    }
    if (expected) {
        if (host.frames != *expected || !player.Ended()) std::abort();
        if (player.QuitRequested() != quits || host.quit != quits) std::abort();
    }
    return 0;
}
