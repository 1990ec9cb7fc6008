/*
 * Turns a pointer click into `OnClick` when the button can be used, `OnRefusedClick` when its own
 * flag alone is off, and nothing in other cases.
 */
#include "engine/ui/Button.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/InputGroup.h"

namespace engine {

bool Button::IsInteractable() const {
    return _interactable && IsActiveAndEnabled() && InputGroup::AllowsInteraction(GameObject());
}

void Button::OnPointerClick(PointerEventData& eventData) {
    (void)eventData;
    if (IsInteractable()) {
        OnClick.Invoke();
    } else if (!_interactable && IsActiveAndEnabled() && InputGroup::AllowsInteraction(GameObject())) {
        OnRefusedClick.Invoke();
    }
}

}  // namespace engine
