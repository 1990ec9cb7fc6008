#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/render/MeshRenderer.h"

namespace game {

/// One renderer of a view and the palette authored for it. The view puts the authored palette back
/// whenever it leaves the pool and derives its death tint from it, so a tint never builds on a tint.
/// A plain record held by the view that owns the renderer.
struct MaterialsContainer {
    std::vector<engine::Color> Materials;
    engine::Ref<engine::MeshRenderer> MeshRenderer;

    /// Both are editor values of the view that holds the container; a copy remaps the renderer.
    template <class V>
    void Fields(V& v) {
        v(Materials);
        v(MeshRenderer);
    }
};

}  // namespace game
