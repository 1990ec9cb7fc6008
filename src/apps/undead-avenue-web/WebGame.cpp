/*
 * Drives the game from the browser's animation frames and draws the result. Each animation frame
 * stores the page's delta and input, runs one or more game frames, directly or through the script
 * player, and then paints once. The script player calls back into this object as its host, so
 * scripted and plain frames both pass through RunFrame. Wall time comes from a scripted clock when
 * the options give a start time, otherwise from the real clock plus an offset that scripts can
 * move.
 */
#include "WebGame.h"

#include <chrono>

#include "backends/headless/RealLocalClock.h"
#include "engine/storage/JsonValue.h"
#include "engine/ui/Screen.h"
#include "game/app/GameSession.h"
#include "undead-avenue-cli/StateDump.h"

namespace webapp {

namespace web_game_detail {

// The current time serves as the seed when the options give none, so separate runs normally
// differ; a repeatable run needs an explicit seed.
std::uint64_t FreshSeed() {
    return static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

}  // namespace web_game_detail

// The screen size, safe area and vibrator are set on the engine before the session is built on it.
// The setup gets pointers to the medium and audio members, which are declared before it and so are
// destroyed after it.
WebGame::WebGame(web::WebBackend& backend, const WebOptions& options, const engine::Script* script,
                 engine::CapturingLogSink& log)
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
    // The packed assets sit at the root of the page's file system.
    setup.assetsDir = "/assets";
    _setup = std::make_unique<cli::SessionSetup>(_engine, setup);
    if (script != nullptr) _player.emplace(*script, FRAMES_PER_SECOND, *this);
    if (options.crowd > 0) _crowd.emplace(options.crowd);
}

WebGame::~WebGame() = default;

game::GameSession& WebGame::Session() {
    return _setup->Session();
}

// Without a scripted clock the offset is added to a fresh reading each time, so time moved by a
// script stays moved while the real clock runs on.
engine::DateTime WebGame::WallNow() const {
    if (_scriptedClock) return _scriptedClock->Now();
    return headless::RealLocalNow().AddSeconds(_clockOffsetSeconds);
}

void WebGame::Start() {
    // The callbacks capture this object, so it must stay alive for as long as the backend can call
    // them. The last one checks the quit flag so that a script's quit is not followed by a second
    // one.
    _backend.Run([this](double delta, std::vector<engine::InputEvent>& events) { AnimationFrame(delta, events); },
                 [this] { return _engine.Time().TargetFrameRate(); },
                 [this] {
                     // The page is going away: the player has closed the game.
                     if (!_quit) Quit();
                 });
}

void WebGame::AnimationFrame(double deltaSeconds, std::vector<engine::InputEvent>& events) {
    const double start = web::WebBackend::NowSeconds();
    _browserDelta = deltaSeconds;
    // Events are appended, not replaced, so those of an animation frame that ran no game frame
    // wait for the next one that does.
    _browserEvents.insert(_browserEvents.end(), events.begin(), events.end());
    const int burst = _options.steppedFrames ? _options.framesPerAnimationFrame : 1;
    for (int i = 0; i < burst; ++i) {
        // Checked before every game frame, so a burst can stop midway: with a limit of 100 and
        // bursts of 30, the fourth animation frame runs only 10. Painting below goes on after the
        // limit or a quit.
        if (_quit || (_options.frameLimit && _frames >= *_options.frameLimit)) break;
        if (_player && !_player->Ended()) {
            // When the player reports no frame and no quit was asked for, the frame is run here
            // with the events it still holds, so those events are not dropped.
            if (!_player->RunNextFrame() && !_player->QuitRequested()) RunFrame(_player->TakePendingEvents());
        } else {
            RunFrame(_player ? _player->TakePendingEvents() : std::vector<engine::InputEvent>{});
        }
    }
    const double drawn = web::WebBackend::NowSeconds();
    _painter.Paint(Session(), _drawList);
    // Textures are synchronised after painting and before drawing, because the draw list may refer
    // to textures that the painter has just made or changed.
    _backend.Renderer().SyncTextures(_painter.Textures());
    _backend.Renderer().Draw(_drawList.Build(), _backend.Layout());
    const double end = web::WebBackend::NowSeconds();
    _gameMilliseconds = (drawn - start) * 1000.0;
    _drawMilliseconds = (end - drawn) * 1000.0;

    if (_rateWindowStart < 0.0) _rateWindowStart = end;
    ++_rateWindowFrames;
    // The window closes at the first animation frame a second or more after its start, and
    // dividing by the true length corrects the overshoot: 30 frames in 1.02 seconds give about
    // 29.4. Animation frames are counted, not game frames, so bursts do not raise the rate.
    if (end - _rateWindowStart >= 1.0) {
        _frameRate = static_cast<double>(_rateWindowFrames) / (end - _rateWindowStart);
        _rateWindowStart = end;
        _rateWindowFrames = 0;
    }
}

void WebGame::RunFrame(const std::vector<engine::InputEvent>& events) {
    engine::FrameInput input;
    // Stepped frames last exactly one sixtieth of a second whatever the browser's pace, which
    // keeps a scripted run independent of the device's speed.
    input.unscaledDeltaTime = _options.steppedFrames ? 1.0 / FRAMES_PER_SECOND : _browserDelta;
    input.wallNow = WallNow();
    // The page's events come first; a script's input of the same frame follows them.
    input.events = std::move(_browserEvents);
    // A moved-from vector has no guaranteed contents, so it is cleared explicitly. Later game
    // frames of the same burst then get none of these events a second time.
    _browserEvents.clear();
    input.events.insert(input.events.end(), events.begin(), events.end());
    // A safe area that moved (the phone turned, the page resized) reaches the game with the frame.
    _engine.Ui().SetSafeArea(_backend.Layout().SafeArea());
    if (_crowd) _crowd->Frame(Session());
    Session().RunFrame(input);
    ++_frames;
    _audio.Pump(input.unscaledDeltaTime);
    // The scripted clock moves after the frame, so the first frame sees the exact start time
    // unless a script has advanced it before then.
    if (_scriptedClock) _scriptedClock->Advance(input.unscaledDeltaTime);
}

// Before the first frame the engine's own wall clock is left alone, since that frame's input will
// carry the moved time anyway.
void WebGame::AdvanceClock(double seconds) {
    if (_scriptedClock) {
        _scriptedClock->Advance(seconds);
    } else {
        _clockOffsetSeconds += seconds;
    }
    // The game sees the move at once, so a `save` or a `quit` right after it carries the moved time.
    if (_frames > 0) _engine.Wall().Advance(seconds);
}

std::optional<engine::Vector2> WebGame::FindElement(std::string_view path) {
    return cli::FindInterfaceElement(Session(), path);
}

void WebGame::Dump(const std::string& file) {
    // A second dump under the same name replaces the first.
    _namedDumps[file] = DumpJson();
}

void WebGame::Save() {
    cli::SaveGame(Session());
}

void WebGame::Quit() {
    // The flag is set before the session quits; the animation loop checks it and runs no further
    // game frames.
    _quit = true;
    Session().Quit();
}

std::string WebGame::DumpJson() {
    return cli::BuildDump(Session(), _log).Dump();
}

std::optional<std::string> WebGame::NamedDump(const std::string& name) const {
    auto found = _namedDumps.find(name);
    if (found == _namedDumps.end()) return std::nullopt;
    return found->second;
}

// Reads only stored figures and runs nothing, so the timings are those of the last animation
// frame, and the frame rate stays 0 until the first window has closed.
std::string WebGame::StatsJson() const {
    engine::JsonValue::Object stats;
    stats.emplace_back("frames", engine::JsonValue(_frames));
    stats.emplace_back("fps", engine::JsonValue(_frameRate));
    stats.emplace_back("gameMs", engine::JsonValue(_gameMilliseconds));
    stats.emplace_back("drawMs", engine::JsonValue(_drawMilliseconds));
    stats.emplace_back("drawCalls", engine::JsonValue(_backend.Renderer().LastDrawCalls()));
    stats.emplace_back("vertices", engine::JsonValue(static_cast<std::int64_t>(_backend.Renderer().LastVertices())));
    engine::JsonValue::Array batches;
    for (std::uint32_t count : _backend.Renderer().LastBatchVertices())
        batches.emplace_back(static_cast<std::int64_t>(count));
    stats.emplace_back("batchVertices", engine::JsonValue(std::move(batches)));
    stats.emplace_back("textureUploads", engine::JsonValue(_backend.Renderer().TextureUploads()));
    const engine::Rect safe = _engine.Ui().GetScreen().SafeArea();
    stats.emplace_back("safeArea", engine::JsonValue(engine::JsonValue::Array{
                                       engine::JsonValue(safe.x), engine::JsonValue(safe.y),
                                       engine::JsonValue(safe.width), engine::JsonValue(safe.height)}));
    stats.emplace_back("canvasWidth", engine::JsonValue(_backend.Layout().CanvasWidth()));
    stats.emplace_back("canvasHeight", engine::JsonValue(_backend.Layout().CanvasHeight()));
    stats.emplace_back("audio", engine::JsonValue(_audio.Running()));
    return engine::JsonValue(std::move(stats)).Dump();
}

}  // namespace webapp
