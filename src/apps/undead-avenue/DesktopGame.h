#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "FramePainter.h"
#include "backends/headless/HeadlessBackend.h"
#include "backends/headless/HeadlessClock.h"
#include "backends/sdl/SdlAudioOut.h"
#include "backends/sdl/SdlBackend.h"
#include "engine/app/Engine.h"
#include "engine/app/ScriptPlayer.h"
#include "engine/audio/WavFileWriter.h"
#include "engine/core/Log.h"
#include "engine/render/DrawList.h"
#include "game/ui/screens/SponsorBreakProvider.h"
#include "undead-avenue-cli/SessionSetup.h"

namespace game {
class GameSession;
}

namespace desktop {

/// Exit codes of the desktop game.
enum DesktopExit : int { DESKTOP_DONE = 0, DESKTOP_FAILED = 1, DESKTOP_BAD_INPUT = 2 };

/// One run of the game on the desktop: the engine and the session on an SDL window, with its sound
/// device, driven either by the player in real time or, for a screenshot, by exact frames; a script can
/// drive both, as it drives the headless runner (this is its script host).
///
/// Made by `DesktopMain` after the window has opened, and run once (`RunWindow` or `RunScreenshot`).
/// The session is built in the constructor, so the game's start-up has run before the first frame.
class DesktopGame final : public engine::IScriptHost {
public:
    struct Setup {
        std::string assetsDir;
        std::string dataDir;
        std::uint64_t seed = 1;
        /// The wall clock at the first frame; the machine's local clock when not given.
        std::optional<engine::DateTime> now;
        bool developerKeys = false;
        /// Frames step exactly 1/60 s, unpaced (screenshots).
        bool steppedFrames = false;
        /// A WAV file of what the sound mixer plays.
        std::optional<std::string> audioOut;
    };

    static constexpr int FRAMES_PER_SECOND = 60;

    DesktopGame(sdl::SdlBackend& backend, const Setup& setup, engine::CapturingLogSink& log);
    ~DesktopGame() override;

    /// Plays in the window, each frame paced to the game's target rate, until the player closes it or
    /// the script quits. Closing is the game's quit (it saves as it loses focus).
    int RunWindow(const engine::Script* script);
    /// Plays `frames` exact frames (fewer if the script quits) and writes the last as a PNG.
    int RunScreenshot(const engine::Script* script, std::int64_t frames, const std::string& pngPath);

    std::int64_t FramesRun() const { return _frames; }
    /// Frames a second over the run, measured on the real clock.
    double MeasuredFrameRate() const;
    engine::Engine& GetEngine() { return _engine; }
    game::GameSession& Session();
    sdl::SdlAudioOut& Audio() { return _audio; }

    // IScriptHost
    void RunFrame(const std::vector<engine::InputEvent>& events) override;
    void AdvanceClock(double seconds) override;
    std::optional<engine::Vector2> FindElement(std::string_view path) override;
    void Dump(const std::string& file) override;
    void Save() override;
    void Quit() override;

private:
    engine::DateTime WallNow() const;
    void Draw();
    /// Writes the sound mixed since the last frame to the `--audio-out` file.
    void WriteSound();

    sdl::SdlBackend& _backend;
    engine::CapturingLogSink& _log;
    bool _stepped;
    // The rewarded-video service; it outlives the session, which holds on to it.
    game::SponsorBreakProvider _videos;
    engine::Engine _engine;
    // The sound device outlives the session, which may still be sending it commands as it ends.
    sdl::SdlAudioOut _audio;
    engine::WavFileWriter _wav;
    std::unique_ptr<cli::SessionSetup> _setup;
    headless::HeadlessBackend _steps;
    std::optional<headless::HeadlessClock> _scriptedClock;
    double _clockOffsetSeconds = 0.0;
    FramePainter _painter;
    engine::DrawList _drawList;
    std::vector<engine::InputEvent> _windowEvents;
    double _nextDelta = 1.0 / FRAMES_PER_SECOND;
    std::int64_t _frames = 0;
    double _startSeconds = 0.0;
    double _endSeconds = 0.0;
    bool _quit = false;
    bool _failed = false;
};

/// `undead-avenue ARGS...`: parses, opens the window (or plays the headless demo when no display opens)
/// or takes the screenshot, and returns the exit code.
int DesktopMain(const std::vector<std::string>& args, const std::string& defaultAssetsDir);

}  // namespace desktop
