#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "FramePainter.h"
#include "WebOptions.h"
#include "backends/headless/HeadlessClock.h"
#include "backends/web/LocalStoragePreferenceMedium.h"
#include "backends/web/browser/BrowserStorage.h"
#include "backends/web/browser/WebAudioOut.h"
#include "backends/web/browser/WebBackend.h"
#include "backends/web/browser/WebVibrator.h"
#include "engine/app/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/DrawList.h"
#include "undead-avenue-cli/SessionSetup.h"

namespace game {
class GameSession;
}

namespace webapp {

/// The game in the page: the engine and the session on the web backend, with the page's sound, vibration
/// and local storage, played by the player's finger at the browser's frame rate.
///
/// Made once by `main` after the page's files have loaded, and kept for the page's life (the browser
/// calls back into it for every frame). The session is built in the constructor.
class WebGame {
public:
    static constexpr int FRAMES_PER_SECOND = 60;

    WebGame(web::WebBackend& backend, const WebOptions& options, engine::CapturingLogSink& log);
    ~WebGame();

    void Start();

    game::GameSession& Session();
    engine::Engine& GetEngine() { return _engine; }

    /// The runner's state dump of the game as it is now (the test hook of the page).
    std::string DumpJson();
    /// Frames run, frames a second over the last second, and the renderer's last draw calls, as JSON.
    std::string StatsJson() const;

private:
    void Frame(double deltaSeconds, std::vector<engine::InputEvent>& events);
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
    std::optional<headless::HeadlessClock> _scriptedClock;
    desktop::FramePainter _painter;
    engine::DrawList _drawList;
    std::int64_t _frames = 0;
    // Frames a second, measured over the frames of the last whole second.
    double _rateWindowStart = -1.0;
    std::int64_t _rateWindowFrames = 0;
    double _frameRate = 0.0;
    double _paintMilliseconds = 0.0;
    double _frameMilliseconds = 0.0;
    bool _quit = false;
};

}  // namespace webapp
