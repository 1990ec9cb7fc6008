/*
 * Builds a mesh triangle by triangle, keeping three positions, one normal and one slot for each,
 * so the lists stay in step. Bounds grow with the corners.
 */
#include "engine/render/Mesh.h"

namespace engine {

Vector3 MeshBounds::Size() const {
    if (IsEmpty()) return Vector3::Zero();
    return Max - Min;
}

Vector3 MeshBounds::Center() const {
    if (IsEmpty()) return Vector3::Zero();
    return Vector3::LerpUnclamped(Min, Max, 0.5f);
}

void MeshBounds::Encapsulate(Vector3 point) {
    if (IsEmpty()) {
        // The first point replaces the inverted start values; merging (5, 5, 5) with them would
        // leave `Min` at 1.
        Min = point;
        Max = point;
        return;
    }
    Min = Vector3::Min(Min, point);
    Max = Vector3::Max(Max, point);
}

void Mesh::AddTriangle(Vector3 a, Vector3 b, Vector3 c, std::uint8_t slot) {
    Positions.push_back(a);
    Positions.push_back(b);
    Positions.push_back(c);
    // The order of the factors sets the normal's direction; swapping them would turn it inward.
    Normals.push_back(Vector3::Cross(b - a, c - a).Normalized());
    Slots.push_back(slot);
    Bounds.Encapsulate(a);
    Bounds.Encapsulate(b);
    Bounds.Encapsulate(c);
}

void Mesh::AddQuad(Vector3 a, Vector3 b, Vector3 c, Vector3 d, std::uint8_t slot) {
    AddTriangle(a, b, c, slot);
    AddTriangle(a, c, d, slot);
}

void Mesh::RecalculateBounds() {
    // Starts from an empty box so the bounds can shrink too.
    Bounds = MeshBounds{};
    for (const Vector3& p : Positions)
        Bounds.Encapsulate(p);
}

Color Mesh::SlotColor(std::size_t slot) const {
    return slot < Palette.size() ? Palette[slot] : MISSING_COLOR;
}

std::size_t Mesh::SlotCount() const {
    std::size_t count = 0;
    for (const std::uint8_t slot : Slots) {
        // Slots 0 and 3 give 4, counting the unused ones between.
        if (static_cast<std::size_t>(slot) + 1 > count) count = static_cast<std::size_t>(slot) + 1;
    }
    return count;
}

}  // namespace engine
