#pragma once

#include <string>

#include "backends/sdl/RgbaImage.h"

namespace sdl {

/// Writes `image` to `path` as a PNG. On failure (an empty image, a folder that cannot be written) returns
/// false with the reason in `error`; a half-written file is removed.
bool WritePng(const std::string& path, const RgbaImage& image, std::string* error);

}  // namespace sdl
