/*
 * Turns a held finger into shot requests and answers whether the scene may take taps or drags at
 * all. A tap goes from the pointer position along a ray through the selection layers, from each
 * hit to the selection component on its object, and from there to an event and the car's turret.
 * The tap path does not look at the flags itself, so its caller has to ask first.
 */
#include "game/street/SceneInteractionModel.h"

#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "game/core/EngineServices.h"
#include "game/state/GameSounds.h"
#include "game/street/CarModel.h"
#include "game/street/GameCamera.h"
#include "game/street/ModelSelectionCollider.h"
#include "game/street/TurretView.h"

namespace game {

bool SceneInteractionModel::IgnoreDrag() const {
    return Flags.HasAny(InteractionFlags::WindowOpened) || Flags.HasAny(InteractionFlags::IgnoreSceneDrag);
}

bool SceneInteractionModel::IgnoreTaps() const {
    return Flags.HasAny(InteractionFlags::WindowOpened) || Flags.HasAny(InteractionFlags::IgnoreSceneTaps);
}

// An open window alone makes this true, as it blocks both gestures; with no window open both
// ignore flags must be set, and one of them still leaves the other gesture alive.
bool SceneInteractionModel::IgnoreSceneInteraction() const {
    return IgnoreDrag() && IgnoreTaps();
}

void SceneInteractionModel::RaycastSelection(engine::Vector2 screenPoint, std::vector<engine::RaycastHit>& hits) {
    // Cleared before the early return, so a caller that reuses its list does not see the hits of
    // an earlier ray.
    hits.clear();
    if (GameCamera::EngineCam() == nullptr || !EngineServices::Available()) return;
    // From the camera's rest pose: a shake of the drawn camera never moves what the finger picks.
    EngineServices::Physics().RaycastAll(GameCamera::RestRay(screenPoint), RAY_DISTANCE, PhysicsLayers::SELECTION_MASK,
                                         hits);
}

void SceneInteractionModel::RaycastSelection(const engine::Camera& camera, engine::Vector2 screenPoint,
                                             std::vector<engine::RaycastHit>& hits) {
    hits.clear();
    if (!EngineServices::Available()) return;
    EngineServices::Physics().RaycastAll(camera.ScreenPointToRay(screenPoint), RAY_DISTANCE,
                                         PhysicsLayers::SELECTION_MASK, hits);
}

ModelSelectionCollider* SceneInteractionModel::SelectionOf(const engine::RaycastHit& hit) {
    return hit.collider != nullptr ? hit.collider->GetComponent<ModelSelectionCollider>() : nullptr;
}

void SceneInteractionModel::OnSceneTap() {
    const engine::Vector2 touch = EngineServices::Input().PointerPosition();
    RaycastSelection(touch, _hits);
    for (const engine::RaycastHit& hit : _hits) {
        ModelSelectionCollider* selection = SelectionOf(hit);
        if (selection == nullptr || selection->Type() == ModelSelectionType::Boss) continue;
        RequestShot(selection);
    }
    PlayTapSound();
}

void SceneInteractionModel::RequestShot(ModelSelectionCollider* target) {
    if (target == nullptr) return;
    // The event goes out even without a car, so a listener cannot take it as proof that a turret
    // turned.
    ShotRequested.Invoke(target);
    TurretView* turret = _car != nullptr ? _car->Turret() : nullptr;
    if (turret != nullptr) turret->RotateTo(target);
}

void SceneInteractionModel::PlayTapSound() {
    if (GameSounds* sounds = GameSounds::Instance()) sounds->PlaySound(GameSoundType::Tap);
}

}  // namespace game
