#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Color.h"

namespace game {

/// The colours of one street's look: the road, its centre line, the sidewalks, the facades and the ground
/// beyond them. Street files name their palette; the builder paints the decor with it.
///
/// The table is built in; entries live for the whole run.
struct StreetPalette {
    std::string_view Name;
    engine::Color Road;
    engine::Color Line;
    engine::Color Sidewalk;
    engine::Color Facade;
    engine::Color Window;
    engine::Color Ground;

    /// The palette named `name` (exact, case-sensitive), or null.
    static const StreetPalette* Find(std::string_view name);
    /// Every palette, in a fixed order.
    static const std::vector<StreetPalette>& All();
};

}  // namespace game
