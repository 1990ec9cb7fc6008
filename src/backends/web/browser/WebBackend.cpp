/*
 * Connects the page to the game: browser callbacks reach the free functions below, which forward
 * them to the WebBackend passed as their user pointer. Touches, mouse, keys and focus changes
 * collect in _events and are handed over together when a game frame runs. Frames normally come
 * from the animation frame loop, after the layout is checked and the pacer says one is due; hiding
 * the page runs one directly. The WebGL context must be current before a renderer is created, both
 * at opening and after a context is restored. Once _gone is set, no further frame runs.
 */
#include "backends/web/browser/WebBackend.h"

#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <cstdlib>
#include <cstring>

#include "backends/web/WebKeyMap.h"
#include "engine/core/Log.h"

namespace web {

namespace web_backend_detail {

// The one backend of the page, for the listeners that the page calls by name.
WebBackend* g_backend = nullptr;

// Passed as plain ints to OnTouch and OnMouse, which compare against the same names.
enum PointerPhase { DOWN = 0, MOVE = 1, UP = 2, CANCEL = 3 };

// clang-format off
// The page's safe-area insets in CSS pixels, read from the custom properties the page's style sets from
// env(safe-area-inset-*); 0 where the page sets none.
EM_JS(float, PageInset, (int side), {
    var names = ["--safe-top", "--safe-right", "--safe-bottom", "--safe-left"];
    var value = getComputedStyle(document.documentElement).getPropertyValue(names[side]);
    var inset = parseFloat(value);
    return isFinite(inset) && inset > 0 ? inset : 0;
});

// The canvas's top left corner in the page's client coordinates.
EM_JS(float, CanvasOffset, (const char* selector, int vertical), {
    var canvas = document.querySelector(UTF8ToString(selector));
    if (!canvas) return 0;
    var rect = canvas.getBoundingClientRect();
    return vertical ? rect.top : rect.left;
});

// Listens for the page going away for good, which the browser reports only as a page event.
EM_JS(void, ListenPageHide, (), {
    window.addEventListener("pagehide", function() {
        // The page sees the C function ua_web_page_hide under a leading underscore. The quoted
        // name keeps a JavaScript minifier from renaming it, and the check covers a module without
        // that export.
        if (Module["_ua_web_page_hide"]) Module["_ua_web_page_hide"]();
    });
});

EM_JS(double, NowMilliseconds, (), {
    return performance.now();
});

// The text is made with malloc on the module's heap, and PageQuery frees it.
EM_JS(char*, LocationSearch, (), {
    var search = String(window.location.search || "");
    var size = lengthBytesUTF8(search) + 1;
    var text = _malloc(size);
    stringToUTF8(search, text, size);
    return text;
});
// clang-format on

int TouchPhase(int eventType) {
    switch (eventType) {
        case EMSCRIPTEN_EVENT_TOUCHSTART:
            return DOWN;
        case EMSCRIPTEN_EVENT_TOUCHMOVE:
            return MOVE;
        case EMSCRIPTEN_EVENT_TOUCHEND:
            return UP;
        default:
            return CANCEL;
    }
}

// Forwards the changed touches of one event, each under its own identifier, so TouchPointer can
// tell the holding finger from the others.
EM_BOOL Touch(int eventType, const EmscriptenTouchEvent* event, void* self) {
    auto& backend = *static_cast<WebBackend*>(self);
    const int phase = TouchPhase(eventType);
    for (int i = 0; i < event->numTouches; ++i) {
        const EmscriptenTouchPoint& point = event->touches[i];
        // The list also holds fingers that are merely resting on the screen. With two fingers down
        // and one moving, only the moving one is passed on.
        if (point.isChanged == 0) continue;
        backend.OnTouch(phase, static_cast<long long>(point.identifier), static_cast<float>(point.clientX),
                        static_cast<float>(point.clientY));
    }
    // Taken: the page neither scrolls, zooms nor makes mouse events of the touch.
    return EM_TRUE;
}

EM_BOOL Mouse(int eventType, const EmscriptenMouseEvent* event, void* self) {
    auto& backend = *static_cast<WebBackend*>(self);
    int phase = MOVE;
    if (eventType == EMSCRIPTEN_EVENT_MOUSEDOWN) phase = DOWN;
    if (eventType == EMSCRIPTEN_EVENT_MOUSEUP) phase = UP;
    backend.OnMouse(phase, event->button, static_cast<float>(event->clientX), static_cast<float>(event->clientY));
    // Only the press is taken. Moves and releases are heard on the whole window, so they are left
    // for the rest of the page too.
    return phase == DOWN ? EM_TRUE : EM_FALSE;
}

EM_BOOL Key(int, const EmscriptenKeyboardEvent* event, void* self) {
    static_cast<WebBackend*>(self)->OnKey(event->code, event->repeat != 0);
    // The browser keeps its own keys (reload, full screen, tools).
    return EM_FALSE;
}

EM_BOOL Visibility(int, const EmscriptenVisibilityChangeEvent* event, void* self) {
    static_cast<WebBackend*>(self)->OnVisibility(event->hidden != 0);
    return EM_FALSE;
}

EM_BOOL ContextLost(int, const void*, void* self) {
    static_cast<WebBackend*>(self)->OnContextLost();
    // Taken, so that the browser gives the context back.
    return EM_TRUE;
}

EM_BOOL ContextRestored(int, const void*, void* self) {
    static_cast<WebBackend*>(self)->OnContextRestored();
    return EM_TRUE;
}

EM_BOOL AnimationFrame(double milliseconds, void* self) {
    // The returned value decides whether the browser loop goes on: EM_FALSE ends it for good.
    return static_cast<WebBackend*>(self)->OnAnimationFrame(milliseconds) ? EM_TRUE : EM_FALSE;
}

}  // namespace web_backend_detail

std::unique_ptr<WebBackend> WebBackend::Open(const Options& options, std::string* error) {
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    // Without an alpha channel the canvas is opaque, so the page behind it never shows through.
    attributes.alpha = EM_FALSE;
    attributes.depth = EM_FALSE;
    attributes.stencil = EM_FALSE;
    attributes.antialias = EM_FALSE;
    attributes.premultipliedAlpha = EM_FALSE;
    attributes.majorVersion = 1;
    attributes.minorVersion = 0;
    const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context =
        emscripten_webgl_create_context(options.canvas.c_str(), &attributes);
    // Valid handles are positive; zero or a negative result code means that no context was made.
    if (context <= 0) {
        if (error != nullptr) *error = "this browser has no WebGL";
        return nullptr;
    }
    emscripten_webgl_make_context_current(context);
    std::unique_ptr<WebGlRenderer> renderer = WebGlRenderer::Create(error);
    if (renderer == nullptr) {
        // No WebBackend exists yet to own the context, so it must be destroyed here.
        emscripten_webgl_destroy_context(context);
        return nullptr;
    }
    // The constructor is private, which rules out std::make_unique.
    return std::unique_ptr<WebBackend>(new WebBackend(options, static_cast<int>(context), std::move(renderer)));
}

WebBackend::WebBackend(const Options& options, int context, std::unique_ptr<WebGlRenderer> renderer)
    : _options(options), _context(context), _renderer(std::move(renderer)), _pacer(options.maxFrameDeltaSeconds) {
    namespace d = web_backend_detail;
    // The pagehide listener carries no user pointer, so it finds the backend through this global.
    // The callbacks below hold the raw address of this object, which therefore has to stay in
    // place while they are registered.
    d::g_backend = this;
    const char* canvas = _options.canvas.c_str();
    emscripten_set_touchstart_callback(canvas, this, EM_TRUE, &d::Touch);
    emscripten_set_touchmove_callback(canvas, this, EM_TRUE, &d::Touch);
    emscripten_set_touchend_callback(canvas, this, EM_TRUE, &d::Touch);
    emscripten_set_touchcancel_callback(canvas, this, EM_TRUE, &d::Touch);
    // A drag that leaves the canvas still belongs to the finger: moves and releases come from the window.
    emscripten_set_mousedown_callback(canvas, this, EM_TRUE, &d::Mouse);
    emscripten_set_mousemove_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, &d::Mouse);
    emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, &d::Mouse);
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, &d::Key);
    emscripten_set_visibilitychange_callback(this, EM_TRUE, &d::Visibility);
    emscripten_set_webglcontextlost_callback(canvas, this, EM_TRUE, &d::ContextLost);
    emscripten_set_webglcontextrestored_callback(canvas, this, EM_TRUE, &d::ContextRestored);
    d::ListenPageHide();
    // Gives the canvas its size and _pointer its layout before the first event can arrive.
    UpdateLayout(true);
}

WebBackend::~WebBackend() {
    namespace d = web_backend_detail;
    // Cleared only when it still points here, so a backend opened later keeps its registration.
    if (d::g_backend == this) d::g_backend = nullptr;
    // The renderer goes first, while the context that holds its resources still exists.
    _renderer.reset();
    emscripten_webgl_destroy_context(static_cast<EMSCRIPTEN_WEBGL_CONTEXT_HANDLE>(_context));
}

double WebBackend::NowSeconds() {
    return web_backend_detail::NowMilliseconds() / 1000.0;
}

std::string WebBackend::PageQuery() {
    char* text = web_backend_detail::LocationSearch();
    std::string query = text != nullptr ? text : "";
    std::free(text);
    return query;
}

// Called on each animation frame instead of from a resize listener. It compares the CSS size and
// pixel ratio with the last ones seen, and does the rest only on a difference or when forced.
void WebBackend::UpdateLayout(bool force) {
    namespace d = web_backend_detail;
    double width = 0.0;
    double height = 0.0;
    emscripten_get_element_css_size(_options.canvas.c_str(), &width, &height);
    const double ratio = emscripten_get_device_pixel_ratio();
    if (!force && width == _cssWidth && height == _cssHeight && ratio == _pixelRatio) return;
    _cssWidth = width;
    _cssHeight = height;
    _pixelRatio = ratio;
    // The indices follow the order of names in PageInset: top, right, bottom, left.
    const SafeInsets insets{d::PageInset(0), d::PageInset(1), d::PageInset(2), d::PageInset(3)};
    _layout = CanvasLayout::Compute(static_cast<float>(width), static_cast<float>(height), static_cast<float>(ratio),
                                    insets, _options.logicalWidth, _options.logicalHeight);
    // Setting a canvas's size clears it even when the size is unchanged, one more reason for the
    // early return above.
    emscripten_set_canvas_element_size(_options.canvas.c_str(), _layout.CanvasWidth(), _layout.CanvasHeight());
    _pointer.SetLayout(_layout);
}

// The callbacks are stored before the loop is requested, so the first animation frame finds them
// in place.
void WebBackend::Run(FrameFunction frame, std::function<int()> targetFrameRate, std::function<void()> onPageHide) {
    _frame = std::move(frame);
    _targetFrameRate = std::move(targetFrameRate);
    _onPageHide = std::move(onPageHide);
    emscripten_request_animation_frame_loop(&web_backend_detail::AnimationFrame, this);
}

void WebBackend::OnTouch(int type, long long id, float cssX, float cssY) {
    namespace d = web_backend_detail;
    // Touch points are relative to the page's view while TouchPointer expects them relative to the
    // canvas: clientX 150 with the canvas's left edge at 30 becomes 120. The corner is read for
    // each event, so a moved canvas needs no bookkeeping.
    const float x = cssX - d::CanvasOffset(_options.canvas.c_str(), 0);
    const float y = cssY - d::CanvasOffset(_options.canvas.c_str(), 1);
    const TouchPointer::Source source{false, id};
    switch (type) {
        case d::DOWN:
            _pointer.Down(source, x, y, _events);
            break;
        case d::MOVE:
            _pointer.Move(source, x, y, _events);
            break;
        case d::UP:
            _pointer.Up(source, x, y, _events);
            break;
        default:
            _pointer.Cancel(_events);
            break;
    }
}

void WebBackend::OnMouse(int type, int button, float cssX, float cssY) {
    namespace d = web_backend_detail;
    // Only the main button is the finger; other buttons neither press nor lift it.
    if (type != d::MOVE && button != 0) return;
    const float x = cssX - d::CanvasOffset(_options.canvas.c_str(), 0);
    const float y = cssY - d::CanvasOffset(_options.canvas.c_str(), 1);
    // The mouse flag is part of the comparison, so this never equals a finger whose identifier is
    // 0.
    const TouchPointer::Source source{true, 0};
    if (type == d::DOWN) _pointer.Down(source, x, y, _events);
    if (type == d::MOVE) _pointer.Move(source, x, y, _events);
    if (type == d::UP) _pointer.Up(source, x, y, _events);
}

void WebBackend::OnKey(const char* code, bool repeat) {
    // Held keys repeat in the browser; only the first press becomes a KeyDown.
    if (repeat || code == nullptr) return;
    if (const std::optional<engine::Key> key = KeyFromCode(code)) _events.push_back(engine::InputEvent::KeyDown(*key));
}

// Acts only on a change, so hiding followed by pagehide yields one focus loss. The pointer is
// lifted first, which puts its release ahead of the focus event.
void WebBackend::SendFocus(bool focused) {
    if (focused == _focused) return;
    _focused = focused;
    if (!focused) _pointer.Cancel(_events);
    _events.push_back(engine::InputEvent::Focus(focused));
}

void WebBackend::RunFrameNow(double deltaSeconds) {
    // Before Run there is no frame function; the events then stay queued for the first frame.
    if (!_frame) return;
    std::vector<engine::InputEvent> events;
    // Swapped out before the call, so an event raised during the frame lands in the fresh queue
    // and waits for the next one.
    events.swap(_events);
    _frame(deltaSeconds, events);
}

void WebBackend::OnVisibility(bool hidden) {
    namespace d = web_backend_detail;
    if (_gone) return;
    // Must come before RunFrameNow below, so that the frame run on hiding contains the focus loss.
    SendFocus(!hidden);
    const double now = d::NowMilliseconds();
    if (hidden) {
        // No animation frame comes while the tab is hidden: the game hears of it now, and saves.
        const double delta = _lastMilliseconds > 0.0 ? (now - _lastMilliseconds) / 1000.0 : 0.0;
        RunFrameNow(delta < 0.0 ? 0.0
                                : (delta > _options.maxFrameDeltaSeconds ? _options.maxFrameDeltaSeconds : delta));
    }
    // Done on hiding and on showing alike, so the hidden time is left out of the next difference.
    // The field is in milliseconds, while the pacer takes seconds.
    _lastMilliseconds = now;
    _pacer.Restart(now / 1000.0);
}

void WebBackend::OnContextLost() {
    engine::Log::Warning("web: the browser took the WebGL context away; the game plays on undrawn until it is back");
    _contextLost = true;
}

void WebBackend::OnContextRestored() {
    _contextLost = false;
    emscripten_webgl_make_context_current(static_cast<EMSCRIPTEN_WEBGL_CONTEXT_HANDLE>(_context));
    std::string error;
    // Everything the old context held is gone: a new renderer makes its program again and uploads every
    // texture at the next frame.
    std::unique_ptr<WebGlRenderer> renderer = WebGlRenderer::Create(&error);
    if (renderer == nullptr) {
        engine::Log::Error("web: the WebGL context came back but cannot draw: " + error);
        return;
    }
    // Replaced only once the new one exists, so Renderer() always has an object to return. The old
    // one is destroyed here, so a reference taken from Renderer() earlier must not be used again.
    _renderer = std::move(renderer);
}

void WebBackend::OnPageHide() {
    if (_gone) return;
    // A tab already hidden has had its focus loss and last frame. This has to precede _gone,
    // because OnVisibility does nothing once that is set.
    if (_focused) OnVisibility(true);
    _gone = true;
    if (_onPageHide) _onPageHide();
}

bool WebBackend::OnAnimationFrame(double milliseconds) {
    if (_gone) return false;
    // Checked even when the pacer skips the frame, so a resize reaches the canvas and the pointer
    // without waiting for a game frame.
    UpdateLayout(false);
    const std::optional<double> delta = _pacer.Tick(
        milliseconds / 1000.0, _targetFrameRate ? _targetFrameRate() : AnimationFramePacer::DEFAULT_FRAME_RATE);
    // No game frame is due: the loop goes on, and the queued events wait for the next one that is.
    if (!delta) return true;
    // Set only when a game frame runs, so the delta computed on hiding also covers the animation
    // frames skipped since.
    _lastMilliseconds = milliseconds;
    RunFrameNow(*delta);
    return true;
}

}  // namespace web

// C linkage keeps the name unmangled and EMSCRIPTEN_KEEPALIVE keeps the function exported; the
// listener in ListenPageHide depends on both.
extern "C" EMSCRIPTEN_KEEPALIVE void ua_web_page_hide() {
    // The listener stays on the window after the backend is destroyed, when this pointer is null.
    if (web::web_backend_detail::g_backend != nullptr) web::web_backend_detail::g_backend->OnPageHide();
}
