#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenDriver.h"

namespace engine {

/// The tweening facility: value tweens through getters and setters, delayed calls, sequences, jumps and
/// shakes, each advanced by one of two clocks.
///
/// Owned by the `Engine` and independent of the scene. `ManualStep` is called by the game's frame loop and
/// advances only `Manual` tweens; `AutoStep` is called by the engine after the frame's updates and
/// advances only `Auto` tweens. Each tween takes the scaled or the unscaled delta of its clock.
/// New tweens get the default clock (manual, scaled, unless changed) and the default ease (quadratic out).
///
/// In a step each tween, in creation order: adds the delta to its elapsed time; does nothing more while
/// its delay lasts; in the step in which the delay runs out fires its start callback, reads its start
/// value and applies its first value; completes in the first step with elapsed ≥ delay + duration (the
/// value set exactly to the end, then one update, then the completion); otherwise applies its value and
/// fires one update. Tweens made during a step first advance in the next one. Callbacks may create, kill
/// or complete any tween, this tweener's steps excepted.
class Tweener {
public:
    Tweener();
    ~Tweener();
    Tweener(const Tweener&) = delete;
    Tweener& operator=(const Tweener&) = delete;

    /// Tweens from the value `getter` gives when the tween starts to `end`. V is float, int, Vector2,
    /// Vector3 or Color.
    template <class V>
    Tween To(std::type_identity_t<std::function<V()>> getter, std::type_identity_t<std::function<void(V)>> setter,
             V end, float duration) {
        static_assert(detail::IsTweenValue<V>::value, "tweens move float, int, Vector2, Vector3 or Color values");
        return Make(std::make_unique<detail::ValueDriver<V>>(std::move(getter), std::move(setter), end, end), duration,
                    DefaultEase());
    }

    /// Tweens from `start` to `end`, whatever the value is when the tween starts.
    template <class V>
    Tween FromTo(std::type_identity_t<std::function<void(V)>> setter, V start, V end, float duration) {
        static_assert(detail::IsTweenValue<V>::value, "tweens move float, int, Vector2, Vector3 or Color values");
        return Make(std::make_unique<detail::ValueDriver<V>>(nullptr, std::move(setter), start, end), duration,
                    DefaultEase());
    }

    /// Calls `callback` in the first step in which `seconds` have passed on its clock.
    Tween DelayedCall(float seconds, std::function<void()> callback);

    /// An empty sequence to fill before its first step.
    Sequence CreateSequence();

    /// Moves a world position from where it is at the start to `end` in `jumpCount` hops (at least one),
    /// each a parabola peaking `jumpHeight` above the straight line between the two. The ease (the
    /// default one unless set) bends the time along the whole jump.
    Tween Jump(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 end, float jumpHeight,
               int jumpCount, float duration);

    /// Shakes a Vector2 or Vector3 value about the value it has at the start and puts it back there at the
    /// end. `strength` is the largest offset, `vibrato` the swings per second, `randomness` (0..180
    /// degrees) how far each swing turns from straight back-and-forth, `fadeOut` shrinks the swings to
    /// nothing. The swings are drawn from this tweener's random stream when the shake is made. Shakes
    /// ease linearly unless told otherwise.
    template <class V>
    Tween Shake(std::type_identity_t<std::function<V()>> getter, std::type_identity_t<std::function<void(V)>> setter,
                float duration, float strength, int vibrato = 10, float randomness = 90.0f, bool fadeOut = true) {
        static_assert(std::is_same_v<V, Vector2> || std::is_same_v<V, Vector3>, "a shake moves a Vector2 or a Vector3");
        return MakeShake(std::move(getter), std::move(setter), duration, strength, vibrato, randomness, fadeOut);
    }

    /// Kills every tween tagged with `target` (inside sequences too) and returns how many. With `complete`
    /// the tagged top-level tweens first jump to their end as `Tween::Complete` does; tweens inside a
    /// sequence are dropped silently, since their sequence owns their time. Target 0 finds nothing.
    int Kill(TargetKey target, bool complete = false);
    /// Kills every tween silently; returns how many top-level tweens there were.
    int KillAll();

    /// The frame loop's clock: advances the `Manual` tweens.
    void ManualStep(float deltaTime, float unscaledDeltaTime);
    /// The engine's own clock: advances the `Auto` tweens.
    void AutoStep(float deltaTime, float unscaledDeltaTime);

    /// Live top-level tweens (a sequence counts once, with its contents).
    std::size_t ActiveCount() const;

    /// Reseeds the random stream that shakes draw from.
    void SetSeed(std::uint64_t seed);

    UpdateMode DefaultMode() const;
    TimeMode DefaultTimeMode() const;
    void SetDefaultMode(UpdateMode mode, TimeMode timeMode = TimeMode::Scaled);
    Ease DefaultEase() const;
    void SetDefaultEase(Ease ease);

private:
    Tween Make(std::unique_ptr<detail::TweenDriver> driver, float duration, Ease ease);
    Tween MakeShake(std::function<Vector2()> getter, std::function<void(Vector2)> setter, float duration,
                    float strength, int vibrato, float randomness, bool fadeOut);
    Tween MakeShake(std::function<Vector3()> getter, std::function<void(Vector3)> setter, float duration,
                    float strength, int vibrato, float randomness, bool fadeOut);

    std::shared_ptr<detail::TweenerCore> _core;
};

}  // namespace engine
