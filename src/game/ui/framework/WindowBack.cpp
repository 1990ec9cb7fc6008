/*
 * Forwards a tap behind a window to its close button, read only after Clicked has run, so a
 * subscriber can still hide or replace that button.
 */
#include "game/ui/framework/WindowBack.h"

#include "engine/scene/GameObject.h"
#include "game/ui/framework/BaseButton.h"

namespace game {

void WindowBack::Init(BaseButton* closeWindowButton) {
    _closeWindowButton = closeWindowButton;
}

void WindowBack::OnClick() {
    Clicked.Invoke();
    BaseButton* button = _closeWindowButton.Get();
    if (button != nullptr && button->GameObject().ActiveInHierarchy()) button->SimulateClick();
}

}  // namespace game
