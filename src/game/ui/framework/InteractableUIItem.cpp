#include "game/ui/framework/InteractableUIItem.h"

#include "engine/app/Engine.h"
#include "game/core/Context.h"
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
    return Context::TryCurrent() != nullptr && Context::Current().HasEngine();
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
    InterfacePointer::Take(Context::Current().Engine().Time().FrameCount());
}

void InteractableUIItem::OnPointerEnter(engine::PointerEventData& eventData) {
    (void)eventData;
    RegisterLastInteraction();
    interactable_detail::Pointer().currentOverlapped = this;
}

void InteractableUIItem::OnPointerExit(engine::PointerEventData& eventData) {
    (void)eventData;
    OnOverlapEnded();
}

void InteractableUIItem::OnPointerDown(engine::PointerEventData& eventData) {
    (void)eventData;
    RegisterLastInteraction();
    _downTime = Context::Current().Engine().Time().Time();
}

void InteractableUIItem::OnPointerUp(engine::PointerEventData& eventData) {
    (void)eventData;
    RegisterLastInteraction();
    PointerDown.Invoke();
    if (Context::Current().Engine().Time().Time() - _downTime < static_cast<double>(CLICK_TIME)) OnClick();
}

void InteractableUIItem::OnOverlapEnded() {
    if (!interactable_detail::HasFrame()) return;
    RegisterLastInteraction();
    interactable_detail::PointerState& pointer = interactable_detail::Pointer();
    if (pointer.currentOverlapped.Get() == this) pointer.currentOverlapped.Reset();
}

}  // namespace game
