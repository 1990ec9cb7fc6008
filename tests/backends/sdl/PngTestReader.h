#pragma once

#include <optional>
#include <string>

#include "backends/sdl/RgbaImage.h"

namespace sdl_test {

/// Decodes a PNG written by a test run, or nothing when the file is not a readable PNG.
std::optional<sdl::RgbaImage> ReadPng(const std::string& path);

}  // namespace sdl_test
