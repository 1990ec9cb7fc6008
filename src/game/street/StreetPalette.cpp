/*
 * Builds a fixed table of four street palettes from hex strings on first use and finds entries by
 * scanning their names. The table is constant once built, so pointers into it can be kept.
 */
#include "game/street/StreetPalette.h"

namespace game {

namespace street_palette_detail {

// Text that does not parse gives grey instead of an error, so a slip in the table shows only on
// screen.
engine::Color Hex(std::string_view text) {
    return engine::Color::FromHex(text).value_or(engine::Color::Gray());
}

std::array<engine::Color, 4> Hexes(std::string_view a, std::string_view b, std::string_view c, std::string_view d) {
    return {Hex(a), Hex(b), Hex(c), Hex(d)};
}

// Values follow the member order of StreetPalette: six colours from road to ground, then decor and
// accents. Two swapped colours would still compile.
std::vector<StreetPalette> Build() {
    // Road, centre line and sidewalks are shared by day; facades, windows, the ground beyond and the accents
    // carry the theme.
    return {
        {"suburb", Hex("#3A3A40"), Hex("#E8E0B0"), Hex("#8A8A8A"), Hex("#E6C9A8"), Hex("#6E8FA8"), Hex("#5C8A3C"),
         StreetDecor::Suburb, Hexes("#F2B8C6", "#B8E0D2", "#F6E3A1", "#A9CCE8")},
        {"downtown", Hex("#3A3A40"), Hex("#E8E0B0"), Hex("#8A8A8A"), Hex("#7C8088"), Hex("#40E0D0"), Hex("#5A5C60"),
         StreetDecor::Downtown, Hexes("#FF3FA4", "#40E0D0", "#FFE04A", "#8A7CFF")},
        {"industrial", Hex("#3A3A40"), Hex("#E8E0B0"), Hex("#8A8A8A"), Hex("#7A4A30"), Hex("#C9A24A"), Hex("#5E5448"),
         StreetDecor::Industrial, Hexes("#2F5E8C", "#B8642E", "#C9A227", "#4F6B3A")},
        {"night", Hex("#2A2A34"), Hex("#E8E0B0"), Hex("#5A5A66"), Hex("#3C3450"), Hex("#FFC864"), Hex("#1E1A2E"),
         StreetDecor::Night, Hexes("#D8433C", "#3C8AD8", "#E0A93C", "#8A4FD8")},
    };
}

}  // namespace street_palette_detail

const std::vector<StreetPalette>& StreetPalette::All() {
    static const std::vector<StreetPalette> palettes = street_palette_detail::Build();
    return palettes;
}

const StreetPalette* StreetPalette::Find(std::string_view name) {
    for (const StreetPalette& palette : All()) {
        if (palette.Name == name) return &palette;
    }
    return nullptr;
}

}  // namespace game
