/*
 * Initialises the overlay as a window, then makes it active again.
 */
#include "game/ui/framework/HUDOverlayContainer.h"

#include "engine/scene/GameObject.h"

namespace game {

void HUDOverlayContainer::Init() {
    BaseWindow::Init();
    GameObject().SetActive(true);
}

}  // namespace game
