/*
 * Checks the lookup from the browser's key codes, which name a key's place and not the letter it
 * types, to the engine's keys.
 */
#include "backends/web/WebKeyMap.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace web_key_map_test {

TEST(WebKeyMap, KeysAreKnownByTheirPlaceOnTheKeyboard) {
    using engine::Key;
    struct Case {
        const char* code;
        std::optional<Key> key;
    };
    // The match is exact: the typed letter "p", a trailing space and a code without an engine key
    // here all give an empty optional.
    const std::vector<Case> cases = {
        {"KeyP", Key::P},    {"KeyS", Key::S},   {"KeyH", Key::H},      {"KeyT", Key::T},        {"F1", Key::F1},
        {"F2", Key::F2},     {"F11", Key::F11},  {"F12", Key::F12},     {"Escape", Key::Escape}, {"KeyQ", std::nullopt},
        {"p", std::nullopt}, {"", std::nullopt}, {"F1 ", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(web::KeyFromCode(c.code), c.key) << '"' << c.code << '"';
}

}  // namespace web_key_map_test
