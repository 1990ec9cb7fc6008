/*
 * Helpers for interface elements, mainly for working out how to move one off screen. The anchors
 * decide the nearest edge, the edge decides the axis, and the element's position and size on that
 * axis give the distance. The position helper builds on the delta helper, which in turn falls back
 * on the anchor test when no direction is given.
 */
#include "game/ui/framework/UIExtensionsMethods.h"

#include <cmath>

#include "engine/scene/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventTrigger.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/core/EngineServices.h"
#include "game/ui/framework/UsefulExtensionsMethods.h"

namespace game {

namespace ui_extensions_detail {

constexpr float ANCHOR_TOLERANCE = 1e-6f;

// Compares with a tolerance, so an anchor that picked up a small rounding error still counts as
// lying on the edge.
bool SameAnchor(float a, float b) {
    return std::fabs(a - b) <= ANCHOR_TOLERANCE;
}

}  // namespace ui_extensions_detail

void UIExtensionsMethods::AddCallback(engine::PointerEventTrigger& trigger, engine::PointerEventType type,
                                      std::function<void()> callback) {
    trigger.EntryFor(type).Subscribe(std::move(callback));
}

engine::Image& UIExtensionsMethods::SetAlpha(engine::Image& image, float alpha) {
    image.SetAlpha(alpha);
    return image;
}

engine::Text& UIExtensionsMethods::SetAlpha(engine::Text& text, float alpha) {
    text.SetAlpha(alpha);
    return text;
}

// The order of the tests settles corners and stretched rects. Anchors at (0, 0), including a full
// stretch, give Down; the top left corner gives Left, and the top right gives Right because x is
// tested before y. A rect centred at 0.5 on both axes matches nothing and gives None.
Direction UIExtensionsMethods::GetHideDirection(const engine::RectTransform& rect) {
    using ui_extensions_detail::SameAnchor;
    const engine::Vector2 min = rect.AnchorMin();
    const engine::Vector2 max = rect.AnchorMax();
    if (SameAnchor(min.x, 0.0f)) return SameAnchor(min.y, min.x) ? Direction::Down : Direction::Left;
    if (SameAnchor(min.y, 0.0f)) return Direction::Down;
    if (SameAnchor(max.x, 1.0f)) return Direction::Right;
    if (SameAnchor(max.y, 1.0f)) return Direction::Up;
    return Direction::None;
}

engine::Vector2 UIExtensionsMethods::GetOutOffScreenDelta(const engine::RectTransform& rect, Direction direction) {
    if (direction == Direction::None) direction = GetHideDirection(rect);
    const engine::Vector2 anchored = rect.AnchoredPosition();
    const engine::Rect r = rect.GetRect();
    // The offset from the anchor plus the full size: at anchored y -40 and height 100, a vertical
    // move covers 140.
    const float distance = UsefulExtensionsMethods::IsVertical(direction) ? std::fabs(anchored.y) + r.height
                                                                          : std::fabs(anchored.x) + r.width;
    return UsefulExtensionsMethods::ToVec2(direction) * distance;
}

// The delta is added to the local position, not the anchored one, and z is kept so the element's
// depth does not change.
engine::Vector3 UIExtensionsMethods::GetOutOffScreenPos(const engine::RectTransform& rect, Direction direction) {
    const engine::Vector3 local = rect.LocalPosition();
    const engine::Vector2 delta = GetOutOffScreenDelta(rect, direction);
    return {local.x + delta.x, local.y + delta.y, local.z};
}

engine::Tween UIExtensionsMethods::ShakePosition(engine::RectTransform& rect) {
    engine::Tweener& tweens = EngineServices::Tweens();
    // Tweens already on the rect are ended first, so that a repeated call does not leave two
    // shakes moving it at once.
    tweens.Kill(engine::UiTweens::TargetOf(rect), true);
    return engine::UiTweens::ShakeAnchoredPosition(tweens, rect, 0.8f, 10.0f, 50, 50.0f, true);
}

}  // namespace game
