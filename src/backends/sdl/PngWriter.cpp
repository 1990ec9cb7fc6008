/*
 * Checks that the pixels fill the picture's size exactly, then has stb_image_write encode them and
 * write the file; the library's implementation is compiled here.
 */
#include "backends/sdl/PngWriter.h"

#include <cstdio>

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wconversion"
#pragma GCC diagnostic ignored "-Wsign-conversion"
#pragma GCC diagnostic ignored "-Wshadow"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-parameter"
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>
#pragma GCC diagnostic pop

namespace sdl {

bool WritePng(const std::string& path, const RgbaImage& image, std::string* error) {
    auto fail = [&](const std::string& why) {
        if (error != nullptr) *error = path + ": " + why;
        return false;
    };
    // The encoder is given no buffer length and reads height rows of width * 4 bytes, so a 2 by 3
    // picture must hold exactly 24 bytes.
    if (image.width <= 0 || image.height <= 0 ||
        image.pixels.size() != static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 4) {
        return fail("no picture to write");
    }
    if (stbi_write_png(path.c_str(), image.width, image.height, 4, image.pixels.data(), image.width * 4) == 0) {
        std::remove(path.c_str());
        return fail("cannot write the PNG");
    }
    return true;
}

}  // namespace sdl
