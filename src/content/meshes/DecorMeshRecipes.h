#pragma once

#include <memory>
#include <string_view>

#include "engine/render/Mesh.h"

namespace content {

/// The street's decor: ground patches, houses, trees, fences, shop signs, lamps, sheds, drums, stalls and
/// lantern strings. Each piece is modelled for the right-hand side of the street (the road lies towards
/// -X, the car drives along +Z), standing on y = 0 around its origin; the street builder turns it half a
/// turn for the left side. Slot 0 is the colour a street recolours (walls, paint, neon, leaves); the
/// follow camera looks along +Z and down, so what it shows of a piece are its tops and its faces turned
/// towards -Z.
///
/// - "GroundPatch": a unit square in four stripes (slots 0 and 1), scaled to the patch it covers.
/// - "House" 5.5 deep, 6 long, 5 tall with a pitched roof; "Tower" 6.5 x 9 x 14; "Shed" 5 x 7 x 3.4.
/// - "Tree" 2 across, 3.6 tall; "PicketFence" and "ChainFence" segments 4 long along Z; "Hedge" 3 long;
///   "Mailbox".
/// - "NeonSign" and "LampPost" mount at their origin and reach out over the road (towards -X).
/// - "OilBarrel" 0.6 across; "Stall" 3 long with an awning reaching 1.8 towards the road.
/// - "LanternString": two poles 12 apart across the street (centred on the origin) with a sagging line
///   of lanterns (slots 1 and 2) between them.
inline constexpr const char* DECOR_MESH_KEYS[] = {
    "GroundPatch", "House",    "Tree", "PicketFence", "Hedge",      "Mailbox", "Tower",
    "NeonSign",    "LampPost", "Shed", "OilBarrel",   "ChainFence", "Stall",   "LanternString",
};

/// The mesh for one of `DECOR_MESH_KEYS`; null for any other key.
std::shared_ptr<const engine::Mesh> BuildDecorMesh(std::string_view key);

}  // namespace content
