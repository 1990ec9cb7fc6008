#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

/// A picture the interface shows: its name (the key content and inline text tags use), its size in pixels
/// and, when it was made readable, the alpha of every pixel (row 0 at the bottom).
///
/// Plain shared data: content makes sprites once and images hold them through `shared_ptr<const Sprite>`.
/// Only the pixel test of buttons that ignore taps on transparent pixels reads the alpha.
struct Sprite {
    std::string name;
    int width = 0;
    int height = 0;
    /// width × height values, or empty for a sprite whose pixels cannot be read.
    std::vector<std::uint8_t> alpha;

    bool Readable() const {
        return width > 0 && height > 0 &&
               alpha.size() == static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    }
    /// The alpha at a pixel inside the sprite; 0 outside it or when the sprite is not readable.
    std::uint8_t AlphaAt(int x, int y) const {
        if (!Readable() || x < 0 || y < 0 || x >= width || y >= height) return 0;
        return alpha[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)];
    }
};

}  // namespace engine
