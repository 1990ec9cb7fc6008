#pragma once

#include "game/ui/framework/BaseButton.h"

namespace game {

/// Marks a button placed in the street scene rather than on the interface (a tappable sign over a
/// building). It clicks exactly like any other button; the mark lets scene code find such buttons.
class WorldSpaceButton final : public engine::ComponentOf<WorldSpaceButton, BaseButton> {
public:
    template <class V>
    void Fields(V& v) {
        BaseButton::Fields(v);
    }
};

}  // namespace game
