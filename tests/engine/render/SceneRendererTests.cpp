#include "engine/render/SceneRenderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"

namespace scene_renderer_test {

using engine::Color;
using engine::Vector3;

// An orthographic camera at the origin looking along +z at a 1080 x 1920 portrait screen.
struct Stage {
    engine::Scene scene;
    engine::Camera* camera = nullptr;
    std::shared_ptr<const engine::Mesh> cube;

    Stage() {
        engine::GameObject& eye = scene.CreateGameObject("Camera");
        camera = &eye.AddComponent<engine::Camera>();
        camera->SetOrthographic(true);
        camera->SetOrthographicSize(11.0f);
        camera->SetNearClipPlane(0.1f);
        camera->SetScreenSize({1080.0f, 1920.0f});
        engine::MeshBuilder builder("Cube");
        builder.Box(Vector3::Zero(), Vector3::One(), builder.AddColor(Color{0.8f, 0.4f, 0.2f, 1.0f}));
        cube = builder.Build();
    }

    engine::GameObject& Place(Vector3 position, Vector3 euler = Vector3::Zero()) {
        engine::GameObject& object = scene.CreateGameObject("Cube");
        object.Transform().SetPosition(position);
        object.Transform().SetEulerAngles(euler);
        object.AddComponent<engine::MeshFilter>().SetMesh(cube);
        object.AddComponent<engine::MeshRenderer>();
        return object;
    }
};

TEST(SceneRenderer, DrawsOnlyTheFacesTurnedToTheCameraAndOnTheScreen) {
    struct Case {
        const char* what;
        Vector3 position;
        Vector3 euler;
        std::size_t drawn;
    };
    const Case cases[] = {
        {"straight ahead: the one face towards the camera", {0.0f, 0.0f, 5.0f}, {}, 2},
        {"turned 45 degrees about y: two faces", {0.0f, 0.0f, 5.0f}, {0.0f, 45.0f, 0.0f}, 4},
        {"tilted towards the camera too: three faces", {0.0f, 0.0f, 5.0f}, {30.0f, 45.0f, 0.0f}, 6},
        {"behind the camera", {0.0f, 0.0f, -5.0f}, {}, 0},
        {"beside the screen", {40.0f, 0.0f, 5.0f}, {}, 0},
    };
    for (const Case& c : cases) {
        Stage stage;
        stage.Place(c.position, c.euler);
        engine::DrawList list;
        engine::SceneRenderer renderer;
        renderer.Draw(stage.scene, *stage.camera, list);
        EXPECT_EQ(renderer.TrianglesDrawn(), c.drawn) << c.what;
        EXPECT_EQ(renderer.TrianglesDrawn() + renderer.TrianglesCulled(), stage.cube->TriangleCount()) << c.what;
        EXPECT_EQ(list.Items().size(), c.drawn) << c.what;
    }
}

TEST(SceneRenderer, TheNearerObjectIsDrawnLastAndAnInactiveOneNotAtAll) {
    Stage stage;
    stage.Place({0.0f, 0.0f, 5.0f});
    engine::GameObject& hidden = stage.Place({2.0f, 0.0f, 6.0f});
    hidden.SetActive(false);
    stage.Place({0.3f, 0.0f, 3.0f});
    engine::DrawList list;
    engine::SceneRenderer renderer;
    renderer.Draw(stage.scene, *stage.camera, list);
    ASSERT_EQ(renderer.TrianglesDrawn(), 4u);
    const engine::DrawFrame frame = list.Build();
    ASSERT_EQ(frame.vertices.size(), 12u);
    // Painter's order: the far cube's face first. The near cube is centred at x = 0.3 (its face's corners
    // reach past the far one's on the right).
    float farRight = 0.0f, nearRight = 0.0f;
    for (std::size_t i = 0; i < 6; ++i)
        farRight = std::max(farRight, frame.vertices[i].position.x);
    for (std::size_t i = 6; i < 12; ++i)
        nearRight = std::max(nearRight, frame.vertices[i].position.x);
    EXPECT_GT(nearRight, farRight);
}

TEST(SceneRenderer, AFaceTowardsTheLightIsBrighterThanOneAwayFromIt) {
    engine::SceneRenderer renderer;
    const Color base{0.8f, 0.6f, 0.4f, 1.0f};
    const Color lit = renderer.Shade(base, Vector3::Up());
    const Color dark = renderer.Shade(base, Vector3::Down());
    EXPECT_GT(lit.r, dark.r);
    EXPECT_FLOAT_EQ(dark.r, base.r * 0.55f) << "a face away from the light keeps the ambient share";
    EXPECT_LE(lit.r, base.r);
    EXPECT_FLOAT_EQ(lit.a, 1.0f);
}

}  // namespace scene_renderer_test
