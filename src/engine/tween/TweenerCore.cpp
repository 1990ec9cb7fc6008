/*
 * Moves timed values, delayed calls and sequences forward out of one pool of slots, addressed by
 * index and generation. Each step walks the creation order, skips what is dead, paused, nested or
 * on another clock, and hands the rest to `Advance`, which waits out the delay, starts the tween,
 * applies its progress or passes it to `Finish`. Sequences drive their children through the same
 * two methods, on their own time. User code may kill a tween midway, so methods look its slot up
 * again afterwards, and `CompactIfIdle` frees dead slots at the end.
 */
#include "engine/tween/TweenerCore.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/tween/TweenBlocks.h"

namespace engine::detail {

namespace tweener_core {

// Durations, delays and deltas are never negative; NaN counts as nothing.
float Seconds(float value) {
    return value > 0.0f ? value : 0.0f;
}
double Delta(float value) {
    return value > 0.0f ? static_cast<double>(value) : 0.0;
}

template <class F>
std::shared_ptr<const F> Share(F function) {
    if (!function) return nullptr;
    // Through the recycled blocks: a callback or link set on each new tween allocates nothing once warm.
    return std::allocate_shared<const F>(TweenBlockAllocator<const F>(), std::move(function));
}

}  // namespace tweener_core

// ---- slots ----

TweenerCore::Record* TweenerCore::Find(TweenSlotRef ref) {
    if (ref.index >= _records.size()) return nullptr;
    Record& record = _records[ref.index];
    // Slots start at generation 1, so a default reference, {0, 0}, fails here even while slot 0 is
    // in use.
    if (!record.inUse || record.generation != ref.generation) return nullptr;
    return &record;
}

const TweenerCore::Record* TweenerCore::Find(TweenSlotRef ref) const {
    if (ref.index >= _records.size()) return nullptr;
    const Record& record = _records[ref.index];
    if (!record.inUse || record.generation != ref.generation) return nullptr;
    return &record;
}

TweenerCore::Record* TweenerCore::FindLive(TweenSlotRef ref) {
    Record* record = Find(ref);
    return record && !record->dead ? record : nullptr;
}

TweenSlotRef TweenerCore::Allocate() {
    std::uint32_t index = 0;
    if (!_free.empty()) {
        index = _free.back();
        _free.pop_back();
    } else {
        index = static_cast<std::uint32_t>(_records.size());
        _records.emplace_back();
    }
    Record& record = _records[index];
    record.inUse = true;
    return TweenSlotRef{index, record.generation};
}

// The default clock and time mode are copied at creation, so changing them later leaves existing
// tweens as they are. The driver is null for delayed calls and sequences.
TweenSlotRef TweenerCore::Create(std::unique_ptr<TweenDriver> driver, float duration, Ease ease) {
    const TweenSlotRef ref = Allocate();
    Record& record = _records[ref.index];
    record.driver = std::move(driver);
    record.duration = tweener_core::Seconds(duration);
    record.ease = ease;
    record.mode = defaultMode;
    record.timeMode = defaultTimeMode;
    _order.push_back(ref);
    return ref;
}

TweenSlotRef TweenerCore::CreateCall(std::function<void()> call, float duration) {
    const TweenSlotRef ref = Create(nullptr, duration, Ease::Linear);
    _records[ref.index].call = std::move(call);
    return ref;
}

TweenSlotRef TweenerCore::CreateSequence() {
    const TweenSlotRef ref = Create(nullptr, 0.0f, Ease::Linear);
    _records[ref.index].isSequence = true;
    return ref;
}

// Moves dead records out, renews their slots, drops stale names from the order and lastly destroys
// what was moved out. During a step or user code it must wait, because loops there hold record
// pointers and positions in `_order`.
void TweenerCore::CompactIfIdle() {
    if (!_hasDead || _stepping || _userDepth > 0) return;
    // Cleared first, so that a kill made by a destructor below sets it again and a later
    // compaction picks that tween up.
    _hasDead = false;
    // Released only after the bookkeeping: destroying a callback may run user code that calls back in.
    // A kept buffer, so that steady play compacts without allocating; a compaction started from inside the
    // release below returns at once (the user depth), so nothing else fills it meanwhile.
    std::vector<Record>& released = _released;
    for (std::size_t i = 0; i < _records.size(); ++i) {
        Record& record = _records[i];
        if (!record.inUse || !record.dead) continue;
        // Slot 4 freed at generation 7 comes back as generation 8, so an old {4, 7} no longer
        // matches; after 4294967295 the count wraps to 0 and is moved on to 1.
        std::uint32_t next = record.generation + 1;
        if (next == 0) next = 1;  // generation 0 never names a live slot
        released.push_back(std::move(record));
        record = Record{};
        record.generation = next;
        _free.push_back(static_cast<std::uint32_t>(i));
    }
    std::erase_if(_order, [this](TweenSlotRef ref) {
        const Record* record = Find(ref);
        return record == nullptr || record->nested;
    });
    ++_userDepth;
    released.clear();
    --_userDepth;
}

void TweenerCore::Fire(const Callback& callback) {
    // A copy: the callback may replace itself (or kill its tween) while it runs.
    Callback keep = callback;
    if (!keep || !*keep) return;
    ++_userDepth;
    (*keep)();
    --_userDepth;
}

// No link counts as alive. The check is user code and may kill this very tween, so a true answer
// counts only if the slot is still live afterwards.
bool TweenerCore::LinkAlive(TweenSlotRef ref) {
    Record* record = FindLive(ref);
    if (!record) return false;
    if (!record->link || !*record->link) return true;
    Liveness keep = record->link;
    ++_userDepth;
    const bool alive = (*keep)();
    --_userDepth;
    return alive && FindLive(ref) != nullptr;
}

// A duration of 2 at local time 0.5 gives 0.25 before easing. Only the input is clamped; the eased
// result is passed on as it is.
float TweenerCore::Progress(const Record& record, double local) const {
    double linear = record.duration > 0.0f ? local / static_cast<double>(record.duration) : 1.0;
    linear = std::clamp(linear, 0.0, 1.0);
    const float t = static_cast<float>(linear);
    if (record.curve) return record.curve->Evaluate(t);
    return EvaluateEase(record.ease, t);
}

// ---- step rules ----

void TweenerCore::KillSilently(TweenSlotRef ref) {
    Record* record = FindLive(ref);
    if (!record) return;
    // Runs no user code and frees nothing, so callers may loop over records and items around it.
    // Marking a sequence takes its whole subtree with it, since no clock would reach the children
    // any more.
    record->dead = true;
    _hasDead = true;
    for (const SequenceItem& item : record->items)
        if (!item.callback) KillSilently(item.child);
}

// Fires the start callback and lets the driver read its start value, each at most once. False
// means the tween is dead and the caller must stop.
bool TweenerCore::Start(TweenSlotRef ref) {
    Record* record = FindLive(ref);
    if (!record) return false;
    if (!record->started) {
        // Set before the call, so reentry can't fire it twice. If the start callback of an
        // advancing tween calls `Complete`, the inner `Finish` comes back here, skips the
        // callback, begins the driver and ends the tween; the outer call then returns false.
        record->started = true;
        Fire(record->onStart);
        if (!FindLive(ref)) return false;
    }
    // After the start callback, so a start callback that places the value is what the tween starts from.
    if (!record->begun) {
        record->begun = true;
        if (record->driver) {
            ++_userDepth;
            record->driver->Begin();
            --_userDepth;
        }
        if (!FindLive(ref)) return false;
    }
    return true;
}

// `elapsed` is the tween's whole running time, delay included. Delay 0.5 and duration 2 put the
// end at 2.5; at 1.5 the local time is 1.0 and progress is 0.5 before easing.
void TweenerCore::Advance(TweenSlotRef ref, double elapsed) {
    Record* record = FindLive(ref);
    if (!record) return;
    // Asked before the delay test, so a waiting tween also dies with its link, and without a
    // completion callback.
    if (!LinkAlive(ref)) {
        KillSilently(ref);
        return;
    }
    record->elapsed = elapsed;
    // The time is stored before this return, which is how the delay runs down. Once `started` is
    // set the delay is not tested again.
    if (!record->started && elapsed < static_cast<double>(record->delay)) return;
    if (!Start(ref)) return;

    const double end = static_cast<double>(record->delay) + static_cast<double>(record->duration);
    // The overshoot is dropped: a step landing at 2.7 on an end of 2.5 finishes the tween and
    // carries nothing over.
    if (elapsed >= end) {
        Finish(ref);
        return;
    }
    const double local = elapsed - static_cast<double>(record->delay);
    if (record->isSequence) {
        AdvanceItems(ref, local);
    } else if (record->driver) {
        const float progress = Progress(*record, local);
        ++_userDepth;
        record->driver->Apply(progress, record->snapping);
        --_userDepth;
    }
    if (!FindLive(ref)) return;
    Fire(record->onUpdate);
}

void TweenerCore::AdvanceItems(TweenSlotRef ref, double local) {
    Record* sequence = FindLive(ref);
    if (!sequence) return;
    // A started sequence takes no new items, so the list is stable while its children run user code.
    for (std::size_t i = 0; i < sequence->items.size(); ++i) {
        SequenceItem& item = sequence->items[i];
        if (local < item.at) continue;
        if (item.callback) {
            if (!item.fired) {
                item.fired = true;
                Fire(item.callback);
            }
        } else {
            // Child time is worked out from the sequence's, not added up per step: at local 3.0 an
            // item placed at 1.0 gets 2.0, so a long step can't make it drift. A dead child
            // ignores the call.
            Advance(item.child, local - item.at);
        }
        if (!FindLive(ref)) return;
    }
}

// Completes a tween, whether its time ran out or the caller asked. One still in its delay is
// started first, so callbacks come in the order start, update, complete. Children finish before
// their sequence, in list order.
void TweenerCore::Finish(TweenSlotRef ref) {
    Record* record = FindLive(ref);
    if (!record || record->finishing) return;
    if (!LinkAlive(ref)) {
        KillSilently(ref);
        return;
    }
    // Set before any start callback, so a `Complete` from the user code below is ignored instead
    // of finishing twice.
    record->finishing = true;
    if (!Start(ref)) return;

    // A sequence's last step comes straight here without `AdvanceItems`, so callbacks that fell
    // due in it, and those placed exactly at the end, are fired by this loop.
    if (record->isSequence) {
        for (std::size_t i = 0; i < record->items.size(); ++i) {
            SequenceItem& item = record->items[i];
            if (item.callback) {
                if (!item.fired) {
                    item.fired = true;
                    Fire(item.callback);
                }
            } else {
                Finish(item.child);
            }
            if (!FindLive(ref)) return;
        }
    } else if (record->driver) {
        ++_userDepth;
        record->driver->ApplyEnd(record->snapping);
        --_userDepth;
        if (!FindLive(ref)) return;
    } else if (record->call) {
        // The record stays in place while user code runs (the user depth holds its slot).
        ++_userDepth;
        record->call();
        --_userDepth;
        if (!FindLive(ref)) return;
    }
    Fire(record->onUpdate);
    if (!FindLive(ref)) return;
    // Dead before the completion callback runs: inside it the handle is no longer active.
    record->dead = true;
    _hasDead = true;
    Fire(record->onComplete);
}

// A delta of zero still visits tweens: one with no delay starts and fires its update callback, and
// one of zero length finishes.
void TweenerCore::Step(UpdateMode mode, float deltaTime, float unscaledDeltaTime) {
    if (_stepping || _userDepth > 0) {
        Log::Warning("tweens: a tween step was asked for from inside a tween callback; it is skipped");
        return;
    }
    _stepping = true;
    const double scaled = tweener_core::Delta(deltaTime);
    const double unscaled = tweener_core::Delta(unscaledDeltaTime);
    // Tweens created by this step's callbacks sit past `count` and first advance in the next step.
    const std::size_t count = _order.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Taken by value, since a callback that creates a tween may reallocate `_order`.
        const TweenSlotRef ref = _order[i];
        const Record* record = FindLive(ref);
        if (!record || record->nested || record->paused || record->mode != mode) continue;
        Advance(ref, record->elapsed + (record->timeMode == TimeMode::Scaled ? scaled : unscaled));
    }
    _stepping = false;
    CompactIfIdle();
}

// ---- control ----

bool TweenerCore::IsActive(TweenSlotRef ref) const {
    const Record* record = Find(ref);
    return record && !record->dead;
}

bool TweenerCore::IsPlaying(TweenSlotRef ref) const {
    const Record* record = Find(ref);
    if (!record || record->dead) return false;
    // A tween inside a sequence plays while the outermost sequence does.
    while (record->nested) {
        record = Find(record->parent);
        if (!record || record->dead) return false;
    }
    return !record->paused;
}

// A child is dropped without callbacks even when `complete` is set, while its sequence runs on.
void TweenerCore::Kill(TweenSlotRef ref, bool complete) {
    const Record* record = FindLive(ref);
    if (!record) return;
    if (complete && !record->nested) {
        Complete(ref);
        return;
    }
    KillSilently(ref);
    CompactIfIdle();
}

void TweenerCore::Complete(TweenSlotRef ref) {
    const Record* record = FindLive(ref);
    // A tween inside a sequence keeps the sequence's time; complete the sequence instead.
    if (!record || record->nested || record->finishing) return;
    Finish(ref);
    CompactIfIdle();
}

void TweenerCore::Pause(TweenSlotRef ref) {
    Record* record = FindLive(ref);
    // Time is held back in `Step`, which passes over nested tweens, so the flag on a child would
    // stop nothing.
    if (record && !record->nested) record->paused = true;
}

void TweenerCore::Play(TweenSlotRef ref) {
    Record* record = FindLive(ref);
    if (record) record->paused = false;
}

void TweenerCore::SetDelay(TweenSlotRef ref, float seconds) {
    Record* record = FindLive(ref);
    // Once started the delay is history; inside a sequence it is part of the sequence's layout.
    if (record && !record->started && !record->nested) record->delay = tweener_core::Seconds(seconds);
}

void TweenerCore::SetEase(TweenSlotRef ref, Ease ease) {
    Record* record = FindLive(ref);
    if (!record) return;
    record->ease = ease;
    // `Progress` prefers a curve, so one left in place would hide the new ease.
    record->curve.reset();
}

void TweenerCore::SetEase(TweenSlotRef ref, const AnimationCurve& curve) {
    Record* record = FindLive(ref);
    if (record) record->curve = std::make_shared<const AnimationCurve>(curve);
}

void TweenerCore::SetUpdate(TweenSlotRef ref, UpdateMode mode, TimeMode timeMode) {
    Record* record = FindLive(ref);
    if (!record || record->nested) return;
    record->mode = mode;
    record->timeMode = timeMode;
}

void TweenerCore::SetTarget(TweenSlotRef ref, TargetKey target) {
    Record* record = FindLive(ref);
    if (record) record->target = target;
}

void TweenerCore::SetSnapping(TweenSlotRef ref, bool snapping) {
    Record* record = FindLive(ref);
    if (record) record->snapping = snapping;
}

void TweenerCore::SetLink(TweenSlotRef ref, std::function<bool()> alive) {
    Record* record = FindLive(ref);
    if (record) record->link = tweener_core::Share(std::move(alive));
}

void TweenerCore::OnStart(TweenSlotRef ref, std::function<void()> callback) {
    Record* record = FindLive(ref);
    if (record) record->onStart = tweener_core::Share(std::move(callback));
}

void TweenerCore::OnUpdate(TweenSlotRef ref, std::function<void()> callback) {
    Record* record = FindLive(ref);
    if (record) record->onUpdate = tweener_core::Share(std::move(callback));
}

void TweenerCore::OnComplete(TweenSlotRef ref, std::function<void()> callback) {
    Record* record = FindLive(ref);
    if (record) record->onComplete = tweener_core::Share(std::move(callback));
}

float TweenerCore::Duration(TweenSlotRef ref) const {
    const Record* record = Find(ref);
    return record && !record->dead ? record->duration : 0.0f;
}

float TweenerCore::Delay(TweenSlotRef ref) const {
    const Record* record = Find(ref);
    return record && !record->dead ? record->delay : 0.0f;
}

// ---- sequences ----

bool TweenerCore::Adoptable(TweenSlotRef sequence, TweenSlotRef child, const char* operation) {
    const Record* owner = FindLive(sequence);
    if (!owner || !owner->isSequence) return false;
    // A nested sequence's length is already counted in its parent, so it can't grow. The rule also
    // shuts out cycles: with B inside A, adding A to B fails here.
    if (owner->started || owner->nested) {
        Log::Warning(std::string("tweens: ") + operation +
                     " on a sequence that has started or sits inside another sequence is ignored");
        return false;
    }
    if (child == TweenSlotRef{}) return true;  // an interval or a callback
    const Record* tween = FindLive(child);
    if (!tween) return false;
    if (child == sequence || tween->nested || tween->started) {
        Log::Warning(std::string("tweens: ") + operation +
                     " of a tween that has started or already sits in a sequence is ignored");
        return false;
    }
    return true;
}

// Needs `Adoptable` to have passed, which makes both lookups non-null. A child with delay 0.5 and
// duration 2 put at 1.0 ends at 3.5, and a shorter sequence grows to that; a longer one keeps its
// length.
void TweenerCore::Place(TweenSlotRef sequence, double at, TweenSlotRef child) {
    Record& owner = *FindLive(sequence);
    Record& tween = *FindLive(child);
    tween.nested = true;
    tween.parent = sequence;
    // The child may have used up part of its delay as a top-level tween; inside the sequence it
    // counts from zero.
    tween.elapsed = 0.0;
    SequenceItem item;
    item.at = at;
    item.child = child;
    owner.items.push_back(std::move(item));
    const double end = at + static_cast<double>(tween.delay) + static_cast<double>(tween.duration);
    owner.duration = static_cast<float>(std::max(static_cast<double>(owner.duration), end));
    owner.lastInsertAt = at;
}

void TweenerCore::Append(TweenSlotRef sequence, TweenSlotRef child) {
    if (child == TweenSlotRef{} || !Adoptable(sequence, child, "Append")) return;
    Place(sequence, static_cast<double>(FindLive(sequence)->duration), child);
}

// Starts together with the latest addition: with 1 second appended at 0 and 2 seconds at 1, a
// joined tween starts at 1. In an empty sequence it starts at 0.
void TweenerCore::Join(TweenSlotRef sequence, TweenSlotRef child) {
    if (child == TweenSlotRef{} || !Adoptable(sequence, child, "Join")) return;
    Place(sequence, FindLive(sequence)->lastInsertAt, child);
}

void TweenerCore::AppendInterval(TweenSlotRef sequence, float seconds) {
    if (!Adoptable(sequence, TweenSlotRef{}, "AppendInterval")) return;
    Record& owner = *FindLive(sequence);
    // At length 1.0, an interval of 0.5 makes the next `Join` start at 1.0 and the next `Append`
    // at 1.5.
    owner.lastInsertAt = static_cast<double>(owner.duration);
    owner.duration += tweener_core::Seconds(seconds);
}

void TweenerCore::AppendCallback(TweenSlotRef sequence, std::function<void()> callback) {
    if (!Adoptable(sequence, TweenSlotRef{}, "AppendCallback")) return;
    Record& owner = *FindLive(sequence);
    SequenceItem item;
    item.at = static_cast<double>(owner.duration);
    item.callback = tweener_core::Share(std::move(callback));
    // A non-null pointer is what marks an item as a callback, so an empty function still gets one;
    // `Fire` then does nothing.
    if (!item.callback) item.callback = std::make_shared<const std::function<void()>>();
    owner.lastInsertAt = item.at;
    owner.items.push_back(std::move(item));
}

// ---- the whole store ----

int TweenerCore::KillNestedOnTarget(TweenSlotRef sequence, TargetKey target) {
    // A match is killed with its children and counts once. The sequence keeps its length, so the
    // killed tween leaves a gap in time.
    int count = 0;
    const Record* owner = FindLive(sequence);
    if (!owner) return 0;
    for (const SequenceItem& item : owner->items) {
        if (item.callback) continue;
        const Record* tween = FindLive(item.child);
        if (!tween) continue;
        if (tween->target == target) {
            KillSilently(item.child);
            ++count;
        } else if (tween->isSequence) {
            count += KillNestedOnTarget(item.child, target);
        }
    }
    return count;
}

int TweenerCore::KillTarget(TargetKey target, bool complete) {
    // 0 is the tag of untagged tweens, so matching it would kill them all.
    if (target == 0) return 0;
    int count = 0;
    // Tweens created by completion callbacks land past this size and are spared.
    const std::size_t size = _order.size();
    for (std::size_t i = 0; i < size; ++i) {
        const TweenSlotRef ref = _order[i];
        const Record* record = FindLive(ref);
        if (!record || record->nested) continue;
        if (record->target == target) {
            ++count;
            if (complete)
                Finish(ref);
            else
                KillSilently(ref);
        } else if (record->isSequence) {
            // Tweens inside a sequence keep the sequence's time, so they are dropped, never completed.
            count += KillNestedOnTarget(ref, target);
        }
    }
    CompactIfIdle();
    return count;
}

int TweenerCore::KillAll() {
    int count = 0;
    const std::size_t size = _order.size();
    for (std::size_t i = 0; i < size; ++i) {
        const Record* record = FindLive(_order[i]);
        if (!record || record->nested) continue;
        KillSilently(_order[i]);
        ++count;
    }
    CompactIfIdle();
    return count;
}

std::size_t TweenerCore::ActiveCount() const {
    std::size_t count = 0;
    for (const TweenSlotRef ref : _order) {
        const Record* record = Find(ref);
        // The order can still list dead and newly nested tweens until a compaction, so they are
        // filtered out here.
        if (record && !record->dead && !record->nested) ++count;
    }
    return count;
}

}  // namespace engine::detail
