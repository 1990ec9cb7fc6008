#pragma once

#include "game/street/BaseGameEffect.h"

namespace game {

/// An interface effect of the raptor kind. It plays under the interface effect container; scale and rotation
/// mean nothing to it.
///
/// Copied from its template by the pool when the effect model asks for one, and returned to its own pool
/// entry when its three seconds are over. No rule of the game plays it yet.
class RaptorEffect : public engine::ComponentOf<RaptorEffect, BaseGameEffect> {
public:
    RaptorEffect() : engine::ComponentOf<RaptorEffect, BaseGameEffect>(GameEffectType::Raptor) {}
    template <class V>
    void Fields(V& v) {
        BaseGameEffect::Fields(v);
    }

    void PushToPool() override;
};

}  // namespace game
