#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// A linear RGBA colour with float channels in [0, 1] (values outside are kept, not clamped).
///
/// A plain value type. A default-constructed colour is transparent black; a colour made from three
/// channels is opaque.
struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 0.0f;

    constexpr Color() = default;
    constexpr Color(float red, float green, float blue, float alpha = 1.0f) : r(red), g(green), b(blue), a(alpha) {}

    static constexpr Color White() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color Black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color Gray() { return {0.5f, 0.5f, 0.5f, 1.0f}; }
    static constexpr Color Clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
    static constexpr Color Red() { return {1.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color Green() { return {0.0f, 1.0f, 0.0f, 1.0f}; }
    static constexpr Color Blue() { return {0.0f, 0.0f, 1.0f, 1.0f}; }
    static constexpr Color Yellow() { return {1.0f, 0.92156863f, 0.015686275f, 1.0f}; }

    /// A colour written as 0xRRGGBB, as art is authored.
    static constexpr Color FromRgb(std::uint32_t rgb, float alpha = 1.0f) {
        return {static_cast<float>((rgb >> 16) & 0xFFu) / 255.0f, static_cast<float>((rgb >> 8) & 0xFFu) / 255.0f,
                static_cast<float>(rgb & 0xFFu) / 255.0f, alpha};
    }

    /// Parses "#RRGGBB" (opaque) or "#RRGGBBAA", hex digits in either case; anything else gives nothing.
    static std::optional<Color> FromHex(std::string_view text);
    /// "#RRGGBBAA" in upper case, each channel clamped to [0, 1] and rounded to the nearest 1/255.
    std::string ToHex() const;

    /// `t` is clamped to [0, 1].
    static Color Lerp(Color from, Color to, float t);

    friend constexpr Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
    friend constexpr Color operator*(Color c, float s) { return {c.r * s, c.g * s, c.b * s, c.a * s}; }
    friend constexpr bool operator==(Color x, Color y) { return x.r == y.r && x.g == y.g && x.b == y.b && x.a == y.a; }
    friend constexpr bool operator!=(Color x, Color y) { return !(x == y); }

    /// The four channels as saved records write a colour.
    template <class V>
    void Visit(V& v) {
        v("r", r);
        v("g", g);
        v("b", b);
        v("a", a);
    }
};

}  // namespace engine
