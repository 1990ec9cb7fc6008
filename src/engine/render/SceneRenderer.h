#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/render/ComponentKinds.h"

namespace engine {

class Camera;
class DrawList;
class GameObject;
class MeshFilter;
class MeshRenderer;
class ParticleSystem;
class Scene;
class ScreenProjection;
class TrailRenderer;

/// Draws the 3-D scene into a draw list through one camera: every active mesh renderer whose object has a
/// mesh filter, flat-shaded by one directional light, each triangle projected to the screen and sorted
/// back to front by the draw list (the painter's order: no depth buffer is needed for a low-poly street).
/// With the meshes, in the same order, go the live particles of every playing particle system (small
/// diamonds facing the camera, stretched along their flight and fading as they age) and every trail (a
/// strip through its points, narrowing from its start width to its end width and fading towards its old
/// end).
///
/// Owned by the app that paints frames; `Draw` runs once per painted frame, after the frame's late update
/// has placed the camera: one walk over the scene finds what to draw, and every point goes through the
/// camera's projection taken once. Keeps its buffers between frames.
class SceneRenderer {
public:
    struct Options {
        /// The direction the light travels, in the world.
        Vector3 lightDirection = Vector3{0.35f, -1.0f, 0.45f}.Normalized();
        /// The share of a colour a face turned away from the light keeps.
        float ambient = 0.55f;
        /// The draw list layer of the scene, below the interface's.
        int layer = 0;
        /// Where the camera's screen starts on the frame: a camera that draws into a rectangle of the
        /// interface (the garage preview) projects into its own screen size, shifted by this.
        Vector2 screenOffset;
        /// A moving particle is drawn as a streak reaching back along its flight by this many seconds, so
        /// sparks and droplets read as flying; a still one is a plain diamond.
        float particleStreakSeconds = 0.04f;
    };

    SceneRenderer() = default;
    explicit SceneRenderer(Options options) : _options(options) {}

    /// Moves where the camera's screen lands on the frame (a preview rectangle that slides as its window
    /// opens), keeping the buffers.
    void SetScreenOffset(Vector2 offset) { _options.screenOffset = offset; }

    /// Adds the scene's triangles, as `camera` sees them, to `list`.
    void Draw(const Scene& scene, const Camera& camera, DrawList& list);

    /// What the last `Draw` drew: every triangle (mesh faces, particles and trails), and the mesh faces it
    /// skipped (turned away or off the screen).
    std::size_t TrianglesDrawn() const { return _drawn; }
    std::size_t TrianglesCulled() const { return _culled; }
    /// Particles and trail pieces (one between two neighbouring points) the last `Draw` drew.
    std::size_t ParticlesDrawn() const { return _particles; }
    std::size_t TrailSegmentsDrawn() const { return _trailSegments; }

    /// The shade of a face of colour `color` whose world normal is `normal`.
    Color Shade(Color color, Vector3 normal) const;

private:
    /// A mesh renderer with its object's mesh filter (none when the object has none).
    struct MeshEntry {
        const MeshRenderer* renderer = nullptr;
        const MeshFilter* filter = nullptr;
    };
    /// Fills the lists of what to draw from one walk over the active objects, in the scene's order.
    void Collect(const Scene& scene);
    void CollectFrom(const GameObject& object);
    void DrawMeshes(const Camera& camera, const ScreenProjection& view, DrawList& list);
    void DrawParticles(const Camera& camera, const ScreenProjection& view, DrawList& list);
    void DrawTrails(const Camera& camera, const ScreenProjection& view, DrawList& list);

    Options _options;
    std::vector<MeshEntry> _meshes;
    std::vector<const ParticleSystem*> _particleSystems;
    std::vector<const TrailRenderer*> _trailRenderers;
    using Kinds = ComponentKinds<MeshRenderer, MeshFilter, ParticleSystem, TrailRenderer>;
    Kinds _kinds;
    // A trail's points on the screen, reused from trail to trail.
    std::vector<Vector3> _trailScreen;
    std::size_t _drawn = 0;
    std::size_t _culled = 0;
    std::size_t _particles = 0;
    std::size_t _trailSegments = 0;
};

}  // namespace engine
