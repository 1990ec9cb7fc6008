/*
 * Checks the order of work inside one engine frame and how the clocks advance. A probe component
 * and event handlers write to a shared journal, whose text gives the exact sequence of a frame.
 * The second test changes the time scale between frames and compares scaled with real time.
 */
#include "engine/app/Engine.h"

#include <gtest/gtest.h>

#include "engine/scene/SceneFixtures.h"

namespace engine_schedule_test {

using engine::FrameInput;
using engine::InputEvent;
using scene_fixtures::Journal;
using scene_fixtures::Probe;

// Builds the input of a 60 Hz frame with a fixed wall clock, so results don't depend on when the
// test runs.
FrameInput Frame(std::vector<InputEvent> events = {}) {
    FrameInput input;
    input.unscaledDeltaTime = 1.0 / 60.0;
    input.wallNow = engine::DateTime{2025, 1, 1, 12, 0, 0.0};
    input.events = std::move(events);
    return input;
}

TEST(Engine, OneFrameRunsEventsStartsUpdatesTweensLateUpdatesThenDestroys) {
    engine::Engine engine;
    Journal journal;
    engine.FocusChangedEvent.Subscribe([&](bool focused) { journal.Add(focused ? "focus.on" : "focus.off"); });

    engine::GameObject& object = engine.GetScene().CreateGameObject("A");
    Probe& probe = object.AddComponent<Probe>(&journal, "", true, true);
    probe.onUpdate = [&](Probe&) {
        engine.Tweens().DelayedCall(0.0f, [&] { journal.Add("manualTween"); });
        engine.Tweens().DelayedCall(0.0f, [&] { journal.Add("autoTween"); }).SetUpdate(engine::UpdateMode::Auto, true);
        // Destroying the object in its own update is deferred: LateUpdate still runs, and
        // OnDisable and OnDestroy close the frame.
        engine.GetScene().Destroy(object);
    };
    // Empties the journal of whatever creating the component wrote, so the next Take holds this
    // frame alone.
    journal.Take();

    engine.RunFrame(Frame({InputEvent::Focus(false)}));
    // The frame loop's own tweens step only when the game steps them; the facility's own clock runs at (5).
    EXPECT_EQ(journal.Take(), "focus.off A.Start A.Update autoTween A.LateUpdate A.OnDisable A.OnDestroy");
    EXPECT_FALSE(engine.Focused());
    EXPECT_EQ(engine.Time().FrameCount(), 1);
    EXPECT_EQ(engine.Wall().Now().ToIso(), "2025-01-01T12:00:00");
}

TEST(Engine, TheScaledDeltaFollowsTheTimeScaleButRealTimeDoesNot) {
    engine::Engine engine;
    engine.RunFrame(Frame());
    engine.Time().SetTimeScale(0.0f);
    engine.RunFrame(Frame());
    engine.Time().SetTimeScale(10.0f);
    engine.RunFrame(Frame());
    // Scaled time adds 1/60 at scale 1, nothing at scale 0 and 10/60 at scale 10, which makes
    // 11/60; real time counts three plain frames.
    EXPECT_NEAR(engine.Time().Time(), 11.0 / 60.0, 1e-6);
    EXPECT_NEAR(engine.Time().RealtimeSinceStartup(), 3.0 / 60.0, 1e-12);
    EXPECT_NEAR(engine.Time().DeltaTime(), 10.0f / 60.0f, 1e-6f);
}

}  // namespace engine_schedule_test
