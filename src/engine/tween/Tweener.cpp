/*
 * Builds drivers for jumps and shakes and forwards everything else to one shared core, which holds
 * the tweens, the defaults and the random stream. Drivers enter the core through `Make`, while
 * delayed calls and sequences are created by the core itself. The two step methods differ only in
 * the mode they pass on, so both clocks run over the same core.
 */
#include "engine/tween/Tweener.h"

#include "engine/tween/JumpDriver.h"
#include "engine/tween/ShakeDriver.h"

namespace engine {

Tweener::Tweener() : _core(std::make_shared<detail::TweenerCore>()) {}

// Handles that outlive the tweener see an expired core and do nothing; no callback fires on the way out.
Tweener::~Tweener() = default;

// The driver's ownership moves into the core and the handle keeps only a weak pointer and a slot
// reference, so dropping the returned handle does not end the tween.
Tween Tweener::Make(std::unique_ptr<detail::TweenDriver> driver, float duration, Ease ease) {
    return Tween(_core, _core->Create(std::move(driver), duration, ease));
}

Tween Tweener::DelayedCall(float seconds, std::function<void()> callback) {
    return Tween(_core, _core->CreateCall(std::move(callback), seconds));
}

Sequence Tweener::CreateSequence() {
    return Sequence(_core, _core->CreateSequence());
}

// The default ease is copied in here; a later `SetDefaultEase` leaves this jump as it is.
Tween Tweener::Jump(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 end, float jumpHeight,
                    int jumpCount, float duration) {
    return Make(std::make_unique<detail::JumpDriver>(std::move(getter), std::move(setter), end, jumpHeight, jumpCount),
                duration, DefaultEase());
}

Tween Tweener::MakeShake(std::function<Vector2()> getter, std::function<void(Vector2)> setter, float duration,
                         float strength, int vibrato, float randomness, bool fadeOut) {
    // Draws from the shared stream now, not when the tween starts, so a seed must be set before
    // this call and the order in which shakes are made decides their swings.
    detail::ShakePath path =
        detail::ShakePath::Make(_core->random, duration, strength, vibrato, randomness, fadeOut, true);
    // Linear, not the default ease, because the path's points are equal time steps apart: a
    // quadratic ease-out would run three quarters of them in the first half.
    return Make(std::make_unique<detail::ShakeDriver<Vector2>>(std::move(getter), std::move(setter), std::move(path)),
                duration, Ease::Linear);
}

Tween Tweener::MakeShake(std::function<Vector3()> getter, std::function<void(Vector3)> setter, float duration,
                         float strength, int vibrato, float randomness, bool fadeOut) {
    // Not planar: the swings also tilt along z, which the Vector3 driver adds to the value.
    detail::ShakePath path =
        detail::ShakePath::Make(_core->random, duration, strength, vibrato, randomness, fadeOut, false);
    return Make(std::make_unique<detail::ShakeDriver<Vector3>>(std::move(getter), std::move(setter), std::move(path)),
                duration, Ease::Linear);
}

int Tweener::Kill(TargetKey target, bool complete) {
    return _core->KillTarget(target, complete);
}

int Tweener::KillAll() {
    return _core->KillAll();
}

void Tweener::ManualStep(float deltaTime, float unscaledDeltaTime) {
    _core->Step(UpdateMode::Manual, deltaTime, unscaledDeltaTime);
}

void Tweener::AutoStep(float deltaTime, float unscaledDeltaTime) {
    _core->Step(UpdateMode::Auto, deltaTime, unscaledDeltaTime);
}

std::size_t Tweener::ActiveCount() const {
    return _core->ActiveCount();
}

void Tweener::SetSeed(std::uint64_t seed) {
    _core->random.SetSeed(seed);
}

UpdateMode Tweener::DefaultMode() const {
    return _core->defaultMode;
}

TimeMode Tweener::DefaultTimeMode() const {
    return _core->defaultTimeMode;
}

// Both defaults are replaced together: passing only a mode puts the time mode back to scaled.
void Tweener::SetDefaultMode(UpdateMode mode, TimeMode timeMode) {
    _core->defaultMode = mode;
    _core->defaultTimeMode = timeMode;
}

Ease Tweener::DefaultEase() const {
    return _core->defaultEase;
}

void Tweener::SetDefaultEase(Ease ease) {
    _core->defaultEase = ease;
}

}  // namespace engine
