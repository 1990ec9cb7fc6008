#pragma once

#include <memory>
#include <string_view>

#include "engine/render/Mesh.h"

namespace content {

/// The key of the mesh shown for a key the catalogue lacks.
inline constexpr const char* PLACEHOLDER_MESH_KEY = "Placeholder";

/// The street's meshes besides the cars and the decor: zombie kinds (palette slots: 0 skin, 1 shirt, 2
/// trousers or the third kind's hard hat), bosses (0 body, 1 accent), the bullet, the horde head band, the
/// shadow (a see-through disc one unit across), the road pieces, the crates (Box1 wood, Box2 steel, Box3 a
/// red drum; "Crate" is the wooden one) and the gift. All stand on y = 0 and face +Z.
inline constexpr const char* STREET_MESH_KEYS[] = {
    "Zombie_First", "Zombie_Second", "Zombie_Third", "Zombie_Fourth", "Zombie_Fifth", "Zombie_Sixth", "Boss_Toxic",
    "Boss_Mummy",   "Boss_Farm",     "Boss_Chain",   "Bullet",        "HordeBand",    "Shadow",       "Road",
    "Sidewalk",     "Facade",        "Crate",        "Box1",          "Box2",         "Box3",         "Gift",
};

/// The mesh for one of `STREET_MESH_KEYS` or `PLACEHOLDER_MESH_KEY`; null for any other key.
std::shared_ptr<const engine::Mesh> BuildStreetMesh(std::string_view key);

}  // namespace content
