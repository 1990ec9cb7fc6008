#include "content/templates/HUDOverlayContainerTemplate.h"

#include "engine/ui/UiBuilder.h"
#include "game/ui/framework/HUDOverlayContainer.h"

namespace content {

void BuildHUDOverlayContainer(game::HUDOverlayContainer& overlay, engine::UiBuilder&) {
    // Never opened, so it stays out of the stack; what is lifted onto it brings its own graphics.
    overlay._addToOpenedStack = false;
}

}  // namespace content
