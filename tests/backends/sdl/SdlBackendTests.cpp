/*
 * Opens hidden, software-rendered windows, pushes hand-made SDL events into SDL's queue and checks
 * which engine events PumpEvents turns them into. Mouse events come out as one finger on the 1080
 * × 1920 logical screen, whose origin is at the bottom left, while keys and window events are
 * filtered down to what the game needs. The backend remembers a held pointer and the focus between
 * pumps, so the order of the pushed events matters. The last tests cover the cases in which Open
 * refuses and gives a reason instead of a window.
 */
#include "backends/sdl/SdlBackend.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "SdlTestDrivers.h"

namespace sdl_backend_test {

using engine::InputEvent;
using engine::Vector2;

// A failed open is recorded but null is still returned, so each caller asserts on the result
// before using it.
std::unique_ptr<sdl::SdlBackend> OpenWindow(int width, int height) {
    sdl_test::UseHeadlessDrivers();
    sdl::SdlBackend::Options options;
    options.windowWidth = width;
    options.windowHeight = height;
    options.hidden = true;
    options.softwareRenderer = true;
    std::string error;
    std::unique_ptr<sdl::SdlBackend> backend = sdl::SdlBackend::Open(options, &error);
    EXPECT_NE(backend, nullptr) << error;
    if (backend != nullptr) {
        // The window's own start-up events are not the player's.
        std::vector<InputEvent> ignored;
        // Start-up events left in the queue would come out with the pushed ones and upset the
        // exact event counts the tests expect.
        backend->PumpEvents(ignored);
    }
    return backend;
}

// The pressed state is derived from the type, so the two cannot disagree. SDL copies the event
// into its queue, which is why a local one is enough; nothing reaches the backend until the next
// PumpEvents.
void PushButton(sdl::SdlBackend& backend, Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
    SDL_Event event{};
    event.type = type;
    event.button.windowID = SDL_GetWindowID(backend.Window());
    event.button.button = button;
    event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.button.x = x;
    event.button.y = y;
    SDL_PushEvent(&event);
}

void PushMotion(sdl::SdlBackend& backend, int x, int y) {
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.windowID = SDL_GetWindowID(backend.Window());
    // The mask claims the left button is held in every motion, even where a test means hovering;
    // there the backend is expected to report nothing all the same.
    event.motion.state = SDL_BUTTON_LMASK;
    event.motion.x = x;
    event.motion.y = y;
    SDL_PushEvent(&event);
}

// A repeat of 0 is a first press; higher values stand for the repeats a held key sends. The
// keycode is what the layout produces and the scancode is the place on the keyboard, so both are
// given.
void PushKey(sdl::SdlBackend& backend, SDL_Keycode key, SDL_Scancode scancode, Uint8 repeat, Uint16 modifiers = 0) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.windowID = SDL_GetWindowID(backend.Window());
    event.key.state = SDL_PRESSED;
    event.key.repeat = repeat;
    event.key.keysym.sym = key;
    event.key.keysym.scancode = scancode;
    event.key.keysym.mod = modifiers;
    SDL_PushEvent(&event);
}

// Only the event is queued: the real window is neither minimised nor unfocused, so the result
// rests on how the backend reads the event.
void PushWindowEvent(sdl::SdlBackend& backend, SDL_WindowEventID what) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.windowID = SDL_GetWindowID(backend.Window());
    event.window.event = static_cast<Uint8>(what);
    SDL_PushEvent(&event);
}

TEST(SdlBackend, APressLandsOnTheLogicalScreenThroughTheLetterboxAndOnABarIsDropped) {
    struct Case {
        const char* what;
        int windowWidth, windowHeight;
        int x, y;  // window pixels, origin top left
        // Empty means the press falls on a black bar and must give no events at all.
        std::optional<Vector2> position;
    };
    // The scale is the smaller of width / 1080 and height / 1920, and what is left over is split
    // into two equal bars. With the bars taken off, the position is x / scale + 0.5 and 1920 - y /
    // scale - 0.5. For 1000 × 960 the scale is 0.5, the picture is 540 wide and each bar 230, so x
    // = 230 gives 0.5, x = 769 gives 539 / 0.5 + 0.5 = 1078.5, and x = 770 is already on the right
    // bar.
    const std::vector<Case> cases = {
        {"the default window: half scale", 540, 960, 270, 480, Vector2{540.5f, 959.5f}},
        {"its top-left pixel", 540, 960, 0, 0, Vector2{0.5f, 1919.5f}},
        {"its bottom-right pixel", 540, 960, 539, 959, Vector2{1078.5f, 1.5f}},
        {"full size", 1080, 1920, 1079, 1919, Vector2{1079.5f, 0.5f}},
        {"a wide window: on the left bar", 1000, 960, 229, 480, std::nullopt},
        {"a wide window: the screen's left edge", 1000, 960, 230, 480, Vector2{0.5f, 959.5f}},
        {"a wide window: the screen's right edge", 1000, 960, 769, 480, Vector2{1078.5f, 959.5f}},
        {"a wide window: on the right bar", 1000, 960, 770, 480, std::nullopt},
        {"a tall window: on the top bar", 540, 1200, 270, 119, std::nullopt},
        {"a tall window: the screen's top edge", 540, 1200, 270, 120, Vector2{540.5f, 1919.5f}},
        {"a tall window: the screen's bottom edge", 540, 1200, 270, 1079, Vector2{540.5f, 1.5f}},
        {"a tall window: on the bottom bar", 540, 1200, 270, 1080, std::nullopt},
        {"twice as wide at full height", 2160, 1920, 540, 100, Vector2{0.5f, 1819.5f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::unique_ptr<sdl::SdlBackend> backend = OpenWindow(c.windowWidth, c.windowHeight);
        ASSERT_NE(backend, nullptr);
        PushButton(*backend, SDL_MOUSEBUTTONDOWN, c.x, c.y);
        // The release goes to the same spot. After a press on a bar there is no finger down, so
        // the release must stay silent too.
        PushButton(*backend, SDL_MOUSEBUTTONUP, c.x, c.y);
        std::vector<InputEvent> events;
        EXPECT_TRUE(backend->PumpEvents(events));
        if (!c.position) {
            EXPECT_TRUE(events.empty());
            continue;
        }
        ASSERT_EQ(events.size(), 2u);
        EXPECT_EQ(events[0].type, InputEvent::Type::PointerDown);
        EXPECT_EQ(events[0].position, *c.position);
        EXPECT_EQ(events[1].type, InputEvent::Type::PointerUp);
    }
}

// Six events go in and three come out: the hover and both right-button events vanish. The right
// button's release arrives in the middle of the drag and must not lift the finger.
TEST(SdlBackend, OnlyTheLeftButtonIsTheFingerAndItsDragIsFollowed) {
    std::unique_ptr<sdl::SdlBackend> backend = OpenWindow(540, 960);
    ASSERT_NE(backend, nullptr);
    PushMotion(*backend, 100, 100);                                       // hovering: nothing
    PushButton(*backend, SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_RIGHT);  // not the finger
    PushButton(*backend, SDL_MOUSEBUTTONDOWN, 100, 900);
    PushMotion(*backend, 150, 850);
    PushButton(*backend, SDL_MOUSEBUTTONUP, 10, 10, SDL_BUTTON_RIGHT);
    PushButton(*backend, SDL_MOUSEBUTTONUP, 150, 850);
    std::vector<InputEvent> events;
    ASSERT_TRUE(backend->PumpEvents(events));
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].type, InputEvent::Type::PointerDown);
    // At half scale (100, 900) becomes 100 / 0.5 + 0.5 = 200.5 and 1920 - 900 / 0.5 - 0.5 = 119.5.
    EXPECT_EQ(events[0].position, (Vector2{200.5f, 119.5f}));
    EXPECT_EQ(events[1].type, InputEvent::Type::PointerMove);
    EXPECT_EQ(events[1].position, (Vector2{300.5f, 219.5f}));
    EXPECT_EQ(events[2].type, InputEvent::Type::PointerUp);
}

// Seven key presses go in and three come out, in the order they were pushed. The repeats, Q and
// Alt+Enter are taken out on the way.
TEST(SdlBackend, KeysReachTheGameOnceWhenFirstPressedAndAltEnterIsTheWindows) {
    std::unique_ptr<sdl::SdlBackend> backend = OpenWindow(540, 960);
    ASSERT_NE(backend, nullptr);
    PushKey(*backend, SDLK_p, SDL_SCANCODE_P, 0);
    PushKey(*backend, SDLK_p, SDL_SCANCODE_P, 1);  // the keyboard's repeat while P is held
    PushKey(*backend, SDLK_p, SDL_SCANCODE_P, 2);
    PushKey(*backend, SDLK_F12, SDL_SCANCODE_F12, 0);
    PushKey(*backend, SDLK_q, SDL_SCANCODE_Q, 0);  // not a game key
    PushKey(*backend, SDLK_RETURN, SDL_SCANCODE_RETURN, 0, KMOD_LALT);
    PushKey(*backend, SDLK_ESCAPE, SDL_SCANCODE_ESCAPE, 0);
    // Pushing only queues the events, so this still reads the state from before Alt+Enter; the
    // switch happens inside PumpEvents.
    const bool fullscreenBefore = backend->Fullscreen();
    std::vector<InputEvent> events;
    ASSERT_TRUE(backend->PumpEvents(events));
    ASSERT_EQ(events.size(), 3u);
    const engine::Key keys[] = {engine::Key::P, engine::Key::F12, engine::Key::Escape};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(events[i].type, InputEvent::Type::KeyDown) << i;
        EXPECT_EQ(events[i].key, keys[i]) << i;
    }
    EXPECT_NE(backend->Fullscreen(), fullscreenBefore);
}

// The steps run in order on one backend, and each starts from the focus state the one before it
// left. That is why the first minimise gives nothing while the second, after the restore, gives a
// focus event.
TEST(SdlBackend, LosingFocusLiftsTheFingerAndFocusChangesAreToldOnce) {
    struct Step {
        const char* what;
        SDL_WindowEventID event;
        std::vector<InputEvent::Type> types;
        bool focused;
    };
    const std::vector<Step> steps = {
        {"focus lost while pressed",
         SDL_WINDOWEVENT_FOCUS_LOST,
         {InputEvent::Type::PointerUp, InputEvent::Type::Focus},
         false},
        {"minimised while unfocused", SDL_WINDOWEVENT_MINIMIZED, {}, false},
        {"restored", SDL_WINDOWEVENT_RESTORED, {InputEvent::Type::Focus}, true},
        {"focus gained while focused", SDL_WINDOWEVENT_FOCUS_GAINED, {}, true},
        {"minimised", SDL_WINDOWEVENT_MINIMIZED, {InputEvent::Type::Focus}, false},
        {"a resize is nothing to the game", SDL_WINDOWEVENT_SIZE_CHANGED, {}, false},
    };
    std::unique_ptr<sdl::SdlBackend> backend = OpenWindow(540, 960);
    ASSERT_NE(backend, nullptr);
    // Pumped on its own and never released, so the first step starts with a finger on the screen.
    PushButton(*backend, SDL_MOUSEBUTTONDOWN, 100, 100);
    std::vector<InputEvent> pressed;
    ASSERT_TRUE(backend->PumpEvents(pressed));
    ASSERT_EQ(pressed.size(), 1u);
    for (const Step& step : steps) {
        PushWindowEvent(*backend, step.event);
        std::vector<InputEvent> events;
        ASSERT_TRUE(backend->PumpEvents(events)) << step.what;
        ASSERT_EQ(events.size(), step.types.size()) << step.what;
        for (std::size_t i = 0; i < events.size(); ++i) {
            EXPECT_EQ(events[i].type, step.types[i]) << step.what;
            if (events[i].type == InputEvent::Type::Focus) {
                EXPECT_EQ(events[i].focused, step.focused) << step.what;
            }
        }
    }
}

// The press and the quit are handled in one pump. No button release is pushed, so the PointerUp
// comes from the backend itself, and the events are filled in even though the pump returns false.
TEST(SdlBackend, ClosingTheWindowEndsThePumpAndReleasesAHeldPointer) {
    std::unique_ptr<sdl::SdlBackend> backend = OpenWindow(540, 960);
    ASSERT_NE(backend, nullptr);
    PushButton(*backend, SDL_MOUSEBUTTONDOWN, 100, 100);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    std::vector<InputEvent> events;
    EXPECT_FALSE(backend->PumpEvents(events));
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].type, InputEvent::Type::PointerDown);
    EXPECT_EQ(events[1].type, InputEvent::Type::PointerUp);
}

TEST(SdlBackend, NoWindowWithoutADisplayDriverOrWithoutASize) {
    sdl::SdlBackend::Options options;
    options.hidden = true;
    std::string error;
    // The height keeps its default, so a single side without a size is enough to be refused.
    options.windowWidth = 0;
    sdl_test::UseHeadlessDrivers();
    EXPECT_EQ(sdl::SdlBackend::Open(options, &error), nullptr);
    EXPECT_EQ(error, "the window needs a positive size");

    // Replaces the working driver set above, so this time the size is valid and the display is
    // what fails.
    setenv("SDL_VIDEODRIVER", "no-such-display", 1);
    options.windowWidth = 540;
    error.clear();
    EXPECT_EQ(sdl::SdlBackend::Open(options, &error), nullptr);
    // Finding the text at position 0 checks a prefix only; the reason after it is left open.
    EXPECT_EQ(error.rfind("no display: ", 0), 0u) << error;
}

TEST(SdlBackend, AGameMeantToBeSeenRefusesTheWindowlessDrivers) {
    // SDL falls back to its off-screen driver when no display is reachable; the game then plays headless
    // instead of to a window nobody sees, while screenshots keep using that driver on purpose.
    for (const char* driver : {"offscreen", "dummy"}) {
        sdl_test::UseHeadlessDrivers();
        setenv("SDL_VIDEODRIVER", driver, 1);
        sdl::SdlBackend::Options options;
        options.hidden = true;
        options.requireDisplay = true;
        std::string error;
        EXPECT_EQ(sdl::SdlBackend::Open(options, &error), nullptr) << driver;
        // The whole message is compared here: these drivers do exist, so no reason follows as it
        // does for an unknown one.
        EXPECT_EQ(error, "no display") << driver;
    }
    sdl_test::UseHeadlessDrivers();
    // requireDisplay keeps its default here, and the same off-screen driver that was just refused
    // now opens.
    sdl::SdlBackend::Options screenshot;
    screenshot.hidden = true;
    std::string error;
    EXPECT_NE(sdl::SdlBackend::Open(screenshot, &error), nullptr) << error;
}

}  // namespace sdl_backend_test
