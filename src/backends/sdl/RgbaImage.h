#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace sdl {

/// Pixels read back from the screen: 8-bit red, green, blue and alpha, rows from the top.
struct RgbaImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;

    /// The pixel at column `x`, row `y` from the top; the caller keeps inside the image.
    std::array<std::uint8_t, 4> At(int x, int y) const {
        const std::size_t i =
            (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
        return {pixels[i], pixels[i + 1], pixels[i + 2], pixels[i + 3]};
    }
};

}  // namespace sdl
