#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Transform.h"
#include "game/street/BaseGameEffect.h"

namespace game {

/// A splash of water in the world, for the streets that have water; its child `Effect` takes the play's
/// scale. It keeps its own rotation.
///
/// Copied from its template by the pool when the effect model asks for one, and returned to its own pool
/// entry when its three seconds are over. No rule of the game plays it yet.
class WaterSplashEffect : public engine::ComponentOf<WaterSplashEffect, BaseGameEffect> {
public:
    WaterSplashEffect() : engine::ComponentOf<WaterSplashEffect, BaseGameEffect>(GameEffectType::WaterSplash) {}
    template <class V>
    void Fields(V& v) {
        BaseGameEffect::Fields(v);
        v(_effect);
    }

    engine::Transform* Effect() const { return _effect.Get(); }
    void SetEffect(engine::Transform* effect) { _effect = effect; }

    /// The `Effect` object's uniform local scale.
    void SetScale(float scale) override;
    void PushToPool() override;

private:
    engine::Ref<engine::Transform> _effect;
};

}  // namespace game
