#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace game {

/// The kind of a spawn point under a street spawner: what the spawner asks for there when the car passes.
/// The numbers are the authored values; `None` points are ignored.
enum class PointType : std::int32_t {
    None = 0,
    Gift = 1,
    Zombie = 2,
    Horde = 3,
    Boss = 4,
    Prop = 5,
};

/// The lower-case name street files use for a kind ("zombie", "horde" …); "none" for `None`.
std::string_view PointTypeKey(PointType type);
/// The kind a street file names, or nothing for a name that is not one of the five spawning kinds.
std::optional<PointType> PointTypeFromKey(std::string_view key);

}  // namespace game
