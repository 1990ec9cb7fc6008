#include "game/ui/screens/SliderProgressUI.h"

#include <cmath>
#include <string>

#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/numbers/PrettyPrint.h"
#include "game/numbers/Progress.h"

namespace game {

namespace slider_progress_detail {

/// Nearest whole number, halves to the even neighbour, whatever the floating-point rounding mode is.
double RoundHalfToEven(double value) {
    // Works for negatives too, since floor goes down: -1.5 gives below -2 and rest 0.5.
    const double below = std::floor(value);
    const double rest = value - below;
    if (rest > 0.5) return below + 1.0;
    if (rest < 0.5) return below;
    // A tie goes to the even side: 12.5 stays 12, while 13.5 has the odd 13 below and becomes 14.
    return std::fmod(below, 2.0) == 0.0 ? below : below + 1.0;
}

}  // namespace slider_progress_detail

void SliderProgressUI::Redraw() {
    const double value = _progress ? _progress->ProgressValue() : 0.0;
    if (engine::Slider* slider = _slider.Get()) slider->SetValue(static_cast<float>(value));
    if (engine::Text* label = _text.Get()) label->SetText(_progress ? PercentText(value) : std::string());
}

std::string SliderProgressUI::PercentText(double progressValue) {
    // Adding 0 turns a rounded -0 into 0.
    const double percent = slider_progress_detail::RoundHalfToEven(progressValue * 100.0) + 0.0;
    return PrettyPrint::FormatNumber(percent, "0") + "%";
}

}  // namespace game
