#include "content/templates/ZombieTemplates.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Color.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "game/core/EnumTools.h"
#include "game/numbers/BalanceEnums.h"
#include "game/street/GameResources.h"
#include "game/street/HordeModel.h"
#include "game/street/HordeView.h"
#include "game/street/MaterialsContainer.h"
#include "game/street/ModelSelectionCollider.h"
#include "game/street/PhysicsLayers.h"
#include "game/street/Prefabs.h"
#include "game/street/ZombieModel.h"
#include "game/street/ZombieView.h"

namespace content {

namespace zombie_templates_detail {

constexpr float SELECTION_RADIUS = 0.8f;
// The contact box is about the body: 0.4 either side of the spine, a little taller than the capsule.
constexpr float CONTACT_HALF_WIDTH = 0.4f;
constexpr float BODY_HEIGHT = 1.6f;
constexpr float EFFECT_HEIGHT = 1.2f;
constexpr float HEAD_BAND_HEIGHT = 1.48f;
// The shadow is a see-through ellipse under the feet, a little wider than deep.
constexpr float SHADOW_WIDTH = 0.9f;
constexpr float SHADOW_LENGTH = 0.7f;
constexpr float SHADOW_ALPHA = 0.35f;
// Formation of a horde: two rows of three, 1.1 apart across and 1.0 apart front to back.
constexpr int HORDE_COLUMNS = 3;
constexpr int HORDE_ROWS = 2;
constexpr float HORDE_SPACING_ACROSS = 1.1f;
constexpr float HORDE_SPACING_ALONG = 1.0f;

constexpr engine::Color Rgb(std::uint32_t rgb, float alpha = 1.0f) {
    return engine::Color::FromRgb(rgb, alpha);
}

/// The look of one street kind: palette slots skin, clothes, accent.
struct ZombieLook {
    game::ZombieType Type;
    std::vector<engine::Color> Palette;
};

std::vector<ZombieLook> Looks() {
    constexpr engine::Color trousers = Rgb(0x3A3A44);
    return {
        {game::ZombieType::First, {Rgb(0x7FA35B), Rgb(0x8C6A4F), trousers}},
        {game::ZombieType::Second, {Rgb(0x9DB7B5), Rgb(0x5A4F7C), trousers}},
        // The accent of the third kind is its yellow hard hat.
        {game::ZombieType::Third, {Rgb(0xA8B06A), Rgb(0xE08A2E), Rgb(0xE8C82E)}},
        {game::ZombieType::Fourth, {Rgb(0x7BD3C8), Rgb(0xE0409A), trousers}},
        {game::ZombieType::Fifth, {Rgb(0x8FAF6F), Rgb(0x2E6B8A), trousers}},
        {game::ZombieType::Sixth, {Rgb(0xB59A7B), Rgb(0x6B2E2E), trousers}},
    };
}

engine::GameObject& Child(engine::GameObject& parent, const std::string& name) {
    return parent.Scene().CreateGameObject(name, &parent.Transform());
}

void BuildZombie(game::ZombieView& view, engine::GameObject& root, const ZombieLook& look) {
    view.SetZombieType(look.Type);
    root.SetLayer(game::PhysicsLayers::ZOMBIE);
    // The contact box the car's body and bumper run into; both sides hear of it.
    root.AddComponent<engine::BoxCollider>(
        engine::Vector3{0.0f, BODY_HEIGHT * 0.5f, 0.0f},
        engine::Vector3{CONTACT_HALF_WIDTH * 2.0f, BODY_HEIGHT, CONTACT_HALF_WIDTH * 2.0f}, true);
    engine::Animator& animator = root.AddComponent<engine::Animator>();
    animator.SetDefaultState("Run");
    view.SetAnimator(&animator);

    engine::GameObject& body = Child(root, "Body");
    const std::shared_ptr<const engine::Mesh> mesh =
        game::GameResources::GetMesh("Zombie_" + game::EnumName(look.Type));
    body.AddComponent<engine::MeshFilter>(mesh);
    engine::MeshRenderer& renderer = body.AddComponent<engine::MeshRenderer>(look.Palette);
    game::MaterialsContainer materials;
    // Every slot of the mesh, not just the tinted ones, so the death tint darkens the eyes, the vest's
    // bands and the trousers too.
    materials.Materials = renderer.ResolvedMaterials(mesh.get());
    materials.MeshRenderer = &renderer;
    view.AddMaterialsContainer(std::move(materials));
    view.SetBody(&body.Transform());

    engine::GameObject& shadow = Child(root, "Shadow");
    shadow.Transform().SetLocalScale({SHADOW_WIDTH, 1.0f, SHADOW_LENGTH});
    shadow.AddComponent<engine::MeshFilter>(game::GameResources::GetMesh("Shadow"));
    engine::MeshRenderer& shadowRenderer = shadow.AddComponent<engine::MeshRenderer>(
        std::vector<engine::Color>{engine::Color{0.0f, 0.0f, 0.0f, SHADOW_ALPHA}});
    shadowRenderer.SortingOrder = -1;
    view.SetShadow(&shadow);

    engine::GameObject& effectPoint = Child(root, "EffectPoint");
    effectPoint.Transform().SetLocalPosition({0.0f, EFFECT_HEIGHT, 0.0f});
    view.SetEffectPoint(&effectPoint.Transform());

    engine::GameObject& selection = Child(root, "Selection");
    selection.SetLayer(game::PhysicsLayers::SELECTION);
    engine::SphereCollider& sphere = selection.AddComponent<engine::SphereCollider>(
        engine::Vector3{0.0f, BODY_HEIGHT * 0.5f, 0.0f}, SELECTION_RADIUS, true);
    game::ModelSelectionCollider& selectionCollider = selection.AddComponent<game::ModelSelectionCollider>();
    selectionCollider.SetType(game::ModelSelectionType::Zombie);
    selectionCollider.SetCollider(&sphere);
    view.SetSelectionCollider(&selectionCollider);

    // The rag-doll falls only once the zombie is dead; until then its box is off and its body kinematic.
    engine::GameObject& ragDoll = Child(root, "RagDoll");
    ragDoll.SetLayer(game::PhysicsLayers::DEBRIS);
    engine::Rigidbody& ragDollBody = ragDoll.AddComponent<engine::Rigidbody>(true, true);
    engine::BoxCollider& ragDollBox = ragDoll.AddComponent<engine::BoxCollider>(
        engine::Vector3{0.0f, BODY_HEIGHT * 0.5f, 0.0f},
        engine::Vector3{CONTACT_HALF_WIDTH * 2.0f, BODY_HEIGHT, CONTACT_HALF_WIDTH * 2.0f}, false);
    ragDollBox.SetEnabled(false);
    view.AddRagDollBody(&ragDollBody);
    view.AddRagDollCollider(&ragDollBox);

    // Horde members wear a red band, so players read them as combo targets. It hangs under the body so it
    // bobs and falls with the head.
    engine::GameObject& headBand = Child(body, "HeadBand");
    headBand.Transform().SetLocalPosition({0.0f, HEAD_BAND_HEIGHT, 0.0f});
    headBand.AddComponent<engine::MeshFilter>(game::GameResources::GetMesh("HordeBand"));
    headBand.AddComponent<engine::MeshRenderer>(std::vector<engine::Color>{Rgb(0xD32F2F)});
    headBand.SetActive(false);
    view.SetHeadBand(&headBand);
}

void BuildHorde(game::HordeView& view, engine::GameObject& root) {
    int index = 0;
    for (int row = 0; row < HORDE_ROWS; ++row) {
        for (int column = 0; column < HORDE_COLUMNS; ++column) {
            engine::GameObject& point = Child(root, "ZombiePoint" + std::to_string(++index));
            const float across = static_cast<float>(column - (HORDE_COLUMNS - 1) / 2) * HORDE_SPACING_ACROSS;
            const float along =
                (static_cast<float>(HORDE_ROWS - 1) * 0.5f - static_cast<float>(row)) * HORDE_SPACING_ALONG;
            point.Transform().SetLocalPosition({across, 0.0f, along});
            view.AddZombiePoint(&point.Transform());
        }
    }
}

}  // namespace zombie_templates_detail

std::vector<game::ZombieType> ZombieTemplateKinds() {
    std::vector<game::ZombieType> kinds;
    for (const zombie_templates_detail::ZombieLook& look : zombie_templates_detail::Looks())
        kinds.push_back(look.Type);
    return kinds;
}

void RegisterZombieTemplates() {
    for (const zombie_templates_detail::ZombieLook& look : zombie_templates_detail::Looks()) {
        game::Prefabs::Register<game::ZombieView>(
            [look](game::ZombieView& view, engine::GameObject& root) {
                zombie_templates_detail::BuildZombie(view, root, look);
            },
            "Zombie" + game::EnumName(look.Type));
    }
    game::Prefabs::Register<game::HordeView>(zombie_templates_detail::BuildHorde);
}

}  // namespace content
