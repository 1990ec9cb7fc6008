/*
 * Runs the boss's visits to the street and keeps its touches and its place in the boss list
 * between them. After SpawnView, Start and InitBoss, Update walks the boss to its target while a
 * looping timer decides how often a touch is let in. The visit ends in Die when the touches run
 * out, or in OnContact when the boss meets the car. Both set the fallen flag, which switches
 * Update to the leave timer, and that timer's completion calls Destroy. Die pays and moves on to
 * the next boss, while OnContact leaves the index and the touches as they are.
 */
#include "game/street/BossModel.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/core/EngineServices.h"
#include "game/core/Models.h"
#include "game/core/Numeric.h"
#include "game/core/Random.h"
#include "game/numbers/GameBalance.h"
#include "game/numbers/GameParam.h"
#include "game/state/GameModel.h"
#include "game/state/GameSettings.h"
#include "game/state/GameSounds.h"
#include "game/state/StreetEvents.h"
#include "game/street/CarModel.h"
#include "game/street/GameCamera.h"
#include "game/street/GameEffectModel.h"
#include "game/street/ModelSelectionCollider.h"
#include "game/street/PhysicsLayers.h"

namespace game {

namespace boss_model_detail {

constexpr int TOUCH_VIBRATION_MS = 30;
constexpr int KILL_VIBRATION_MS = 80;
// The street camera's jolt, in screen pixels: a short tick on a touch, a longer, stronger one on the kill.
constexpr float TOUCH_SHAKE_SECONDS = 0.25f;
constexpr float TOUCH_SHAKE_PIXELS = 10.0f;
constexpr float KILL_SHAKE_SECONDS = 0.8f;
constexpr float KILL_SHAKE_PIXELS = 24.0f;

// A type read from a save can hold a number outside the enum. A new boss type has to be added here
// too, or OnAfterDeserialize resets it to None.
bool KnownBossType(BossType type) {
    return type == BossType::None || type == BossType::Toxic || type == BossType::Mummy || type == BossType::Farm ||
           type == BossType::Chain;
}

bool KnownProgressState(Progress::State state) {
    return state == Progress::State::None || state == Progress::State::Active || state == Progress::State::Completed ||
           state == Progress::State::Paused;
}

}  // namespace boss_model_detail

BossModel::BossModel() = default;
BossModel::~BossModel() = default;

BaseModel* BossModel::Init() {
    const std::shared_ptr<const GameBalance> balance = GameBalance::Current();
    const double hitDelay = balance ? static_cast<double>(balance->BossHitDelay) : 0.0;
    const double destroyDelay = balance ? static_cast<double>(balance->BossDestroyDelay) : 0.0;

    // Looped, so it keeps letting touches in for the whole visit; the leave timer below is not, as
    // it ends a visit once.
    _bossHitDelay = std::make_shared<GameProgress>(GameParamType::Timer, hitDelay, true);
    _hitDelaySubscription =
        engine::Event<>::Subscription(_bossHitDelay->CompletedEvent, [this] { OnHitDelayCompleted(); });
    _destroyDelay = std::make_shared<GameProgress>(GameParamType::Timer, destroyDelay, false);
    _destroyDelaySubscription = engine::Event<>::Subscription(_destroyDelay->CompletedEvent, [this] { Destroy(); });

    // Only a placeholder of 0 touches, so the counter is never null from here on; BindRegion puts
    // the street's real number in. A counter that is already there is kept.
    if (!_requestTouches) _requestTouches = MakeTouches(0.0);
    if (balance) _availableBosses = balance->BossList;
    PickCurrentBoss();

    IsRaycasted = true;
    _bossState = BossState::InPool;
    return this;
}

std::shared_ptr<GameProgress> BossModel::MakeTouches(double count) {
    return std::make_shared<GameProgress>(GameParamType::TouchesCount, BigNumber::Make(count), BigNumber::Make(count),
                                          true);
}

void BossModel::BindRegion() {
    std::shared_ptr<GameParam> param = FindMaxTouchParam();
    // SpawnView and Start both come here, so an unchanged parameter must return early: otherwise
    // the index advanced by Die would be set back from the level.
    if (!param || param == _maxTouch) return;
    const bool first = !_maxTouch;
    _maxTouch = std::move(param);
    _maxTouchSubscription =
        engine::Event<>::Subscription(_maxTouch->LevelChanged, [this] { OnMaxTouchLevelChanged(); });
    if (first && !_restored) {
        // A boss that was never saved starts with its full touches.
        _requestTouches = MakeTouches(MaxTouchValue());
    } else {
        // Moves only the target, so touches already taken from a saved boss, or on another street,
        // still count.
        SetTouchesTarget(MaxTouchValue());
    }
    // The first three bosses follow the touch level; from the fourth on the saved index carries on.
    const std::int32_t level = _maxTouch->Level();
    // Level 1 gives index 0 and level 3 gives index 2; level 4 leaves the index alone.
    if (level >= 1 && level <= 3) _bossID = level - 1;
    PickCurrentBoss();
}

ModelWithView<BossView>* BossModel::SpawnView(engine::Transform* root, bool activate, const Predicate<BossView>&) {
    // The boss that comes next decides which view is shown, not the predicate.
    if (!CanAppear()) return nullptr;
    // One boss, one view: a view still out is taken back before the next one is shown.
    if (View() != nullptr) Destroy();
    // Has to run before the type is read, because binding to another street can change which boss
    // comes next.
    BindRegion();
    const BossType wanted = _currentBossType;
    if (ModelWithView<BossView>::SpawnView(
            root, activate, [wanted](const BossView& view) { return view.Type() == wanted; }) == nullptr) {
        // Nothing of the visit has been set up yet, so the model stays off the street with its
        // touches unchanged.
        engine::Log::Error("There is no boss view of type " + std::string(EnumName(wanted)));
        return nullptr;
    }
    // Refills a boss that was brought down; one that left by jumping the car comes back with the
    // touches it had left.
    if (_requestTouches->CurrentValue() <= 0.0) _requestTouches->SetValue(MaxTouchValue(), true);
    _alive = true;
    BossView* view = View();
    view->ShowHealthBar(_requestTouches);
    // Undoes the pause Die leaves behind, without which no later touch would be let in again.
    _bossHitDelay->Play();
    // Restarted without a completion check, so a leave delay of 0 does not send the boss away on arrival.
    _destroyDelay->SetValue(0.0, false);
    _destroyDelay->Play();
    _isFallen = false;
    SetState(BossState::OnScene);
    view->SetRagdoll(false);
    return this;
}

bool BossModel::CanAppear() const {
    return !_availableBosses.empty();
}

BaseModel* BossModel::Start() {
    BindRegion();
    _touchable = true;
    return ModelWithView<BossView>::Start();
}

// Call it after SpawnView, which drops the target when it takes an old view back and supplies the
// view turned here. Without a balance the speed is 0 and the boss stands still.
void BossModel::InitBoss(CarModel* target) {
    _target = target;
    const std::shared_ptr<const GameBalance> balance = GameBalance::Current();
    _speed = balance ? balance->BossSpeed : 0.0f;
    if (BossView* view = View(); view != nullptr && _target != nullptr) view->FaceTowards(TargetPosition());
}

void BossModel::SetPosition(engine::Vector3 world) {
    if (engine::Transform* transform = Transform()) transform->SetPosition(world);
}

void BossModel::Return(float delta) {
    BossView* view = View();
    if (view == nullptr) return;
    engine::Transform& transform = view->Transform();
    engine::Vector3 position = transform.Position();
    // With a delta of 100, a boss at z 130 goes to z 30; x and y stay.
    position.z -= delta;
    transform.SetPosition(position);
}

void BossModel::SetState(BossState state) {
    _bossState = state;
}

void BossModel::Update(float deltaTime) {
    ModelWithView<BossView>::Update(deltaTime);
    if (_bossState != BossState::OnScene) return;
    BossView* view = View();
    if (view == nullptr) return;
    // A walking boss advances the hit timer and a fallen one the leave timer, never both in one
    // frame.
    if (_alive && !_isFallen) {
        _bossHitDelay->Change(static_cast<double>(deltaTime));
        if (_target != nullptr) {
            const engine::Vector3 carPosition = TargetPosition();
            view->MoveTowards(carPosition, _speed * deltaTime);
            view->FaceTowards(carPosition);
        }
    } else if (_isFallen) {
        view->MoveForward(_speed * deltaTime);
        // Kept last, since its completion calls Destroy, which gives the view back to the pool;
        // the view must not be used after it.
        _destroyDelay->Change(static_cast<double>(deltaTime));
    }
}

void BossModel::OnRaycast() {
    // Only a boss walking the street takes touches: not one in the pool, and not one jumping the car.
    if (!_touchable || _bossState != BossState::OnScene || _isFallen) return;
    // The delay counts from the touch that was taken, so no two touches count less than a delay apart.
    _touchable = false;
    _bossHitDelay->Reset();
    // The splash's size is a look: it draws from the presentation stream, never the game's.
    ShowBloodEffect(Random::Presentation().Range(0.5f, 1.3f));
    if (BossView* view = View()) view->Blink();
    GameSounds::Play(GameSoundType::BossTouch);
    Jolt(boss_model_detail::TOUCH_VIBRATION_MS, boss_model_detail::TOUCH_SHAKE_SECONDS,
         boss_model_detail::TOUCH_SHAKE_PIXELS);
    // The popup shows a fixed number; the counter below drops by exactly one per touch.
    ShowPopupAtBoss(PopupValueType::Damage, DAMAGE_POPUP_VALUE);
    _requestTouches->Change(-1.0);
    if (_requestTouches->CurrentValue() <= 0.0) {
        // Read before Die, where the level gained can move the target. A target of 5 and a power
        // of 2.5 show 12. This number is only shown; the money is added in Die.
        ShowPopupAtBoss(PopupValueType::Soft, Numeric::TruncToDouble(_requestTouches->TargetValue() * PowerValue()));
        GameSounds::Play(GameSoundType::BossKill);
        Die();
    }
}

void BossModel::Die() {
    // The timer's completion would make the boss touchable again, so it rests until the next
    // SpawnView.
    _bossHitDelay->Pause();
    _touchable = false;
    // Lets the pay, the level and the index move only once per life.
    if (!_alive) return;
    BossView* view = View();
    if (view != nullptr) view->HideHealthBar();
    _isFallen = true;
    _alive = false;

    const BossType dead = _currentBossType;
    // Chain starts the list over whatever its length; after other types PickCurrentBoss wraps the
    // index. From here the current type names the next boss, not the one still falling.
    _bossID = dead == BossType::Chain ? 0 : _bossID + 1;
    PickCurrentBoss();

    const std::shared_ptr<const GameBalance> balance = GameBalance::Current();
    const double reward = balance ? static_cast<double>(balance->BossIncreaseReward) : 0.0;
    // Power is truncated first, then the product, and the region multiplies last. With 5 touches,
    // power 2.7, reward 3 and region 2 this is 5 * 2 * 3 = 30, then 60.
    const double amount =
        Numeric::TruncToDouble(MaxTouchValue() * Numeric::TruncToDouble(PowerValue()) * reward) * Region();
    ShowPopupAtBoss(PopupValueType::Soft, amount);
    AddMoney(amount);

    // Comes after the pay is worked out, because a higher level changes MaxTouchValue and with it
    // the amount.
    if (_maxTouch) _maxTouch->IncLevel();

    if (view != nullptr) view->SetRagdoll(true);
    Jolt(boss_model_detail::KILL_VIBRATION_MS, boss_model_detail::KILL_SHAKE_SECONDS,
         boss_model_detail::KILL_SHAKE_PIXELS);
    // Raised while the body is still on the street; the view goes back only when the leave timer
    // completes.
    OnDestroy.Invoke();
}

void BossModel::Destroy() {
    SetState(BossState::InPool);
    // A jump may still be moving the view, so its tweens stop before the pool gets it back.
    if (BossView* view = View()) view->KillTweens();
    DestroyView();
    _target = nullptr;
}

void BossModel::OnContact(engine::Component& otherCollider) {
    if (_isFallen || _bossState != BossState::OnScene) return;
    const int layer = otherCollider.GameObject().Layer();
    if (layer != PhysicsLayers::CAR && layer != PhysicsLayers::BUMPER) return;
    // Set first so that further contacts of the same jump are ignored. The boss stays alive, which
    // is how a jump differs from a kill, and nothing is paid.
    _isFallen = true;
    _touchable = false;
    BossView* view = View();
    if (view != nullptr) {
        view->HideHealthBar();
        view->SetJumpTrigger();
        engine::Vector3 landing = otherCollider.Transform().Position();
        // Touching a part at z 20 lands the boss at z 16.
        landing.z -= JUMP_BEHIND;
        view->JumpTo(landing, JUMP_HEIGHT, JUMP_SECONDS);
    }
    OnDestroy.Invoke();
}

ModelSelectionCollider* BossModel::SelectionCollider() const {
    BossView* view = View();
    return view != nullptr ? view->SelectionCollider() : nullptr;
}

double BossModel::TouchesLeft() const {
    return _requestTouches ? _requestTouches->CurrentValue() : 0.0;
}
double BossModel::TouchesTarget() const {
    return _requestTouches ? _requestTouches->TargetValue() : 0.0;
}

void BossModel::CopyFrom(const BossModel& source) {
    _currentBossType = source._currentBossType;
    _alive = source._alive;
    // The counter is shared with the source, not cloned, so a change through either model shows in
    // both.
    if (source._requestTouches) _requestTouches = source._requestTouches;
    _bossID = source._bossID;
    _restored = true;
    // The index has the last word: the type copied above is replaced by the list's entry, or by
    // None when the list is empty.
    PickCurrentBoss();
    // The counter object may have been replaced, so a bar already on show is pointed at the new
    // one.
    if (View() != nullptr) View()->ShowHealthBar(_requestTouches);
}

void BossModel::OnAfterDeserialize() {
    if (!boss_model_detail::KnownBossType(_currentBossType)) {
        engine::Log::Warning("boss save: unknown boss type " +
                             std::to_string(static_cast<std::int32_t>(_currentBossType)) + ", the list decides");
        _currentBossType = BossType::None;
    }
    // Only the lower end is checked here; an index past the list is wrapped by PickCurrentBoss.
    if (_bossID < 0) {
        engine::Log::Warning("boss save: negative boss index " + std::to_string(_bossID) + ", starting from 0");
        _bossID = 0;
    }
    if (!_requestTouches) return;
    Progress& touches = *_requestTouches;
    const auto finiteOr = [](const std::shared_ptr<BigNumber>& number, double fallback) {
        if (number && !std::isfinite(number->Value())) number->SetValue(fallback);
    };
    finiteOr(touches.Target(), 0.0);
    // A current value of 0 is not a dead end, as SpawnView refills it to the full touches.
    finiteOr(touches.Current(), 0.0);
    // Every touch takes exactly one away; a saved multiplier of 0 would make the boss unkillable.
    if (touches.DeltaK() && !(std::isfinite(touches.DeltaK()->Value()) && touches.DeltaK()->Value() > 0.0))
        touches.DeltaK()->SetValue(1.0);
    if (!boss_model_detail::KnownProgressState(touches.GetState()) || touches.GetState() != Progress::State::Active) {
        // The touch counter never pauses or completes; anything else came from a damaged save.
        touches.SetState(Progress::State::Active);
    }
}

void BossModel::OnHitDelayCompleted() {
    _touchable = true;
}

void BossModel::OnMaxTouchLevelChanged() {
    SetTouchesTarget(MaxTouchValue());
}

void BossModel::SetTouchesTarget(double target) {
    if (!_requestTouches) return;
    // The counter is looped; a new target no higher than the touches left would look like a completion and
    // drop them to 0, so it is set while the counter rests.
    const bool active = _requestTouches->GetState() == Progress::State::Active;
    // Resumed only if it was running, so a resting counter is not started by a level change.
    if (active) _requestTouches->Pause();
    _requestTouches->SetTargetValue(target);
    if (active) _requestTouches->Play();
}

void BossModel::PickCurrentBoss() {
    if (_availableBosses.empty()) {
        _currentBossType = BossType::None;
        return;
    }
    const auto count = static_cast<std::int32_t>(_availableBosses.size());
    // The remainder keeps the sign in C++, hence the second step: in a list of 4, index 5 becomes
    // 1 and -1 becomes 3.
    _bossID = ((_bossID % count) + count) % count;
    _currentBossType = _availableBosses[static_cast<std::size_t>(_bossID)];
}

double BossModel::MaxTouchValue() const {
    return _maxTouch ? _maxTouch->Value() : 0.0;
}

double BossModel::PowerValue() const {
    GameModel* game = GameModel::Instance();
    if (game == nullptr) return 0.0;
    const std::shared_ptr<GameParam> power = game->RegionParam(GameParamType::Power);
    return power ? power->Value() : 0.0;
}

std::int32_t BossModel::Region() const {
    const GameModel* game = GameModel::Instance();
    // Region multiplies the pay, so 1 leaves the amount unchanged when there is no game model.
    return game != nullptr ? game->Region() : 1;
}

void BossModel::AddMoney(double amount) {
    if (GameModel* game = GameModel::Instance()) game->AddMoney(amount);
}

std::shared_ptr<GameParam> BossModel::FindMaxTouchParam() const {
    GameModel* game = GameModel::Instance();
    return game != nullptr ? game->RegionParam(GameParamType::MaxBossTouches) : nullptr;
}

void BossModel::ShowPopupAtBoss(PopupValueType type, double value) {
    BossView* view = View();
    if (view == nullptr) return;
    // The middle of the screen, used when there is no camera to project the boss's position.
    engine::Vector2 viewport(0.5f, 0.5f);
    if (engine::Camera* camera = GameCamera::EngineCam()) {
        const engine::Vector3 point = camera->WorldToViewportPoint(view->Transform().Position());
        viewport = engine::Vector2(point.x, point.y);
    }
    // The popup layer shows it above the boss.
    StreetEvents::BossValueShown().Invoke(BossValue{type, value, viewport});
}

void BossModel::ShowBloodEffect(float scale) {
    BossView* view = View();
    GameEffectModel* effects = Models::Get<GameEffectModel>();
    if (view == nullptr || effects == nullptr) return;
    const engine::Transform* point = view->EffectPoint();
    // A view without an effect point splashes at its own origin.
    effects->Play(GameEffectType::Blood, this, point != nullptr ? point : &view->Transform(), scale);
}

void BossModel::Jolt(int vibrationMilliseconds, float shakeSeconds, float shakePixels) {
    // The phone pulses only when the player left vibration on.
    if (EngineServices::Available() && !GameSettings::Instance().IsVibrationOff()) {
        EngineServices::Vibrator().Vibrate(vibrationMilliseconds);
    }
    if (GameCamera* camera = GameCamera::Instance()) camera->Shake(shakeSeconds, shakePixels);
}

engine::Vector3 BossModel::TargetPosition() const {
    // Zero is only a fallback; InitBoss and Update check the target first, so the boss does not
    // walk to the world's origin.
    return _target != nullptr ? _target->WorldPosition() : engine::Vector3::Zero();
}

}  // namespace game
