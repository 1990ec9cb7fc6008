#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "game/numbers/BalanceEnums.h"
#include "game/street/MaterialsContainer.h"
#include "game/street/ModelSelectionCollider.h"
#include "game/street/ViewWithModel.h"

namespace game {
class ZombieModel;

/// Shows one zombie: its body and palette, the rag-doll that falls on death, the shadow, the run
/// animator, the sphere the finger and the turret pick it by, and the contact box the car runs into.
///
/// Copied from the template of its kind by the pool and bound to a `ZombieModel`. `Init` runs at every pop
/// and puts the living look back; `StartMe` (from the model's start) hands the selection collider its
/// model; `Clear` drops it before the view goes back. The engine reports the car's contact through
/// `OnTriggerEnter`, which is forwarded to the model. The engine's frame update moves only the body mesh
/// (a two-frame bob while it lives, the fall once dead); nothing in the game reads that pose.
class ZombieView : public engine::ComponentOf<ZombieView, ViewWithModel<ZombieModel>> {
public:
    /// The run cycle: two frames, up and down, six times a second.
    static constexpr float RUN_BOB_HZ = 6.0f;
    static constexpr float RUN_BOB_HEIGHT = 0.07f;
    /// The sway to either side that goes with each frame of the bob.
    static constexpr float RUN_SWAY_DEGREES = 4.0f;
    /// The fall: the body tips over backwards, away from what hit it, and slides back a little.
    static constexpr float FALL_SECONDS = 0.3f;
    static constexpr float FALL_DEGREES = 90.0f;
    static constexpr float FALL_SLIDE = 0.5f;
    /// How far the body is lifted once flat, so its back rests on the ground instead of sinking into it.
    static constexpr float FALL_LIFT = 0.25f;

    /// Where the body is `seconds` after the death: tipped back by `TiltDegrees` about its feet, slid back
    /// by `Slide` and lifted by `Lift`.
    struct FallPose {
        float TiltDegrees = 0.0f;
        float Slide = 0.0f;
        float Lift = 0.0f;
    };
    static FallPose FallPoseAt(float seconds);
    /// Which of the two run frames shows `seconds` into the run: 0 (feet down) or 1 (up).
    static int RunFrameAt(float seconds);

    ZombieView();
    template <class V>
    void Fields(V& v) {
        ViewWithModel<ZombieModel>::Fields(v);
        v(_zombieType);
        v(_materialsContainers);
        v(_allRigidbodies);
        v(_allCollider);
        v(_animator);
        v(_selectionCollider);
        v(_effectPoint);
        v(_shadow);
        v(_headBand);
        v(_body);
    }

    game::ZombieType ZombieType() const { return _zombieType; }

    // Authored in the template.
    void SetZombieType(game::ZombieType type) { _zombieType = type; }
    void AddMaterialsContainer(MaterialsContainer container) { _materialsContainers.push_back(std::move(container)); }
    void AddRagDollBody(engine::Rigidbody* body);
    void AddRagDollCollider(engine::Collider* collider);
    void SetAnimator(engine::Animator* animator);
    void SetSelectionCollider(ModelSelectionCollider* collider);
    void SetEffectPoint(engine::Transform* point);
    void SetShadow(engine::GameObject* shadow);
    /// The band that marks a horde member; hidden on single zombies.
    void SetHeadBand(engine::GameObject* headBand);
    /// The node of the body mesh, the one part the run cycle and the fall move.
    void SetBody(engine::Transform* body);

    ModelSelectionCollider* SelectionCollider() const { return _selectionCollider.Get(); }
    /// Where the blood effect is shown: the authored point, else the view itself.
    engine::Transform& EffectPoint() const;
    const std::vector<MaterialsContainer>& MaterialsContainers() const { return _materialsContainers; }
    engine::Color DeathColor() const { return _deathColor; }

    void Init() override;
    void StartMe() override;
    void Clear() override;

    /// How long a killed zombie flashes white before it takes the dead look's tint.
    static constexpr float HIT_FLASH_SECONDS = 0.08f;

    /// The dead look: no more picking, the rag-doll takes over, no shadow or animator; the body flashes
    /// white for `HIT_FLASH_SECONDS`, then takes the tinted palette (at once where no tweener runs).
    void Die();
    /// The white flash of the hit is showing.
    bool Flashing() const { return _flash.IsActive(); }
    /// Switches the rag-doll colliders on or off (off while alive, so the body does not collide).
    void SetRagDollColliders(bool enabled);
    void ShowHeadBand(bool show);
    /// Turns the view about the vertical axis to face `worldPoint`; nothing when the point is straight above
    /// or below.
    void LookAtHorizontal(engine::Vector3 worldPoint);

    /// The authored palette with `deathColor` taken off each channel, never below 0; entries that defer to the
    /// mesh's colour stay as they are.
    static std::vector<engine::Color> Tinted(const std::vector<engine::Color>& authored, engine::Color deathColor);

    /// Moves the body mesh by `deltaSeconds` of the run cycle or the fall (what the frame update does).
    void Animate(float deltaSeconds);
    bool Fallen() const { return _fallen; }

protected:
    void OnTriggerEnter(engine::Component& otherCollider) override;
    void Update(float deltaTime) override { Animate(deltaTime); }

private:
    void PoseBody();
    /// The living palette of one renderer: the captured one, else what the renderer resolves.
    static std::vector<engine::Color> Authored(const MaterialsContainer& container);
    void ApplyDeathTint();

    game::ZombieType _zombieType = game::ZombieType::None;
    std::vector<MaterialsContainer> _materialsContainers;
    std::vector<engine::Ref<engine::Rigidbody>> _allRigidbodies;
    std::vector<engine::Ref<engine::Collider>> _allCollider;
    engine::Ref<engine::Animator> _animator;
    engine::Ref<ModelSelectionCollider> _selectionCollider;
    engine::Ref<engine::Transform> _effectPoint;
    engine::Ref<engine::GameObject> _shadow;
    engine::Ref<engine::GameObject> _headBand;
    engine::Ref<engine::Transform> _body;
    engine::Color _deathColor;

    // The look's own clock, never read by the game.
    bool _fallen = false;
    engine::Tween _flash;
    float _motionSeconds = 0.0f;
    // Each zombie starts its run cycle at its own point, taken from where it first moves, so a crowd does
    // not bob in step; negative until then.
    float _runPhase = -1.0f;
};

}  // namespace game
