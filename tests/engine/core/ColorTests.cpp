/*
 * Checks how Color converts between hex text, packed RGB numbers and float channels, and how Lerp
 * mixes two colours. Parsing reports bad text through an empty optional. Most expected channels
 * are written as byte / 255 because colours are compared exactly here.
 */
#include "engine/core/Color.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <utility>

namespace color_tests {

using engine::Color;

TEST(Color, FromHexReadsSixOrEightDigitsAndNothingElse) {
    struct Case {
        const char* text;
        std::optional<Color> expected;
    };
    // Six digits leave alpha at 1, and eight set it from the last pair. The '#' is required,
    // either letter case is read, and other digit counts, spaces and letters past F are refused.
    const Case cases[] = {
        {"#FF8000", Color{1.0f, 128.0f / 255.0f, 0.0f, 1.0f}},
        {"#ff8000", Color{1.0f, 128.0f / 255.0f, 0.0f, 1.0f}},
        {"#00000080", Color{0.0f, 0.0f, 0.0f, 128.0f / 255.0f}},
        {"#FFFFFF00", Color{1.0f, 1.0f, 1.0f, 0.0f}},
        {"#aBcDeF", Color{171.0f / 255.0f, 205.0f / 255.0f, 239.0f / 255.0f, 1.0f}},
        {"FF8000", std::nullopt},
        {"#FF80", std::nullopt},
        {"#FF8000F", std::nullopt},
        {"#FF8000FF0", std::nullopt},
        {"#GG8000", std::nullopt},
        {"#FF 000", std::nullopt},
        {"#", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::optional<Color> parsed = Color::FromHex(c.text);
        // Once both sides agree, a parsed value guarantees that c.expected can be dereferenced
        // below.
        ASSERT_EQ(parsed.has_value(), c.expected.has_value());
        if (parsed) {
            EXPECT_EQ(*parsed, *c.expected);
        }
    }
}

TEST(Color, FromRgbAgreesWithTheHexTextOfTheSameColour) {
    for (const auto& [rgb, text] : {std::pair<std::uint32_t, const char*>{0xFF8000, "#FF8000"},
                                    {0x1F2633, "#1F2633"},
                                    {0x000000, "#000000"},
                                    {0xFFFFFF, "#FFFFFF"}}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(Color::FromRgb(rgb), *Color::FromHex(text));
    }
    EXPECT_EQ(Color::FromRgb(0xFF0000, 0.35f).a, 0.35f);
    static_assert(Color::FromRgb(0x00FF00).g == 1.0f, "usable in constant expressions");
}

TEST(Color, ToHexRoundTripsThroughFromHexAndClampsChannels) {
    // The texts have eight upper-case digits because ToHex writes that form; "#FF8000" would come
    // back as "#FF8000FF".
    for (const char* text : {"#000000FF", "#FF8000FF", "#12AB34CD", "#FFFFFF00"}) {
        SCOPED_TRACE(text);
        const std::optional<Color> parsed = Color::FromHex(text);
        ASSERT_TRUE(parsed.has_value());
        EXPECT_EQ(parsed->ToHex(), text);
    }
    // 2.0 clamps to FF, -1.0 to 00, and 0.5 * 255 = 127.5 rounds up to 128, which is 80 in hex.
    EXPECT_EQ((Color{2.0f, -1.0f, 0.5f, 1.0f}).ToHex(), "#FF0080FF");
    EXPECT_EQ(Color::Lerp(Color::Black(), Color::White(), 0.5f), Color::Gray());
    EXPECT_EQ(Color::Lerp(Color::Black(), Color::White(), 3.0f), Color::White());
    EXPECT_EQ(Color(), Color::Clear());
}

}  // namespace color_tests
