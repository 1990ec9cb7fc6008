#pragma once

#include <memory>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "game/numbers/BalanceEnums.h"
#include "game/street/ModelSelectionCollider.h"
#include "game/street/ViewWithModel.h"

namespace game {

class BossModel;
class GameProgress;

/// The boss on the street: its body with a rag-doll, the health bar above it, the blink when it is hit and
/// the dark tint once it is dead.
///
/// One template per boss kind; copies live in the pool and are bound to the one boss model while it walks
/// the street. `Init` runs when the model takes the view out of the pool, `StartMe` when the model starts,
/// `Clear` before the view goes back. The view's kinematic body on the root receives the reports of the
/// contact trigger on its child and hands them to the model.
class BossView : public engine::ComponentOf<BossView, ViewWithModel<BossModel>> {
public:
    /// How long the health bar and the body stay white after a hit.
    static constexpr float BLINK_SECONDS = 0.1f;
    /// The animator trigger of the leap over the car.
    static constexpr const char* JUMP_TRIGGER = "Jump";

    BossView();
    template <class V>
    void Fields(V& v) {
        ViewWithModel<BossModel>::Fields(v);
        v(_bossType);
        v(_allRigidbodies);
        v(_animator);
        v(_effectPoint);
        v(_modelSelectionCollider);
        v(_progressBar);
        v(_fillSlider);
        v(_barPlace);
        v(_whiteMaterial);
        v(_materialsContainers);
        v(_shadow);
        v(_contactTrigger);
        v(_deathColor);
        v(_startColor);
        v(_authoredMaterials);
    }

    ~BossView() override;

    // ---- What the template sets
    void SetBossType(BossType type) { _bossType = type; }
    void AddRigidbody(engine::Rigidbody* body);
    void SetAnimator(engine::Animator* animator);
    void SetEffectPoint(engine::Transform* point);
    void SetSelectionCollider(ModelSelectionCollider* collider);
    void SetProgressBar(engine::Slider* bar, engine::Image* fill);
    void SetWhiteMaterial(engine::Color white) { _whiteMaterial = white; }
    void AddRenderer(engine::MeshRenderer* renderer);
    void SetShadow(engine::GameObject* shadow);
    /// The trigger whose contacts with the car make the boss jump; without one every report counts.
    void SetContactTrigger(engine::Collider* trigger);

    // ---- What the model reads
    engine::Collider* ContactTrigger() const;
    BossType Type() const { return _bossType; }
    engine::Animator* GetAnimator() const;
    engine::Transform* EffectPoint() const;
    ModelSelectionCollider* SelectionCollider() const;
    engine::Slider* ProgressBar() const;
    engine::Color DeathColor() const { return _deathColor; }
    bool HealthBarShown() const;

    // ---- Lifecycle
    void Init() override;
    void StartMe() override;
    void Clear() override;

    // ---- What the model asks of it
    /// Shows the health bar bound to `touches` (current over target); it follows the touches until hidden.
    /// It appears at the end of the frame, placed (see `PlaceHealthBar`).
    void ShowHealthBar(const std::shared_ptr<GameProgress>& touches);
    void HideHealthBar();
    /// Alive: bodies kinematic without gravity, shadow on, animator running. Dead: the rag-doll falls.
    void SetRagdoll(bool fallen);
    /// Turns about the vertical axis to face `world`.
    void FaceTowards(engine::Vector3 world);
    /// Steps straight toward `world` by at most `maxDistance`.
    void MoveTowards(engine::Vector3 world, float maxDistance);
    /// Steps along its own forward axis.
    void MoveForward(float distance);
    /// Jumps to `world` in one hop of `height`; the tween belongs to this view.
    void JumpTo(engine::Vector3 world, float height, float seconds);
    void SetJumpTrigger();
    /// White for a moment, then the authored colours again (with the death tint once the boss is dead).
    void Blink();
    /// Every renderer's authored colours, darkened by the death colour.
    void ApplyDeathTint();
    /// Every renderer's authored colours.
    void RestoreMaterials();
    /// Stops every tween this view started (jump, blink).
    void KillTweens();

protected:
    void OnTriggerEnter(engine::Component& otherCollider) override;
    /// The shown health bar is placed for the frame (see `PlaceHealthBar`).
    void LateUpdate() override;

private:
    void RefreshHealthBar();
    /// The bar stands over the boss at its authored height, turned to the street camera so its thickness
    /// reads, and is kept inside the screen's open band: a boss far up the street or close under the
    /// HUD's top pieces still shows its bar just below them.
    void PlaceHealthBar();
    void SetFillColor(engine::Color color);
    engine::Color FillColor() const;
    void PaintWhite();
    void CaptureMaterials();
    void Track(engine::Tween tween);
    void SetAnimatorRunning(bool running);

    BossType _bossType = BossType::None;
    std::vector<engine::Ref<engine::Rigidbody>> _allRigidbodies;
    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::Transform> _effectPoint;
    engine::Ref<ModelSelectionCollider> _modelSelectionCollider;
    engine::Ref<engine::Slider> _progressBar;
    engine::Ref<engine::Image> _fillSlider;
    /// The bar's authored place over the boss (local to the view).
    engine::Vector3 _barPlace;
    engine::Color _whiteMaterial = engine::Color::White();
    std::vector<engine::Ref<engine::MeshRenderer>> _materialsContainers;
    engine::Ref<engine::GameObject> _shadow;
    engine::Ref<engine::Collider> _contactTrigger;
    engine::Color _deathColor;
    engine::Color _startColor = engine::Color::White();

    // The authored palette of each renderer, in the order of `_materialsContainers`, taken at the first
    // `Init` so blinks and tints always start from the template's colours.
    std::vector<std::vector<engine::Color>> _authoredMaterials;
    std::shared_ptr<GameProgress> _touches;
    std::vector<engine::Tween> _tweens;
    engine::Event<>::Subscription _touchesSubscription;
    bool _healthBarShown = false;
    bool _dead = false;
};

}  // namespace game
