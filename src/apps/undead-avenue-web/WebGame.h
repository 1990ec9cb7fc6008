#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "WebCrowd.h"
#include "WebOptions.h"
#include "backends/headless/HeadlessClock.h"
#include "backends/web/LocalStoragePreferenceMedium.h"
#include "backends/web/browser/BrowserStorage.h"
#include "backends/web/browser/WebAudioOut.h"
#include "backends/web/browser/WebBackend.h"
#include "backends/web/browser/WebVibrator.h"
#include "engine/app/Engine.h"
#include "engine/app/Script.h"
#include "engine/app/ScriptPlayer.h"
#include "engine/core/Log.h"
#include "engine/render/DrawList.h"
#include "undead-avenue-cli/SessionSetup.h"
#include "undead-avenue/FramePainter.h"

namespace game {
class GameSession;
}

namespace webapp {

/// The game in the page: the engine and the session on the web backend, with the page's sound, vibration
/// and local storage, played by the player's finger at the browser's frame rate. A script given in the
/// page's address plays over it frame by frame, as the runner plays one (this is its script host).
///
/// Made once by `main` after the page's files have loaded, and kept for the page's life (the browser
/// calls back into it for every frame). The session is built in the constructor.
class WebGame final : public engine::IScriptHost {
public:
    static constexpr int FRAMES_PER_SECOND = 60;

    /// `script` (may be null) must outlive the game.
    WebGame(web::WebBackend& backend, const WebOptions& options, const engine::Script* script,
            engine::CapturingLogSink& log);
    ~WebGame() override;

    void Start();

    game::GameSession& Session();
    engine::Engine& GetEngine() { return _engine; }

    /// The runner's state dump of the game as it is now (the test hook of the page).
    std::string DumpJson();
    /// The dump a script's `dump NAME` kept, or nothing.
    std::optional<std::string> NamedDump(const std::string& name) const;
    /// Frames run, frames a second over the last second, and the renderer's last draw calls, as JSON.
    std::string StatsJson() const;

    // IScriptHost
    void RunFrame(const std::vector<engine::InputEvent>& events) override;
    void AdvanceClock(double seconds) override;
    std::optional<engine::Vector2> FindElement(std::string_view path) override;
    void Dump(const std::string& file) override;
    void Save() override;
    void Quit() override;

private:
    void AnimationFrame(double deltaSeconds, std::vector<engine::InputEvent>& events);
    engine::DateTime WallNow() const;

    web::WebBackend& _backend;
    WebOptions _options;
    engine::CapturingLogSink& _log;
    engine::Engine _engine;
    web::BrowserStorage _storage;
    web::LocalStoragePreferenceMedium _medium;
    web::WebAudioOut _audio;
    web::WebVibrator _vibrator;
    std::unique_ptr<cli::SessionSetup> _setup;
    std::optional<engine::ScriptPlayer> _player;
    std::optional<WebCrowd> _crowd;
    std::optional<headless::HeadlessClock> _scriptedClock;
    double _clockOffsetSeconds = 0.0;
    desktop::FramePainter _painter;
    engine::DrawList _drawList;
    // The browser's delta and events of the animation frame being handled.
    double _browserDelta = 1.0 / FRAMES_PER_SECOND;
    std::vector<engine::InputEvent> _browserEvents;
    std::map<std::string, std::string> _namedDumps;
    std::int64_t _frames = 0;
    // Frames a second, measured over the frames of the last whole second.
    double _rateWindowStart = -1.0;
    std::int64_t _rateWindowFrames = 0;
    double _frameRate = 0.0;
    double _gameMilliseconds = 0.0;
    double _drawMilliseconds = 0.0;
    bool _quit = false;
};

}  // namespace webapp
