/*
 * Translates spawn-point kinds to street-file names and back. The reverse lookup compares against
 * the forward switch, so each spelling is written once.
 */
#include "game/street/PointType.h"

namespace game {

std::string_view PointTypeKey(PointType type) {
    switch (type) {
        case PointType::Gift:
            return "gift";
        case PointType::Zombie:
            return "zombie";
        case PointType::Horde:
            return "horde";
        case PointType::Boss:
            return "boss";
        case PointType::Prop:
            return "prop";
        case PointType::None:
            break;
    }
    return "none";
}

std::optional<PointType> PointTypeFromKey(std::string_view key) {
    // `None` is not in the list, so "none" yields nothing, as an unknown name does.
    for (PointType type : {PointType::Gift, PointType::Zombie, PointType::Horde, PointType::Boss, PointType::Prop}) {
        if (PointTypeKey(type) == key) return type;
    }
    return std::nullopt;
}

}  // namespace game
