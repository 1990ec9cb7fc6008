#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace engine {

struct Mesh;

/// Draws the `MeshFilter` of its object with a palette: the renderer's "materials" are one colour per mesh
/// slot. A slot without a material of its own shows the mesh's authored colour, so a template may leave
/// the list empty.
///
/// Owned by its `GameObject`. Views put new palettes on it (a zombie's death tint, the boss's white blink)
/// and put the authored one back later; `Enabled` switches the drawing off. Copies carry their own palette
/// (value copies), so tinting one zombie never tints another. Pure data for the renderer.
class MeshRenderer : public ComponentOf<MeshRenderer> {
public:
    MeshRenderer() = default;
    explicit MeshRenderer(std::vector<Color> materials) : _materials(std::move(materials)) {}

    const std::vector<Color>& Materials() const { return _materials; }
    void SetMaterials(std::vector<Color> materials) { _materials = std::move(materials); }
    /// Sets one slot, growing the list with the mesh-colour marker `USE_MESH_COLOR` up to it.
    void SetMaterial(std::size_t slot, Color color);

    /// The colour drawn for `slot` of `mesh`: this renderer's material when it has one for the slot (and it
    /// is not `USE_MESH_COLOR`), else the mesh's authored colour; the mesh's missing-colour marker when
    /// neither has one (also for a null mesh).
    Color ColorFor(std::size_t slot, const Mesh* mesh) const;

    /// A material entry that defers to the mesh's own colour for that slot (a negative alpha never occurs
    /// in an authored colour).
    /// Every slot of `mesh` resolved as `ColorFor` does: the palette a view copies before tinting it.
    std::vector<Color> ResolvedMaterials(const Mesh* mesh) const;

    static constexpr Color USE_MESH_COLOR{0.0f, 0.0f, 0.0f, -1.0f};

    /// Drawn after (over) renderers of a lower order at the same depth; shadows use -1.
    int SortingOrder = 0;

private:
    std::vector<Color> _materials;
};

}  // namespace engine
