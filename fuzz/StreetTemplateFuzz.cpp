// Any bytes as a street file: the reader never crashes, and either hands back a street that keeps the
// promises the street view relies on (three tiles or more, one tile length apart, every tile's pattern
// known) or refuses it with "loc-1.json:LINE: what is wrong".
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "game/street/StreetTemplate.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    const std::optional<game::StreetTemplate> street = game::StreetTemplate::Parse("loc-1.json", text, error);
    if (!street) {
        const std::string prefix = "loc-1.json:";
        if (error.rfind(prefix, 0) != 0 || error.size() <= prefix.size()) std::abort();
        const char digit = error[prefix.size()];
        if (digit < '1' || digit > '9') std::abort();
        return 0;
    }
    if (!error.empty() || street->Tiles.size() < 3 || !(street->TileLength > 0.0f)) std::abort();
    for (std::size_t i = 0; i < street->Tiles.size(); ++i) {
        if (street->FindPattern(street->Tiles[i].Pattern) == nullptr) std::abort();
        if (i > 0) {
            const float step = street->Tiles[i].Position.z - street->Tiles[i - 1].Position.z;
            if (std::fabs(step - street->TileLength) > 0.01f) std::abort();
        }
    }
    return 0;
}
