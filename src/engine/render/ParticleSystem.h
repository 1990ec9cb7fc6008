#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Component.h"

namespace engine {

/// One live particle, in world space.
struct Particle {
    Vector3 Position;
    Vector3 Velocity;
    Color Tint;
    float Size = 0.1f;
    float Age = 0.0f;
    float Lifetime = 1.0f;
};

/// How a burst looks: how many particles, how long they live, how fast and where they fly, their colours
/// and the pull on them. Authored in effect templates.
struct ParticleBurst {
    int Count = 8;
    /// Seconds each particle lives, drawn in [LifetimeMin, LifetimeMax].
    float LifetimeMin = 0.5f;
    float LifetimeMax = 0.5f;
    /// Units per second, drawn in [SpeedMin, SpeedMax].
    float SpeedMin = 1.0f;
    float SpeedMax = 2.0f;
    /// The middle of the cone the particles leave in (local to the emitter), and the cone's half-angle in
    /// degrees: 0 is a straight jet, 180 every direction.
    Vector3 Direction = Vector3::Up();
    float SpreadDegrees = 180.0f;
    /// Each particle's colour is drawn between these two.
    Color ColorA = Color::White();
    Color ColorB = Color::White();
    /// Size at birth, drawn in [SizeMin, SizeMax].
    float SizeMin = 0.1f;
    float SizeMax = 0.1f;
    /// World acceleration, units per second squared (blood falls, sparks barely).
    Vector3 Gravity{0.0f, -9.81f, 0.0f};
};

/// A short burst of particles: `Play` emits `Burst.Count` particles from the object's world position, each
/// flies, falls and fades out over its lifetime; the system stops playing when the last one dies.
///
/// Owned by its `GameObject` (muzzle flashes, the upgrade sparks, blood, explosions). Opts in to the
/// per-frame update, which advances the particles by the frame's scaled time; `Advance` does the same for
/// a caller that steps it itself. Random looks come from the source set with `SetRandomSource` (the game
/// hands it its presentation stream); without one, from a small generator of its own seeded with `Seed`,
/// so the same seed always scatters the same way. Nothing in the game reads particles back.
class ParticleSystem : public ComponentOf<ParticleSystem> {
public:
    ParticleSystem();

    ParticleBurst Burst;
    /// Seeds the system's own generator at every `Play` while no random source is set.
    std::uint32_t Seed = 1;

    /// Emits a fresh burst, replacing any particles still alive.
    void Play();
    /// Kills every particle at once.
    void Stop();
    bool IsPlaying() const { return _playing; }

    /// A source of draws in [0, 1); null goes back to the own seeded generator.
    void SetRandomSource(std::function<float()> source) { _random = std::move(source); }

    /// Moves, pulls and ages the particles by `deltaSeconds` and drops the dead ones.
    void Advance(float deltaSeconds);

    std::span<const Particle> Particles() const { return _particles; }
    /// 0 at birth, 1 at death.
    static float Progress(const Particle& particle);

protected:
    void Update(float deltaTime) override { Advance(deltaTime); }
    void OnDisable() override { Stop(); }

private:
    float Draw();
    float DrawRange(float min, float max);
    Vector3 DrawDirection();

    std::vector<Particle> _particles;
    std::function<float()> _random;
    std::uint64_t _state = 0;  // own generator's state
    bool _playing = false;
};

}  // namespace engine
