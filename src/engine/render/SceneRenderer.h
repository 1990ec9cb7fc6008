#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Vector3.h"

namespace engine {

class Camera;
class DrawList;
class MeshRenderer;
class Scene;

/// Draws the 3-D scene into a draw list through one camera: every active mesh renderer whose object has a
/// mesh filter, flat-shaded by one directional light, each triangle projected to the screen and sorted
/// back to front by the draw list (the painter's order: no depth buffer is needed for a low-poly street).
///
/// Owned by the app that paints frames; `Draw` runs once per painted frame, after the frame's late update
/// has placed the camera. Keeps its buffers between frames.
class SceneRenderer {
public:
    struct Options {
        /// The direction the light travels, in the world.
        Vector3 lightDirection = Vector3{0.35f, -1.0f, 0.45f}.Normalized();
        /// The share of a colour a face turned away from the light keeps.
        float ambient = 0.55f;
        /// The draw list layer of the scene, below the interface's.
        int layer = 0;
    };

    SceneRenderer() = default;
    explicit SceneRenderer(Options options) : _options(options) {}

    /// Adds the scene's triangles, as `camera` sees them, to `list`.
    void Draw(const Scene& scene, const Camera& camera, DrawList& list);

    /// What the last `Draw` drew and skipped (faces turned away or off the screen).
    std::size_t TrianglesDrawn() const { return _drawn; }
    std::size_t TrianglesCulled() const { return _culled; }

    /// The shade of a face of colour `color` whose world normal is `normal`.
    Color Shade(Color color, Vector3 normal) const;

private:
    Options _options;
    std::vector<MeshRenderer*> _renderers;
    std::size_t _drawn = 0;
    std::size_t _culled = 0;
};

}  // namespace engine
