/*
 * Stores animation state and parameters in small name-keyed lists searched from the front.
 * `SetTrigger` looks its name up among the transitions and, on a match, goes through `Play`, which
 * is the one place that changes the state and resets its time. `Advance` only adds to that time.
 * Bools, floats and clip lengths are kept for callers to read back and never cause a state change
 * here.
 */
#include "engine/anim/Animator.h"

namespace engine {

namespace animator_detail {

// The first match wins. The pointer refers into the vector, so it must not be kept across an
// insertion.
template <class V>
V* FindNamed(std::vector<std::pair<std::string, V>>& items, std::string_view name) {
    for (auto& item : items) {
        if (item.first == name) return &item.second;
    }
    return nullptr;
}

template <class V>
const V* FindNamed(const std::vector<std::pair<std::string, V>>& items, std::string_view name) {
    for (const auto& item : items) {
        if (item.first == name) return &item.second;
    }
    return nullptr;
}

}  // namespace animator_detail

Animator::Animator() {
    WantUpdate(true);
}

void Animator::Play(std::string_view state) {
    _state.assign(state);
    _stateTime = 0.0f;
}

// A transition is taken whatever the current state is. With "Fire" mapped to "Shoot", one call
// leaves the count at 1, the trigger unset, the state "Shoot" and its time 0.
void Animator::SetTrigger(std::string_view name) {
    TriggerEntry* entry = FindTrigger(name);
    if (entry == nullptr) {
        _triggers.push_back(TriggerEntry{std::string(name), false, 0});
        entry = &_triggers.back();
    }
    // Counted before the transition is looked up, so consumed triggers count too.
    ++entry->Count;
    if (const std::string* target = animator_detail::FindNamed(_transitions, name)) {
        // The flag may still be up from a call made before the transition was added.
        entry->Set = false;
        Play(*target);
        return;
    }
    entry->Set = true;
}

// Lowers the flag only; the count stays, and an unknown name adds no entry.
void Animator::ResetTrigger(std::string_view name) {
    if (TriggerEntry* entry = FindTrigger(name)) entry->Set = false;
}

bool Animator::IsTriggerSet(std::string_view name) const {
    const TriggerEntry* entry = FindTrigger(name);
    return entry != nullptr && entry->Set;
}

int Animator::TriggerCount(std::string_view name) const {
    const TriggerEntry* entry = FindTrigger(name);
    return entry != nullptr ? entry->Count : 0;
}

void Animator::SetBool(std::string_view name, bool value) {
    if (bool* slot = animator_detail::FindNamed(_bools, name)) {
        *slot = value;
        return;
    }
    _bools.emplace_back(std::string(name), value);
}

bool Animator::GetBool(std::string_view name) const {
    const bool* slot = animator_detail::FindNamed(_bools, name);
    return slot != nullptr && *slot;
}

void Animator::SetFloat(std::string_view name, float value) {
    if (float* slot = animator_detail::FindNamed(_floats, name)) {
        *slot = value;
        return;
    }
    _floats.emplace_back(std::string(name), value);
}

float Animator::GetFloat(std::string_view name) const {
    const float* slot = animator_detail::FindNamed(_floats, name);
    return slot != nullptr ? *slot : 0.0f;
}

void Animator::AddClip(std::string_view name, float lengthSeconds) {
    _clips.emplace_back(std::string(name), lengthSeconds);
}

// `lengthSeconds` is left untouched when the name isn't found.
bool Animator::TryGetClipLength(std::string_view name, float& lengthSeconds) const {
    const float* length = animator_detail::FindNamed(_clips, name);
    if (length == nullptr) return false;
    lengthSeconds = *length;
    return true;
}

// One state per trigger: adding it again redirects it. A trigger that is already set doesn't fire
// because of this call.
void Animator::AddTransition(std::string_view trigger, std::string_view state) {
    if (std::string* target = animator_detail::FindNamed(_transitions, trigger)) {
        target->assign(state);
        return;
    }
    _transitions.emplace_back(std::string(trigger), std::string(state));
}

void Animator::Advance(float deltaSeconds) {
    // Checked here rather than in `Update`, so calls by hand freeze as well. The negated
    // comparison also stops a NaN delta from spoiling the state time for good.
    if (!Enabled() || !(deltaSeconds > 0.0f)) return;
    _stateTime += deltaSeconds;
}

Animator::TriggerEntry* Animator::FindTrigger(std::string_view name) {
    for (TriggerEntry& entry : _triggers) {
        if (entry.Name == name) return &entry;
    }
    return nullptr;
}

const Animator::TriggerEntry* Animator::FindTrigger(std::string_view name) const {
    for (const TriggerEntry& entry : _triggers) {
        if (entry.Name == name) return &entry;
    }
    return nullptr;
}

}  // namespace engine
