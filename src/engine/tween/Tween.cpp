/*
 * Forwards each handle call to the tweener's core, passing the slot reference that names the
 * tween. The handle holds the core weakly, so each method locks it first and does nothing, or
 * answers false or 0, once the tweener is gone. The lock also keeps the core alive until the call
 * returns.
 */
#include "engine/tween/Tween.h"

#include <utility>

#include "engine/anim/AnimationCurve.h"

namespace engine {

bool Tween::IsActive() const {
    const auto core = _core.lock();
    return core && core->IsActive(_ref);
}

bool Tween::IsPlaying() const {
    const auto core = _core.lock();
    return core && core->IsPlaying(_ref);
}

void Tween::Kill(bool complete) {
    if (const auto core = _core.lock()) core->Kill(_ref, complete);
}

void Tween::Complete() {
    if (const auto core = _core.lock()) core->Complete(_ref);
}

void Tween::Pause() {
    if (const auto core = _core.lock()) core->Pause(_ref);
}

void Tween::Play() {
    if (const auto core = _core.lock()) core->Play(_ref);
}

Tween& Tween::SetDelay(float seconds) {
    if (const auto core = _core.lock()) core->SetDelay(_ref, seconds);
    return *this;
}

// Like the other setters, returns the handle even when the core is gone, so a chain of calls runs
// through without checks.
Tween& Tween::SetEase(Ease ease) {
    if (const auto core = _core.lock()) core->SetEase(_ref, ease);
    return *this;
}

Tween& Tween::SetEase(const AnimationCurve& curve) {
    if (const auto core = _core.lock()) core->SetEase(_ref, curve);
    return *this;
}

// Both settings are passed on together: leaving out `unscaled` selects scaled time, even if the
// tweener's default is unscaled.
Tween& Tween::SetUpdate(UpdateMode mode, bool unscaled) {
    if (const auto core = _core.lock()) core->SetUpdate(_ref, mode, unscaled ? TimeMode::Unscaled : TimeMode::Scaled);
    return *this;
}

Tween& Tween::SetTarget(TargetKey target) {
    if (const auto core = _core.lock()) core->SetTarget(_ref, target);
    return *this;
}

Tween& Tween::SetSnapping(bool snapping) {
    if (const auto core = _core.lock()) core->SetSnapping(_ref, snapping);
    return *this;
}

// The function is moved only if the core still exists; otherwise it is destroyed with the
// parameter when the call returns.
Tween& Tween::SetLink(std::function<bool()> alive) {
    if (const auto core = _core.lock()) core->SetLink(_ref, std::move(alive));
    return *this;
}

Tween& Tween::OnStart(std::function<void()> callback) {
    if (const auto core = _core.lock()) core->OnStart(_ref, std::move(callback));
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
    if (const auto core = _core.lock()) core->OnUpdate(_ref, std::move(callback));
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    if (const auto core = _core.lock()) core->OnComplete(_ref, std::move(callback));
    return *this;
}

// An answer of 0 does not tell a tween of zero length from a dead one; ask IsActive for that.
float Tween::Duration() const {
    const auto core = _core.lock();
    return core ? core->Duration(_ref) : 0.0f;
}

float Tween::Delay() const {
    const auto core = _core.lock();
    return core ? core->Delay(_ref) : 0.0f;
}

}  // namespace engine
