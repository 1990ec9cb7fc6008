#include "game/street/StreetPalette.h"

namespace game {

namespace street_palette_detail {

engine::Color Hex(std::string_view text) {
    return engine::Color::FromHex(text).value_or(engine::Color::Gray());
}

std::vector<StreetPalette> Build() {
    // Road, centre line and sidewalks are shared; facades, windows and the ground beyond carry the theme.
    return {
        {"suburb", Hex("#3A3A40"), Hex("#E8E0B0"), Hex("#8A8A8A"), Hex("#E6C9A8"), Hex("#6E8FA8"), Hex("#5C8A3C")},
        {"downtown", Hex("#3A3A40"), Hex("#E8E0B0"), Hex("#8A8A8A"), Hex("#7C8088"), Hex("#40E0D0"), Hex("#5A5C60")},
        {"industrial", Hex("#3A3A40"), Hex("#E8E0B0"), Hex("#8A8A8A"), Hex("#7A4A30"), Hex("#C9A24A"), Hex("#5E5448")},
        {"night", Hex("#2A2A34"), Hex("#E8E0B0"), Hex("#5A5A66"), Hex("#3C3450"), Hex("#FFC864"), Hex("#1E1A2E")},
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
