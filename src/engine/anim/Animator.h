#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {

/// A state machine as stored data: the current state and how long it has run, the parameters (triggers,
/// bools, floats) the game sets, the clip lengths authored for it, and trigger → state transitions.
///
/// Owned by its `GameObject` (soldiers, zombies, the boss). Nothing in the game reads it to decide
/// anything, so it never has to be simulated for the game to play the same: `Play` switches the state at
/// once, and `SetTrigger` either takes an authored transition at once (consuming the trigger) or stays set
/// until `ResetTrigger`. Switching the component off freezes the state time. Opts in to the per-frame
/// update only to count the state's time; `Advance` does the same by hand.
class Animator : public ComponentOf<Animator> {
public:
    Animator();

    /// Empty until a state is played (or the default state is set).
    const std::string& CurrentState() const { return _state; }
    /// Seconds since the current state was entered.
    float StateTime() const { return _stateTime; }
    /// Enters `state` now, from its start, even when it is the current one.
    void Play(std::string_view state);
    /// The state entered at once, as an authored default.
    void SetDefaultState(std::string_view state) { Play(state); }

    /// Sets the trigger; an authored transition for it enters its state and consumes the trigger.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    bool IsTriggerSet(std::string_view name) const;
    /// How many times the trigger has been set since the component was made (for looks and tests).
    int TriggerCount(std::string_view name) const;

    void SetBool(std::string_view name, bool value);
    /// False for a parameter never set.
    bool GetBool(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    /// 0 for a parameter never set.
    float GetFloat(std::string_view name) const;

    /// Authoring: a clip of the controller and its length in seconds (later entries with the same name
    /// are kept but never found, as the first clip with a name wins).
    void AddClip(std::string_view name, float lengthSeconds);
    /// The length of the first clip called `name`; false when there is none.
    bool TryGetClipLength(std::string_view name, float& lengthSeconds) const;
    /// Authoring: setting `trigger` enters `state`.
    void AddTransition(std::string_view trigger, std::string_view state);

    /// Counts the state's time; nothing while the component is off.
    void Advance(float deltaSeconds);

protected:
    void Update(float deltaTime) override { Advance(deltaTime); }

private:
    struct TriggerEntry {
        std::string Name;
        bool Set = false;
        int Count = 0;
    };

    TriggerEntry* FindTrigger(std::string_view name);
    const TriggerEntry* FindTrigger(std::string_view name) const;

    std::string _state;
    float _stateTime = 0.0f;
    std::vector<TriggerEntry> _triggers;
    std::vector<std::pair<std::string, bool>> _bools;
    std::vector<std::pair<std::string, float>> _floats;
    std::vector<std::pair<std::string, float>> _clips;
    std::vector<std::pair<std::string, std::string>> _transitions;
};

}  // namespace engine
