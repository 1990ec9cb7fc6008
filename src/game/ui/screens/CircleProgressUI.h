#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "game/ui/screens/ProgressItemUI.h"

namespace game {

/// A round timer: an image filled (radially, as its template sets) to the bound progress's value.
///
/// A component its screen's template places (see `content::BuildCircleProgressUI`); bound as every
/// progress widget is (`ProgressItemUI`). `FillProgressUI` is the same rule on a straight bar.
class CircleProgressUI : public engine::ComponentOf<CircleProgressUI, ProgressItemUI> {
public:
    CircleProgressUI() = default;
    template <class V>
    void Fields(V& v) {
        ProgressItemUI::Fields(v);
        v(_fill);
    }

    // Editor values.
    engine::Ref<engine::Image> _fill;

    /// Fill amount = the progress value; 0 without a progress.
    void Redraw() override;
};

}  // namespace game
