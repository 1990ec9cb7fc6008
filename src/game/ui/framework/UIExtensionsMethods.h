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

namespace game {

/// Helpers on interface elements: pointer callbacks, alpha, the screen edge an element hides behind, and a
/// shake.
class UIExtensionsMethods {
public:
    /// Adds `callback` to the trigger's entry for `type`, making the entry when it is missing.
    static void AddCallback(engine::PointerEventTrigger& trigger, engine::PointerEventType type,
                            std::function<void()> callback);
    /// Keep the colour, set its alpha.
    static engine::Image& SetAlpha(engine::Image& image, float alpha);
    static engine::Text& SetAlpha(engine::Text& text, float alpha);

    /// The edge a rectangle is anchored to (tolerance 1e-6): anchored at the left (`Down` when the bottom
    /// too, otherwise `Left`), else at the bottom (`Down`), else at the right (`Right`), else at the top
    /// (`Up`); `None` for a rectangle anchored to no edge.
    static Direction GetHideDirection(const engine::RectTransform& rect);
    /// How far the rectangle must move along `direction` to leave the screen past the edge it is anchored
    /// to: its anchored distance plus its own height (up, down) or width (left, right). `None` takes the
    /// hide direction.
    static engine::Vector2 GetOutOffScreenDelta(const engine::RectTransform& rect, Direction direction);
    /// The local position plus that delta; z unchanged.
    static engine::Vector3 GetOutOffScreenPos(const engine::RectTransform& rect, Direction direction);
    /// Completes and kills every tween on the rectangle, then shakes it for 0.8 s (strength 10, 50
    /// vibrations, randomness 50, fading out) on the frame loop's clock.
    static engine::Tween ShakePosition(engine::RectTransform& rect);
};

}  // namespace game
