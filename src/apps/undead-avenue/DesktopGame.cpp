#include "DesktopGame.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "DesktopOptions.h"
#include "backends/headless/RealLocalClock.h"
#include "backends/sdl/PngWriter.h"
#include "content/sounds/GameSoundRecipes.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Font.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UiSystem.h"
#include "game/app/GameSession.h"
#include "undead-avenue-cli/CommandLine.h"
#include "undead-avenue-cli/SimRunner.h"
#include "undead-avenue-cli/StateDump.h"

namespace desktop {

namespace desktop_game_detail {

// The developer keys (money, pause, speed) are for whoever builds the game: on in debug builds only, in the
// window and in the headless demo alike, so a release game never hands out money.
#ifdef NDEBUG
constexpr bool DEVELOPER_KEYS = false;
#else
constexpr bool DEVELOPER_KEYS = true;
#endif

// The system clock's tick count differs from one start to the next, which is all the seed needs.
std::uint64_t FreshSeed() {
    return static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

/// The arguments of the short headless demo played when no window opens.
std::vector<std::string> HeadlessDemoArgs(const DesktopOptions& options, const std::string& assetsDir) {
    std::vector<std::string> args = {"--seconds", "3", "--dump", "-", "--assets", assetsDir};
    if (options.dataDir) args.insert(args.end(), {"--data-dir", *options.dataDir});
    if (options.seed) args.insert(args.end(), {"--seed", std::to_string(*options.seed)});
    if (options.now) args.insert(args.end(), {"--now", options.now->ToIso()});
    if (options.script) args.insert(args.end(), {"--script", *options.script});
    if (options.quiet) args.push_back("--quiet");
    if (options.audioOut) args.insert(args.end(), {"--audio-out", *options.audioOut});
    return args;
}

/// Empty when the font every text is drawn with reads as one; else what is wrong, naming the file.
std::string FontProblem(const std::string& assetsDir) {
    const std::string path = (std::filesystem::path(assetsDir) / engine::UiSystem::DEFAULT_FONT_PATH).string();
    std::optional<std::string> bytes = engine::Resources::ReadFile(path);
    if (!bytes) return path + ": cannot be read";
    std::string error;
    if (engine::Font::FromBytes(std::move(*bytes), path, &error) == nullptr) return error;
    return {};
}

}  // namespace desktop_game_detail

DesktopGame::DesktopGame(sdl::SdlBackend& backend, const Setup& setup, engine::CapturingLogSink& log)
    : _backend(backend),
      _log(log),
      _stepped(setup.steppedFrames),
      _steps(FRAMES_PER_SECOND, setup.now.value_or(headless::RealLocalNow())) {
    _engine.Ui().SetScreenSize(engine::Screen::LOGICAL_WIDTH, engine::Screen::LOGICAL_HEIGHT);
    if (!_stepped && setup.now) _scriptedClock.emplace(*setup.now);
    cli::SessionSetup::Options options;
    options.dataDir = setup.dataDir;
    options.assetsDir = setup.assetsDir;
    options.seed = setup.seed;
    options.developerKeys = setup.developerKeys;
    options.audio = &_audio;
    options.paintSprites = true;
    // The music is made while the game loads, ready for the street.
    content::StartMakingSounds();
    if (setup.audioOut) {
        if (_wav.Open(*setup.audioOut, engine::AUDIO_SAMPLE_RATE, engine::AudioMixer::OUTPUT_CHANNELS)) {
            _audio.StartCapture();
        } else {
            std::fprintf(stderr, "undead-avenue: cannot write the sound to %s\n", setup.audioOut->c_str());
            _failed = true;
        }
    }
    // Each rewarded video is a sponsor break, a short card in the game's own interface.
    _engine.SetRewardedVideos(&_videos);
    _setup = std::make_unique<cli::SessionSetup>(_engine, options);
}

DesktopGame::~DesktopGame() {
    WriteSound();
    _wav.Close();
}

void DesktopGame::WriteSound() {
    if (!_wav.IsOpen()) return;
    // Without a sound device nothing pulls the mixer: it is mixed here, in step with the game's frames.
    const std::int64_t due = _frames * engine::AUDIO_SAMPLE_RATE / FRAMES_PER_SECOND;
    if (!_audio.IsOpen()) _audio.MixUnpulled(due - _wav.FramesWritten());
    _wav.Write(_audio.TakeCaptured());
}

game::GameSession& DesktopGame::Session() {
    return _setup->Session();
}

// Used by live frames only. The scripted clock already contains any jumps made by AdvanceClock,
// while the real clock cannot be moved, so its jumps are added as an offset on each read.
engine::DateTime DesktopGame::WallNow() const {
    if (_scriptedClock) return _scriptedClock->Now();
    return headless::RealLocalNow().AddSeconds(_clockOffsetSeconds);
}

// 120 frames over 2 seconds give 60.0. Before a run has ended, or when it took no measurable time,
// the span is not positive and the result is 0 instead of a division by zero.
double DesktopGame::MeasuredFrameRate() const {
    const double seconds = _endSeconds - _startSeconds;
    return seconds > 0.0 ? static_cast<double>(_frames) / seconds : 0.0;
}

void DesktopGame::Draw() {
    _painter.SetPixelScale(_backend.Renderer().PixelScale());
    _painter.Paint(Session(), _drawList);
    _backend.Renderer().SyncTextures(_painter.Textures());
    _backend.Renderer().Draw(_drawList.Build());
}

int DesktopGame::RunWindow(const engine::Script* script) {
    std::optional<engine::ScriptPlayer> player;
    if (script != nullptr) player.emplace(*script, FRAMES_PER_SECOND, *this);
    _backend.StartPacing();
    _startSeconds = sdl::SdlBackend::NowSeconds();
    while (!_quit) {
        if (!_backend.PumpEvents(_windowEvents)) {
            // Closing the window is the player quitting the game.
            Session().Quit();
            break;
        }
        if (player && !player->Ended()) {
            // True means the script has taken this turn, its frames coming back through this
            // object's RunFrame, so the loop must not run another. On false the script either
            // asked to quit or has nothing more to run, and play goes on without it.
            if (player->RunNextFrame()) continue;
            if (player->QuitRequested()) break;
        }
        // Input the script left pending goes into this ordinary frame, so it is not lost when the
        // script ends.
        RunFrame(player ? player->TakePendingEvents() : std::vector<engine::InputEvent>{});
    }
    _endSeconds = sdl::SdlBackend::NowSeconds();
    return _failed ? DESKTOP_FAILED : DESKTOP_DONE;
}

int DesktopGame::RunScreenshot(const engine::Script* script, std::int64_t frames, const std::string& pngPath) {
    std::optional<engine::ScriptPlayer> player;
    if (script != nullptr) player.emplace(*script, FRAMES_PER_SECOND, *this);
    _startSeconds = sdl::SdlBackend::NowSeconds();
    std::vector<engine::InputEvent> ignored;
    // `_frames` is raised in RunFrame, so frames run by the script count towards the limit as well
    // as those run by this loop.
    while (_frames < frames && !_quit) {
        // Nobody sees the hidden window; its events are taken only so that they do not pile up.
        ignored.clear();
        _backend.PumpEvents(ignored);
        if (player && !player->Ended()) {
            if (player->RunNextFrame()) continue;
            if (player->QuitRequested()) break;
        }
        RunFrame(player ? player->TakePendingEvents() : std::vector<engine::InputEvent>{});
    }
    _endSeconds = sdl::SdlBackend::NowSeconds();

    // Draws the final state again without presenting it, since the last RunFrame has already
    // presented its picture. It also means that zero frames still give an image, showing the game
    // just after start-up. The end time is taken before this, so the extra drawing stays out of
    // the frame rate.
    Draw();
    std::string error;
    std::optional<sdl::RgbaImage> image = _backend.Renderer().ReadPixels(&error);
    if (!image || !sdl::WritePng(pngPath, *image, &error)) {
        std::fprintf(stderr, "undead-avenue: %s\n", error.c_str());
        return DESKTOP_FAILED;
    }
    _backend.Renderer().Present();
    return _failed ? DESKTOP_FAILED : DESKTOP_DONE;
}

void DesktopGame::RunFrame(const std::vector<engine::InputEvent>& events) {
    engine::FrameInput input;
    if (_stepped) {
        input = _steps.NextFrame(events);
    } else {
        // The window's events came first; a script's input of the same frame follows them.
        input.unscaledDeltaTime = _nextDelta;
        input.wallNow = WallNow();
        input.events = std::move(_windowEvents);
        _windowEvents.clear();
        input.events.insert(input.events.end(), events.begin(), events.end());
    }
    Session().RunFrame(input);
    ++_frames;
    WriteSound();
    Draw();
    _backend.Renderer().Present();
    if (_stepped) return;
    _backend.ApplySleepTimeout(_engine.Time().SleepTimeout());
    _nextDelta = _backend.WaitForNextFrame(_engine.Time().TargetFrameRate());
    if (_scriptedClock) _scriptedClock->Advance(_nextDelta);
}

void DesktopGame::AdvanceClock(double seconds) {
    if (_stepped) {
        _steps.Clock().Advance(seconds);
    } else if (_scriptedClock) {
        _scriptedClock->Advance(seconds);
    } else {
        _clockOffsetSeconds += seconds;
    }
    // The game sees the move at once, so a `save` or a `quit` right after it carries the moved time.
    if (_frames > 0) _engine.Wall().Advance(seconds);
}

std::optional<engine::Vector2> DesktopGame::FindElement(std::string_view path) {
    return cli::FindInterfaceElement(Session(), path);
}

void DesktopGame::Dump(const std::string& file) {
    if (!cli::WriteOutput(file, cli::BuildDump(Session(), _log).Dump(2))) {
        std::fprintf(stderr, "undead-avenue: cannot write the dump to %s\n", file.c_str());
        // Play continues after a failed write; the run only reports DESKTOP_FAILED once it is
        // over.
        _failed = true;
    }
}

void DesktopGame::Save() {
    cli::SaveGame(Session());
}

void DesktopGame::Quit() {
    Session().Quit();
    _quit = true;
}

int DesktopMain(const std::vector<std::string>& args, const std::string& defaultAssetsDir) {
    namespace d = desktop_game_detail;
    namespace fs = std::filesystem;
    DesktopOptionsResult parsed = ParseDesktopOptions(args);
    if (!parsed.options) {
        std::fprintf(stderr, "undead-avenue: %s\n%s", parsed.error.c_str(), DESKTOP_USAGE);
        return DESKTOP_BAD_INPUT;
    }
    const DesktopOptions& options = *parsed.options;
    if (options.help) {
        std::fputs(DESKTOP_USAGE, stdout);
        return DESKTOP_DONE;
    }

    // The script is read and checked before anything runs: a bad line runs nothing.
    std::optional<engine::Script> script;
    if (options.script) {
        std::optional<std::string> text = cli::ReadInput(*options.script);
        if (!text) {
            std::fprintf(stderr, "undead-avenue: cannot read the script %s\n", options.script->c_str());
            return DESKTOP_BAD_INPUT;
        }
        std::string error;
        script = engine::Script::Parse(*text, *options.script == "-" ? "stdin" : *options.script, &error);
        if (!script) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return DESKTOP_BAD_INPUT;
        }
    }
    const std::string assetsDir = options.assetsDir.value_or(defaultAssetsDir);
    std::error_code ec;
    if (!fs::is_directory(assetsDir, ec)) {
        std::fprintf(stderr, "undead-avenue: no assets folder at %s (use --assets DIR)\n", assetsDir.c_str());
        return DESKTOP_BAD_INPUT;
    }

    // A screenshot never touches the player's save unless a folder is named.
    std::string dataDir = options.dataDir.value_or("");
    if (dataDir.empty() && options.screenshot) {
        dataDir = cli::MakeTempDataDir();
        if (dataDir.empty()) {
            std::fprintf(stderr, "undead-avenue: cannot make a temporary data folder\n");
            return DESKTOP_FAILED;
        }
    }
    if (dataDir.empty()) dataDir = DefaultDataDir(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
    if (dataDir.empty()) {
        std::fprintf(stderr, "undead-avenue: no home folder to keep the save in (use --data-dir DIR)\n");
        return DESKTOP_BAD_INPUT;
    }

    // Screenshots render off screen with SDL's software renderer, so they need no display.
    if (options.screenshot) setenv("SDL_VIDEODRIVER", "offscreen", 1);
    sdl::SdlBackend::Options windowOptions;
    windowOptions.windowWidth = options.windowWidth;
    windowOptions.windowHeight = options.windowHeight;
    windowOptions.fullscreen = options.fullscreen && !options.screenshot;
    windowOptions.softwareRenderer = options.screenshot.has_value();
    windowOptions.hidden = options.screenshot.has_value();
    windowOptions.requireDisplay = !options.screenshot.has_value();
    std::string error;
    std::unique_ptr<sdl::SdlBackend> backend = sdl::SdlBackend::Open(windowOptions, &error);
    if (backend == nullptr) {
        if (options.screenshot) {
            std::fprintf(stderr, "undead-avenue: cannot render the screenshot: %s\n", error.c_str());
            return DESKTOP_FAILED;
        }
        std::fprintf(stderr, "undead-avenue: %s; playing three seconds headless instead\n", error.c_str());
        // Nothing is drawn, so there is no frame rate to report; say so rather than stay silent (on the error
        // stream: the demo's state dump owns the standard output).
        if (options.fpsReport) std::fprintf(stderr, "undead-avenue: frame rate not measured: no window opened\n");
        return cli::SimMain(d::HeadlessDemoArgs(options, assetsDir), assetsDir, d::DEVELOPER_KEYS);
    }

    // The game draws its texts with the font: without it there is nothing to play, so it stops here (the
    // headless demo above measures with stand-in metrics and goes on).
    if (const std::string problem = d::FontProblem(assetsDir); !problem.empty()) {
        std::fprintf(stderr, "undead-avenue: %s; the game cannot draw its texts without it\n", problem.c_str());
        return DESKTOP_FAILED;
    }

    engine::StderrLogSink stderrSink(options.quiet ? engine::LogLevel::Error : engine::LogLevel::Warning);
    engine::CapturingLogSink log(&stderrSink);
    engine::ScopedLogSink scope(log);
    DesktopGame::Setup setup;
    setup.assetsDir = assetsDir;
    setup.dataDir = dataDir;
    setup.seed = options.seed.value_or(options.screenshot ? 1 : d::FreshSeed());
    setup.now = options.now;
    setup.developerKeys = d::DEVELOPER_KEYS;
    setup.steppedFrames = options.screenshot.has_value();
    setup.audioOut = options.audioOut;
    int code = DESKTOP_DONE;
    std::int64_t frames = 0;
    double rate = 0.0;
    {
        DesktopGame game(*backend, setup, log);
        if (options.screenshot) {
            const auto count =
                static_cast<std::int64_t>(std::llround(options.afterSeconds * DesktopGame::FRAMES_PER_SECOND));
            code = game.RunScreenshot(script ? &*script : nullptr, count, *options.screenshot);
        } else {
            code = game.RunWindow(script ? &*script : nullptr);
        }
        frames = game.FramesRun();
        rate = game.MeasuredFrameRate();
    }
    if (options.fpsReport) {
        std::printf("frame rate: %.1f fps (%lld frames)\n", rate, static_cast<long long>(frames));
    }
    return code;
}

}  // namespace desktop
