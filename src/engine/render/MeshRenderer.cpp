/*
 * Decides the colour of each mesh slot by layering the renderer's own entries over the mesh's
 * colours.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/Mesh.h"

namespace engine {

void MeshRenderer::SetMaterial(std::size_t slot, Color color) {
    // Skipped slots get the marker so they keep the mesh's colour: setting slot 3 on an empty list
    // makes four entries, the first three deferring.
    if (slot >= _materials.size()) _materials.resize(slot + 1, USE_MESH_COLOR);
    _materials[slot] = color;
}

Color MeshRenderer::ColorFor(std::size_t slot, const Mesh* mesh) const {
    if (slot < _materials.size() && _materials[slot] != USE_MESH_COLOR) return _materials[slot];
    if (mesh == nullptr) return Mesh::MISSING_COLOR;
    return mesh->SlotColor(slot);
}

std::vector<Color> MeshRenderer::ResolvedMaterials(const Mesh* mesh) const {
    std::size_t count = _materials.size();
    if (mesh != nullptr) {
        // The longest list wins: 2 materials, 3 mesh slots and 5 palette colours resolve to 5
        // entries.
        const std::size_t meshSlots =
            mesh->SlotCount() > mesh->Palette.size() ? mesh->SlotCount() : mesh->Palette.size();
        if (meshSlots > count) count = meshSlots;
    }
    std::vector<Color> out;
    out.reserve(count);
    for (std::size_t slot = 0; slot < count; ++slot)
        out.push_back(ColorFor(slot, mesh));
    return out;
}

}  // namespace engine
