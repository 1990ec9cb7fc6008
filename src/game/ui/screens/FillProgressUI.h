#pragma once

#include "game/ui/screens/CircleProgressUI.h"

namespace game {

/// A straight bar drawn by one filled image (horizontal or vertical, as its template sets) at the bound
/// progress's value: the round timer's rule for bars that need no slider (a cap bar, a health strip).
///
/// A component its screen's template places (see `content::BuildFillProgressUI`); its own type so a screen
/// finds its bar apart from a round timer on the same panel.
class FillProgressUI final : public engine::ComponentOf<FillProgressUI, CircleProgressUI> {
public:
    FillProgressUI() = default;
    template <class V>
    void Fields(V& v) {
        CircleProgressUI::Fields(v);
    }
};

}  // namespace game
