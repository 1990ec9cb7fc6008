/*
 * Runs one zombie from start to removal. Two timers frame it: the life timer runs from `Start` and
 * ends in `Die`, the delete timer waits paused until `Die` plays it and ends in `Destroy`. Shots,
 * taps and auto-kills go through `Death`, which works out the pay, announces it, calls `Die` and
 * pays last. A car contact without passive power, or a spent life, goes to `Die` alone and pays
 * nothing. Both `Death` and `Die` turn away a zombie that is already in state `Die`.
 */
#include "game/street/ZombieModel.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "game/core/GameFlag.h"
#include "game/core/Models.h"
#include "game/core/Random.h"
#include "game/numbers/GameBalance.h"
#include "game/numbers/GameParam.h"
#include "game/numbers/GameProgress.h"
#include "game/state/GameModel.h"
#include "game/state/GameSounds.h"
#include "game/state/StreetEvents.h"
#include "game/street/CarModel.h"
#include "game/street/ComboModel.h"
#include "game/street/GameCamera.h"
#include "game/street/GameEffectModel.h"
#include "game/street/PhysicsLayers.h"
#include "game/street/ZombieContainer.h"

namespace game {

namespace zombie_model_detail {

// Each runner takes a random extra in [-0.5, 0.5) on top of the street's speed, so a crowd spreads out.
constexpr float SPEED_SPREAD = 0.5f;

}  // namespace zombie_model_detail

ZombieModel::ZombieModel() = default;
ZombieModel::~ZombieModel() = default;

// Expects the view to be bound already, or the view's own start is skipped. The region stats are
// kept as shared objects and read at the moment of death, while the critical coefficient is copied
// here once.
BaseModel* ZombieModel::Start() {
    _coefficient = 1.0;
    _combo = Models::Get<ComboModel>();
    if (GameModel* game = GameModel::Instance()) {
        _power = game->RegionParam(GameParamType::Power);
        _passivePower = game->RegionParam(GameParamType::PassivePower);
        _criticalChance = game->RegionParam(GameParamType::CriticalChance);
    }
    std::shared_ptr<const GameBalance> balance = GameBalance::Current();
    _criticalCoefficient = balance ? balance->CriticalCoefficients : 0.0f;
    if (ZombieView* view = View()) {
        view->StartMe();
        view->SetRagDollColliders(false);
    }
    _deleteDelay = std::make_shared<GameProgress>(
        GameParamType::DeleteDelay, balance ? static_cast<double>(balance->ZombieDestroyDelay) : 0.0, false);
    // Paused here so that the removal delay counts from the death, not from the start.
    _deleteDelay->Pause();
    _deleteDelayDone = engine::Event<>::Subscription(_deleteDelay->CompletedEvent, [this] { Destroy(); });
    _lifeTime = std::make_shared<GameProgress>(GameParamType::LifeTime,
                                               balance ? static_cast<double>(balance->ZombieLifeTime) : 0.0, false);
    _lifeTimeDone = engine::Event<>::Subscription(_lifeTime->CompletedEvent, [this] { Die(); });
    return ModelWithView::Start();
}

void ZombieModel::Update(float deltaTime) {
    // Comes before the movement: if the life ends in this step, the state is already `Die` and the
    // zombie no longer moves. It is advanced in every state, so time spent before `Run` counts
    // too.
    if (_lifeTime) _lifeTime->Change(static_cast<double>(deltaTime));
    if (_state == ZombieState::Run) {
        ZombieView* view = View();
        GameModel* game = GameModel::Instance();
        CarModel* car = game != nullptr ? game->Car() : nullptr;
        if (view != nullptr && car != nullptr) {
            const engine::Vector3 target = car->WorldPosition();
            engine::Transform& transform = view->Transform();
            transform.SetPosition(engine::Vector3::MoveTowards(transform.Position(), target, _speed * deltaTime));
            view->LookAtHorizontal(target);
        }
    }
    // Last: its completion hands the zombie to the container, which may remove it; the timer is held here
    // so that it outlives the zombie until its own step is over.
    if (std::shared_ptr<GameProgress> deleteDelay = _deleteDelay) deleteDelay->Change(static_cast<double>(deltaTime));
}

void ZombieModel::Run() {
    SetState(ZombieState::Run);
    std::shared_ptr<const GameBalance> balance = GameBalance::Current();
    const float speed = balance ? balance->ZombieSpeed : 0.0f;
    // Drawn anew at each call: a street speed of 3 gives a value from 2.5 up to 3.5.
    _speed = speed + Random::Range(-zombie_model_detail::SPEED_SPREAD, zombie_model_detail::SPEED_SPREAD);
}

void ZombieModel::SetPosition(engine::Vector3 world) {
    if (engine::Transform* transform = Transform()) transform->SetPosition(world);
}

void ZombieModel::SetParent(engine::Transform* parent) {
    if (engine::Transform* transform = Transform()) transform->SetParent(parent, true);
}

void ZombieModel::SetState(ZombieState state) {
    _state = state;
    if (state == ZombieState::Horde) {
        if (ZombieView* view = View()) view->ShowHeadBand(true);
    }
}

void ZombieModel::Return(float delta) {
    engine::Transform* transform = Transform();
    if (transform == nullptr || View() == nullptr) return;
    engine::Vector3 position = transform->Position();
    position.z -= delta;
    transform->SetPosition(position);
}

void ZombieModel::OnRaycast() {
    Death(GameParamType::Power);
}

void ZombieModel::Kill() {
    // `Death` would ignore a dead zombie by itself, but `ShowEffect` would still play blood on it.
    if (_state == ZombieState::Die) return;
    Death(GameParamType::Power);
    ShowEffect();
}

void ZombieModel::Destroy() {
    if (_container != nullptr) {
        // The container may delete this object inside the call, so nothing may touch a member
        // afterwards.
        _container->Destroy(this);
    } else {
        DestroyView();
    }
}

void ZombieModel::OnCarContact(int layer) {
    if (_state != ZombieState::Run && _state != ZombieState::Horde) return;
    if (layer != PhysicsLayers::CAR && layer != PhysicsLayers::BUMPER) return;
    GameModel* game = GameModel::Instance();
    // Only the bumper with the `PassivePower` flag earns pay. A body contact, or a bumper without
    // the flag, falls through to an unpaid death.
    if (layer == PhysicsLayers::BUMPER && game != nullptr && game->Flags.Has(GameFlag::PassivePower)) {
        Death(GameParamType::PassivePower);
        return;
    }
    Die();
    ShowEffect();
    GameSounds::Play(GameSoundType::ZombieHit);
}

// Fractions are cut before the street multiplies, so a finite amount is a whole multiple of the
// region. With a stat of 10.7, critical coefficient 2.5, coefficient 1 and region 3, `v` is 10: a
// normal kill pays 3 * 10 = 30, a critical one trunc(25) * 3 = 75.
ZombieModel::Pay ZombieModel::CalculatePay(double paramValue, double criticalChance, int roll,
                                           double criticalCoefficient, double coefficient, std::int32_t region) {
    const double v = std::trunc(paramValue);
    const double street = static_cast<double>(region);
    Pay pay;
    // A chance of 5 covers the rolls 1 to 5, so 5 in 100; a chance of 0 is never critical because
    // the lowest roll is 1.
    pay.Critical = criticalChance >= static_cast<double>(roll);
    pay.Amount = pay.Critical ? std::trunc(criticalCoefficient * v * coefficient) * street
                              : street * std::trunc(coefficient * v);
    // Stats large enough to overflow a double give infinity or NaN; such a kill pays 0 instead of
    // passing that on.
    if (!std::isfinite(pay.Amount)) pay.Amount = 0.0;
    // The popup never shows less than 1: a stat of 0.4 pays 0 and shows 1.
    pay.Shown = std::max(pay.Amount, 1.0);
    return pay;
}

void ZombieModel::Death(GameParamType parameter) {
    ZombieView* view = View();
    // Without a view there is no position to report, so the zombie neither dies nor pays.
    if (_state == ZombieState::Die || view == nullptr) return;
    const int roll = Random::Range(1, 101);
    const engine::Vector3 world = view->Transform().Position();
    // The middle of the screen stands in when there is no camera.
    engine::Vector3 viewport{0.5f, 0.5f, 0.0f};
    if (engine::Camera* camera = GameCamera::EngineCam()) viewport = camera->WorldToViewportPoint(world);
    GameModel* game = GameModel::Instance();
    const std::int32_t region = game != nullptr ? game->Region() : 1;
    const ZombieState stateBeforeDeath = _state;
    if (_state == ZombieState::Horde) {
        std::shared_ptr<const GameBalance> balance = GameBalance::Current();
        const double multiply = balance ? static_cast<double>(balance->ComboCoefficientMultiply) : 0.0;
        // Read before `Hit`, so the kill is paid at the multiplier it found. With a multiply of
        // 0.5, combo 4 and region 3 the coefficient is 6; for a `v` of 10 a normal kill then pays
        // 3 * 60 = 180.
        const int combo = _combo != nullptr ? _combo->Multiplier() : 1;
        // The horde bonus counts the street here and again in the amount; payouts are tuned to it.
        _coefficient = multiply * static_cast<double>(combo) * static_cast<double>(region);
        if (_combo != nullptr) _combo->Hit({viewport.x, viewport.y});
        GameSounds::Play(GameSoundType::ComboStep);
    }
    const double criticalChance = _criticalChance ? _criticalChance->Value() : 0.0;
    const Pay pay = CalculatePay(ParamValue(parameter), criticalChance, roll, static_cast<double>(_criticalCoefficient),
                                 _coefficient, region);
    // The popup layer shows the number and sends a coin to the soft counter.
    StreetEvents::ZombieKilled().Invoke(
        ZombieKill{pay.Amount, pay.Shown, pay.Critical, world, {viewport.x, viewport.y}});
    // Counted here and not in `Die`, so unpaid deaths stay out of the total.
    if (_container != nullptr) _container->CountKill();
    ReportKillToChallenges(stateBeforeDeath);
    Die();
    ShowEffect();
    GameSounds::Play(GameSoundType::ZombieKill);
    // Paid last, after the kill's effects and sounds: the pickup sound follows the kill's.
    if (game != nullptr) game->AddMoney(pay.Amount);
}

void ZombieModel::Die() {
    // A dead zombie stays dead: a late bullet, the other half of the car or the end of its life time find
    // nothing more to do.
    if (_state == ZombieState::Die) return;
    // Set before the view and the listeners are told, so a call back into `Die` from them ends at
    // the check above.
    SetState(ZombieState::Die);
    if (ZombieView* view = View()) view->Die();
    if (_deleteDelay) _deleteDelay->Play();
    OnDie.Invoke(this);
}

void ZombieModel::ShowEffect() {
    ZombieView* view = View();
    GameEffectModel* effects = Models::Get<GameEffectModel>();
    if (view == nullptr || effects == nullptr) return;
    // The splash's size is a look: it draws from the presentation stream, never the game's.
    effects->Play(GameEffectType::Blood, this, &view->EffectPoint(), Random::Presentation().Range(0.5f, 1.3f));
}

// The daily challenges' kill counters arrive with the challenges.
void ZombieModel::ReportKillToChallenges(ZombieState stateBeforeDeath) {
    (void)stateBeforeDeath;
}

double ZombieModel::ParamValue(GameParamType type) const {
    // Any type other than `PassivePower` reads the `Power` stat; a missing stat counts as 0.
    const std::shared_ptr<GameParam>& param = type == GameParamType::PassivePower ? _passivePower : _power;
    return param ? param->Value() : 0.0;
}

}  // namespace game
