/*
 * Checks which clock moves a tween and in which frame it starts, updates and completes. The
 * tweener has two entry points, ManualStep and AutoStep, each taking a scaled and an unscaled
 * delta; a tween listens to one of them and uses one of the deltas. Play runs a list of frames
 * through either or both and records what the callbacks saw, and a large table compares that with
 * frame numbers worked out by hand. Further tests cover delayed calls, the default clock and
 * deltas that are negative or NaN.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/tween/Tweener.h"

namespace tween_clock_tests {

using engine::Tween;
using engine::Tweener;
using engine::UpdateMode;

// Which entry points a case calls each frame; leaving one out stands for a frame loop that is
// held, or an engine step that does not come.
enum class Steps { Both, ManualOnly, AutoOnly };

// Frames count from 1, so -1 cannot be confused with a real frame.
struct Outcome {
    int startFrame = -1;  // -1: never
    int completeFrame = -1;
    int updates = 0;
};

// Plays `deltas` (unscaled) frame by frame, the scaled delta being delta × timeScale, the way the frame
// loop and the engine each step the tweener once a frame.
Outcome Play(Tweener& tweener, Tween tween, const std::vector<float>& deltas, float timeScale, Steps steps) {
    Outcome outcome;
    int frame = 0;
    // The callbacks refer to this function's locals, so a tween that is still active after Play
    // returns must not be stepped again.
    tween.OnStart([&] { outcome.startFrame = frame; });
    tween.OnUpdate([&] { ++outcome.updates; });
    tween.OnComplete([&] { outcome.completeFrame = frame; });
    for (const float unscaled : deltas) {
        ++frame;
        // The unscaled delta is kept beside this one; at time scale 0 it is the only one that
        // still advances.
        const float scaled = unscaled * timeScale;
        if (steps != Steps::AutoOnly) tweener.ManualStep(scaled, unscaled);
        if (steps != Steps::ManualOnly) tweener.AutoStep(scaled, unscaled);
    }
    return outcome;
}

std::vector<float> Frames(int count, float delta) {
    // Parentheses pick the constructor taking a count and a value; braces would ask for a list of
    // two elements.
    return std::vector<float>(static_cast<std::size_t>(count), delta);
}

TEST(TweenClocks, StartCompletionAndUpdateCountFollowTheClock) {
    struct Case {
        const char* name;
        float delay;
        float duration;
        std::vector<float> deltas;
        UpdateMode mode;
        bool unscaled;
        float timeScale;
        Steps steps;
        Outcome expected;
    };
    // As a float this is not exactly a sixtieth, so the 60 fps cases also check that the summed
    // error does not move an event by a frame.
    const float fps60 = 1.0f / 60.0f;
    // The step that starts a tween also updates it. Delay 0.5 and duration 0.5 in quarter steps
    // start in frame 2 and complete in frame 4, so frames 2, 3 and 4 make 3 updates. At 60 fps, a
    // 0.3 s delay ends in frame 18 and the 0.5 s after it in frame 48: 48 - 18 + 1 = 31. At time
    // scale 0 a tween without a delay still starts and updates in all 6 frames, though it never
    // moves; one with a delay does not start.
    const Case cases[] = {
        {"no delay: starts and moves in the first step",
         0.0f,
         1.0f,
         Frames(6, 0.25f),
         UpdateMode::Manual,
         false,
         1.0f,
         Steps::Both,
         {1, 4, 4}},
        {"the step in which the delay runs out starts it",
         0.5f,
         0.5f,
         Frames(6, 0.25f),
         UpdateMode::Manual,
         false,
         1.0f,
         Steps::Both,
         {2, 4, 3}},
        {"an overshooting step completes it",
         0.0f,
         1.0f,
         Frames(3, 0.75f),
         UpdateMode::Manual,
         false,
         1.0f,
         Steps::Both,
         {1, 2, 2}},
        {"one long step swallows delay and duration",
         0.5f,
         0.5f,
         {2.0f},
         UpdateMode::Manual,
         false,
         1.0f,
         Steps::Both,
         {1, 1, 1}},
        {"zero duration completes in the step its delay ends",
         0.25f,
         0.0f,
         Frames(4, 0.125f),
         UpdateMode::Manual,
         false,
         1.0f,
         Steps::Both,
         {2, 2, 1}},
        {"zero delay and duration complete in the first step",
         0.0f,
         0.0f,
         Frames(3, 0.125f),
         UpdateMode::Manual,
         false,
         1.0f,
         Steps::Both,
         {1, 1, 1}},
        {"a 0.7 s fade at 60 fps updates 42 times",
         0.0f,
         0.7f,
         Frames(60, fps60),
         UpdateMode::Manual,
         false,
         1.0f,
         Steps::Both,
         {1, 42, 42}},
        {"delay 0.3 s and 0.5 s at 60 fps",
         0.3f,
         0.5f,
         Frames(60, fps60),
         UpdateMode::Manual,
         false,
         1.0f,
         Steps::Both,
         {18, 48, 31}},
        {"time scale 0 holds a scaled tween in its delay",
         0.5f,
         0.5f,
         Frames(6, 0.25f),
         UpdateMode::Manual,
         false,
         0.0f,
         Steps::Both,
         {-1, -1, 0}},
        {"time scale 0 freezes a running scaled tween",
         0.0f,
         1.0f,
         Frames(6, 0.25f),
         UpdateMode::Manual,
         false,
         0.0f,
         Steps::Both,
         {1, -1, 6}},
        {"time scale 0 does not stop an unscaled tween",
         0.5f,
         0.5f,
         Frames(6, 0.25f),
         UpdateMode::Manual,
         true,
         0.0f,
         Steps::Both,
         {2, 4, 3}},
        {"time scale 2 doubles a scaled tween",
         0.5f,
         0.5f,
         Frames(6, 0.25f),
         UpdateMode::Manual,
         false,
         2.0f,
         Steps::Both,
         {1, 2, 2}},
        {"time scale 2 leaves an unscaled tween alone",
         0.5f,
         0.5f,
         Frames(6, 0.25f),
         UpdateMode::Auto,
         true,
         2.0f,
         Steps::Both,
         {2, 4, 3}},
        {"a manual tween waits while the frame loop is held",
         0.0f,
         0.5f,
         Frames(6, 0.25f),
         UpdateMode::Manual,
         false,
         1.0f,
         Steps::AutoOnly,
         {-1, -1, 0}},
        {"an auto tween ignores the frame loop's step",
         0.0f,
         0.5f,
         Frames(6, 0.25f),
         UpdateMode::Auto,
         true,
         1.0f,
         Steps::ManualOnly,
         {-1, -1, 0}},
        {"an auto tween runs while the frame loop is held",
         0.25f,
         0.5f,
         Frames(6, 0.25f),
         UpdateMode::Auto,
         true,
         1.0f,
         Steps::AutoOnly,
         {1, 3, 3}},
        {"a manual tween runs on the frame loop alone",
         0.25f,
         0.5f,
         Frames(6, 0.25f),
         UpdateMode::Manual,
         false,
         1.0f,
         Steps::ManualOnly,
         {1, 3, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Tweener tweener;
        float value = 0.0f;
        Tween tween = tweener.To<float>([&] { return value; }, [&](float v) { value = v; }, 1.0f, c.duration);
        // The clock is set before the first step, so no time has yet been counted on the default
        // one.
        tween.SetDelay(c.delay).SetUpdate(c.mode, c.unscaled);
        const Outcome got = Play(tweener, tween, c.deltas, c.timeScale, c.steps);
        EXPECT_EQ(got.startFrame, c.expected.startFrame);
        EXPECT_EQ(got.completeFrame, c.expected.completeFrame);
        EXPECT_EQ(got.updates, c.expected.updates);
        // A tween is expected to stay active exactly when the case names no completing frame.
        EXPECT_EQ(tween.IsActive(), c.expected.completeFrame < 0);
        if (c.expected.completeFrame > 0) {
            EXPECT_EQ(value, 1.0f) << "a completed tween sits exactly at its end";
        }
    }
}

TEST(TweenClocks, DelayedCallFiresInTheFirstStepWithEnoughElapsedTime) {
    struct Case {
        const char* name;
        float seconds;
        std::vector<float> deltas;
        float timeScale;
        bool unscaled;
        int expectedFrame;
    };
    // The call waits for the first step whose total reaches the time: 0.3 s in quarter steps is
    // passed at 0.5 s, in frame 2. At time scale 4 one quarter step is worth a full second. The
    // held call gets 5 s of unscaled time, more than its 3, so it would fire if it used the wrong
    // delta.
    const Case cases[] = {
        {"one second in quarter steps", 1.0f, Frames(6, 0.25f), 1.0f, false, 4},
        {"zero seconds fires in the next step", 0.0f, Frames(2, 0.25f), 1.0f, false, 1},
        {"a step that passes the time", 0.3f, Frames(3, 0.25f), 1.0f, false, 2},
        {"one second at 60 fps", 1.0f, Frames(90, 1.0f / 60.0f), 1.0f, false, 60},
        {"time scale 0 holds a scaled call", 3.0f, Frames(20, 0.25f), 0.0f, false, -1},
        {"time scale 0 does not hold an unscaled call", 1.0f, Frames(6, 0.25f), 0.0f, true, 4},
        {"time scale 4", 1.0f, Frames(6, 0.25f), 4.0f, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Tweener tweener;
        int frame = 0;
        int firedFrame = -1;
        int fireCount = 0;
        Tween call = tweener.DelayedCall(c.seconds, [&] {
            firedFrame = frame;
            ++fireCount;
        });
        call.SetUpdate(UpdateMode::Manual, c.unscaled);
        for (const float unscaled : c.deltas) {
            ++frame;
            tweener.ManualStep(unscaled * c.timeScale, unscaled);
        }
        EXPECT_EQ(firedFrame, c.expectedFrame);
        // Most cases have frames left after the call, which would show a second firing.
        EXPECT_EQ(fireCount, c.expectedFrame < 0 ? 0 : 1);
    }
}

TEST(TweenClocks, DefaultClockIsTheFrameLoopOnScaledTimeAndCanBeChanged) {
    Tweener tweener;
    EXPECT_EQ(tweener.DefaultMode(), UpdateMode::Manual);
    EXPECT_EQ(tweener.DefaultTimeMode(), engine::TimeMode::Scaled);
    bool manualFired = false;
    tweener.DelayedCall(0.5f, [&] { manualFired = true; });

    // The new defaults apply to tweens made from here on; the call above keeps the clock it was
    // made with.
    tweener.SetDefaultMode(UpdateMode::Auto, engine::TimeMode::Unscaled);
    bool autoFired = false;
    tweener.DelayedCall(0.5f, [&] { autoFired = true; });

    tweener.AutoStep(0.0f, 0.5f);  // time scale 0
    EXPECT_TRUE(autoFired) << "made after the change: auto clock, unscaled";
    EXPECT_FALSE(manualFired);
    // The right entry point but a scaled delta of 0: staying silent shows that the first call
    // counts scaled time.
    tweener.ManualStep(0.0f, 0.5f);
    EXPECT_FALSE(manualFired) << "made before the change: frame loop, scaled";
    tweener.ManualStep(0.5f, 0.5f);
    EXPECT_TRUE(manualFired);
}

TEST(TweenClocks, NegativeOrNanDeltasDoNotRunTimeBackwards) {
    Tweener tweener;
    int fired = 0;
    tweener.DelayedCall(0.5f, [&] { ++fired; });
    tweener.ManualStep(0.25f, 0.25f);
    // Added as it is, this would take the elapsed time from 0.25 to -9.75, and the last step would
    // fall far short.
    tweener.ManualStep(-10.0f, -10.0f);
    // A NaN added to the elapsed time would stay there, and the call could never become due.
    tweener.ManualStep(std::nanf(""), std::nanf(""));
    EXPECT_EQ(fired, 0);
    // 0.25 + 0.25 reaches 0.5 exactly, so firing here shows that the two bad steps neither took
    // time away nor added any.
    tweener.ManualStep(0.25f, 0.25f);
    EXPECT_EQ(fired, 1);
}

}  // namespace tween_clock_tests
