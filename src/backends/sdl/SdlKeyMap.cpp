/*
 * Translates SDL key codes into the game's keys in two steps: first by the character or function
 * key, then, for letters outside ASCII, by the key's physical place. Both steps are plain lookups
 * without state.
 */
#include "backends/sdl/SdlKeyMap.h"

namespace sdl {

namespace sdl_key_map_detail {

std::optional<engine::Key> ByScancode(SDL_Scancode scancode) {
    switch (scancode) {
        case SDL_SCANCODE_P:
            return engine::Key::P;
        case SDL_SCANCODE_S:
            return engine::Key::S;
        case SDL_SCANCODE_H:
            return engine::Key::H;
        case SDL_SCANCODE_T:
            return engine::Key::T;
        default:
            return std::nullopt;
    }
}

}  // namespace sdl_key_map_detail

// On a Russian layout the key in the P position sends code 0x437, which matches no case but is
// above 0x7F, so its scancode gives P. Keys such as F3 carry the scancode mask bit and yield
// nothing.
std::optional<engine::Key> MapKey(SDL_Keycode keycode, SDL_Scancode scancode) {
    switch (keycode) {
        case SDLK_p:
            return engine::Key::P;
        case SDLK_s:
            return engine::Key::S;
        case SDLK_h:
            return engine::Key::H;
        case SDLK_t:
            return engine::Key::T;
        case SDLK_F1:
            return engine::Key::F1;
        case SDLK_F2:
            return engine::Key::F2;
        case SDLK_F11:
            return engine::Key::F11;
        case SDLK_F12:
            return engine::Key::F12;
        case SDLK_ESCAPE:
            return engine::Key::Escape;
        default:
            break;
    }
    // Keycodes of letters outside Latin are their Unicode code points, above the ASCII range.
    if (keycode > 0x7F && (keycode & SDLK_SCANCODE_MASK) == 0) return sdl_key_map_detail::ByScancode(scancode);
    return std::nullopt;
}

bool IsFullscreenToggle(SDL_Keycode keycode, Uint16 modifiers) {
    // KMOD_ALT combines the left and right Alt bits, so either one is enough.
    return (keycode == SDLK_RETURN || keycode == SDLK_KP_ENTER) && (modifiers & KMOD_ALT) != 0;
}

}  // namespace sdl
