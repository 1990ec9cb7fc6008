#include "WebGame.h"

#include <chrono>
#include <cstdio>

#include "backends/headless/RealLocalClock.h"
#include "engine/storage/JsonValue.h"
#include "engine/ui/Screen.h"
#include "game/frame/GameSession.h"
#include "undead-avenue-cli/StateDump.h"

namespace webapp {

namespace web_game_detail {

std::uint64_t FreshSeed() {
    return static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

}  // namespace web_game_detail

WebGame::WebGame(web::WebBackend& backend, const WebOptions& options, engine::CapturingLogSink& log)
    : _backend(backend), _options(options), _log(log), _medium(_storage, &headless::RealLocalNow) {
    _engine.Ui().SetScreenSize(engine::Screen::LOGICAL_WIDTH, engine::Screen::LOGICAL_HEIGHT);
    _engine.Ui().SetSafeArea(_backend.Layout().SafeArea());
    _engine.SetVibrator(&_vibrator);
    if (options.now) _scriptedClock.emplace(*options.now);
    cli::SessionSetup::Options setup;
    setup.medium = &_medium;
    setup.seed = options.seed.value_or(web_game_detail::FreshSeed());
    setup.audio = &_audio;
    setup.paintSprites = true;
    // The page is served from the build's folder with the packed assets at its root.
    setup.assetsDir = "assets";
    _setup = std::make_unique<cli::SessionSetup>(_engine, setup);
}

WebGame::~WebGame() = default;

game::GameSession& WebGame::Session() {
    return _setup->Session();
}

engine::DateTime WebGame::WallNow() const {
    return _scriptedClock ? _scriptedClock->Now() : headless::RealLocalNow();
}

void WebGame::Start() {
    _backend.Run([this](double delta, std::vector<engine::InputEvent>& events) { Frame(delta, events); },
                 [this] { return _engine.Time().TargetFrameRate(); },
                 [this] {
                     // The page is going away: the player has closed the game.
                     if (_quit) return;
                     _quit = true;
                     Session().Quit();
                 });
}

void WebGame::Frame(double deltaSeconds, std::vector<engine::InputEvent>& events) {
    const double start = web::WebBackend::NowSeconds();
    const bool limited = _options.frameLimit && _frames >= *_options.frameLimit;
    if (!_quit && !limited) {
        engine::FrameInput input;
        input.unscaledDeltaTime = _options.steppedFrames ? 1.0 / FRAMES_PER_SECOND : deltaSeconds;
        input.wallNow = WallNow();
        input.events = std::move(events);
        // A safe area that moved (the phone turned, the page resized) reaches the game with the frame.
        _engine.Ui().SetSafeArea(_backend.Layout().SafeArea());
        Session().RunFrame(input);
        ++_frames;
        _audio.Pump(input.unscaledDeltaTime);
        if (_scriptedClock) _scriptedClock->Advance(input.unscaledDeltaTime);
    }
    const double painted = web::WebBackend::NowSeconds();
    _painter.Paint(Session(), _drawList);
    _backend.Renderer().SyncTextures(_painter.Textures());
    _backend.Renderer().Draw(_drawList.Build(), _backend.Layout());
    const double end = web::WebBackend::NowSeconds();
    _paintMilliseconds = (end - painted) * 1000.0;
    _frameMilliseconds = (end - start) * 1000.0;

    if (_rateWindowStart < 0.0) _rateWindowStart = end;
    ++_rateWindowFrames;
    if (end - _rateWindowStart >= 1.0) {
        _frameRate = static_cast<double>(_rateWindowFrames) / (end - _rateWindowStart);
        _rateWindowStart = end;
        _rateWindowFrames = 0;
    }
}

std::string WebGame::DumpJson() {
    return cli::BuildDump(Session(), _log).Dump();
}

std::string WebGame::StatsJson() const {
    engine::JsonValue::Object stats;
    stats.emplace_back("frames", engine::JsonValue(static_cast<double>(_frames)));
    stats.emplace_back("fps", engine::JsonValue(_frameRate));
    stats.emplace_back("frameMs", engine::JsonValue(_frameMilliseconds));
    stats.emplace_back("drawMs", engine::JsonValue(_paintMilliseconds));
    stats.emplace_back("drawCalls", engine::JsonValue(static_cast<double>(_backend.Renderer().LastDrawCalls())));
    stats.emplace_back("vertices", engine::JsonValue(static_cast<double>(_backend.Renderer().LastVertices())));
    stats.emplace_back("canvasWidth", engine::JsonValue(static_cast<double>(_backend.Layout().CanvasWidth())));
    stats.emplace_back("canvasHeight", engine::JsonValue(static_cast<double>(_backend.Layout().CanvasHeight())));
    return engine::JsonValue(std::move(stats)).Dump();
}

}  // namespace webapp
