#pragma once

#include <functional>
#include <memory>

#include "engine/tween/TweenerCore.h"

namespace engine {

class AnimationCurve;
class Tweener;

/// A handle to one tween of a `Tweener`: a small value naming a slot by index and generation.
///
/// Copy it freely. Once the tween has completed or been killed (or its tweener is gone) every call is a
/// safe no-op and the queries answer false, even after the slot has been reused by a newer tween. The
/// setters return the handle so calls chain: `tweener.To(...).SetDelay(0.3f).SetEase(Ease::Linear)`.
/// They take effect from the tween's next step; `SetDelay` only while the tween has not started.
class Tween {
public:
    Tween() = default;

    /// The tween exists: it has neither completed nor been killed.
    bool IsActive() const;
    /// Active and not paused (a tween inside a sequence plays while its sequence does). A tween waiting
    /// out its delay is playing.
    bool IsPlaying() const;

    /// Ends the tween. With `complete` it first jumps to its end as `Complete()` does; without, nothing
    /// more fires.
    void Kill(bool complete = false);
    /// Finishes the tween now: fires the start callback if it had not started yet, sets the end value,
    /// then fires one update and the completion. A tween inside a sequence is completed with its sequence
    /// instead, so this is ignored for it.
    void Complete();
    /// A paused tween keeps its place and is skipped by the steps until `Play`.
    void Pause();
    void Play();

    /// Replaces the delay (seconds before the tween starts). Ignored once the tween has started, and for
    /// a tween inside a sequence, whose place on the timeline is fixed when it is added.
    Tween& SetDelay(float seconds);
    Tween& SetEase(Ease ease);
    /// Eases by the curve: linear progress 0..1 is the curve's time, its value the eased progress.
    Tween& SetEase(const AnimationCurve& curve);
    /// Which clock advances the tween and which of its deltas it takes (ignored inside a sequence, which
    /// brings its own).
    Tween& SetUpdate(UpdateMode mode, bool unscaled = false);
    /// Tags the tween so that `Tweener::Kill(target)` finds it.
    Tween& SetTarget(TargetKey target);
    /// Rounds every value the tween sets to whole numbers (not colours).
    Tween& SetSnapping(bool snapping);
    /// Asked before every step: once it answers false the tween is killed silently, because the object
    /// its setter writes to is gone.
    Tween& SetLink(std::function<bool()> alive);

    /// Fires once, in the step in which the delay runs out, before the first value is read and applied.
    Tween& OnStart(std::function<void()> callback);
    /// Fires once in every step in which the tween runs, the completing step included.
    Tween& OnUpdate(std::function<void()> callback);
    /// Fires once after the end value is set; the tween is already inactive when it runs.
    Tween& OnComplete(std::function<void()> callback);

    /// Seconds from start to end, not counting the delay; 0 for a dead tween.
    float Duration() const;
    float Delay() const;

    friend bool operator==(const Tween& a, const Tween& b) {
        return a._ref == b._ref && !a._core.owner_before(b._core) && !b._core.owner_before(a._core);
    }
    friend bool operator!=(const Tween& a, const Tween& b) { return !(a == b); }

protected:
    friend class Tweener;
    friend class Sequence;
    Tween(std::weak_ptr<detail::TweenerCore> core, detail::TweenSlotRef ref) : _core(std::move(core)), _ref(ref) {}

    std::weak_ptr<detail::TweenerCore> _core;
    detail::TweenSlotRef _ref;
};

}  // namespace engine
