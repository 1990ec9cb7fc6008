/*
 * Checks two keyboard rules as plain functions, without starting SDL or opening a window. MapKey
 * turns a keycode and a scancode into a game key or nothing, and IsFullscreenToggle tells from a
 * keycode and its modifiers whether the window should switch. Both tests walk a table of cases.
 */
#include "backends/sdl/SdlKeyMap.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace sdl_key_map_test {

using engine::Key;

TEST(SdlKeyMap, KeysTheGameReactsToAndNothingElse) {
    struct Case {
        const char* what;
        SDL_Keycode keycode;
        SDL_Scancode scancode;
        std::optional<Key> key;
    };
    // A Latin letter decides by itself, even when the answer is nothing: R on P's place gives no
    // key. The place counts only when the layout yields another script, so 0x0437 with P's
    // scancode gives P.
    const std::vector<Case> cases = {
        {"P", SDLK_p, SDL_SCANCODE_P, Key::P},
        {"S", SDLK_s, SDL_SCANCODE_S, Key::S},
        {"H", SDLK_h, SDL_SCANCODE_H, Key::H},
        {"T", SDLK_t, SDL_SCANCODE_T, Key::T},
        {"F1", SDLK_F1, SDL_SCANCODE_F1, Key::F1},
        {"F2", SDLK_F2, SDL_SCANCODE_F2, Key::F2},
        {"F11", SDLK_F11, SDL_SCANCODE_F11, Key::F11},
        {"F12", SDLK_F12, SDL_SCANCODE_F12, Key::F12},
        {"Escape", SDLK_ESCAPE, SDL_SCANCODE_ESCAPE, Key::Escape},
        {"a layout that puts P where O is: the letter wins", SDLK_p, SDL_SCANCODE_O, Key::P},
        {"a Latin letter the game ignores, on P's place", SDLK_r, SDL_SCANCODE_P, std::nullopt},
        {"Cyrillic on P's place: the place decides", 0x0437, SDL_SCANCODE_P, Key::P},
        {"Cyrillic on T's place", 0x0435, SDL_SCANCODE_T, Key::T},
        {"Cyrillic elsewhere", 0x0444, SDL_SCANCODE_A, std::nullopt},
        {"F3", SDLK_F3, SDL_SCANCODE_F3, std::nullopt},
        {"Enter", SDLK_RETURN, SDL_SCANCODE_RETURN, std::nullopt},
        {"Space", SDLK_SPACE, SDL_SCANCODE_SPACE, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(sdl::MapKey(c.keycode, c.scancode), c.key) << c.what;
}

TEST(SdlKeyMap, AltEnterSwitchesFullScreen) {
    struct Case {
        SDL_Keycode keycode;
        Uint16 modifiers;
        bool toggles;
    };
    // Either Alt will do and further modifiers do no harm, as with Shift here, so the modifiers
    // are tested for Alt and not compared as a whole.
    const std::vector<Case> cases = {
        {SDLK_RETURN, KMOD_LALT, true},   {SDLK_RETURN, KMOD_RALT, true},
        {SDLK_KP_ENTER, KMOD_LALT, true}, {SDLK_RETURN, KMOD_LALT | KMOD_LSHIFT, true},
        {SDLK_RETURN, KMOD_NONE, false},  {SDLK_RETURN, KMOD_LCTRL, false},
        {SDLK_F11, KMOD_LALT, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(sdl::IsFullscreenToggle(c.keycode, c.modifiers), c.toggles) << c.keycode << " " << c.modifiers;
}

}  // namespace sdl_key_map_test
