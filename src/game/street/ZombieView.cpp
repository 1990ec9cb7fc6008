/*
 * Switches one zombie between its living and dead looks and moves its body mesh from frame to
 * frame. `Init` puts the living look back, while `Die` hands over to physics, a flash and a tint.
 * Both restart the motion clock that `Animate` advances and `PoseBody` turns into a pose, with
 * `_fallen` choosing between run cycle and fall. `Init` has to run before `Die`, since it reads
 * the death colour that the tint subtracts. Parts are looked up through their references at each
 * use, and one that is gone is skipped.
 */
#include "game/street/ZombieView.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/core/EngineServices.h"
#include "game/numbers/GameBalance.h"
#include "game/street/ModelSelectionCollider.h"
#include "game/street/ZombieModel.h"

namespace game {

ZombieView::ZombieView() {
    WantUpdate(true);
}

ZombieView::FallPose ZombieView::FallPoseAt(float seconds) {
    // Clamped, so the final pose holds once the fall is over. Halfway, at 0.15 s, t is 0.5: tilt
    // 22.5 degrees, slide 0.375, lift 0.0625. From 0.3 s on it is 90 degrees, 0.5 and 0.25.
    const float t = std::clamp(seconds / FALL_SECONDS, 0.0f, 1.0f);
    FallPose pose;
    // The tip speeds up as it goes, like a body toppling; the slide starts fast and stops.
    pose.TiltDegrees = FALL_DEGREES * t * t;
    pose.Slide = FALL_SLIDE * (1.0f - (1.0f - t) * (1.0f - t));
    // Shares the tilt's curve, so the body reaches its full lift just as it comes to lie flat.
    pose.Lift = FALL_LIFT * t * t;
    return pose;
}

int ZombieView::RunFrameAt(float seconds) {
    // Counts half cycles, 12 a second: 0.1 s gives 1, so frame 1, and 0.2 s gives 2, so frame 0.
    // Negative time reads as 0.
    const float frames = std::floor(std::max(0.0f, seconds) * RUN_BOB_HZ * 2.0f);
    return std::fmod(frames, 2.0f) >= 1.0f ? 1 : 0;
}

void ZombieView::SetBody(engine::Transform* body) {
    _body = body;
}

void ZombieView::Animate(float deltaSeconds) {
    if (_runPhase < 0.0f) {
        const engine::Vector3 at = Transform().Position();
        const float seed = std::fabs(at.x * 0.37f + at.z * 0.61f);
        // The fraction spreads the start over less than one cycle. At x = 2, z = 10 the seed is
        // 6.84, so the phase is 0.84 / 6 = 0.14 s. It is never negative, so the phase is picked
        // once and kept until `Init` resets it.
        _runPhase = (seed - std::floor(seed)) / RUN_BOB_HZ;
    }
    // A negative step counts as zero, so the clock never runs backwards.
    _motionSeconds += std::max(0.0f, deltaSeconds);
    PoseBody();
}

// Works the whole pose out from the clock instead of adding to the last one, so uneven frames
// cause no drift. It overwrites the node's local position and rotation, so any offset the mesh
// needs must sit elsewhere than on this node.
void ZombieView::PoseBody() {
    engine::Transform* body = _body.Get();
    if (body == nullptr) return;
    if (_fallen) {
        const FallPose pose = FallPoseAt(_motionSeconds);
        body->SetLocalPosition({0.0f, pose.Lift, -pose.Slide});
        body->SetLocalRotation(engine::Quaternion::Euler(-pose.TiltDegrees, 0.0f, 0.0f));
        return;
    }
    const int frame = RunFrameAt(_motionSeconds + std::max(0.0f, _runPhase));
    body->SetLocalPosition({0.0f, frame == 1 ? RUN_BOB_HEIGHT : 0.0f, 0.0f});
    body->SetLocalRotation(engine::Quaternion::Euler(0.0f, 0.0f, frame == 1 ? RUN_SWAY_DEGREES : -RUN_SWAY_DEGREES));
}

void ZombieView::AddRagDollBody(engine::Rigidbody* body) {
    if (body != nullptr) _allRigidbodies.emplace_back(body);
}

void ZombieView::AddRagDollCollider(engine::Collider* collider) {
    if (collider != nullptr) _allCollider.emplace_back(collider);
}

void ZombieView::SetAnimator(engine::Animator* animator) {
    _animator = animator;
}
void ZombieView::SetSelectionCollider(ModelSelectionCollider* collider) {
    _selectionCollider = collider;
}
void ZombieView::SetEffectPoint(engine::Transform* point) {
    _effectPoint = point;
}
void ZombieView::SetShadow(engine::GameObject* shadow) {
    _shadow = shadow;
}
void ZombieView::SetHeadBand(engine::GameObject* headBand) {
    _headBand = headBand;
}

engine::Transform& ZombieView::EffectPoint() const {
    if (engine::Transform* point = _effectPoint.Get()) return *point;
    return Transform();
}

void ZombieView::Init() {
    // Stopped before the palette goes back, or a tint still pending from the last death would
    // darken the living body.
    _flash.Kill();
    if (ModelSelectionCollider* selection = _selectionCollider.Get()) {
        selection->SetEnabled(true);
        if (engine::Collider* collider = selection->GetCollider()) collider->SetEnabled(true);
    }
    std::shared_ptr<const GameBalance> balance = GameBalance::Current();
    // Read again at each `Init`, so a changed balance shows from the next pop on. With no balance
    // the colour is a default-constructed one.
    _deathColor = balance ? balance->DeathColor : engine::Color{};
    for (const engine::Ref<engine::Rigidbody>& body : _allRigidbodies) {
        if (engine::Rigidbody* rigidbody = body.Get()) {
            // Holds the bodies still and drops the speed left from an earlier fall, so a reused
            // view doesn't carry it along.
            rigidbody->SetIsKinematic(true);
            rigidbody->SetVelocity(engine::Vector3::Zero());
        }
    }
    if (engine::GameObject* shadow = _shadow.Get()) shadow->SetActive(true);
    if (engine::Animator* animator = _animator.Get()) animator->SetEnabled(true);
    // Hidden on every `Init`, so a caller that wants the band must show it afterwards.
    ShowHeadBand(false);
    _fallen = false;
    _motionSeconds = 0.0f;
    _runPhase = -1.0f;
    if (engine::Transform* body = _body.Get()) {
        body->SetLocalPosition(engine::Vector3::Zero());
        body->SetLocalRotation(engine::Quaternion::Identity());
    }
    // Taken by reference, because a palette captured below has to stay in the container for
    // `Authored` to find at death.
    for (MaterialsContainer& container : _materialsContainers) {
        engine::MeshRenderer* renderer = container.MeshRenderer.Get();
        if (renderer == nullptr) continue;
        // A renderer authored without a captured palette gets it captured on its first, living pop.
        if (container.Materials.empty()) {
            const engine::MeshFilter* filter = renderer->GetComponent<engine::MeshFilter>();
            container.Materials = renderer->ResolvedMaterials(filter != nullptr ? filter->GetMesh().get() : nullptr);
        }
        renderer->SetMaterials(container.Materials);
    }
}

void ZombieView::StartMe() {
    if (ModelSelectionCollider* selection = _selectionCollider.Get()) selection->Model = Model();
}

void ZombieView::Clear() {
    // A view going back to the pool mid-flash must not darken later, when it may be alive again.
    _flash.Kill();
    // Dropped before the base class clears, so the selection collider doesn't keep pointing at a
    // model this view has let go.
    if (ModelSelectionCollider* selection = _selectionCollider.Get()) selection->Model = nullptr;
    ViewWithModel::Clear();
}

void ZombieView::Die() {
    if (ModelSelectionCollider* selection = _selectionCollider.Get()) {
        selection->SetEnabled(false);
        if (engine::Collider* collider = selection->GetCollider()) collider->SetEnabled(false);
    }
    // The colliders go on before the bodies are released, so the rag-doll has its shapes when
    // physics takes over.
    SetRagDollColliders(true);
    for (const engine::Ref<engine::Rigidbody>& body : _allRigidbodies) {
        if (engine::Rigidbody* rigidbody = body.Get()) rigidbody->SetIsKinematic(false);
    }
    if (engine::GameObject* shadow = _shadow.Get()) shadow->SetActive(false);
    if (engine::Animator* animator = _animator.Get()) animator->SetEnabled(false);
    // The fall starts from where the run cycle left the body.
    _fallen = true;
    // The run cycle uses the same clock. Without the restart, a zombie that had been running for
    // more than 0.3 s would lie flat at once.
    _motionSeconds = 0.0f;
    PoseBody();
    // Returning here also skips the white, which no delayed call would be there to replace.
    if (!EngineServices::Available()) {
        ApplyDeathTint();
        return;
    }
    // The hit reads as a white flash of the whole body, then the body darkens.
    for (const MaterialsContainer& container : _materialsContainers) {
        engine::MeshRenderer* renderer = container.MeshRenderer.Get();
        if (renderer == nullptr) continue;
        // One white entry per slot of the living palette, and at least one, so a renderer whose
        // palette comes out empty still flashes.
        renderer->SetMaterials(
            std::vector<engine::Color>(std::max<std::size_t>(Authored(container).size(), 1), engine::Color::White()));
    }
    // A second `Die` during the flash restarts the wait instead of leaving two tints pending.
    _flash.Kill();
    // The call can come after the view is destroyed, so it holds a reference to check rather than
    // `this`.
    const engine::Ref<ZombieView> self(this);
    _flash = EngineServices::Tweens().DelayedCall(HIT_FLASH_SECONDS, [self] {
        if (ZombieView* view = self.Get()) view->ApplyDeathTint();
    });
}

std::vector<engine::Color> ZombieView::Authored(const MaterialsContainer& container) {
    if (!container.Materials.empty()) return container.Materials;
    const engine::MeshRenderer* renderer = container.MeshRenderer.Get();
    if (renderer == nullptr) return {};
    const engine::MeshFilter* filter = renderer->GetComponent<engine::MeshFilter>();
    return renderer->ResolvedMaterials(filter != nullptr ? filter->GetMesh().get() : nullptr);
}

void ZombieView::ApplyDeathTint() {
    for (const MaterialsContainer& container : _materialsContainers) {
        engine::MeshRenderer* renderer = container.MeshRenderer.Get();
        if (renderer == nullptr) continue;
        // Tinted from the authored palette (or the colours the renderer resolves when none was captured), so a
        // view that comes back from the pool never darkens twice.
        renderer->SetMaterials(Tinted(Authored(container), _deathColor));
    }
}

void ZombieView::SetRagDollColliders(bool enabled) {
    for (const engine::Ref<engine::Collider>& ref : _allCollider) {
        if (engine::Collider* collider = ref.Get()) collider->SetEnabled(enabled);
    }
}

void ZombieView::ShowHeadBand(bool show) {
    if (engine::GameObject* headBand = _headBand.Get()) headBand->SetActive(show);
}

void ZombieView::LookAtHorizontal(engine::Vector3 worldPoint) {
    engine::Transform& transform = Transform();
    const engine::Vector3 position = transform.Position();
    const float dx = worldPoint.x - position.x;
    const float dz = worldPoint.z - position.z;
    // Compares the squared horizontal distance, so points closer than about a millionth of a unit
    // give no direction to turn to.
    if (dx * dx + dz * dz <= 1e-12f) return;
    // Aims at the view's own height, so a higher or lower target doesn't tilt it.
    transform.LookAt({worldPoint.x, position.y, worldPoint.z});
}

std::vector<engine::Color> ZombieView::Tinted(const std::vector<engine::Color>& authored, engine::Color deathColor) {
    std::vector<engine::Color> tinted;
    tinted.reserve(authored.size());
    for (const engine::Color& c : authored) {
        // A slot that defers to the mesh's own colour has no colour here to darken.
        if (c.a < 0.0f) {
            // Still copied, so each entry keeps the index of its material slot.
            tinted.push_back(c);
            continue;
        }
        // Taking 0.3 off 0.8 leaves 0.5, and off 0.2 leaves 0. The floor matters for alpha too, as
        // a negative one would mark the slot as deferring to the mesh.
        tinted.emplace_back(std::max(0.0f, c.r - deathColor.r), std::max(0.0f, c.g - deathColor.g),
                            std::max(0.0f, c.b - deathColor.b), std::max(0.0f, c.a - deathColor.a));
    }
    return tinted;
}

void ZombieView::OnTriggerEnter(engine::Component& otherCollider) {
    ZombieModel* model = Model();
    // A view with no model bound ignores contacts. Otherwise the layer goes on unfiltered, and the
    // model decides what it means.
    if (model == nullptr) return;
    model->OnCarContact(otherCollider.GameObject().Layer());
}

}  // namespace game
