/*
 * Converts colours to and from hex text and blends two of them. Parsing divides each byte by 255
 * and writing multiplies by 255 and rounds, so parsed text written back keeps its digits, in upper
 * case and with alpha always present.
 */
#include "engine/core/Color.h"

#include "engine/core/Mathf.h"

namespace engine {

namespace color_detail {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Clamping first keeps the result in 0 to 255, so both digits stay inside the table in `ToHex`. A
// channel of 0.5 gives 127.5, a half, which rounds to the even 128.
int ChannelByte(float channel) {
    return Mathf::RoundToInt(Mathf::Clamp01(channel) * 255.0f);
}

}  // namespace color_detail

std::optional<Color> Color::FromHex(std::string_view text) {
    if (text.size() != 7 && text.size() != 9) return std::nullopt;
    if (text[0] != '#') return std::nullopt;
    // Alpha starts at 1 because the seven-character form fills only three channels.
    float channels[4] = {0.0f, 0.0f, 0.0f, 1.0f};
    const std::size_t count = (text.size() - 1) / 2;
    for (std::size_t i = 0; i < count; ++i) {
        const int high = color_detail::HexDigit(text[1 + i * 2]);
        const int low = color_detail::HexDigit(text[2 + i * 2]);
        if (high < 0 || low < 0) return std::nullopt;
        channels[i] = static_cast<float>(high * 16 + low) / 255.0f;
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

std::string Color::ToHex() const {
    static constexpr char DIGITS[] = "0123456789ABCDEF";
    std::string text = "#";
    for (float channel : {r, g, b, a}) {
        const int value = color_detail::ChannelByte(channel);
        text += DIGITS[value / 16];
        text += DIGITS[value % 16];
    }
    return text;
}

Color Color::Lerp(Color from, Color to, float t) {
    const float s = Mathf::Clamp01(t);
    return {from.r + (to.r - from.r) * s, from.g + (to.g - from.g) * s, from.b + (to.b - from.b) * s,
            from.a + (to.a - from.a) * s};
}

}  // namespace engine
