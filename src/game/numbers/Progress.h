#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "game/core/EnumTools.h"
#include "game/numbers/BigNumber.h"

namespace game {

/// A value running toward a target: a timer, a money goal, a touch counter. A small state machine with
/// events; a looped progress starts again from 0 each time it reaches its target.
///
/// Owned by shared pointer (region store lists, models); it listens to its own numbers, so it is neither
/// copied nor moved. Owners advance it with `Change` in their update; once completed it ignores `Change`
/// until the owner calls `Reset` or `Play`. Every constructor makes the progress `Active` with a
/// multiplier of 1.
class Progress {
public:
    enum class State : std::int32_t {
        None = 0,
        Active = 1,
        Completed = 2,
        Paused = 3,
    };

    /// Value or target changed.
    engine::Event<> UpdatedEvent;
    /// The target was reached.
    engine::Event<> CompletedEvent;
    /// The state changed through `SetState`.
    engine::Event<State> StateChangedEvent;

    /// A progress toward 0 from 0, looking for completion like the looped constructors (what a reader
    /// creates before it fills the fields).
    Progress();
    /// A view of two numbers: relays their changes as `UpdatedEvent` and never checks for completion itself.
    Progress(std::shared_ptr<BigNumber> current, std::shared_ptr<BigNumber> target);
    /// From 0 toward `target`, checking for completion whenever the target changes.
    Progress(std::shared_ptr<BigNumber> target, bool looped);
    Progress(std::shared_ptr<BigNumber> current, std::shared_ptr<BigNumber> target, bool looped);
    Progress(double target, bool looped) : Progress(BigNumber::Make(target), looped) {}
    virtual ~Progress() = default;
    Progress(const Progress&) = delete;
    Progress& operator=(const Progress&) = delete;

    State GetState() const { return _state; }
    bool IsCompleted() const { return _state == State::Completed; }
    bool IsPaused() const { return _state == State::Paused; }
    bool Looped() const { return _looped; }
    const std::shared_ptr<BigNumber>& Target() const { return _target; }
    const std::shared_ptr<BigNumber>& Current() const { return _current; }
    const std::shared_ptr<BigNumber>& DeltaK() const { return _deltaK; }
    double CurrentValue() const { return _current->Value(); }
    double TargetValue() const { return _target->Value(); }
    /// Current / target in the usual case; 0 while the current value is 0. With a target of 0 or below it
    /// is 1 once the current value has reached the target and 0 before, never a division by zero.
    double ProgressValue() const;

    /// Checks for completion whenever the target changes (after the target was replaced or restored).
    void UpdateEvent();
    /// Puts a new number holding `target` in place of the target, then checks for completion.
    void SetTargetValue(double target);
    /// Sets the current value; raises `UpdatedEvent` when `update`. No completion check.
    void SetValue(double value, bool update);
    /// Only while `Active`: adds `delta` times the multiplier, raises `UpdatedEvent` and, when
    /// `checkProgress`, checks for completion.
    void Change(double delta, bool checkProgress = true);
    void Change(const BigNumber& delta) { Change(delta.Value(), true); }

    /// From `Active` to `Paused`.
    Progress& Pause();
    /// From `Completed` or `Paused` to `Active`, without a completion check.
    Progress& Play();
    /// `Active` again (without `StateChangedEvent`) with the current value 0, then checks for completion:
    /// a target of 0 completes at once.
    Progress& Reset();
    /// Target, current and multiplier (each ignoring differences below 1e-4), the looped flag, then the
    /// source's state.
    void CopyFrom(const Progress& source);
    /// Stores the state and raises `StateChangedEvent` when it differs.
    void SetState(State state);

    /// "current / target", each in the short text form.
    std::string ToString() const;

    template <class V>
    void Visit(V& v) {
        v("_target", _target);
        v("_current", _current);
        v("_deltaK", _deltaK);
        v("_looped", _looped);
        v("_state", _state);
    }

protected:
    std::shared_ptr<BigNumber> _target;
    std::shared_ptr<BigNumber> _current;
    std::shared_ptr<BigNumber> _deltaK;
    bool _looped = false;
    State _state = State::Active;
    // Set while the completion event runs; not saved.
    bool _completing = false;

private:
    /// When the current value has reached the target: a looped progress starts from 0 again (the excess is
    /// dropped), any other is completed; one check completes at most once.
    void CheckProgress();

    engine::Event<>::Subscription _targetCheck;
    engine::Event<>::Subscription _currentRelay;
    engine::Event<>::Subscription _targetRelay;
};

template <>
struct EnumInfo<Progress::State> {
    static constexpr std::array<EnumMember<Progress::State>, 4> MEMBERS{{
        {Progress::State::None, "None"},
        {Progress::State::Active, "Active"},
        {Progress::State::Completed, "Completed"},
        {Progress::State::Paused, "Paused"},
    }};
};

}  // namespace game
