#include <gtest/gtest.h>

#include <memory>

#include "engine/render/Camera.h"
#include "engine/render/ComponentKinds.h"
#include "engine/render/CubeStage.h"
#include "engine/render/DrawList.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SceneRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"

namespace scene_renderer_walk_test {

using engine::Color;
using engine::Vector3;

// A component of the kind a renderer asks about, one derived from it, and one of another kind.
class Marker : public engine::ComponentOf<Marker> {};
class SpecialMarker : public engine::ComponentOf<SpecialMarker, Marker> {};
class Unrelated : public engine::ComponentOf<Unrelated> {};

TEST(ComponentKinds, AComponentIsEachKindItDerivesFromAskedOnceForItsType) {
    engine::Scene scene;
    engine::GameObject& object = scene.CreateGameObject("Object");
    const Marker& marker = object.AddComponent<Marker>();
    const SpecialMarker& special = object.AddComponent<SpecialMarker>();
    const Unrelated& other = object.AddComponent<Unrelated>();
    using Kinds = engine::ComponentKinds<Unrelated, Marker, SpecialMarker>;
    Kinds kinds;
    struct Case {
        const char* what;
        const engine::Component* component;
        unsigned expected;
    };
    const Case cases[] = {
        {"a marker", &marker, Kinds::Bit<Marker>()},
        {"a special marker is a marker too", &special, Kinds::Bit<Marker>() | Kinds::Bit<SpecialMarker>()},
        {"another kind", &other, Kinds::Bit<Unrelated>()},
        {"the transform is none of them", &object.Transform(), 0u},
    };
    // Asked twice: the second answer comes from what was kept for the type.
    for (int round = 0; round < 2; ++round) {
        for (const Case& c : cases)
            EXPECT_EQ(kinds.Of(*c.component), c.expected) << c.what << ", round " << round;
    }
    EXPECT_EQ(Kinds::As<Marker>(special, kinds.Of(special)), &special);
    EXPECT_EQ(Kinds::As<SpecialMarker>(marker, kinds.Of(marker)), nullptr);
}

// The cube stage; each cube straight ahead shows two triangles.
struct Street : render_test::CubeStage {
    engine::GameObject& Cube(const char* name, float x, engine::GameObject* parent = nullptr) {
        engine::GameObject& object = scene.CreateGameObject(name);
        if (parent != nullptr) object.Transform().SetParent(&parent->Transform());
        object.Transform().SetPosition({x, 0.0f, 5.0f});
        return object;
    }

    std::size_t Drawn() {
        engine::DrawList list;
        renderer.Draw(scene, *camera, list);
        return renderer.TrianglesDrawn();
    }

    engine::SceneRenderer renderer;
};

TEST(SceneRendererWalk, EveryMeshUnderActiveObjectsIsFoundWithItsObjectsFirstFilterEachFrame) {
    Street street;
    // The filter may come after the renderer on its object.
    engine::GameObject& late = street.Cube("FilterAfterRenderer", -6.0f);
    late.AddComponent<engine::MeshRenderer>();
    late.AddComponent<engine::MeshFilter>().SetMesh(street.cube);
    // The first filter is the one drawn: an empty one hides the cube behind it.
    engine::GameObject& twice = street.Cube("EmptyFilterFirst", -3.0f);
    twice.AddComponent<engine::MeshFilter>();
    twice.AddComponent<engine::MeshRenderer>();
    twice.AddComponent<engine::MeshFilter>().SetMesh(street.cube);
    // No filter, nothing to draw.
    street.Cube("NoFilter", 0.0f).AddComponent<engine::MeshRenderer>();
    // Deep under an active parent, and under an inactive one.
    engine::GameObject& parent = street.Cube("Parent", 3.0f);
    engine::GameObject& child = street.Cube("Child", 3.0f, &parent);
    engine::GameObject& grandchild = street.Cube("Grandchild", 6.0f, &child);
    grandchild.AddComponent<engine::MeshFilter>().SetMesh(street.cube);
    grandchild.AddComponent<engine::MeshRenderer>();
    EXPECT_EQ(street.Drawn(), 4u) << "the late filter's cube and the grandchild";

    child.SetActive(false);
    EXPECT_EQ(street.Drawn(), 2u) << "the grandchild of an inactive object is not drawn";
    child.SetActive(true);
    twice.GetComponent<engine::MeshFilter>()->SetMesh(street.cube);
    EXPECT_EQ(street.Drawn(), 6u) << "the next frame walks the scene again";
}

}  // namespace scene_renderer_walk_test
