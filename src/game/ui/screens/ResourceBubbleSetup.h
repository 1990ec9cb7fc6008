#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/RectTransform.h"
#include "game/ui/screens/BubbleTypes.h"

namespace game {

/// Editor data of the bubble container, one per reward kind: where its bubbles fly (the HUD counter that
/// shows the resource) and how many bubbles one reward may use.
struct ResourceBubbleSetup {
    BubbleTypes Type = BubbleTypes::Soft;
    /// Where the bubbles fly; a burst for a setup without a target flies to where it started.
    engine::Ref<engine::RectTransform> Target;
    /// Resource units per bubble.
    int Conversion = 1;
    /// Most bubbles for one reward.
    int Max = 10;

    /// The setup's values as a copy of its container takes them; a copy remaps the target.
    template <class V>
    void Fields(V& v) {
        v(Type);
        v(Target);
        v(Conversion);
        v(Max);
    }
};

}  // namespace game
