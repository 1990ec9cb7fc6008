#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "game/street/BaseView.h"

namespace game {

/// The garage turntable: the garage copy of the car spins slowly on its own and turns under the player's
/// drag on the upgrade screen.
///
/// Part of the car's garage view and driven by it: `StartMe` when the copy is shown, `UpdateMe` every frame,
/// `SetActive(false)` when the copy goes back to the pool. The turn is per frame, not scaled by time.
class ScrollCameraView : public engine::ComponentOf<ScrollCameraView, BaseView> {
public:
    /// Degrees of turn per pixel of horizontal drag.
    static constexpr float DRAG_DEGREES_PER_PIXEL = 0.5f;

    ScrollCameraView() = default;
    template <class V>
    void Fields(V& v) {
        BaseView::Fields(v);
        v(_cameraParent);
        v(_camera);
        v(_car);
    }

    void StartMe() override;
    void UpdateMe(float deltaTime) override;
    void SetActive(bool value);
    /// Turns the car about its own −Z axis by the drag's horizontal pixels.
    void OnDrag(engine::Vector2 delta);

    bool IsActive() const { return _isActive; }
    /// The player is dragging the turntable right now: the slow spin waits.
    bool IsInteractable = false;

    // Editor values.
    engine::Ref<engine::Transform> _cameraParent;
    engine::Ref<engine::Transform> _camera;
    engine::Ref<engine::Transform> _car;

private:
    /// The drag strip of the items window drives `OnDrag`; it arrives with that window.
    void SubscribeToDragStrip() {}
    void UnsubscribeFromDragStrip() {}

    bool _isActive = false;
    engine::Tween _tween;
};

}  // namespace game
