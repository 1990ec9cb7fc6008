#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Vector3.h"
#include "game/numbers/BalanceEnums.h"
#include "game/numbers/GameProgress.h"
#include "game/state/PopupValueType.h"
#include "game/street/BossState.h"
#include "game/street/BossView.h"
#include "game/street/ModelWithView.h"

namespace engine {
class Component;
}

namespace game {

class CarModel;
class GameParam;
class ModelSelectionCollider;

/// The one boss of the game: it walks up the street toward the car, takes one touch per hit delay, falls
/// and pays when its touches run out, or jumps the car and leaves, keeping its touches for next time.
///
/// Owned by the boss container, which is registered and saved. `Init` runs once when the container makes
/// it, `SpawnView` + `Start` + `InitBoss` each time the game model sends it onto the street, `Update`
/// every frame through the container (it does something only while on the street). `OnDestroy` tells the
/// game model the boss phase is over: raised on the kill and on reaching the car. The numbers it shows (the
/// damage of a touch, the pay of the kill) are told through `StreetEvents::BossValueShown`.
class BossModel : public ModelWithView<BossView> {
public:
    /// How far behind the touched part of the car the boss lands, how high and how long it jumps.
    static constexpr float JUMP_BEHIND = 4.0f;
    static constexpr float JUMP_HEIGHT = 4.0f;
    static constexpr float JUMP_SECONDS = 2.28f;
    /// What every accepted touch shows above the boss.
    static constexpr double DAMAGE_POPUP_VALUE = 10.0;

    engine::Event<> OnDestroy;

    BossModel();
    ~BossModel() override;

    BaseModel* Init() override;
    using ModelWithView<BossView>::SpawnView;
    /// Shows the view of the boss that comes next (the predicate is not used: the kind decides).
    ModelWithView* SpawnView(engine::Transform* root, bool activate, const Predicate<BossView>& predicate) override;
    BaseModel* Start() override;
    void InitBoss(CarModel* target);
    /// Places the view at a world position.
    void SetPosition(engine::Vector3 world);
    /// The street moved back by `delta` along z.
    void Return(float delta);
    void SetState(BossState state);
    BossState GetBossState() const { return _bossState; }
    bool Alive() const { return _alive; }
    void OnRaycast() override;
    void Die();
    /// Leaves the street: state `InPool`, tweens stopped, view back to the pool.
    void Destroy();
    void Update(float deltaTime) override;
    /// The view's contact trigger met `otherCollider`.
    void OnContact(engine::Component& otherCollider);
    /// False with an empty boss list: then no boss ever comes.
    bool CanAppear() const;

    ModelSelectionCollider* SelectionCollider() const;
    /// Touches still needed to bring the boss down.
    double TouchesLeft() const;
    double TouchesTarget() const;
    BossType CurrentBossType() const { return _currentBossType; }
    std::int32_t BossId() const { return _bossID; }
    bool Touchable() const { return _touchable; }
    bool IsFallen() const { return _isFallen; }
    const std::shared_ptr<GameProgress>& RequestTouches() const { return _requestTouches; }

    /// Takes the saved progress of a loaded boss: its type, whether it lives, its touches, its index.
    void CopyFrom(const BossModel& source);

    /// Keeps the values a save may carry inside what the game can use.
    void OnAfterDeserialize();

    template <class V>
    void Visit(V& v) {
        v("IsRaycasted", IsRaycasted);
        v("_requestTouches", _requestTouches);
        v("_alive", _alive);
        v("_currentBossType", _currentBossType);
        v("_bossID", _bossID);
    }

private:
    static std::shared_ptr<GameProgress> MakeTouches(double count);
    /// Follows the current street's touch parameter; the first time it also sets the touches and the index.
    void BindRegion();
    std::shared_ptr<GameParam> FindMaxTouchParam() const;
    void SetTouchesTarget(double target);
    void AddMoney(double amount);
    void OnHitDelayCompleted();
    void OnMaxTouchLevelChanged();
    /// The boss at `_bossID` of the list, the index taken round the list's length.
    void PickCurrentBoss();
    double MaxTouchValue() const;
    double PowerValue() const;
    std::int32_t Region() const;
    /// Tells a number shown at the boss (`StreetEvents::BossValueShown`); nothing without a view.
    void ShowPopupAtBoss(PopupValueType type, double value);
    /// A blood splash of that size at the view's effect point.
    void ShowBloodEffect(float scale);
    /// The feel of a touch that counts or of the kill: the phone's pulse (unless vibration is off) and the
    /// street camera's shake.
    void Jolt(int vibrationMilliseconds, float shakeSeconds, float shakePixels);
    engine::Vector3 TargetPosition() const;

    std::shared_ptr<GameProgress> _requestTouches;
    bool _alive = false;
    BossType _currentBossType = BossType::None;
    std::int32_t _bossID = 0;

    std::vector<BossType> _availableBosses;
    std::shared_ptr<GameParam> _maxTouch;
    std::shared_ptr<GameProgress> _bossHitDelay;
    std::shared_ptr<GameProgress> _destroyDelay;
    bool _touchable = false;
    bool _isFallen = false;
    BossState _bossState = BossState::None;
    float _speed = 0.0f;
    CarModel* _target = nullptr;
    // The touches came from a save, so the first look at the street's parameter keeps them.
    bool _restored = false;

    engine::Event<>::Subscription _hitDelaySubscription;
    engine::Event<>::Subscription _destroyDelaySubscription;
    engine::Event<>::Subscription _maxTouchSubscription;
};

}  // namespace game
