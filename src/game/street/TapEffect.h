#pragma once

#include "game/street/BaseGameEffect.h"

namespace game {

/// An interface effect: the mark of a touch. It plays under the interface effect container; scale and rotation
/// mean nothing to it.
///
/// Copied from its template by the pool when the effect model asks for one, and returned to its own pool
/// entry when its three seconds are over. No rule of the game plays it yet.
class TapEffect : public engine::ComponentOf<TapEffect, BaseGameEffect> {
public:
    TapEffect() : engine::ComponentOf<TapEffect, BaseGameEffect>(GameEffectType::Tap) {}
    template <class V>
    void Fields(V& v) {
        BaseGameEffect::Fields(v);
    }

    void PushToPool() override;
};

}  // namespace game
