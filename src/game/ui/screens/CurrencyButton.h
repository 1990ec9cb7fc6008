#pragma once

#include "game/ui/framework/BaseButton.h"

namespace game {

/// The button on a currency counter. The HUD gives every one the same job when it initialises: open the
/// store. Until the store exists the press only clicks.
class CurrencyButton final : public engine::ComponentOf<CurrencyButton, BaseButton> {
public:
    CurrencyButton() = default;
    template <class V>
    void Fields(V& v) {
        BaseButton::Fields(v);
    }
};

}  // namespace game
