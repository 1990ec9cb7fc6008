#pragma once

#include <cstdlib>

namespace sdl_test {

/// SDL without a display or a sound card: the offscreen video driver (software rendering) and the
/// dummy audio driver. Called by every test before it starts SDL.
inline void UseHeadlessDrivers() {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
}

}  // namespace sdl_test
