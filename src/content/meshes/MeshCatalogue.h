#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Mesh.h"

namespace game {
class GameResources;
}

namespace content {

/// Every mesh key the game asks for, in catalogue order: the car parts by step, the car bodies, the
/// wheel, the zombie kinds, the bosses, the bullet, the horde band, the street pieces, crates and gifts, and the
/// street decor.
const std::vector<std::string>& MeshKeys();

/// The mesh a key stands for, built from its recipe; null for a key no recipe knows.
std::shared_ptr<const engine::Mesh> BuildMesh(std::string_view key);
/// What a missing key shows: a small magenta-and-black checker cube.
std::shared_ptr<const engine::Mesh> BuildPlaceholderMesh();

/// Adds every catalogue mesh, and the placeholder, to `resources`. The meshes are built once per process
/// and shared, since nothing ever changes a catalogue mesh.
void FillMeshes(game::GameResources& resources);

/// Installs the mesh filler in the current context's `GameResources`; the catalogue list calls it at boot.
void RegisterMeshes();

}  // namespace content
