#pragma once

#include <cstdint>
#include <initializer_list>

#include "engine/core/Vector3.h"
#include "engine/render/MeshBuilder.h"

namespace content {

/// How an oil drum is built: its size, the heights of its hoops, where its bung sits on the lid, and the
/// palette slots of its body, lid and metal.
struct DrumShape {
    float radius = 0.4f;
    float height = 0.9f;
    int sides = 10;
    std::initializer_list<float> hoopHeights;
    engine::Vector3 bung;
    float bungRadius = 0.07f;
    float bungHeight = 0.03f;
    /// A metal rim round the lid, this tall; 0 for none.
    float rimHeight = 0.0f;
    std::uint8_t body = 0;
    std::uint8_t lid = 0;
    std::uint8_t metal = 0;
};

/// An oil drum standing on the origin: the body with its lid, hoops a little proud of the body, and the bung.
/// The street's red barrel prop and the industrial street's blue drums are both this shape.
inline void AddDrum(engine::MeshBuilder& mesh, const DrumShape& drum) {
    mesh.Cylinder(engine::Vector3::Zero(), drum.radius, drum.height, drum.sides, drum.body, drum.lid);
    for (const float y : drum.hoopHeights)
        mesh.Cylinder({0.0f, y, 0.0f}, drum.radius + 0.015f, 0.05f, drum.sides, drum.metal, drum.metal);
    if (drum.rimHeight > 0.0f)
        mesh.Cylinder({0.0f, drum.height, 0.0f}, drum.radius + 0.01f, drum.rimHeight, drum.sides, drum.metal,
                      drum.body);
    mesh.Cylinder(drum.bung, drum.bungRadius, drum.bungHeight, 6, drum.metal, drum.metal);
}

}  // namespace content
