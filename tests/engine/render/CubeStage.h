#pragma once

#include <memory>

#include "engine/core/Color.h"
#include "engine/core/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace render_test {

// An orthographic camera at the origin looking along +z at a 1080 x 1920 portrait screen, and a unit cube mesh
// to place in front of it.
struct CubeStage {
    engine::Scene scene;
    engine::Camera* camera = nullptr;
    std::shared_ptr<const engine::Mesh> cube;

    CubeStage() {
        engine::GameObject& eye = scene.CreateGameObject("Camera");
        camera = &eye.AddComponent<engine::Camera>();
        camera->SetOrthographic(true);
        camera->SetOrthographicSize(11.0f);
        camera->SetNearClipPlane(0.1f);
        camera->SetScreenSize({1080.0f, 1920.0f});
        engine::MeshBuilder builder("Cube");
        builder.Box(engine::Vector3::Zero(), engine::Vector3::One(),
                    builder.AddColor(engine::Color{0.8f, 0.4f, 0.2f, 1.0f}));
        cube = builder.Build();
    }
};

}  // namespace render_test
