#pragma once

#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Transform.h"
#include "game/street/BaseGameEffect.h"

namespace game {

/// The blood splash of a kill or a boss touch: a spray of red droplets that falls back, in the world at
/// the victim's effect point, sized by the play's scale.
///
/// Thirty copies are warmed up by the effect model at its start, and more are copied when a busy moment
/// needs them; each plays under the world effect root and returns to its own pool entry. Its particle
/// system sits on the child `Effect`, which takes the scale and the victim's rotation.
class BloodEffect : public engine::ComponentOf<BloodEffect, BaseGameEffect> {
public:
    BloodEffect() : engine::ComponentOf<BloodEffect, BaseGameEffect>(GameEffectType::Blood) {}
    template <class V>
    void Fields(V& v) {
        BaseGameEffect::Fields(v);
        v(Splash);
        v(MinDroplets);
        v(MaxDroplets);
        v(_effect);
    }

    /// The splash at scale 1. Each play hands the particle system a copy whose speeds, sizes and pull are
    /// multiplied by the scale (so a bigger splash is the same shape, larger), with a droplet count drawn
    /// in [MinDroplets, MaxDroplets] from the presentation stream.
    engine::ParticleBurst Splash;
    int MinDroplets = 12;
    int MaxDroplets = 20;

    engine::Transform* Effect() const { return _effect.Get(); }
    void SetEffect(engine::Transform* effect) { _effect = effect; }
    float Scale() const { return _scale; }

    using BaseGameEffect::Play;
    void Play() override;
    /// The `Effect` object's uniform local scale.
    void SetScale(float scale) override;
    /// The `Effect` object takes the target's world rotation.
    void SetRotation(const engine::Transform* target) override;
    void PushToPool() override;

private:
    engine::Ref<engine::Transform> _effect;
    float _scale = 1.0f;
};

}  // namespace game
