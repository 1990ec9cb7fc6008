/*
 * Simulates one burst of particles in world space. `Play` fills the list using random draws,
 * `Advance` ages and moves the particles and removes the dead, and `_playing` stays true while
 * some are left. Random values all pass through `Draw`, so the number and order of draws decide
 * how a given seed looks.
 */
#include "engine/render/ParticleSystem.h"

#include <cmath>

#include "engine/core/Quaternion.h"
#include "engine/scene/Transform.h"

namespace engine {

namespace particle_system_detail {

constexpr float PI = 3.14159265358979f;

// splitmix64: tiny, fast and the same on every toolchain.
std::uint64_t NextBits(std::uint64_t& state) {
    state += 0x9E3779B97F4A7C15ull;
    std::uint64_t z = state;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

}  // namespace particle_system_detail

ParticleSystem::ParticleSystem() {
    WantUpdate(true);
}

void ParticleSystem::Play() {
    _particles.clear();
    // Restarting from the seed makes each replay repeat the same scatter when no outside source is
    // set.
    _state = Seed;
    const int count = Burst.Count > 0 ? Burst.Count : 0;
    _particles.reserve(static_cast<std::size_t>(count));
    const engine::GameObject* owner = OwnerOrNull();
    // Position and rotation are read once, so particles in flight do not follow an emitter that
    // moves later.
    const Vector3 origin = owner != nullptr ? Transform().Position() : Vector3::Zero();
    const Quaternion rotation = owner != nullptr ? Transform().Rotation() : Quaternion::Identity();
    for (int i = 0; i < count; ++i) {
        Particle particle;
        particle.Position = origin;
        particle.Velocity = rotation * DrawDirection() * DrawRange(Burst.SpeedMin, Burst.SpeedMax);
        particle.Tint = Color::Lerp(Burst.ColorA, Burst.ColorB, Draw());
        particle.Size = DrawRange(Burst.SizeMin, Burst.SizeMax);
        particle.Lifetime = DrawRange(Burst.LifetimeMin, Burst.LifetimeMax);
        _particles.push_back(particle);
    }
    _playing = !_particles.empty();
}

void ParticleSystem::Stop() {
    _particles.clear();
    _playing = false;
}

void ParticleSystem::Advance(float deltaSeconds) {
    // Written as a negated test so that NaN is turned away along with zero and negative steps.
    if (!_playing || !(deltaSeconds > 0.0f)) return;
    // Survivors are packed to the front in their old order; `kept` never passes `i`, so no unread
    // particle is overwritten.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < _particles.size(); ++i) {
        Particle particle = _particles[i];
        particle.Age += deltaSeconds;
        if (!(particle.Age < particle.Lifetime)) continue;
        // Velocity changes before position, so the new speed already counts in this step: from
        // rest, gravity -10 over 0.1 s gives speed -1 and a move of -0.1.
        particle.Velocity += Burst.Gravity * deltaSeconds;
        particle.Position += particle.Velocity * deltaSeconds;
        _particles[kept++] = particle;
    }
    _particles.resize(kept);
    _playing = kept > 0;
}

float ParticleSystem::Progress(const Particle& particle) {
    // A lifetime of zero counts as finished, which also avoids dividing by it.
    if (!(particle.Lifetime > 0.0f)) return 1.0f;
    const float t = particle.Age / particle.Lifetime;
    return t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
}

float ParticleSystem::Draw() {
    if (_random) {
        const float value = _random();
        // Values outside [0, 1), NaN included, become 0, so a source cannot push a result out of
        // its range.
        return value >= 0.0f && value < 1.0f ? value : 0.0f;
    }
    // The top 24 bits make every float in [0, 1) on a 2^-24 grid, never 1 itself.
    const std::uint64_t bits = particle_system_detail::NextBits(_state) >> 40;
    return static_cast<float>(static_cast<std::uint32_t>(bits)) * (1.0f / 16777216.0f);
}

float ParticleSystem::DrawRange(float min, float max) {
    // Takes a draw even when both ends are equal, so narrowing a range does not shift the later
    // draws.
    return min + (max - min) * Draw();
}

Vector3 ParticleSystem::DrawDirection() {
    // Uniform over the cone's cap: cos of the polar angle uniform in [cos spread, 1], azimuth uniform.
    const float spread =
        Burst.SpreadDegrees < 0.0f ? 0.0f : (Burst.SpreadDegrees > 180.0f ? 180.0f : Burst.SpreadDegrees);
    const float cosSpread = std::cos(spread * particle_system_detail::PI / 180.0f);
    // At spread 180 the cosine runs from 1 down to -1, so a draw of 0.25 gives 0.5; at spread 0 it
    // stays 1, straight along the axis.
    const float cosTheta = 1.0f - (1.0f - cosSpread) * Draw();
    // Rounding could leave a tiny negative number here, whose root would be NaN.
    const float sinTheta = std::sqrt(std::fmax(0.0f, 1.0f - cosTheta * cosTheta));
    const float phi = 2.0f * particle_system_detail::PI * Draw();
    const Vector3 local{sinTheta * std::cos(phi), cosTheta, sinTheta * std::sin(phi)};
    // The cone is drawn about +Y, then turned onto the authored direction.
    const Vector3 axis = Burst.Direction.Normalized();
    // A zero direction has nothing to turn towards, so the cone stays about +Y.
    if (axis.SqrMagnitude() == 0.0f) return local;
    return Quaternion::FromToRotation(Vector3::Up(), axis) * local;
}

}  // namespace engine
