#pragma once

#include <string_view>

#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "game/ui/framework/Direction.h"

// Free functions on texts and directions that the interface code shares: whether a text is empty, whether a
// direction is vertical, and a direction's unit step on the screen.
namespace game::UsefulExtensionsMethods {

inline bool IsNullOrEmpty(std::string_view text) {
    return text.empty();
}
/// `Up` or `Down`.
inline bool IsVertical(Direction direction) {
    return direction == Direction::Up || direction == Direction::Down;
}
/// The unit step of the direction on the screen (y up); zero for `None`.
inline engine::Vector2 ToVec2(Direction direction) {
    switch (direction) {
        case Direction::Up:
            return {0.0f, 1.0f};
        case Direction::Right:
            return {1.0f, 0.0f};
        case Direction::Down:
            return {0.0f, -1.0f};
        case Direction::Left:
            return {-1.0f, 0.0f};
        case Direction::None:
            break;
    }
    return {0.0f, 0.0f};
}
inline engine::Vector3 ToVec3(Direction direction) {
    return {ToVec2(direction), 0.0f};
}

}  // namespace game::UsefulExtensionsMethods
