#pragma once

#include <memory>

#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"

namespace engine {

/// Which shape an object shows: a shared, read-only mesh from the catalogue, or none.
///
/// Owned by its `GameObject`; set by templates and by views (a car part swaps its mesh when it is
/// upgraded). Copies share the mesh. Pure data: no engine callbacks, nothing in the game reads it back.
class MeshFilter : public ComponentOf<MeshFilter> {
public:
    MeshFilter() = default;
    explicit MeshFilter(std::shared_ptr<const Mesh> mesh) : _mesh(std::move(mesh)) {}

    const std::shared_ptr<const Mesh>& GetMesh() const { return _mesh; }
    /// Null shows nothing.
    void SetMesh(std::shared_ptr<const Mesh> mesh) { _mesh = std::move(mesh); }

private:
    std::shared_ptr<const Mesh> _mesh;
};

}  // namespace engine
