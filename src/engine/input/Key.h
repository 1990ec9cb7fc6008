#pragma once

#include <optional>
#include <string_view>

namespace engine {

/// The keyboard keys the game reacts to. Backends map their key codes onto these; anything else is ignored.
enum class Key { P, S, H, T, F1, F2, F11, F12, Escape };

inline constexpr int KEY_COUNT = 9;

/// "P", "F11", "Escape" … as the runner's `key NAME` command writes them.
std::optional<Key> KeyFromName(std::string_view name);
const char* KeyName(Key key);

}  // namespace engine
