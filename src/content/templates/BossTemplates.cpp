/*
 * Assembles the object tree of a boss and registers one builder for each of the four kinds. The
 * builder puts selection, physics, mesh and animation on the root, adds children for contact,
 * effects, shadow and health bar, and passes the parts the view works with to BossView through its
 * setters. The kinds share all sizes and timings; they differ in the type given to the view, the
 * mesh key and two colours.
 */
#include "content/templates/BossTemplates.h"

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Vector2.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "game/core/EnumTools.h"
#include "game/street/BossModel.h"
#include "game/street/BossView.h"
#include "game/street/GameResources.h"
#include "game/street/ModelSelectionCollider.h"
#include "game/street/PhysicsLayers.h"
#include "game/street/Prefabs.h"

namespace content {

namespace boss_templates_detail {

// Around BODY_CENTRE at 1.4 this sphere spans heights from -0.2 to 3.0, so it covers the boss from
// the feet up and is easier to hit than the smaller contact sphere.
constexpr float SELECTION_RADIUS = 1.6f;
constexpr float CONTACT_RADIUS = 1.0f;
// About twice a zombie's height; the bar floats above the head.
constexpr float BODY_CENTRE = 1.4f;
constexpr float EFFECT_HEIGHT = 2.2f;
// The bar is turned to the camera each frame, so these are its size on screen: at the boss lens about
// 180 by 32 pixels of the 1080-wide screen, a dark frame round the red fill.
constexpr float HEALTH_BAR_HEIGHT = 4.5f;
constexpr float HEALTH_BAR_WIDTH = 2.8f;
constexpr float HEALTH_BAR_THICKNESS = 0.5f;
// Taken off on both sides of the fill, so it counts twice in each direction and must stay below
// half of HEALTH_BAR_THICKNESS.
constexpr float HEALTH_BAR_FRAME = 0.07f;

constexpr float WALK_CYCLE_SECONDS = 1.0f;
constexpr float SHADOW_ALPHA = 0.35f;
// A see-through ellipse under the feet, as wide as the body.
constexpr float SHADOW_WIDTH = 2.2f;
constexpr float SHADOW_LENGTH = 1.7f;

/// The body colour and the accent (barrel, eyes, hat, chain loops) of each kind.
struct BossPalette {
    engine::Color body;
    engine::Color accent;
};

// Text that cannot be parsed gives gray instead of an error, so a mistyped colour shows up only as
// a gray part.
engine::Color Hex(const char* text) {
    return engine::Color::FromHex(text).value_or(engine::Color::Gray());
}

// None, like a value outside the enum, falls through to the gray pair after the switch. There is
// no default label, so a compiler can warn when a new kind has no case.
BossPalette PaletteOf(game::BossType type) {
    switch (type) {
        case game::BossType::Toxic:
            return {Hex("#5BD35B"), Hex("#3E6B2E")};
        case game::BossType::Mummy:
            return {Hex("#E8E2C8"), Hex("#C0392B")};
        case game::BossType::Farm:
            return {Hex("#3B5BA5"), Hex("#D9B44A")};
        case game::BossType::Chain:
            return {Hex("#6E6E78"), Hex("#B0B0B8")};
        case game::BossType::None:
            break;
    }
    return {engine::Color::Gray(), engine::Color::Gray()};
}

// Pass rect as true for interface objects: Rect below needs the RectTransform it asks for.
engine::GameObject& Child(engine::GameObject& parent, const std::string& name, bool rect = false) {
    return parent.Scene().CreateGameObject(name, &parent.Transform(), rect);
}

// Dereferences without a check, so call it only on objects created with a RectTransform.
engine::RectTransform& Rect(engine::GameObject& object) {
    return *object.GetRectTransform();
}

// With the anchors on the parent's corners, the size delta is added to the parent's size; zero
// means exactly as large as the parent.
void Stretch(engine::RectTransform& rect) {
    rect.SetAnchorMin(engine::Vector2(0.0f, 0.0f));
    rect.SetAnchorMax(engine::Vector2(1.0f, 1.0f));
    rect.SetSizeDelta(engine::Vector2(0.0f, 0.0f));
    rect.SetAnchoredPosition(engine::Vector2(0.0f, 0.0f));
}

void BuildHealthBar(game::BossView& view, engine::GameObject& root) {
    engine::GameObject& bar = Child(root, "ProgressBar", true);
    bar.Transform().SetLocalPosition(engine::Vector3(0.0f, HEALTH_BAR_HEIGHT, 0.0f));
    engine::RectTransform& barRect = Rect(bar);
    barRect.SetSizeDelta(engine::Vector2(HEALTH_BAR_WIDTH, HEALTH_BAR_THICKNESS));
    bar.AddComponent<engine::Canvas>().SetMode(engine::Canvas::RenderMode::WorldSpace);
    engine::Image& track = bar.AddComponent<engine::Image>();
    track.SetColor(engine::Color(0.1f, 0.1f, 0.12f, 0.92f));

    engine::GameObject& fill = Child(bar, "FillSlider", true);
    // Stretch resets the size delta to zero, so it has to run before the inset is set. The inset
    // then turns the 2.8 by 0.5 bar into a 2.66 by 0.36 fill.
    Stretch(Rect(fill));
    // Inset by the frame on every side, so the dark track still frames an empty or a full bar.
    Rect(fill).SetSizeDelta(engine::Vector2(-2.0f * HEALTH_BAR_FRAME, -2.0f * HEALTH_BAR_FRAME));
    engine::Image& fillImage = fill.AddComponent<engine::Image>();
    fillImage.SetColor(engine::Color(0.86f, 0.12f, 0.12f, 1.0f));

    engine::Slider& slider = bar.AddComponent<engine::Slider>();
    slider.SetFillRect(&Rect(fill));
    // The slider takes health as a fraction, not as points, and starts full.
    slider.SetRange(0.0f, 1.0f);
    slider.SetValue(1.0f);
    view.SetProgressBar(&slider, &fillImage);
    // The bar starts hidden; its objects and links are complete, so showing it only takes
    // activating the object.
    bar.SetActive(false);
}

}  // namespace boss_templates_detail

void BuildBossTemplate(game::BossType type, game::BossView& view, engine::GameObject& root) {
    using namespace boss_templates_detail;
    view.SetBossType(type);
    view.SetWhiteMaterial(engine::Color::White());

    // The selection sphere sits on the view's own object, where taps and bullets look for the boss.
    root.SetLayer(game::PhysicsLayers::SELECTION);
    engine::SphereCollider& selection =
        root.AddComponent<engine::SphereCollider>(engine::Vector3(0.0f, BODY_CENTRE, 0.0f), SELECTION_RADIUS, false);
    game::ModelSelectionCollider& picker = root.AddComponent<game::ModelSelectionCollider>();
    picker.SetType(game::ModelSelectionType::Boss);
    picker.SetCollider(&selection);
    view.SetSelectionCollider(&picker);

    // The body carries the child's contact reports up to the view and falls as the rag-doll.
    engine::Rigidbody& body = root.AddComponent<engine::Rigidbody>(true, false);
    view.AddRigidbody(&body);

    // An object has a single layer and the root's is SELECTION, so the contact sphere needs a
    // child of its own to sit on BOSS_CONTACT.
    engine::GameObject& contact = Child(root, "Contact");
    contact.SetLayer(game::PhysicsLayers::BOSS_CONTACT);
    // The centre is raised by the radius, so the sphere rests on the ground and reaches from 0 to
    // 2.
    engine::SphereCollider& trigger =
        contact.AddComponent<engine::SphereCollider>(engine::Vector3(0.0f, CONTACT_RADIUS, 0.0f), CONTACT_RADIUS, true);
    view.SetContactTrigger(&trigger);

    engine::GameObject& effectPoint = Child(root, "EffectPoint");
    effectPoint.Transform().SetLocalPosition(engine::Vector3(0.0f, EFFECT_HEIGHT, 0.0f));
    view.SetEffectPoint(&effectPoint.Transform());

    const BossPalette palette = PaletteOf(type);
    // The key is made from the enum's name, Boss_Toxic for Toxic, so renaming a kind also changes
    // the mesh that is looked up.
    root.AddComponent<engine::MeshFilter>(game::GameResources::GetMesh("Boss_" + game::EnumName(type)));
    view.AddRenderer(
        &root.AddComponent<engine::MeshRenderer>(std::vector<engine::Color>{palette.body, palette.accent}));

    engine::Animator& animator = root.AddComponent<engine::Animator>();
    animator.AddClip("Walk", WALK_CYCLE_SECONDS);
    // The clip's length comes from BossModel, which keeps the animation as long as the jump in the
    // model.
    animator.AddClip(game::BossView::JUMP_TRIGGER, game::BossModel::JUMP_SECONDS);
    // Trigger and target state share one name, so the clip, the transition and the view all rely
    // on the same constant.
    animator.AddTransition(game::BossView::JUMP_TRIGGER, game::BossView::JUMP_TRIGGER);
    animator.SetDefaultState("Walk");
    view.SetAnimator(&animator);

    engine::GameObject& shadow = Child(root, "Shadow");
    shadow.Transform().SetLocalScale(engine::Vector3(SHADOW_WIDTH, 1.0f, SHADOW_LENGTH));
    shadow.AddComponent<engine::MeshFilter>(game::GameResources::GetMesh("Shadow"));
    engine::MeshRenderer& shadowRenderer = shadow.AddComponent<engine::MeshRenderer>(
        std::vector<engine::Color>{engine::Color(0.0f, 0.0f, 0.0f, SHADOW_ALPHA)});
    // Below the default order, so the see-through shadow is drawn before the body. It is handed
    // over by SetShadow and not AddRenderer, which keeps it out of the view's list of body
    // renderers.
    shadowRenderer.SortingOrder = -1;
    view.SetShadow(&shadow);

    BuildHealthBar(view, root);
}

void RegisterBossTemplates() {
    for (game::BossType type :
         {game::BossType::Toxic, game::BossType::Mummy, game::BossType::Farm, game::BossType::Chain}) {
        // The lambda captures type by value because it can run after the loop variable is gone.
        // The catalogue name has no underscore, BossToxic, unlike the mesh key.
        game::Prefabs::Register<game::BossView>(
            [type](game::BossView& view, engine::GameObject& root) { BuildBossTemplate(type, view, root); },
            "Boss" + std::string(game::EnumName(type)));
    }
}

}  // namespace content
