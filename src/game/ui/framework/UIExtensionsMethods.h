#pragma once

#include <functional>

#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/tween/Tween.h"
#include "engine/ui/PointerEvents.h"
#include "game/ui/framework/Direction.h"

namespace engine {
class Image;
class PointerEventTrigger;
class RectTransform;
class Text;
}  // namespace engine

// Free functions on interface elements: adding pointer callbacks to a trigger, setting an image's or a text's
// alpha, finding the screen edge an element is anchored to and how far it must move to hide behind it, and a
// short position shake.
namespace game::UIExtensionsMethods {

/// Adds `callback` to the trigger's entry for `type`, making the entry when it is missing.
void AddCallback(engine::PointerEventTrigger& trigger, engine::PointerEventType type, std::function<void()> callback);
/// Keep the colour, set its alpha.
engine::Image& SetAlpha(engine::Image& image, float alpha);
engine::Text& SetAlpha(engine::Text& text, float alpha);

/// The edge a rectangle is anchored to (tolerance 1e-6): anchored at the left (`Down` when the bottom too,
/// otherwise `Left`), else at the bottom (`Down`), else at the right (`Right`), else at the top (`Up`); `None`
/// for a rectangle anchored to no edge.
Direction GetHideDirection(const engine::RectTransform& rect);
/// How far the rectangle must move along `direction` to leave the screen past the edge it is anchored to: its
/// anchored distance plus its own height (up, down) or width (left, right). `None` takes the hide direction.
engine::Vector2 GetOutOffScreenDelta(const engine::RectTransform& rect, Direction direction);
/// The local position plus that delta; z unchanged.
engine::Vector3 GetOutOffScreenPos(const engine::RectTransform& rect, Direction direction);
/// Completes and kills every tween on the rectangle, then shakes it for 0.8 s (strength 10, 50 vibrations,
/// randomness 50, fading out) on the frame loop's clock.
engine::Tween ShakePosition(engine::RectTransform& rect);

}  // namespace game::UIExtensionsMethods
