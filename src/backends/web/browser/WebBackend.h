#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "backends/web/AnimationFramePacer.h"
#include "backends/web/CanvasLayout.h"
#include "backends/web/TouchPointer.h"
#include "backends/web/browser/WebGlRenderer.h"
#include "engine/input/InputEvent.h"

namespace web {

/// The browser platform: the page's canvas with a WebGL context sized to the page at the device's pixel
/// ratio, its touches, mouse and keys turned into the engine's frame events, the page's visibility as the
/// game's focus, and frames paced by the browser's animation frames.
///
/// Made by the web app (`Open`), which then hands `Run` its frame: called with the frame's delta and its
/// events each time a game frame is due. The game's logical 1080×1920 screen is letterboxed into the
/// canvas; the page's safe-area insets that reach into it come out as `Layout().SafeArea()`. When the tab
/// is hidden the browser stops animation frames, so the focus loss is handed over at once in a frame of
/// its own; when the page goes away for good (closed, reloaded, navigated), `onPageHide` runs after it. A
/// WebGL context the browser takes away and gives back gets a new renderer.
class WebBackend {
public:
    struct Options {
        /// The canvas's CSS selector.
        std::string canvas = "#canvas";
        /// No frame hands the engine more than this, however long it took.
        double maxFrameDeltaSeconds = 1.0 / 3.0;
        float logicalWidth = 1080.0f;
        float logicalHeight = 1920.0f;
    };

    using FrameFunction = std::function<void(double deltaSeconds, std::vector<engine::InputEvent>& events)>;

    /// Makes the WebGL context and the renderer and listens to the page. Nothing, with the reason in
    /// `error`, when the browser has no WebGL.
    static std::unique_ptr<WebBackend> Open(const Options& options, std::string* error);
    ~WebBackend();
    WebBackend(const WebBackend&) = delete;
    WebBackend& operator=(const WebBackend&) = delete;

    /// Starts the animation frame loop; returns at once (the browser calls back). `targetFrameRate` is
    /// asked before every animation frame.
    void Run(FrameFunction frame, std::function<int()> targetFrameRate, std::function<void()> onPageHide);

    /// Seconds of the page's monotonic clock.
    static double NowSeconds();
    /// The page address's query, with its leading '?' (empty when it has none).
    static std::string PageQuery();

    WebGlRenderer& Renderer() { return *_renderer; }
    const CanvasLayout& Layout() const { return _layout; }
    bool Focused() const { return _focused; }

    // The page's events, as its listeners hand them over.
    void OnTouch(int type, long long id, float cssX, float cssY);
    void OnMouse(int type, int button, float cssX, float cssY);
    void OnKey(const char* code, bool repeat);
    void OnVisibility(bool hidden);
    void OnPageHide();
    /// The browser took the WebGL context away (a phone short of memory, a driver reset): drawing does
    /// nothing until it is given back, when the renderer is made again and every texture uploaded anew.
    void OnContextLost();
    void OnContextRestored();
    bool ContextLost() const { return _contextLost; }
    bool OnAnimationFrame(double milliseconds);

private:
    WebBackend(const Options& options, int context, std::unique_ptr<WebGlRenderer> renderer);
    void UpdateLayout(bool force);
    void SendFocus(bool focused);
    void RunFrameNow(double deltaSeconds);

    Options _options;
    int _context;
    std::unique_ptr<WebGlRenderer> _renderer;
    CanvasLayout _layout;
    double _cssWidth = -1.0;
    double _cssHeight = -1.0;
    double _pixelRatio = -1.0;
    TouchPointer _pointer;
    AnimationFramePacer _pacer;
    std::vector<engine::InputEvent> _events;
    FrameFunction _frame;
    std::function<int()> _targetFrameRate;
    std::function<void()> _onPageHide;
    bool _focused = true;
    bool _gone = false;
    bool _contextLost = false;
    double _lastMilliseconds = 0.0;
};

}  // namespace web
