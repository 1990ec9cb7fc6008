#include "game/street/BaseGameEffect.h"

#include "engine/render/ParticleSystem.h"
#include "engine/scene/Transform.h"
#include "game/numbers/GameProgress.h"
#include "game/street/GameEffectModel.h"

namespace game {

engine::ParticleSystem* BaseGameEffect::Vfx() const {
    return _vfx.Get();
}

void BaseGameEffect::SetVfx(engine::ParticleSystem* vfx) {
    _vfx = vfx;
}

void BaseGameEffect::Play() {
    if (engine::ParticleSystem* vfx = Vfx()) vfx->Play();
}

void BaseGameEffect::Play(engine::Vector3 position) {
    if (Vfx() == nullptr) return;
    Transform().SetPosition(position);
    Play();
    // Looped, so the timer never stands completed: it is paused when the effect hides and replaced at the
    // next play.
    _liveTime = std::make_shared<GameProgress>(GameParamType::Timer, static_cast<double>(LIVE_SECONDS), true);
    _liveTimeDone = engine::Event<>::Subscription(_liveTime->CompletedEvent, [this] { Hide(); });
}

void BaseGameEffect::Hide() {
    if (_gameEffectModel != nullptr) _gameEffectModel->Remove(this);
    if (engine::ParticleSystem* vfx = Vfx()) vfx->Stop();
    if (_liveTime) _liveTime->Pause();
    PushToPool();
}

void BaseGameEffect::UpdateMe(float deltaTime) {
    // Held locally: hiding inside the change must not free the timer that is raising the event.
    if (std::shared_ptr<GameProgress> liveTime = _liveTime) liveTime->Change(static_cast<double>(deltaTime));
}

bool BaseGameEffect::IsPlaying() const {
    return _liveTime && _liveTime->GetState() == Progress::State::Active;
}

double BaseGameEffect::LiveSeconds() const {
    return IsPlaying() ? _liveTime->CurrentValue() : 0.0;
}

}  // namespace game
