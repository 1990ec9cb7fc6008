/*
 * Wraps the tweener's generic tweens for properties of rectangles, transforms and graphics. Each
 * factory captures a Ref to its target instead of a raw pointer, builds getter and setter
 * callbacks around it, and passes the tween through Tag, which adds the kill key and the lifetime
 * link. Rotation differs: it animates a progress value from 0 to 1 and works out the angle itself.
 */
#include "engine/ui/UiTweens.h"

#include <memory>

#include "engine/core/Mathf.h"
#include "engine/core/Ref.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Graphic.h"

namespace engine {

namespace ui_tweens_detail {

template <class T>
Tween Tag(Tween tween, const engine::Transform& transform, const Ref<T>& ref) {
    // The link holds its own copy of the Ref and turns false once the target is gone. For a
    // graphic, the key comes from the transform but the link follows the graphic itself.
    return tween.SetTarget(UiTweens::TargetOf(transform)).SetLink([ref] { return static_cast<bool>(ref); });
}

}  // namespace ui_tweens_detail

TargetKey UiTweens::TargetOf(const engine::Transform& transform) {
    // The key is the transform's instance id, so tweens of different properties on one transform
    // share it, and killing by key stops them together.
    return static_cast<TargetKey>(transform.InstanceId());
}

Tween UiTweens::AnchoredPosition(Tweener& tweener, RectTransform& rect, Vector2 end, float duration) {
    Ref<RectTransform> ref(&rect);
    // The getter must return something even when the target is gone, hence the zero vector; the
    // setter then writes nothing. The other property tweens follow the same pattern.
    Tween tween = tweener.To<Vector2>([ref] { return ref ? ref->AnchoredPosition() : Vector2{}; },
                                      [ref](Vector2 v) {
                                          if (RectTransform* r = ref.Get()) r->SetAnchoredPosition(v);
                                      },
                                      end, duration);
    return ui_tweens_detail::Tag(tween, rect, ref);
}

Tween UiTweens::SizeDelta(Tweener& tweener, RectTransform& rect, Vector2 end, float duration) {
    Ref<RectTransform> ref(&rect);
    Tween tween = tweener.To<Vector2>([ref] { return ref ? ref->SizeDelta() : Vector2{}; },
                                      [ref](Vector2 v) {
                                          if (RectTransform* r = ref.Get()) r->SetSizeDelta(v);
                                      },
                                      end, duration);
    return ui_tweens_detail::Tag(tween, rect, ref);
}

Tween UiTweens::LocalScale(Tweener& tweener, engine::Transform& transform, Vector3 end, float duration) {
    Ref<engine::Transform> ref(&transform);
    Tween tween = tweener.To<Vector3>([ref] { return ref ? ref->LocalScale() : Vector3::One(); },
                                      [ref](Vector3 v) {
                                          if (engine::Transform* t = ref.Get()) t->SetLocalScale(v);
                                      },
                                      end, duration);
    return ui_tweens_detail::Tag(tween, transform, ref);
}

Tween UiTweens::LocalRotationZ(Tweener& tweener, engine::Transform& transform, float degrees, float duration) {
    Ref<engine::Transform> ref(&transform);
    // The start angle is read at the first step that applies a value, and the end is placed the short way
    // round from it.
    struct Arc {
        bool begun = false;
        float from = 0.0f;
        float to = 0.0f;
    };
    // Shared on the heap so that copies of the callback see the same start and end, and so that
    // the non-mutable lambda can write them.
    auto arc = std::make_shared<Arc>();
    Tween tween = tweener.FromTo<float>(
        [ref, arc, degrees](float t) {
            engine::Transform* target = ref.Get();
            if (target == nullptr) return;
            const Vector3 euler = target->LocalEulerAngles();
            if (!arc->begun) {
                arc->begun = true;
                arc->from = euler.z;
                // For example, from 350 to 10 degrees the difference is +20, so the end is 370 and
                // halfway is 360, rather than a turn of 340 degrees backwards.
                arc->to = euler.z + Mathf::DeltaAngle(euler.z, degrees);
            }
            // Only z comes from the arc. The x and y just read are written back, so changes made
            // to them elsewhere during the tween survive.
            target->SetLocalEulerAngles({euler.x, euler.y, arc->from + (arc->to - arc->from) * t});
        },
        0.0f, 1.0f, duration);
    return ui_tweens_detail::Tag(tween, transform, ref);
}

Tween UiTweens::GraphicColor(Tweener& tweener, Graphic& graphic, engine::Color end, float duration) {
    Ref<Graphic> ref(&graphic);
    Tween tween = tweener.To<engine::Color>([ref] { return ref ? ref->GetColor() : engine::Color{}; },
                                            [ref](engine::Color c) {
                                                if (Graphic* g = ref.Get()) g->SetColor(c);
                                            },
                                            end, duration);
    // Uses the transform's key, so killing the tweens on that transform also stops its colour
    // fade.
    return ui_tweens_detail::Tag(tween, graphic.Transform(), ref);
}

Tween UiTweens::ShakeAnchoredPosition(Tweener& tweener, RectTransform& rect, float duration, float strength,
                                      int vibrato, float randomness, bool fadeOut) {
    Ref<RectTransform> ref(&rect);
    // There is no end value here: the getter supplies the position to shake about.
    Tween tween = tweener.Shake<Vector2>([ref] { return ref ? ref->AnchoredPosition() : Vector2{}; },
                                         [ref](Vector2 v) {
                                             if (RectTransform* r = ref.Get()) r->SetAnchoredPosition(v);
                                         },
                                         duration, strength, vibrato, randomness, fadeOut);
    return ui_tweens_detail::Tag(tween, rect, ref);
}

}  // namespace engine
