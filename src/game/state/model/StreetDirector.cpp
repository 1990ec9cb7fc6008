// The street's pace: timers, spawning gates, the boss cycle and the world return.
#include "game/state/model/StreetDirector.h"

#include "game/core/Context.h"
#include "game/core/EngineServices.h"
#include "game/core/Random.h"
#include "game/numbers/GameBalance.h"
#include "game/state/GameModelBase.h"
#include "game/state/model/GameModelEvents.h"
#include "game/state/model/IGameScreens.h"
#include "game/state/model/IStreetStage.h"
#include "game/state/model/StateSeams.h"

namespace game {

void StreetDirector::BindReturnTimer(std::shared_ptr<GameProgress> timer) {
    _returnTimer = std::move(timer);
    _returnSubscription = engine::Event<>::Subscription(_returnTimer->CompletedEvent, [this] { ReturnMap(); });
}

void StreetDirector::LookUpLevelParams() {
    _levelParams = _store.Balance ? _store.Balance->GetLevelParams(_store.GetCurrentRegion()) : nullptr;
}

void StreetDirector::BuildTimers() {
    if (!_store.CurrentData()) _store.InitGameData();
    _gameProgress = _store.CurrentData()->GetProgress(GameParamType::LevelProgression);
    const GameBalance* balance = _store.Balance.get();
    const float hordeDelay = balance != nullptr ? balance->HordeDelay : 0.0f;
    const float giftDelay = balance != nullptr ? balance->GiftSpawnDelay : 0.0f;
    const double hordeLength = static_cast<double>(hordeDelay + Random::Range(-hordeDelay / 2.0f, hordeDelay / 2.0f));
    const double giftLength = static_cast<double>(giftDelay + Random::Range(-giftDelay / 2.0f, giftDelay / 2.0f));
    _hordeTimer = std::make_shared<GameProgress>(GameParamType::Timer, hordeLength, false);
    _giftTimer = std::make_shared<GameProgress>(GameParamType::Timer, giftLength, false);
    _bossSpawnTimer = std::make_shared<GameProgress>(
        GameParamType::Timer, balance != nullptr ? static_cast<double>(balance->BossSpawnDelay) : 0.0, false);
    _propSpawnTimer = std::make_shared<GameProgress>(
        GameParamType::Timer, balance != nullptr ? static_cast<double>(balance->PropDelay) : 0.0, false);
    if (IGameScreens* screens = StateSeams::Screens()) screens->ShowProgress(_gameProgress);
}

void StreetDirector::Tick(float deltaTime) {
    for (const std::shared_ptr<GameProgress>& timer :
         {_bossSpawnTimer, _hordeTimer, _returnTimer, _giftTimer, _propSpawnTimer}) {
        if (timer) timer->Change(static_cast<double>(deltaTime), true);
    }
}

void StreetDirector::OpenSpawningAfter(float delay) {
    std::weak_ptr<int> alive = _lifetime;
    _spawnDelay = EngineServices::Tweens().DelayedCall(delay, [this] { _spawnIsAble = true; }).SetLink([alive] {
        return !alive.expired();
    });
}

void StreetDirector::SpawnZombie(engine::Vector3 position) {
    IStreetStage* street = StateSeams::Street();
    if (!_spawnIsAble || street == nullptr) return;
    street->SpawnZombie(position);
}

void StreetDirector::SpawnGift(engine::Transform* parent) {
    if (!_giftTimer || !_giftTimer->IsCompleted()) return;
    _giftTimer->Reset();
    ++_giftsSpawned;
    _events.GiftGranted.Invoke(parent);
}

void StreetDirector::SpawnHorde(engine::Vector3 start, engine::Vector3 end) {
    if (!_hordeTimer || !_hordeTimer->IsCompleted()) return;
    _hordeTimer->Reset();
    if (IStreetStage* street = StateSeams::Street()) street->SpawnHorde(start, end);
}

void StreetDirector::SpawnBoss(engine::Vector3 position) {
    if (!_bossSpawnTimer || !_bossSpawnTimer->IsCompleted()) return;
    // A boss list without an entry has no boss to show: the street goes on instead of stopping for nobody.
    IStreetStage* street = StateSeams::Street();
    if (street == nullptr || !street->BossCanAppear()) return;
    // The street stops only for a boss that can be shown: without its template (logged by the boss) the
    // car drives on, and the next boss is tried a whole boss delay later.
    _bossSpawnTimer->Reset();
    if (!street->ShowBoss()) return;
    for (const std::shared_ptr<GameProgress>& timer : {_giftTimer, _hordeTimer, _returnTimer}) {
        if (timer) timer->Pause();
    }
    _bossSpawnTimer->Pause();
    street->StopForBoss(position);
    if (IGameScreens* screens = StateSeams::Screens()) screens->SetAttackVignette(true);
    street->AimAtBoss(true);
}

void StreetDirector::BossGone() {
    for (const std::shared_ptr<GameProgress>& timer : {_bossSpawnTimer, _giftTimer, _hordeTimer, _returnTimer}) {
        if (timer) timer->Play();
    }
    IStreetStage* street = StateSeams::Street();
    if (street != nullptr) street->DriveOnAfterBoss();
    if (IGameScreens* screens = StateSeams::Screens()) screens->SetAttackVignette(false);
    if (street != nullptr) street->AimAtBoss(false);
}

void StreetDirector::ReturnMap() {
    // Called from the return timer's own completion; a timer of length 0 would complete again inside its
    // reset, so a return already running is not started twice.
    if (_returning) return;
    _returning = true;
    if (_returnTimer && _returnTimer->TargetValue() > 0.0) _returnTimer->Reset();
    if (IStreetStage* street = StateSeams::Street())
        street->ReturnStreet([this](float delta) { _events.StreetReturned.Invoke(delta); });
    _returning = false;
}

void StreetDirector::CompleteLocation() {
    if (!_store.CurrentData()) _store.InitGameData();
    _store.CurrentData()->IncRegion();
    if (!_gameProgress) _gameProgress = _store.CurrentData()->GetProgress(GameParamType::LevelProgression);
    if (_gameProgress) {
        _gameProgress->Play();
        const LevelParams* street =
            _store.Balance ? _store.Balance->GetLevelParams(_store.GetCurrentRegion()) : nullptr;
        _gameProgress->SetTargetValue(street != nullptr ? street->RequestMoney : 0.0);
    }
    // Hordes walk toward points of the street that is going; none of them may outlive it.
    if (IStreetStage* street = StateSeams::Street()) street->ClearStreet();
}

}  // namespace game
