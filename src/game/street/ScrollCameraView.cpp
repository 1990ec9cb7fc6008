#include "game/street/ScrollCameraView.h"

#include "engine/core/Quaternion.h"
#include "engine/scene/Transform.h"
#include "game/numbers/GameBalance.h"

namespace game {

namespace scroll_camera_detail {

// Turns about the object's own Z axis, so the spin follows however the car is tilted in the garage.
void TurnAboutLocalZ(engine::Transform& transform, float degrees) {
    transform.SetLocalRotation(transform.LocalRotation() * engine::Quaternion::Euler(0.0f, 0.0f, degrees));
}

}  // namespace scroll_camera_detail

void ScrollCameraView::StartMe() {
    SubscribeToDragStrip();
    _isActive = true;
}

void ScrollCameraView::UpdateMe(float) {
    // The spin is a fixed angle per frame, whatever the frame time.
    if (IsInteractable || !_isActive) return;
    engine::Transform* car = _car.Get();
    if (car == nullptr) return;
    const std::shared_ptr<const GameBalance> balance = GameBalance::Current();
    if (!balance) return;
    scroll_camera_detail::TurnAboutLocalZ(*car, balance->FishRotateSpeed);
}

void ScrollCameraView::SetActive(bool value) {
    _isActive = value;
    if (!value) UnsubscribeFromDragStrip();
}

void ScrollCameraView::OnDrag(engine::Vector2 delta) {
    engine::Transform* car = _car.Get();
    if (car == nullptr) return;
    // A delta.x of 10 turns the car by -5 degrees.
    scroll_camera_detail::TurnAboutLocalZ(*car, -delta.x * DRAG_DEGREES_PER_PIXEL);
}

}  // namespace game
