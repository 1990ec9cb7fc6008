#pragma once

#include <memory>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/ui/PointerEvents.h"
#include "game/ui/framework/BaseUI.h"

namespace game {

class GameParam;
class ScrollCameraView;

/// The drag strip of the items window: a horizontal drag on it turns the garage copy of the car, and the
/// slow spin of the turntable waits while the finger is on it.
///
/// A child of the items window's template (`ItemsWindow/InputScroll`). The window calls `StartMe` each time
/// it rebuilds its shop: the strip takes the turntable of the current garage copy and, after the car has
/// been rebuilt at a new car level, the turntable of the new copy. A drag marks the turntable as held,
/// raises `OnValueChanged` with the pointer delta in screen pixels and turns the turntable; the end of the
/// drag and the release let it go. The strip is never initialised or opened as a screen of its own.
class InputScroll : public engine::ComponentOf<InputScroll, BaseUI>,
                    public engine::IDragHandler,
                    public engine::IEndDragHandler,
                    public engine::IPointerUpHandler {
public:
    InputScroll() = default;
    template <class V>
    void Fields(V& v) {
        BaseUI::Fields(v);
    }

    ~InputScroll() override;

    /// Raised on every drag step with the pointer delta in screen pixels.
    engine::Event<engine::Vector2> OnValueChanged;

    /// Takes the current garage copy's turntable and follows the car level so the next copy's is taken.
    void StartMe() override;

    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

    /// The turntable the strip drives now; null before `StartMe` or without a garage copy.
    ScrollCameraView* ScrollCamera() const { return _scrollCamera.Get(); }

private:
    void TakeGarageTurntable();
    void Release();

    engine::Ref<ScrollCameraView> _scrollCamera;
    std::shared_ptr<GameParam> _carLevel;
    engine::Event<>::Subscription _carLevelSubscription;
};

}  // namespace game
