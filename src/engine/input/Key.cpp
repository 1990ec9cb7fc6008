/*
 * Converts keys to names and back through one table indexed by the enum's value, so its order must
 * match `Key`.
 */
#include "engine/input/Key.h"

namespace engine {

namespace {
constexpr const char* KEY_NAMES[KEY_COUNT] = {"P", "S", "H", "T", "F1", "F2", "F11", "F12", "Escape"};
}

std::optional<Key> KeyFromName(std::string_view name) {
    for (int i = 0; i < KEY_COUNT; ++i) {
        if (name == KEY_NAMES[i]) return static_cast<Key>(i);
    }
    // Matching is exact, so "p" finds nothing.
    return std::nullopt;
}

const char* KeyName(Key key) {
    return KEY_NAMES[static_cast<int>(key)];
}

}  // namespace engine
