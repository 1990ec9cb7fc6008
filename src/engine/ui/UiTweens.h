#pragma once

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/tween/Tweener.h"

namespace engine {

class Graphic;
class RectTransform;
class Transform;

/// Tweens of interface rectangles and transforms.
///
/// Each tween is tagged with its transform (`TargetOf`), so `Tweener::Kill(TargetOf(t))` stops every tween
/// on it, and linked to it, so it dies silently once the transform is destroyed. Values are read when the
/// tween starts (after its delay). The tweens take the tweener's default clock and ease; callers choose.
class UiTweens {
public:
    /// The tag of the tweens on `transform`.
    static TargetKey TargetOf(const engine::Transform& transform);

    static Tween AnchoredPosition(Tweener& tweener, RectTransform& rect, Vector2 end, float duration);
    static Tween SizeDelta(Tweener& tweener, RectTransform& rect, Vector2 end, float duration);
    static Tween LocalScale(Tweener& tweener, engine::Transform& transform, Vector3 end, float duration);
    /// Turns about the axis facing the viewer (z) to `degrees`, the short way round; x and y stay.
    static Tween LocalRotationZ(Tweener& tweener, engine::Transform& transform, float degrees, float duration);
    /// Tagged with the graphic's transform.
    static Tween GraphicColor(Tweener& tweener, Graphic& graphic, engine::Color end, float duration);
    /// Shakes the anchored position about where it is at the start, and puts it back at the end.
    static Tween ShakeAnchoredPosition(Tweener& tweener, RectTransform& rect, float duration, float strength,
                                       int vibrato, float randomness, bool fadeOut);
};

}  // namespace engine
