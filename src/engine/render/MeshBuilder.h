#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"
#include "engine/render/Mesh.h"

namespace engine {

/// Builds low-poly meshes out of a few primitives (boxes, cylinders, wedges, capsule-like prisms), each
/// face in one palette slot, for the mesh recipes.
///
/// A short-lived helper owned by the recipe that uses it. Every primitive is placed through the current
/// pose (`SetPose`: an offset and a rotation applied to the primitive's own frame, +Y up, +Z forward),
/// so a recipe can tilt a barrel or turn a wing without doing the maths itself. `Build` hands the mesh
/// over and leaves the builder empty.
class MeshBuilder {
public:
    explicit MeshBuilder(std::string name = {});

    /// Palette slot colours of the mesh being built; slots are indices into this list.
    std::uint8_t AddColor(Color color);
    void SetPalette(std::vector<Color> palette) { _mesh.Palette = std::move(palette); }

    /// Later primitives are turned by `rotation` and then moved by `offset`; `ResetPose` goes back.
    void SetPose(Vector3 offset, Quaternion rotation = Quaternion::Identity());
    void ResetPose() { SetPose(Vector3::Zero()); }

    /// An axis-aligned box (in the pose's frame) around `center`, all faces in `slot`.
    void Box(Vector3 center, Vector3 size, std::uint8_t slot);
    /// The same with the top face (+Y) in its own slot (a roof, a lid).
    void Box(Vector3 center, Vector3 size, std::uint8_t sideSlot, std::uint8_t topSlot);
    /// A ramp: a box whose top slopes from the full height at the back (-Z) to `frontHeight` at the front
    /// (+Z); `size.y` is the back height. A front height of 0 makes a true wedge.
    void Wedge(Vector3 center, Vector3 size, float frontHeight, std::uint8_t slot);
    /// A closed cylinder along the pose's +Y from `base` up by `height`, with `segments` sides (at least 3).
    void Cylinder(Vector3 base, float radius, float height, int segments, std::uint8_t sideSlot, std::uint8_t capSlot);
    /// A cylinder along +Y with a pointed cap at each end, `height` from tip to tip: a capsule at low-poly
    /// resolution (bodies, rounded heads).
    void Capsule(Vector3 center, float radius, float height, int segments, std::uint8_t slot);
    /// A cone along +Y from `base` to its tip `height` above it (a spike, a flame).
    void Cone(Vector3 base, float radius, float height, int segments, std::uint8_t slot);
    /// A flat quad facing +Y (a road strip, a painted line), at `center` with its size in X and Z.
    void FlatQuad(Vector3 center, float sizeX, float sizeZ, std::uint8_t slot);

    std::size_t TriangleCount() const { return _mesh.TriangleCount(); }
    const Mesh& Current() const { return _mesh; }
    /// Hands over the mesh built so far and starts a new, empty one with the same name.
    std::shared_ptr<const Mesh> Build();

private:
    Vector3 Place(Vector3 local) const;
    void Triangle(Vector3 a, Vector3 b, Vector3 c, std::uint8_t slot);
    void Quad(Vector3 a, Vector3 b, Vector3 c, Vector3 d, std::uint8_t slot);
    /// A ring of points about the +Y axis at height `y`.
    void Ring(Vector3 center, float radius, int segments, std::vector<Vector3>& out) const;

    Mesh _mesh;
    Vector3 _offset;
    Quaternion _rotation = Quaternion::Identity();
};

}  // namespace engine
