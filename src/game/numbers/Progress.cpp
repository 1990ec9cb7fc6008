/*
 * Moves a current number toward a target number and turns reaching it into state changes and
 * events. `Change` adds to the current value and hands over to `CheckProgress`, which also runs on
 * a target change, a new target and `Reset`. Only an `Active` progress advances through `Change`
 * or completes. Handlers run inside these calls, so the state can differ from one step to the
 * next.
 */
#include "game/numbers/Progress.h"

#include <cassert>
#include <utility>

namespace game {

Progress::Progress() : Progress(BigNumber::Make(0.0), false) {}

Progress::Progress(std::shared_ptr<BigNumber> current, std::shared_ptr<BigNumber> target)
    : _target(std::move(target)), _current(std::move(current)), _deltaK(BigNumber::Make(1.0)) {
    assert(_current && _target && "a progress needs both of its numbers");
    _currentRelay = engine::Event<>::Subscription(_current->UpdatedEvent, [this] { UpdatedEvent.Invoke(); });
    _targetRelay = engine::Event<>::Subscription(_target->UpdatedEvent, [this] { UpdatedEvent.Invoke(); });
}

Progress::Progress(std::shared_ptr<BigNumber> target, bool looped)
    : Progress(BigNumber::Make(0.0), std::move(target), looped) {}

Progress::Progress(std::shared_ptr<BigNumber> current, std::shared_ptr<BigNumber> target, bool looped)
    : _target(std::move(target)), _current(std::move(current)), _deltaK(BigNumber::Make(1.0)), _looped(looped) {
    assert(_current && _target && "a progress needs both of its numbers");
    UpdateEvent();
}

double Progress::ProgressValue() const {
    const double current = CurrentValue();
    // Comes before the target test so that 0 of 0 reads as 0, not 1. The ratio below is not
    // clamped: 150 of 100 gives 1.5.
    if (current == 0.0) return 0.0;
    const double target = TargetValue();
    if (target <= 0.0) return current >= target ? 1.0 : 0.0;
    return current / target;
}

// The listener is bound to the number `_target` points at now, so this has to be called again
// after the pointer is replaced.
void Progress::UpdateEvent() {
    // One listener per progress: subscribing again replaces the previous one instead of checking twice.
    _targetCheck = engine::Event<>::Subscription(_target->UpdatedEvent, [this] { CheckProgress(); });
}

void Progress::SetTargetValue(double target) {
    _target = BigNumber::Make(target);
    CheckProgress();
}

void Progress::SetValue(double value, bool update) {
    _current->SetValue(value);
    if (update) UpdatedEvent.Invoke();
}

void Progress::Change(double delta, bool checkProgress) {
    if (_state != State::Active) return;
    // With a multiplier of 1.5, a delta of 2 adds 3. `UpdatedEvent` goes out before the check, so
    // a handler that pauses the progress there prevents its completion.
    _current->Change(_deltaK->Value() * delta);
    UpdatedEvent.Invoke();
    if (checkProgress) CheckProgress();
}

Progress& Progress::Pause() {
    if (_state == State::Active) SetState(State::Paused);
    return *this;
}

// After a completion without looping the current value equals the target, so the next check
// completes it again unless one of the two has changed.
Progress& Progress::Play() {
    if (_state == State::Completed || _state == State::Paused) SetState(State::Active);
    return *this;
}

Progress& Progress::Reset() {
    // Written first because `CheckProgress` does nothing unless the state is `Active`.
    _state = State::Active;
    _current->SetValue(0.0);
    CheckProgress();
    return *this;
}

void Progress::CopyFrom(const Progress& source) {
    // Values go into the existing numbers, so listeners bound to those stay in place. The state
    // comes last and overrides what a check during the copy may have set.
    if (source._target) _target->CopyFrom(*source._target);
    if (source._current) _current->CopyFrom(*source._current);
    if (source._deltaK) _deltaK->CopyFrom(*source._deltaK);
    _looped = source._looped;
    SetState(source._state);
}

void Progress::SetState(State state) {
    if (_state == state) return;
    _state = state;
    StateChangedEvent.Invoke(state);
}

std::string Progress::ToString() const {
    return _current->ToString() + " / " + _target->ToString();
}

void Progress::CheckProgress() {
    if (_state != State::Active) return;
    if (CurrentValue() < TargetValue()) {
        UpdatedEvent.Invoke();
        return;
    }
    // A completion handler that starts this progress over (a daily cycle) does not complete it again inside the
    // same call: with a target of 0 from a damaged save or balance that would never end. It completes at its
    // next check instead.
    if (_completing) return;
    // Value and state settle before `CompletedEvent`, so its handler can call `Reset` or `Play`.
    // At 12 of 10 a looped progress goes to 0 and any other to 10.
    if (_looped) {
        _current->SetValue(0.0);
    } else {
        _current->SetValue(TargetValue());
        SetState(State::Completed);
    }
    UpdatedEvent.Invoke();
    _completing = true;
    CompletedEvent.Invoke();
    _completing = false;
}

}  // namespace game
