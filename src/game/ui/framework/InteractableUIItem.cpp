#include "game/ui/framework/InteractableUIItem.h"

#include "game/core/Context.h"
#include "game/core/EngineServices.h"
#include "game/street/InterfacePointer.h"

namespace game {

namespace interactable_detail {

struct PointerState {
    engine::Ref<InteractableUIItem> currentOverlapped;
};

PointerState& Pointer() {
    return Context::Current().Get<PointerState>();
}

// Items are switched off while a session tears down too; there is then no frame to record.
bool HasFrame() {
    return EngineServices::Available();
}

}  // namespace interactable_detail

InteractableUIItem* InteractableUIItem::CurrentOverlapped() {
    return interactable_detail::Pointer().currentOverlapped.Get();
}

std::int64_t InteractableUIItem::LastInteractionFrame() {
    return InterfacePointer::LastTakenFrame();
}

void InteractableUIItem::RegisterLastInteraction() {
    if (!interactable_detail::HasFrame()) return;
    // The street reads it from its own layer, to ignore the finger in a frame the interface took.
    InterfacePointer::Take(EngineServices::Time().FrameCount());
}

void InteractableUIItem::OnPointerEnter(engine::PointerEventData&) {
    RegisterLastInteraction();
    interactable_detail::Pointer().currentOverlapped = this;
}

void InteractableUIItem::OnPointerExit(engine::PointerEventData&) {
    OnOverlapEnded();
}

void InteractableUIItem::OnPointerDown(engine::PointerEventData&) {
    RegisterLastInteraction();
    _downTime = EngineServices::Time().Time();
}

void InteractableUIItem::OnPointerUp(engine::PointerEventData&) {
    RegisterLastInteraction();
    PointerDown.Invoke();
    if (EngineServices::Time().Time() - _downTime < static_cast<double>(CLICK_TIME)) OnClick();
}

void InteractableUIItem::OnOverlapEnded() {
    if (!interactable_detail::HasFrame()) return;
    RegisterLastInteraction();
    interactable_detail::PointerState& pointer = interactable_detail::Pointer();
    // If another item was entered before this one's exit arrives, that newer item must stay
    // recorded.
    if (pointer.currentOverlapped.Get() == this) pointer.currentOverlapped.Reset();
}

}  // namespace game
