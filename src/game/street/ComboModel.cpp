/*
 * Keeps a running hit streak that one countdown can end: each hit rewinds and restarts it, and its
 * completion event calls the same reset that pauses it again.
 */
#include "game/street/ComboModel.h"

#include "game/numbers/GameParamType.h"
#include "game/numbers/GameProgress.h"
#include "game/state/StreetEvents.h"

namespace game {

ComboModel::ComboModel() : _resetTimer(std::make_shared<GameProgress>(GameParamType::Timer, RESET_TIME, true)) {
    _resetTimer->Pause();
    _resetDone = engine::Event<>::Subscription(_resetTimer->CompletedEvent, [this] { Clear(); });
}

ComboModel::~ComboModel() = default;

void ComboModel::Update(float deltaTime) {
    // A paused countdown ignores the time, so only a running combo counts down.
    _resetTimer->Change(static_cast<double>(deltaTime));
    BaseModel::Update(deltaTime);
}

void ComboModel::Hit(engine::Vector2 viewport) {
    _resetTimer->SetValue(0.0, true);
    ++_count;
    _resetTimer->Play();
    // The event carries the raised value: a first hit sends multiplier 2 with count 1, and from
    // the ninth on it stays at 10.
    if (_multiplier < MAX_COMBO) ++_multiplier;
    StreetEvents::ComboHit().Invoke(ComboStep{_multiplier, _count, viewport});
}

void ComboModel::Clear() {
    _count = 0;
    _multiplier = 1;
    _resetTimer->Pause();
}

}  // namespace game
