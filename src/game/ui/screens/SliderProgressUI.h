#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/ui/screens/ProgressItemUI.h"

namespace game {

/// A bar at the bound progress's value (0..1), with an optional "{0}%" label.
///
/// A component its screen's template places (see `content::BuildSliderProgressUI`); bound as every
/// progress widget is (`ProgressItemUI`).
class SliderProgressUI final : public engine::ComponentOf<SliderProgressUI, ProgressItemUI> {
public:
    SliderProgressUI() = default;
    template <class V>
    void Fields(V& v) {
        ProgressItemUI::Fields(v);
        v(_slider);
        v(_text);
    }

    // Editor values.
    engine::Ref<engine::Slider> _slider;
    /// May be null.
    engine::Ref<engine::Text> _text;

    /// The bar at the progress value; the label at the value in whole percent, halves to the even
    /// neighbour. Without a progress: an empty bar and an empty label.
    void Redraw() override;

    /// "12%" for 0.125.
    static std::string PercentText(double progressValue);
};

}  // namespace game
