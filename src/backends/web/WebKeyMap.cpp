/*
 * Translates browser key codes by a linear search through a small constant table.
 */
#include "backends/web/WebKeyMap.h"

#include <array>
#include <utility>

namespace web {

std::optional<engine::Key> KeyFromCode(std::string_view code) {
    using engine::Key;
    // Sized by KEY_COUNT: more rows than that do not compile, while fewer would leave entries with
    // an empty name.
    static constexpr std::array<std::pair<std::string_view, Key>, engine::KEY_COUNT> CODES{{
        {"KeyP", Key::P},
        {"KeyS", Key::S},
        {"KeyH", Key::H},
        {"KeyT", Key::T},
        {"F1", Key::F1},
        {"F2", Key::F2},
        {"F11", Key::F11},
        {"F12", Key::F12},
        {"Escape", Key::Escape},
    }};
    for (const auto& [name, key] : CODES) {
        if (name == code) return key;
    }
    return std::nullopt;
}

}  // namespace web
