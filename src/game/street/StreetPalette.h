#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"

namespace game {

/// What lines a street besides the road: the street builder places a different set of decor for each.
enum class StreetDecor { Suburb, Downtown, Industrial, Night };

/// The colours of one street's look: the road, its centre line, the sidewalks, the facades and the ground
/// beyond them, and the accents its decor is painted in (house walls, shop signs, drums, lanterns). Street
/// files name their palette; the builder paints the decor with it.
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
    StreetDecor Decor = StreetDecor::Suburb;
    /// Colours the decor cycles through, so neighbouring pieces differ.
    std::array<engine::Color, 4> Accents{};

    /// The palette named `name` (exact, case-sensitive), or null.
    static const StreetPalette* Find(std::string_view name);
    /// Every palette, in a fixed order.
    static const std::vector<StreetPalette>& All();
};

}  // namespace game
