#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

/// The engine's button: raises `OnClick` when a press and its release land on it, while it is
/// interactable.
///
/// A component content adds next to a graphic. It clicks only when the whole press happened on it (the
/// release is over the same button) and it is interactable: its own flag, enabled, active, and every input
/// group above it interactable. The game's buttons listen to `OnClick`.
class Button final : public ComponentOf<Button>, public IPointerClickHandler {
public:
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    /// The flag, and everything around it that can switch the button off.
    bool IsInteractable() const;

    /// Raised on every click; copies of the button start without listeners.
    Event<> OnClick;
    /// Raised instead when a press and release land on it while only its own flag is off (a greyed-out
    /// button: active, enabled, and nothing above it blocking input), so its screen can say why it refused.
    Event<> OnRefusedClick;

    void OnPointerClick(PointerEventData& eventData) override;

private:
    bool _interactable = true;
};

}  // namespace engine
