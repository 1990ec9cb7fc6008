#pragma once

#include <optional>
#include <string_view>

#include "engine/input/Key.h"

namespace web {

/// The game's key for a browser key event's `code` (the key's place on the keyboard, whatever the layout
/// prints on it: "KeyP", "F11", "Escape"); nothing for a key the game does not use.
std::optional<engine::Key> KeyFromCode(std::string_view code);

}  // namespace web
