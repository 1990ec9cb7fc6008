/*
 * Turns one splash recipe into a play with a random droplet count and particle seed, sized by the
 * current scale. The scale is read when the play starts, so SetScale has to come before Play to
 * shape that splash.
 */
#include "game/street/BloodEffect.h"

#include "engine/scene/Transform.h"
#include "game/core/Random.h"
#include "game/street/Pool.h"

namespace game {

void BloodEffect::Play() {
    engine::ParticleSystem* vfx = Vfx();
    if (vfx == nullptr) return;
    Random::Stream& looks = Random::Presentation();
    engine::ParticleBurst burst = Splash;
    // With the defaults 12 and 20 the draw is 0 to 8, which gives 12 to 20 droplets; equal or
    // reversed limits draw nothing and give MinDroplets.
    const int extra = MaxDroplets > MinDroplets ? looks.Range(0, MaxDroplets - MinDroplets + 1) : 0;
    burst.Count = MinDroplets + extra;
    burst.SpeedMin *= _scale;
    burst.SpeedMax *= _scale;
    burst.SizeMin *= _scale;
    burst.SizeMax *= _scale;
    burst.Gravity = burst.Gravity * _scale;
    vfx->Burst = burst;
    // A fresh scatter every time, from the looks' stream: the game's own draws never see it.
    vfx->SetRandomSource(nullptr);
    vfx->Seed = looks.NextInt31();
    vfx->Play();
}

void BloodEffect::SetScale(float scale) {
    _scale = scale;
    if (engine::Transform* effect = _effect.Get()) effect->SetLocalScale(engine::Vector3{scale, scale, scale});
}

void BloodEffect::SetRotation(const engine::Transform* target) {
    engine::Transform* effect = _effect.Get();
    if (effect == nullptr || target == nullptr) return;
    effect->SetRotation(target->Rotation());
}

void BloodEffect::PushToPool() {
    Pool::PushToPool<BloodEffect>(this);
}

}  // namespace game
