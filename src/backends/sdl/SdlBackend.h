#pragma once

#include <memory>
#include <string>
#include <vector>

#include "backends/sdl/FramePacer.h"
#include "backends/sdl/PointerTracker.h"
#include "backends/sdl/SdlRenderer.h"
#include "engine/input/InputEvent.h"

struct SDL_Window;
union SDL_Event;

namespace sdl {

/// The desktop platform: a resizable portrait window that shows the game's logical 1080×1920 screen
/// uniformly scaled with letterbox bars, the window's events turned into the engine's frame events, and
/// frame pacing to the game's target rate.
///
/// Made by the desktop app (`Open`), which then, once a frame: `PumpEvents` → the engine's frame →
/// `Renderer().Draw` → `Present` → `WaitForNextFrame`. Destroying it closes the window. The mouse's left
/// button, or a finger, is the one pointer; keys go to the game when first pressed (the keyboard's
/// repeat is ignored); Alt+Enter switches full screen; focus changes (also minimising) become focus events.
class SdlBackend {
public:
    struct Options {
        int windowWidth = 540;
        int windowHeight = 960;
        bool fullscreen = false;
        /// SDL's software renderer, as screenshots use.
        bool softwareRenderer = false;
        /// Refuse the window-less video drivers SDL falls back to when no display is reachable, so that a
        /// game meant to be seen does not play to an invisible window.
        bool requireDisplay = false;
        /// No window is shown (screenshots under the offscreen driver).
        bool hidden = false;
        /// No frame hands the engine more than this, however long it took.
        double maxFrameDeltaSeconds = 1.0 / 3.0;
        std::string title = "Undead Avenue";
    };

    static constexpr int LOGICAL_WIDTH = 1080;
    static constexpr int LOGICAL_HEIGHT = 1920;

    /// Starts SDL's video, opens the window and its renderer. Nothing, with the reason in `error`, when
    /// there is no display or the window cannot be made.
    static std::unique_ptr<SdlBackend> Open(const Options& options, std::string* error);
    ~SdlBackend();
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    /// Handles every window event since the last call, appending the game's events in order. Returns false
    /// once the player has closed the window.
    bool PumpEvents(std::vector<engine::InputEvent>& out);
    /// One window event, as `PumpEvents` handles it.
    bool HandleEvent(const SDL_Event& event, std::vector<engine::InputEvent>& out);

    SdlRenderer& Renderer() { return *_renderer; }
    SDL_Window* Window() const { return _window; }

    bool Fullscreen() const { return _fullscreen; }
    void SetFullscreen(bool fullscreen);

    /// The clock starts with the first frame.
    void StartPacing();
    /// Sleeps until the next frame is due at `targetFrameRate` (the default rate when 0 or less) and
    /// returns that frame's delta.
    double WaitForNextFrame(int targetFrameRate);
    /// Seconds of the monotonic clock the pacing uses.
    static double NowSeconds();

    /// The game's sleep time-out: -1 keeps the screen awake, anything else lets the system decide.
    void ApplySleepTimeout(int sleepTimeout);

private:
    SdlBackend(SDL_Window* window, std::unique_ptr<SdlRenderer> renderer, const Options& options);
    void SendFocus(bool focused, std::vector<engine::InputEvent>& out);

    SDL_Window* _window;
    std::unique_ptr<SdlRenderer> _renderer;
    PointerTracker _pointer{LOGICAL_WIDTH, LOGICAL_HEIGHT};
    FramePacer _pacer;
    bool _fullscreen = false;
    bool _focused = true;
    int _sleepTimeout = 0;
    bool _sleepTimeoutApplied = false;
};

}  // namespace sdl
