#pragma once

namespace game {

/// A side of the screen an interface element slides to or from.
enum class Direction { None = 0, Up = 1, Right = 2, Down = 3, Left = 4 };

}  // namespace game
