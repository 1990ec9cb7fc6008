#pragma once

#include <cstdint>

#include "engine/core/Event.h"
#include "engine/ui/PointerEvents.h"
#include "game/ui/framework/BaseUIBehaviour.h"

namespace game {

/// The pointer bookkeeping every interactive interface element shares: the frame of the last pointer
/// event on any item (the street ignores a press in a frame the interface took), the item under the
/// finger, and tap timing.
///
/// The engine's pointer dispatch calls the handlers in the frame's pointer step, before the game's update.
/// A release less than `CLICK_TIME` after the press is a tap and calls `OnClick` (empty here; the dimmed
/// window background acts on it). A press on a plain graphic, with no item above it, records nothing.
class InteractableUIItem : public BaseUIBehaviour,
                           public engine::IPointerEnterHandler,
                           public engine::IPointerExitHandler,
                           public engine::IPointerDownHandler,
                           public engine::IPointerUpHandler {
public:
    template <class V>
    void Fields(V& v) {
        BaseUIBehaviour::Fields(v);
    }

    /// Longest press, in seconds of game time, that counts as a tap.
    static constexpr float CLICK_TIME = 0.4f;

    /// The item the finger is over, or null.
    static InteractableUIItem* CurrentOverlapped();
    static bool IsOver() { return CurrentOverlapped() != nullptr; }
    /// The engine frame of the last pointer event on any item; 0 before the first.
    static std::int64_t LastInteractionFrame();

    /// Raised on every release of a press on this item, tap or not.
    engine::Event<> PointerDown;

    void OnPointerEnter(engine::PointerEventData& eventData) override;
    void OnPointerExit(engine::PointerEventData& eventData) override;
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    /// A completed tap.
    virtual void OnClick() {}

    void OnOverlapEnded();
    void RegisterLastInteraction();

protected:
    InteractableUIItem() = default;

    void OnDisable() override { OnOverlapEnded(); }
    void OnDestroy() override { OnOverlapEnded(); }

private:
    double _downTime = 0.0;
};

}  // namespace game
