/*
 * Compiles stb_image's PNG decoder into this one translation unit, with its warnings silenced, and
 * wraps it so that callers get an image owning its pixels.
 */
#include "PngTestReader.h"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wconversion"
#pragma GCC diagnostic ignored "-Wsign-conversion"
#pragma GCC diagnostic ignored "-Wshadow"
#pragma GCC diagnostic ignored "-Wunused-function"
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb/stb_image.h>
#undef STB_IMAGE_IMPLEMENTATION
#undef STBI_ONLY_PNG
#pragma GCC diagnostic pop

namespace sdl_test {

std::optional<sdl::RgbaImage> ReadPng(const std::string& path) {
    int width = 0;
    int height = 0;
    int channels = 0;
    // The final 4 makes stb expand every PNG to four bytes a pixel, whatever `channels` reports,
    // so the size computed below holds.
    stbi_uc* decoded = stbi_load(path.c_str(), &width, &height, &channels, 4);
    if (decoded == nullptr) return std::nullopt;
    sdl::RgbaImage image;
    image.width = width;
    image.height = height;
    image.pixels.assign(decoded, decoded + static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    stbi_image_free(decoded);
    return image;
}

}  // namespace sdl_test
