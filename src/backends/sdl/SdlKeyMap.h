#pragma once

#include <SDL2/SDL.h>

#include <optional>

#include "engine/input/Key.h"

namespace sdl {

/// The game key a keyboard key stands for, or nothing for keys the game ignores. Letters follow the
/// keyboard layout; on a layout without Latin letters (Cyrillic, say) the key's place on the keyboard
/// decides, so the developer keys sit where they always are.
std::optional<engine::Key> MapKey(SDL_Keycode keycode, SDL_Scancode scancode);

/// Alt+Enter, which switches between the window and full screen and never reaches the game.
bool IsFullscreenToggle(SDL_Keycode keycode, Uint16 modifiers);

}  // namespace sdl
