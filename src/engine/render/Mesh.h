#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Vector3.h"

namespace engine {

/// The box that holds every corner of a mesh, in the mesh's own space. Empty (min above max) until the
/// first corner is added.
struct MeshBounds {
    Vector3 Min{1.0f, 1.0f, 1.0f};
    Vector3 Max{-1.0f, -1.0f, -1.0f};

    bool IsEmpty() const { return Min.x > Max.x || Min.y > Max.y || Min.z > Max.z; }
    /// Zero for an empty box.
    Vector3 Size() const;
    Vector3 Center() const;
    void Encapsulate(Vector3 point);
};

/// A flat-shaded low-poly shape: a list of triangles, each with one face normal and one palette slot.
///
/// Meshes are built once from recipes (content's catalogue, `MeshBuilder`) and then shared read-only
/// between every renderer that shows them, so a pooled zombie and its template point at the same mesh.
/// Corners run clockwise seen from outside (left-handed world); the normal is the face's outward unit
/// normal. `Palette` holds the authored colour of each slot; a renderer's own materials override it.
struct Mesh {
    std::string Name;
    /// Three corners per triangle.
    std::vector<Vector3> Positions;
    /// One outward unit normal per triangle.
    std::vector<Vector3> Normals;
    /// One palette slot per triangle.
    std::vector<std::uint8_t> Slots;
    /// The authored colour of each slot.
    std::vector<Color> Palette;
    /// Kept up to date by `AddTriangle`; `RecalculateBounds` after editing the lists by hand.
    MeshBounds Bounds;

    std::size_t TriangleCount() const { return Slots.size(); }
    bool Empty() const { return Slots.empty(); }

    /// Appends a triangle (clockwise seen from its front) with its face normal. A triangle whose corners
    /// are too close to give a direction gets a zero normal; it is kept, since it is harmless to draw.
    void AddTriangle(Vector3 a, Vector3 b, Vector3 c, std::uint8_t slot);
    /// Two triangles a, b, c and a, c, d.
    void AddQuad(Vector3 a, Vector3 b, Vector3 c, Vector3 d, std::uint8_t slot);
    void RecalculateBounds();

    /// The authored colour of `slot`; opaque magenta for a slot the palette does not cover, so a recipe
    /// that forgot a colour is plain to see.
    Color SlotColor(std::size_t slot) const;
    /// One more than the highest slot any triangle uses (0 when empty).
    std::size_t SlotCount() const;

    /// The colour shown for a slot that has no colour.
    static constexpr Color MISSING_COLOR{1.0f, 0.0f, 1.0f, 1.0f};
};

}  // namespace engine
