/*
 * Turns simple solids into the coloured triangles of one mesh, held in `_mesh`. The public
 * primitives work out corners in their own frame and send them through `Quad` or `Triangle`;
 * `Triangle` applies the current pose and appends the result, so a pose has to be set before the
 * primitives it should affect. The round shapes take their outlines from `Ring`. `Build` moves the
 * finished mesh out, after which the builder can go on with a new one.
 */
#include "engine/render/MeshBuilder.h"

#include <cmath>

namespace engine {

namespace mesh_builder_detail {

constexpr float PI = 3.14159265358979f;

}  // namespace mesh_builder_detail

MeshBuilder::MeshBuilder(std::string name) {
    _mesh.Name = std::move(name);
}

// The returned index is what the primitives take as a slot. It has eight bits, so it can tell 256
// colours apart, 0 to 255.
std::uint8_t MeshBuilder::AddColor(Color color) {
    _mesh.Palette.push_back(color);
    return static_cast<std::uint8_t>(_mesh.Palette.size() - 1);
}

// Replaces the earlier pose rather than adding to it. Triangles already appended stay where they
// are, because they are stored with their pose applied.
void MeshBuilder::SetPose(Vector3 offset, Quaternion rotation) {
    _offset = offset;
    _rotation = rotation;
}

Vector3 MeshBuilder::Place(Vector3 local) const {
    // Rotation comes first, so the offset itself is not turned: with a half turn about Y and
    // offset (5, 0, 0), local (1, 0, 0) lands at (4, 0, 0).
    return _rotation * local + _offset;
}

// Primitives here are convex, so a face is turned outward by checking it against the primitive's inside:
// recipes never have to get a winding right by hand.
void MeshBuilder::Triangle(Vector3 a, Vector3 b, Vector3 c, std::uint8_t slot) {
    // The pose is applied here and nowhere else; a primitive that placed its corners before
    // calling this would be posed twice.
    _mesh.AddTriangle(Place(a), Place(b), Place(c), slot);
}

// Splits along the a-c diagonal, and both halves keep the winding. The corners have to follow the
// outline in order, or the two triangles overlap.
void MeshBuilder::Quad(Vector3 a, Vector3 b, Vector3 c, Vector3 d, std::uint8_t slot) {
    Triangle(a, b, c, slot);
    Triangle(a, c, d, slot);
}

// The first point is not repeated at the end, so callers wrap the index to close the loop. Four
// segments give points towards +X, +Z, -X and -Z.
void MeshBuilder::Ring(Vector3 center, float radius, int segments, std::vector<Vector3>& out) const {
    out.clear();
    for (int i = 0; i < segments; ++i) {
        const float angle = 2.0f * mesh_builder_detail::PI * static_cast<float>(i) / static_cast<float>(segments);
        out.push_back(center + Vector3{radius * std::cos(angle), 0.0f, radius * std::sin(angle)});
    }
}

void MeshBuilder::Box(Vector3 center, Vector3 size, std::uint8_t slot) {
    Box(center, size, slot, slot);
}

void MeshBuilder::Box(Vector3 center, Vector3 size, std::uint8_t sideSlot, std::uint8_t topSlot) {
    const Vector3 h = size * 0.5f;
    const float x0 = center.x - h.x, x1 = center.x + h.x;
    const float y0 = center.y - h.y, y1 = center.y + h.y;
    const float z0 = center.z - h.z, z1 = center.z + h.z;
    // Each face clockwise as seen from outside.
    Quad({x0, y1, z0}, {x0, y1, z1}, {x1, y1, z1}, {x1, y1, z0}, topSlot);   // +Y
    Quad({x0, y0, z0}, {x1, y0, z0}, {x1, y0, z1}, {x0, y0, z1}, sideSlot);  // -Y
    Quad({x0, y0, z1}, {x1, y0, z1}, {x1, y1, z1}, {x0, y1, z1}, sideSlot);  // +Z
    Quad({x0, y0, z0}, {x0, y1, z0}, {x1, y1, z0}, {x1, y0, z0}, sideSlot);  // -Z
    Quad({x1, y0, z0}, {x1, y1, z0}, {x1, y1, z1}, {x1, y0, z1}, sideSlot);  // +X
    Quad({x0, y0, z0}, {x0, y0, z1}, {x0, y1, z1}, {x0, y1, z0}, sideSlot);  // -X
}

void MeshBuilder::Wedge(Vector3 center, Vector3 size, float frontHeight, std::uint8_t slot) {
    const Vector3 h = size * 0.5f;
    const float x0 = center.x - h.x, x1 = center.x + h.x;
    const float y0 = center.y - h.y;
    const float yBack = center.y + h.y;
    // Clamped to 0..`size.y`, so the front never rises above the back or sinks below the floor.
    // With `center.y` 0, `size.y` 2 and `frontHeight` 0.5, the floor is -1, the back 1 and the
    // front edge -0.5.
    const float yFront = y0 + (frontHeight < 0.0f ? 0.0f : (frontHeight > size.y ? size.y : frontHeight));
    const float z0 = center.z - h.z, z1 = center.z + h.z;
    Quad({x0, yBack, z0}, {x0, yFront, z1}, {x1, yFront, z1}, {x1, yBack, z0}, slot);             // sloped top
    Quad({x0, y0, z0}, {x1, y0, z0}, {x1, y0, z1}, {x0, y0, z1}, slot);                           // bottom
    Quad({x0, y0, z0}, {x0, yBack, z0}, {x1, yBack, z0}, {x1, y0, z0}, slot);                     // back
    if (yFront > y0) Quad({x0, y0, z1}, {x1, y0, z1}, {x1, yFront, z1}, {x0, yFront, z1}, slot);  // front
    // The sides: a quad, or a triangle when the front comes down to the floor.
    if (yFront > y0) {
        Quad({x1, y0, z0}, {x1, yBack, z0}, {x1, yFront, z1}, {x1, y0, z1}, slot);
        Quad({x0, y0, z0}, {x0, y0, z1}, {x0, yFront, z1}, {x0, yBack, z0}, slot);
    } else {
        Triangle({x1, y0, z0}, {x1, yBack, z0}, {x1, y0, z1}, slot);
        Triangle({x0, y0, z0}, {x0, y0, z1}, {x0, yBack, z0}, slot);
    }
}

void MeshBuilder::Cylinder(Vector3 base, float radius, float height, int segments, std::uint8_t sideSlot,
                           std::uint8_t capSlot) {
    // Fewer than three sides would enclose no volume.
    if (segments < 3) segments = 3;
    std::vector<Vector3> bottom;
    std::vector<Vector3> top;
    Ring(base, radius, segments, bottom);
    Ring(base + Vector3{0.0f, height, 0.0f}, radius, segments, top);
    const Vector3 topCenter = base + Vector3{0.0f, height, 0.0f};
    for (int i = 0; i < segments; ++i) {
        const std::size_t a = static_cast<std::size_t>(i);
        // Wraps the last side onto the first point: with 6 segments, side 5 joins points 5 and 0.
        const std::size_t b = static_cast<std::size_t>((i + 1) % segments);
        // The ring runs counter-clockwise seen from above (+X towards +Z), so these are clockwise outside.
        Quad(bottom[a], top[a], top[b], bottom[b], sideSlot);
        Triangle(topCenter, top[b], top[a], capSlot);
        Triangle(base, bottom[a], bottom[b], capSlot);
    }
}

void MeshBuilder::Capsule(Vector3 center, float radius, float height, int segments, std::uint8_t slot) {
    if (segments < 3) segments = 3;
    // Each cap is as tall as the radius, but at most half the height, so the tips stay `height`
    // apart. Radius 0.5 and height 2 leave a straight part of 1; radius 1 and height 1 give caps
    // of 0.5 and no straight part.
    const float cap = radius < height * 0.5f ? radius : height * 0.5f;
    const float straight = height - 2.0f * cap;
    const Vector3 low = center - Vector3{0.0f, straight * 0.5f, 0.0f};
    const Vector3 high = center + Vector3{0.0f, straight * 0.5f, 0.0f};
    const Vector3 bottomTip = low - Vector3{0.0f, cap, 0.0f};
    const Vector3 topTip = high + Vector3{0.0f, cap, 0.0f};
    std::vector<Vector3> bottom;
    std::vector<Vector3> top;
    Ring(low, radius, segments, bottom);
    Ring(high, radius, segments, top);
    for (int i = 0; i < segments; ++i) {
        const std::size_t a = static_cast<std::size_t>(i);
        const std::size_t b = static_cast<std::size_t>((i + 1) % segments);
        // Without a straight part both rings coincide, and side quads would have no area; the two
        // caps then meet at the shared ring.
        if (straight > 0.0f) Quad(bottom[a], top[a], top[b], bottom[b], slot);
        Triangle(topTip, top[b], top[a], slot);
        Triangle(bottomTip, bottom[a], bottom[b], slot);
    }
}

void MeshBuilder::Cone(Vector3 base, float radius, float height, int segments, std::uint8_t slot) {
    if (segments < 3) segments = 3;
    std::vector<Vector3> ring;
    Ring(base, radius, segments, ring);
    const Vector3 tip = base + Vector3{0.0f, height, 0.0f};
    for (int i = 0; i < segments; ++i) {
        const std::size_t a = static_cast<std::size_t>(i);
        const std::size_t b = static_cast<std::size_t>((i + 1) % segments);
        Triangle(tip, ring[b], ring[a], slot);
        // The base disc takes the ring in the opposite order to the sloped side, since it faces
        // down.
        Triangle(base, ring[a], ring[b], slot);
    }
}

void MeshBuilder::FlatQuad(Vector3 center, float sizeX, float sizeZ, std::uint8_t slot) {
    const float x0 = center.x - sizeX * 0.5f, x1 = center.x + sizeX * 0.5f;
    const float z0 = center.z - sizeZ * 0.5f, z1 = center.z + sizeZ * 0.5f;
    // Same corner order as the top of `Box`. There is no underside, so `SceneRenderer` culls it
    // when seen from below.
    Quad({x0, center.y, z0}, {x0, center.y, z1}, {x1, center.y, z1}, {x1, center.y, z0}, slot);
}

std::shared_ptr<const Mesh> MeshBuilder::Build() {
    auto built = std::make_shared<Mesh>(std::move(_mesh));
    // A moved-from mesh has no dependable contents, so a new one takes its place and only the name
    // is copied back. The palette leaves with the built mesh, while the pose stays in force.
    _mesh = Mesh{};
    _mesh.Name = built->Name;
    return built;
}

}  // namespace engine
