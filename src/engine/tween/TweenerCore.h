#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenDriver.h"
#include "engine/tween/TweenRandom.h"

namespace engine {

/// Which clock advances a tween: the game's frame loop (`Manual`) or the engine's own step after the
/// frame's updates (`Auto`).
enum class UpdateMode { Manual, Auto };
/// Which delta a tween's clock feeds it: the frame delta times the time scale, or the real frame delta.
enum class TimeMode { Scaled, Unscaled };
/// A tag grouping the tweens of one object so they can be killed together; 0 tags nothing.
using TargetKey = std::uint64_t;

namespace detail {

/// Names one tween slot; a slot's generation moves on when it is freed, so an old name never reaches
/// the tween that reuses the slot.
struct TweenSlotRef {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;
    bool operator==(const TweenSlotRef&) const = default;
};

/// The tween store and its step rules, shared by the `Tweener` that owns it and the `Tween` handles that
/// point at it weakly (a handle that outlives the tweener then does nothing).
///
/// Callbacks, getters and setters run user code that may create, kill or complete any tween. Dead slots
/// are therefore only marked during that code and freed once no step and no callback is running.
class TweenerCore {
public:
    using Callback = std::shared_ptr<const std::function<void()>>;
    using Liveness = std::shared_ptr<const std::function<bool()>>;

    TweenerCore() = default;
    TweenerCore(const TweenerCore&) = delete;
    TweenerCore& operator=(const TweenerCore&) = delete;

    // Creation
    TweenSlotRef Create(std::unique_ptr<TweenDriver> driver, float duration, Ease ease);
    /// A tween with no value that makes `call` when it ends: a delayed call, held in its slot, so that a
    /// call whose capture fits the function's own storage allocates nothing once the slots are warm.
    TweenSlotRef CreateCall(std::function<void()> call, float duration);
    TweenSlotRef CreateSequence();

    // Control through a handle; every call on a dead or unknown slot is a no-op.
    bool IsActive(TweenSlotRef ref) const;
    bool IsPlaying(TweenSlotRef ref) const;
    bool IsStarted(TweenSlotRef ref) const;
    void Kill(TweenSlotRef ref, bool complete);
    void Complete(TweenSlotRef ref);
    void Pause(TweenSlotRef ref);
    void Play(TweenSlotRef ref);
    void SetDelay(TweenSlotRef ref, float seconds);
    void SetEase(TweenSlotRef ref, Ease ease);
    void SetEase(TweenSlotRef ref, const AnimationCurve& curve);
    void SetUpdate(TweenSlotRef ref, UpdateMode mode, TimeMode timeMode);
    void SetTarget(TweenSlotRef ref, TargetKey target);
    void SetSnapping(TweenSlotRef ref, bool snapping);
    void SetLink(TweenSlotRef ref, std::function<bool()> alive);
    void OnStart(TweenSlotRef ref, std::function<void()> callback);
    void OnUpdate(TweenSlotRef ref, std::function<void()> callback);
    void OnComplete(TweenSlotRef ref, std::function<void()> callback);
    float Duration(TweenSlotRef ref) const;
    float Delay(TweenSlotRef ref) const;

    // Sequences
    void Append(TweenSlotRef sequence, TweenSlotRef child);
    void Join(TweenSlotRef sequence, TweenSlotRef child);
    void AppendInterval(TweenSlotRef sequence, float seconds);
    void AppendCallback(TweenSlotRef sequence, std::function<void()> callback);

    // The whole store
    int KillTarget(TargetKey target, bool complete);
    int KillAll();
    void Step(UpdateMode mode, float deltaTime, float unscaledDeltaTime);
    std::size_t ActiveCount() const;

    UpdateMode defaultMode = UpdateMode::Manual;
    TimeMode defaultTimeMode = TimeMode::Scaled;
    Ease defaultEase = Ease::OutQuad;
    TweenRandom random;

private:
    struct SequenceItem {
        double at = 0.0;
        TweenSlotRef child;  // a tween placed at `at`, or
        Callback callback;   // a call made when the sequence reaches `at`
        bool fired = false;
    };

    struct Record {
        std::uint32_t generation = 1;
        bool inUse = false;
        bool dead = false;       // killed or completed: nothing more fires
        bool started = false;    // the delay ran out and the start callback fired
        bool begun = false;      // the driver read its start value
        bool finishing = false;  // inside its completion: a second one is ignored
        bool paused = false;
        bool nested = false;  // driven by the sequence `parent`, not by a clock
        bool isSequence = false;
        bool snapping = false;
        UpdateMode mode = UpdateMode::Manual;
        TimeMode timeMode = TimeMode::Scaled;
        float delay = 0.0f;
        float duration = 0.0f;
        double elapsed = 0.0;
        Ease ease = Ease::OutQuad;
        std::shared_ptr<const AnimationCurve> curve;  // when set, eases instead of `ease`
        TargetKey target = 0;
        Callback onStart;
        Callback onUpdate;
        Callback onComplete;
        Liveness link;
        std::unique_ptr<TweenDriver> driver;
        std::function<void()> call;  // a delayed call's action, made where a driver would set its end
        TweenSlotRef parent;
        // Sequences only
        std::vector<SequenceItem> items;
        double lastInsertAt = 0.0;
    };

    Record* Find(TweenSlotRef ref);
    const Record* Find(TweenSlotRef ref) const;
    Record* FindLive(TweenSlotRef ref);
    TweenSlotRef Allocate();

    // Step rules. Each returns with the record possibly dead; callers check before going on.
    void Advance(TweenSlotRef ref, double elapsed);
    bool Start(TweenSlotRef ref);
    void Finish(TweenSlotRef ref);
    void AdvanceItems(TweenSlotRef ref, double local);
    void KillSilently(TweenSlotRef ref);
    bool LinkAlive(TweenSlotRef ref);
    float Progress(const Record& record, double local) const;
    bool Adoptable(TweenSlotRef sequence, TweenSlotRef child, const char* operation);
    void Place(TweenSlotRef sequence, double at, TweenSlotRef child);
    int KillNestedOnTarget(TweenSlotRef sequence, TargetKey target);

    void Fire(const Callback& callback);
    void CompactIfIdle();

    // A deque keeps records in place when slots are added, so a record stays valid across user code.
    std::deque<Record> _records;
    std::vector<std::uint32_t> _free;
    std::vector<Record> _released;
    // Top-level tweens in creation order: the order steps and kills visit them.
    std::vector<TweenSlotRef> _order;
    int _userDepth = 0;  // user code running (callbacks, getters, setters)
    bool _stepping = false;
    bool _hasDead = false;
};

}  // namespace detail
}  // namespace engine
