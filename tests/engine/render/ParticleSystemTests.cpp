/*
 * Checks a particle burst from its random draws to its last particle. A ParticleBurst holds the
 * ranges, Play draws all particles from it at once, and Advance ages and moves them until none is
 * left and the system stops playing. The draws come from the seed or, once one is set, from a
 * random source supplied by the caller. The first three tests call Advance themselves or not at
 * all, while the last lets an engine frame do it.
 */
#include "engine/render/ParticleSystem.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/app/Engine.h"
#include "engine/core/MathExpect.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"

namespace particle_test {

using engine::Particle;
using engine::ParticleSystem;
using engine::Vector3;

// Copies the particles out, because the next Play or Advance changes the system's own.
std::vector<Particle> Snapshot(const ParticleSystem& system) {
    return {system.Particles().begin(), system.Particles().end()};
}

// Floats are compared exactly on purpose: the same seed must repeat the same arithmetic, so even a
// tiny difference means that the draws differ. Age is left out of the comparison.
bool SameParticles(const std::vector<Particle>& a, const std::vector<Particle>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i].Position != b[i].Position || a[i].Velocity != b[i].Velocity || a[i].Tint != b[i].Tint ||
            a[i].Size != b[i].Size || a[i].Lifetime != b[i].Lifetime)
            return false;
    }
    return true;
}

// The tests repeat these ranges as literal limits and derive times from them, so a change here has
// to be carried through to the checks below.
engine::ParticleBurst Blood() {
    engine::ParticleBurst burst;
    burst.Count = 16;
    burst.LifetimeMin = 0.4f;
    burst.LifetimeMax = 0.6f;
    burst.SpeedMin = 2.0f;
    burst.SpeedMax = 4.0f;
    burst.Direction = Vector3::Up();
    burst.SpreadDegrees = 60.0f;
    burst.ColorA = engine::Color{0.63f, 0.12f, 0.12f};
    burst.ColorB = engine::Color{0.83f, 0.23f, 0.23f};
    burst.SizeMin = 0.05f;
    burst.SizeMax = 0.1f;
    return burst;
}

// The same seed must scatter the same way on every run, and every draw must land in the recipe's ranges.
TEST(ParticleSystem, OneSeedAlwaysScattersTheSameBurstWithinTheRecipe) {
    struct Case {
        std::uint32_t seedA;
        std::uint32_t seedB;
        bool same;
    };
    // The pairs with 0 show that it is a seed like the others: it repeats itself and differs from
    // 1, so it does not stand for a random start.
    const Case cases[] = {{7, 7, true}, {7, 8, false}, {0, 0, true}, {0, 1, false}};
    for (const Case& c : cases) {
        ParticleSystem a;
        ParticleSystem b;
        a.Burst = Blood();
        b.Burst = Blood();
        a.Seed = c.seedA;
        b.Seed = c.seedB;
        a.Play();
        b.Play();
        EXPECT_EQ(SameParticles(Snapshot(a), Snapshot(b)), c.same) << c.seedA << " vs " << c.seedB;
        // A replay with the same seed repeats itself, too.
        const std::vector<Particle> first = Snapshot(a);
        // Play starts the random sequence again from the seed. If it went on from where the first
        // burst ended, the replay would scatter differently.
        a.Play();
        EXPECT_TRUE(SameParticles(first, Snapshot(a)));
        for (const Particle& p : a.Particles()) {
            const float speed = p.Velocity.Magnitude();
            // Speed is measured back from the velocity vector, so rounding can push it slightly
            // past the limits. Lifetime and size are read as drawn and need no tolerance.
            EXPECT_GE(speed, 2.0f - 1e-4f);
            EXPECT_LE(speed, 4.0f + 1e-4f);
            EXPECT_GE(Vector3::Angle(p.Velocity, Vector3::Up()), 0.0f);
            EXPECT_LE(Vector3::Angle(p.Velocity, Vector3::Up()), 60.0f + 0.01f);
            EXPECT_GE(p.Lifetime, 0.4f);
            EXPECT_LE(p.Lifetime, 0.6f);
            EXPECT_GE(p.Size, 0.05f);
            EXPECT_LE(p.Size, 0.1f);
            // The red channel of ColorA is 0.63 and that of ColorB 0.83, so a blend of the two
            // must lie between them.
            EXPECT_GE(p.Tint.r, 0.63f - 1e-5f);
            EXPECT_LE(p.Tint.r, 0.83f + 1e-5f);
        }
    }
}

TEST(ParticleSystem, ABurstFliesFallsAndEndsWhenTheLastParticleDies) {
    ParticleSystem system;
    system.Burst = Blood();
    system.Burst.Gravity = {0, -10, 0};
    EXPECT_FALSE(system.IsPlaying());
    system.Advance(0.1f);  // nothing to advance before a play
    EXPECT_TRUE(system.Particles().empty());
    system.Play();
    ASSERT_TRUE(system.IsPlaying());
    ASSERT_EQ(system.Particles().size(), 16u);
    // The particle is copied, not referenced, so that it keeps its state from before the step.
    const Particle before = system.Particles()[0];
    system.Advance(0.1f);
    const Particle after = system.Particles()[0];
    // Gravity of -10 over 0.1 seconds adds -1 to the vertical velocity.
    EXPECT_TRUE(math_expect::Near(after.Velocity, before.Velocity + Vector3{0, -1, 0}));
    // The position moves by the new velocity, not the old one: velocity is updated first. Swapping
    // the two steps would shift each particle by 0.1 units in y here.
    EXPECT_TRUE(math_expect::Near(after.Position, before.Position + after.Velocity * 0.1f));
    EXPECT_FLOAT_EQ(ParticleSystem::Progress(after), 0.1f / after.Lifetime);
    system.Advance(0.0f);  // time standing still changes nothing
    EXPECT_TRUE(math_expect::Near(system.Particles()[0].Position, after.Position));

    // The shortest-lived go first; the system plays until the longest-lived one is gone.
    system.Advance(0.35f);
    EXPECT_TRUE(system.IsPlaying());
    EXPECT_LT(system.Particles().size(), 16u);
    for (const Particle& p : system.Particles())
        EXPECT_LT(p.Age, p.Lifetime);
    // At 0.65 seconds in all, even the longest possible lifetime of 0.6 is over.
    system.Advance(0.2f);
    EXPECT_FALSE(system.IsPlaying());
    EXPECT_TRUE(system.Particles().empty());
}

TEST(ParticleSystem, StopAndReplayAndTheGivenRandomSource) {
    ParticleSystem system;
    system.Burst = Blood();
    system.Play();
    system.Stop();
    EXPECT_FALSE(system.IsPlaying());
    EXPECT_TRUE(system.Particles().empty());

    // A source that always answers the middle draws every particle alike, so the game's stream decides.
    int draws = 0;
    // The lambda holds a reference to the counter, so the counter must live as long as the system
    // may draw from this source.
    system.SetRandomSource([&draws] {
        ++draws;
        return 0.5f;
    });
    system.Play();
    EXPECT_GT(draws, 0);
    ASSERT_EQ(system.Particles().size(), 16u);
    for (const Particle& p : system.Particles()) {
        // A draw of 0.5 lands halfway in each range: 0.4 + 0.5 * 0.2 = 0.5 for the lifetime, and 3
        // for a speed between 2 and 4.
        EXPECT_FLOAT_EQ(p.Lifetime, 0.5f);
        EXPECT_NEAR(p.Velocity.Magnitude(), 3.0f, 1e-4f);
        EXPECT_TRUE(math_expect::Near(p.Velocity, system.Particles()[0].Velocity));
    }
    // A source gone wrong (1 and above, or NaN) is kept inside the recipe.
    system.SetRandomSource([] { return 1.5f; });
    system.Play();
    for (const Particle& p : system.Particles())
        EXPECT_LE(p.Lifetime, 0.6f);
    // A burst without particles has nothing to wait for, so the system must not report that it is
    // playing.
    system.Burst.Count = 0;
    system.Play();
    EXPECT_FALSE(system.IsPlaying());
}

TEST(ParticleSystem, BurstsLeaveFromTheObjectTurnedWithItAndDieWithItsDisabling) {
    engine::Engine engine;
    engine::GameObject& muzzle = engine.GetScene().CreateGameObject("Muzzle");
    muzzle.Transform().SetPosition({3, 1, 0});
    muzzle.Transform().SetRotation(engine::Quaternion::Euler(90, 0, 0));  // its up now points along +Z
    ParticleSystem& flash = muzzle.AddComponent<ParticleSystem>();
    flash.Burst = Blood();
    // Without spread all particles leave exactly along the burst direction, and without gravity
    // they keep it, so the angle check needs only a small tolerance.
    flash.Burst.SpreadDegrees = 0.0f;
    flash.Burst.Gravity = Vector3::Zero();
    flash.Play();
    for (const Particle& p : flash.Particles()) {
        // Particle positions are in world space: they start at the muzzle's own position, not at
        // zero relative to it.
        EXPECT_TRUE(math_expect::Near(p.Position, {3, 1, 0}));
        EXPECT_LT(Vector3::Angle(p.Velocity, Vector3::Forward()), 0.1f);
    }
    engine::FrameInput frame;
    frame.unscaledDeltaTime = 0.1;
    engine.RunFrame(frame);  // the scene advances it
    // The slowest particle flies at 2 units a second, so 0.1 seconds carries it about 0.2 along z,
    // clear of the 0.1 asked for.
    EXPECT_GT(flash.Particles()[0].Position.z, 0.1f);
    // Deactivating the object ends the burst at once, although its particles have at least 0.3
    // seconds left to live.
    muzzle.SetActive(false);
    EXPECT_FALSE(flash.IsPlaying());
}

}  // namespace particle_test
