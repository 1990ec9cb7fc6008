/*
 * Ties SDL's video, window, renderer and event queue to the game. Open acquires them in order and
 * undoes the earlier steps when a later one fails; the destructor releases them in reverse. Events
 * pass through HandleEvent, which sends mouse events to the pointer tracker, keys through the key
 * map and focus changes through SendFocus. Frame timing joins the pacer's plan to SDL's clock and
 * sleep, and StartPacing has to run before the first wait.
 */
#include "backends/sdl/SdlBackend.h"

#include <SDL2/SDL.h>

#include "backends/sdl/SdlKeyMap.h"

namespace sdl {

std::unique_ptr<SdlBackend> SdlBackend::Open(const Options& options, std::string* error) {
    auto fail = [&](const std::string& why) {
        if (error != nullptr) *error = why;
        return nullptr;
    };
    if (options.windowWidth <= 0 || options.windowHeight <= 0) return fail("the window needs a positive size");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        return fail(std::string("no display: ") + SDL_GetError());
    }
    if (options.requireDisplay) {
        // The driver is known only after SDL's video has started, so a refusal here must shut it
        // down again.
        const char* driver = SDL_GetCurrentVideoDriver();
        const std::string name = driver != nullptr ? driver : "";
        if (name == "offscreen" || name == "dummy") {
            SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
            return fail("no display");
        }
    }
    Uint32 flags = SDL_WINDOW_RESIZABLE | (options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN);
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_Window* window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          options.windowWidth, options.windowHeight, flags);
    if (window == nullptr) {
        // The message is copied before the shutdown, since later SDL calls may replace the error
        // text.
        std::string why = std::string("cannot open a window: ") + SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return fail(why);
    }
    std::string rendererError;
    std::unique_ptr<SdlRenderer> renderer =
        SdlRenderer::Create(window, options.softwareRenderer, LOGICAL_WIDTH, LOGICAL_HEIGHT, &rendererError);
    if (renderer == nullptr) {
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return fail(rendererError);
    }
    // The constructor is private, so std::make_unique cannot reach it. From here the object owns
    // the window.
    return std::unique_ptr<SdlBackend>(new SdlBackend(window, std::move(renderer), options));
}

SdlBackend::SdlBackend(SDL_Window* window, std::unique_ptr<SdlRenderer> renderer, const Options& options)
    : _window(window),
      _renderer(std::move(renderer)),
      _pacer(options.maxFrameDeltaSeconds),
      _fullscreen(options.fullscreen) {
    // A phone-shaped window stays usable when made small, and never shrinks to nothing.
    SDL_SetWindowMinimumSize(_window, LOGICAL_WIDTH / 10, LOGICAL_HEIGHT / 10);
}

SdlBackend::~SdlBackend() {
    // The renderer draws into the window, so it has to be destroyed first.
    _renderer.reset();
    SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

bool SdlBackend::PumpEvents(std::vector<engine::InputEvent>& out) {
    bool open = true;
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        // A close request does not stop the loop: the queue is still drained, and later events
        // cannot set the result back to true.
        if (!HandleEvent(event, out)) open = false;
    }
    return open;
}

void SdlBackend::SendFocus(bool focused, std::vector<engine::InputEvent>& out) {
    // Minimising can report both a minimised window and lost focus; the second report changes
    // nothing and is dropped.
    if (focused == _focused) return;
    _focused = focused;
    // The held pointer is lifted first, so the game gets the release before it hears that focus is
    // gone.
    if (!focused) _pointer.Cancel(out);
    out.push_back(engine::InputEvent::Focus(focused));
}

bool SdlBackend::HandleEvent(const SDL_Event& event, std::vector<engine::InputEvent>& out) {
    switch (event.type) {
        case SDL_QUIT:
            _pointer.Cancel(out);
            return false;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_FOCUS_LOST:
                case SDL_WINDOWEVENT_MINIMIZED:
                    SendFocus(false, out);
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                case SDL_WINDOWEVENT_RESTORED:
                    SendFocus(true, out);
                    break;
                case SDL_WINDOWEVENT_CLOSE:
                    _pointer.Cancel(out);
                    return false;
                default:
                    // A resize needs nothing: the logical size rescales the picture and the pointer.
                    break;
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT) _pointer.ButtonDown(event.button.x, event.button.y, out);
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) _pointer.ButtonUp(event.button.x, event.button.y, out);
            break;
        case SDL_MOUSEMOTION:
            _pointer.Motion(event.motion.x, event.motion.y, out);
            break;
        case SDL_KEYDOWN: {
            if (event.key.repeat != 0) break;
            // Tested before the key map, so the shortcut is used up here and adds no key event.
            if (IsFullscreenToggle(event.key.keysym.sym, event.key.keysym.mod)) {
                SetFullscreen(!_fullscreen);
                break;
            }
            if (const std::optional<engine::Key> key = MapKey(event.key.keysym.sym, event.key.keysym.scancode)) {
                out.push_back(engine::InputEvent::KeyDown(*key));
            }
            break;
        }
        default:
            // Finger events are left alone: SDL hands the first finger over as the mouse.
            break;
    }
    return true;
}

void SdlBackend::SetFullscreen(bool fullscreen) {
    // The flag follows only a successful switch, so the next toggle starts from the mode the
    // window is really in.
    if (SDL_SetWindowFullscreen(_window, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0) {
        _fullscreen = fullscreen;
    }
}

double SdlBackend::NowSeconds() {
    // The counter's starting point is arbitrary, so only differences between two readings mean
    // anything.
    return static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(SDL_GetPerformanceFrequency());
}

void SdlBackend::StartPacing() {
    _pacer.Start(NowSeconds());
}

double SdlBackend::WaitForNextFrame(int targetFrameRate) {
    const double start = NowSeconds();
    const double wait = _pacer.SecondsToWait(start, targetFrameRate);
    const double due = start + wait;
    // The system's sleep overshoots by a millisecond or so; the last of the wait is spun instead.
    constexpr double SPIN_SECONDS = 0.001;
    // A wait of 0.0125 s leaves 11.5 ms after the spin margin, cut to an 11 ms sleep; the loop
    // below covers the rest. A wait of 1 ms or less is spun entirely.
    if (wait > SPIN_SECONDS) SDL_Delay(static_cast<Uint32>((wait - SPIN_SECONDS) * 1000.0));
    while (NowSeconds() < due) {
    }
    // The clock is read afresh, so the delta includes any time slept past the due moment.
    return _pacer.NextFrame(NowSeconds());
}

void SdlBackend::ApplySleepTimeout(int sleepTimeout) {
    // The stored value starts at 0, so without the flag a first request of 0 would look unchanged
    // and never reach SDL.
    if (_sleepTimeoutApplied && sleepTimeout == _sleepTimeout) return;
    _sleepTimeoutApplied = true;
    _sleepTimeout = sleepTimeout;
    if (sleepTimeout == -1) {
        SDL_DisableScreenSaver();
    } else {
        SDL_EnableScreenSaver();
    }
}

}  // namespace sdl
