/*
 * Draws the bound progress as an image's fill, for the round timer and the straight bar derived
 * from it.
 */
#include "game/ui/screens/CircleProgressUI.h"

#include "engine/ui/Image.h"
#include "game/numbers/Progress.h"

namespace game {

void CircleProgressUI::Redraw() {
    if (engine::Image* fill = _fill.Get())
        fill->SetFillAmount(_progress ? static_cast<float>(_progress->ProgressValue()) : 0.0f);
}

}  // namespace game
