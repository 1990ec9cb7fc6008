/*
 * Steps tweens by hand through a Tweener, acts on them from outside or from inside their
 * callbacks, and compares the recorded events with an expected line of text. Callbacks stamp their
 * events with the log's frame number, so the tests that check this text set it before they step.
 * Handles are used long after their tween has ended, been killed, or lost its tweener, because
 * they must then do nothing. Most steps are a quarter second, a fraction that floats hold exactly,
 * so starts and ends fall on known frames.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/tween/TweenTestLog.h"
#include "engine/tween/Tweener.h"

namespace tween_control_tests {

using engine::Ease;
using engine::Tween;
using engine::Tweener;
using tween_test::EventLog;

// A linear tween of `value` from 0 to 1 over one second after a quarter-second delay, stepped in quarter
// seconds: it starts in frame 1 and completes in frame 5.
struct Fixture {
    Tweener tweener;
    EventLog log;
    // Lies outside the tween's range of 0 to 1, so a setter that never ran is told apart from one
    // that wrote the start value: the case killed before its start expects -5 to remain.
    float value = -5.0f;
    Tween tween;

    Fixture() {
        // The setter keeps a pointer to this fixture, so a Fixture has to stay where it was built
        // and must not be copied or moved.
        tween = tweener.FromTo<float>([this](float v) { value = v; }, 0.0f, 1.0f, 1.0f);
        tween.SetDelay(0.25f).SetEase(Ease::Linear);
        log.Watch(tween, "T");
    }
    void Step() {
        // Raised before the step, so events fired by the step carry the new number. An action run
        // after the step shares that number, which is why completing after frame 2 records T~2
        // twice: once for the step and once for the jump to the end.
        ++log.frame;
        tweener.ManualStep(0.25f, 0.25f);
    }
};

TEST(TweenControl, KillCompletePauseAndDelayFromOutsideTheSteps) {
    struct Case {
        const char* name;
        // Acts on the tween after the step of the given frame (0: before the first step).
        std::vector<std::pair<int, std::function<void(Tween&)>>> actions;
        std::string expectedLog;
        float expectedValue;
    };
    const auto kill = [](Tween& t) { t.Kill(); };
    const auto killComplete = [](Tween& t) { t.Kill(true); };
    const auto complete = [](Tween& t) { t.Complete(); };
    // The expected frames follow from delay plus one second of running. With a delay of 0.75 the
    // tween starts in frame 3 and ends at 1.75 s, in frame 7. Paused after frame 1 and resumed
    // after frame 3, it misses the steps of frames 2 and 3, so its quarter, half and three-quarter
    // points fall in frames 4 to 6 and its end in frame 7.
    const Case cases[] = {
        {"left alone it runs to its end", {}, "T+1 T~1 T~2 T~3 T~4 T~5 T!5", 1.0f},
        {"kill stops it where it is, silently", {{2, kill}}, "T+1 T~1 T~2", 0.25f},
        {"kill(complete) jumps to the end", {{2, killComplete}}, "T+1 T~1 T~2 T~2 T!2", 1.0f},
        {"complete jumps to the end", {{2, complete}}, "T+1 T~1 T~2 T~2 T!2", 1.0f},
        {"complete before it started starts it first", {{0, complete}}, "T+0 T~0 T!0", 1.0f},
        {"kill before it started fires nothing", {{0, kill}}, "", -5.0f},
        {"complete twice completes once",
         {{2, complete}, {2, complete}, {3, killComplete}},
         "T+1 T~1 T~2 T~2 T!2",
         1.0f},
        {"a longer delay set before the start",
         {{0, [](Tween& t) { t.SetDelay(0.75f); }}},
         "T+3 T~3 T~4 T~5 T~6 T~7 T!7",
         1.0f},
        {"a delay set during the delay replaces it",
         {{0, [](Tween& t) { t.SetDelay(0.5f); }}},
         "T+2 T~2 T~3 T~4 T~5 T~6 T!6",
         1.0f},
        {"a delay set after the start is ignored",
         {{2, [](Tween& t) { t.SetDelay(5.0f); }}},
         "T+1 T~1 T~2 T~3 T~4 T~5 T!5",
         1.0f},
        {"paused for two frames",
         {{1, [](Tween& t) { t.Pause(); }}, {3, [](Tween& t) { t.Play(); }}},
         "T+1 T~1 T~4 T~5 T~6 T~7 T!7",
         1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f;
        // Frame 0 makes no step, which gives actions a place before the start. The latest expected
        // end is frame 7, so frame 8 would show an event that fires after the tween is over.
        for (int frame = 0; frame <= 8; ++frame) {
            if (frame > 0) f.Step();
            // Actions listed for the same frame run in list order, so a case can complete the
            // tween twice without a step in between.
            for (const auto& [at, action] : c.actions)
                if (at == frame) action(f.tween);
        }
        EXPECT_EQ(f.log.Joined(), c.expectedLog);
        EXPECT_FLOAT_EQ(f.value, c.expectedValue);
        // Holds for the killed and the completed cases alike: the handle reports the tween as over
        // and the tweener has nothing left to run.
        EXPECT_FALSE(f.tween.IsActive());
        EXPECT_EQ(f.tweener.ActiveCount(), 0u);
    }
}

TEST(TweenControl, QueriesFollowTheTweensLife) {
    Fixture f;
    EXPECT_TRUE(f.tween.IsActive());
    EXPECT_TRUE(f.tween.IsPlaying()) << "a tween waiting out its delay is playing";
    f.tween.Pause();
    EXPECT_TRUE(f.tween.IsActive());
    EXPECT_FALSE(f.tween.IsPlaying());
    // Playing has to resume before the loop below, or the five steps would not carry the tween to
    // its completion.
    f.tween.Play();
    EXPECT_EQ(f.tween.Duration(), 1.0f);
    EXPECT_EQ(f.tween.Delay(), 0.25f);
    f.tween.OnComplete([&] {
        EXPECT_FALSE(f.tween.IsActive()) << "inside its completion the tween is already over";
        EXPECT_FALSE(f.tween.IsPlaying());
    });
    // Five quarter seconds make 1.25 s, exactly the delay of 0.25 plus the duration of 1, so the
    // completion callback and its checks run in the last step.
    for (int i = 0; i < 5; ++i)
        f.Step();
    EXPECT_FALSE(f.tween.IsActive());
    // A handle whose tween is over answers with zero instead of the duration it reported earlier.
    EXPECT_EQ(f.tween.Duration(), 0.0f);

    Tween none;
    EXPECT_FALSE(none.IsActive());
    none.Kill(true);  // no-ops on an empty handle
    none.Complete();
    // Setters on an empty handle still return something to chain on, and the callback given here
    // is dropped.
    none.SetDelay(1.0f).OnComplete([] { FAIL(); });
}

// What a callback of a running tween may do to itself or to others, in the middle of a step.
TEST(TweenControl, CallbacksMayKillOrCompleteTweensSafely) {
    struct Case {
        const char* name;
        // Runs inside the given callback of A in frame 2: "start" (A then waits 0.5 s), or "update".
        const char* when;
        // The parameters come in the order A, B, C, while a step runs B, A, C: `before` has
        // already run when A acts, `after` has not.
        std::function<void(Tweener&, Tween& a, Tween& before, Tween& after)> action;
        std::string expectedLog;
    };
    const Case cases[] = {
        {"A kills itself in its update", "update", [](Tweener&, Tween& a, Tween&, Tween&) { a.Kill(); },
         "B+1 B~1 A+1 A~1 C+1 C~1 B~2 A~2 C~2 B~3 B!3 C~3 C!3"},
        {"A kills itself in its start", "start", [](Tweener&, Tween& a, Tween&, Tween&) { a.Kill(); },
         "B+1 B~1 C+1 C~1 B~2 A+2 C~2 B~3 B!3 C~3 C!3"},
        {"A completes itself in its update", "update", [](Tweener&, Tween& a, Tween&, Tween&) { a.Complete(); },
         "B+1 B~1 A+1 A~1 C+1 C~1 B~2 A~2 A~2 A!2 C~2 B~3 B!3 C~3 C!3"},
        {"A kills B, which already ran this step", "update",
         [](Tweener&, Tween&, Tween& before, Tween&) { before.Kill(); },
         "B+1 B~1 A+1 A~1 C+1 C~1 B~2 A~2 C~2 A~3 A!3 C~3 C!3"},
        {"A kills C before C runs this step", "update", [](Tweener&, Tween&, Tween&, Tween& after) { after.Kill(); },
         "B+1 B~1 A+1 A~1 C+1 C~1 B~2 A~2 B~3 B!3 A~3 A!3"},
        {"A completes C before C runs this step", "update",
         [](Tweener&, Tween&, Tween&, Tween& after) { after.Complete(); },
         "B+1 B~1 A+1 A~1 C+1 C~1 B~2 A~2 C~2 C!2 B~3 B!3 A~3 A!3"},
        {"A kills every tween on their shared target", "update",
         [](Tweener& tweener, Tween&, Tween&, Tween&) { EXPECT_EQ(tweener.Kill(7), 3); },
         "B+1 B~1 A+1 A~1 C+1 C~1 B~2 A~2"},
        {"A completes every tween on their shared target", "update",
         [](Tweener& tweener, Tween&, Tween&, Tween&) { EXPECT_EQ(tweener.Kill(7, true), 3); },
         "B+1 B~1 A+1 A~1 C+1 C~1 B~2 A~2 B~2 B!2 A~2 A!2 C~2 C!2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Tweener tweener;
        EventLog log;
        float sink = 0.0f;
        const auto set = [&sink](float v) { sink = v; };
        // Made in the order B, A, C, so a step runs B, then A, then C. All end in frame 3.
        Tween before = tweener.FromTo<float>(set, 0.0f, 1.0f, 0.75f);
        Tween a = tweener.FromTo<float>(set, 0.0f, 1.0f, 0.75f);
        Tween after = tweener.FromTo<float>(set, 0.0f, 1.0f, 0.75f);
        // Moves A's start to frame 2, the one frame in which `act` does anything; undelayed, A
        // would start in frame 1 and the action would never run. The comparison goes through
        // std::string because == on two char pointers compares addresses.
        if (std::string(c.when) == "start") a.SetDelay(0.5f);
        for (Tween* t : {&before, &a, &after})
            t->SetTarget(7);
        log.Watch(before, "B");
        log.Watch(after, "C");
        bool acted = false;
        const auto act = [&] {
            if (log.frame != 2 || acted) return;
            // Set before the action runs, because the action can come back here: completing A from
            // its own update fires that update again, as the second A~2 shows, and without the
            // flag it would complete A over and over.
            acted = true;
            c.action(tweener, a, before, after);
        };
        // A gets its callbacks by hand instead of through Watch, since they must also act. Each
        // marks its event first, so the record shows A's own event ahead of what the action
        // causes.
        a.OnStart([&] {
            log.Mark("A+");
            if (std::string(c.when) == "start") act();
        });
        a.OnUpdate([&] {
            log.Mark("A~");
            if (std::string(c.when) == "update") act();
        });
        a.OnComplete([&] { log.Mark("A!"); });
        for (int frame = 1; frame <= 5; ++frame) {
            log.frame = frame;
            tweener.ManualStep(0.25f, 0.25f);
        }
        // Guards against a case whose callback never fired in frame 2, which would otherwise test
        // nothing.
        EXPECT_TRUE(acted);
        EXPECT_EQ(log.Joined(), c.expectedLog);
        EXPECT_EQ(tweener.ActiveCount(), 0u);
    }
}

TEST(TweenControl, ATweenMadeInsideACallbackFirstAdvancesInTheNextStep) {
    Tweener tweener;
    EventLog log;
    Tween first = tweener.DelayedCall(0.5f, [] {});
    log.Watch(first, "A", false);
    Tween second;
    // Takes the place of the completion callback that Watch set, so it has to mark the event
    // itself; the record expects a single A!2.
    first.OnComplete([&] {
        log.Mark("A!");
        // With no delay this call is due at once, yet it is made during the step of frame 2 and so
        // starts and completes in frame 3. Were it picked up by the running step, the record would
        // show B+2 B!2.
        second = tweener.DelayedCall(0.0f, [] {});
        log.Watch(second, "B", false);
    });
    for (int frame = 1; frame <= 4; ++frame) {
        log.frame = frame;
        tweener.ManualStep(0.25f, 0.25f);
    }
    EXPECT_EQ(log.Joined(), "A+1 A!2 B+3 B!3");
}

TEST(TweenControl, AnOldHandleNeverReachesTheTweenThatReusedItsSlot) {
    Tweener tweener;
    float value = 0.0f;
    const auto set = [&](float v) { value = v; };
    Tween old = tweener.FromTo<float>(set, 0.0f, 1.0f, 1.0f);
    old.Kill();
    tweener.ManualStep(0.1f, 0.1f);  // frees the slot
    // Runs from 5 to 6, apart from the old tween's 0 to 1, so a value written by the wrong tween
    // would stand out.
    Tween young = tweener.FromTo<float>(set, 5.0f, 6.0f, 1.0f);
    bool youngCompleted = false;
    young.OnComplete([&] { youngCompleted = true; });

    // From here on each call goes through the stale handle. The checks below show that none of it
    // reached the young tween: it is still active, its delay is still 0, and it completes after
    // one second on its own end value.
    old.Complete();
    old.Kill();
    old.SetDelay(10.0f).SetEase(Ease::InCubic).OnComplete([] { FAIL() << "the old callback must never run"; });
    EXPECT_FALSE(old.IsActive());
    EXPECT_NE(old, young);
    EXPECT_TRUE(young.IsActive());
    EXPECT_EQ(young.Delay(), 0.0f);

    tweener.ManualStep(1.0f, 1.0f);
    EXPECT_TRUE(youngCompleted);
    EXPECT_EQ(value, 6.0f);

    Tween copy = young;
    EXPECT_EQ(copy, young);
}

TEST(TweenControl, HandlesOutlivingTheirTweenerDoNothing) {
    Tween survivor;
    {
        // Lives only in this block, so the handle outlasts it. Destroying the tweener must not
        // fire the pending call, and neither may completing it through the handle afterwards.
        Tweener tweener;
        survivor = tweener.DelayedCall(1.0f, [] { FAIL(); });
    }
    EXPECT_FALSE(survivor.IsActive());
    survivor.Complete();
    survivor.Kill(true);
}

TEST(TweenControl, KillByTargetCountsAndSparesOtherTargets) {
    struct Case {
        const char* name;
        engine::TargetKey target;
        bool complete;
        // Includes tweens nested in a sequence: for target 7 these are P, R and N.
        int expectedCount;
        std::string expectedLog;
    };
    // N never records a completion once its target is killed, not even when the kill completes P
    // and R, while S still ends in frame 2. Target 0 matches nothing, the sequence without a
    // target included.
    const Case cases[] = {
        {"kill target 7", 7, false, 3, "P+1 R+1 Q+1 S+1 N+1 Q!2 S!2"},
        {"complete target 7", 7, true, 3, "P+1 R+1 Q+1 S+1 N+1 P!1 R!1 Q!2 S!2"},
        {"kill target 8", 8, false, 1, "P+1 R+1 Q+1 S+1 N+1 P!2 R!2 N!2 S!2"},
        {"target 0 finds nothing", 0, false, 0, "P+1 R+1 Q+1 S+1 N+1 P!2 R!2 Q!2 N!2 S!2"},
        {"an unused target finds nothing", 99, true, 0, "P+1 R+1 Q+1 S+1 N+1 P!2 R!2 Q!2 N!2 S!2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Tweener tweener;
        EventLog log;
        float sink = 0.0f;
        const auto set = [&sink](float v) { sink = v; };
        Tween p = tweener.FromTo<float>(set, 0.0f, 1.0f, 0.5f);
        Tween r = tweener.FromTo<float>(set, 0.0f, 1.0f, 0.5f);
        Tween q = tweener.FromTo<float>(set, 0.0f, 1.0f, 0.5f);
        // A sequence (untagged) holding a tween N on target 7: N is dropped with its target, the sequence
        // plays on.
        engine::Sequence s = tweener.CreateSequence();
        Tween nested = tweener.FromTo<float>(set, 0.0f, 1.0f, 0.5f);
        nested.SetTarget(7);
        s.Append(nested);
        p.SetTarget(7);
        r.SetTarget(7);
        q.SetTarget(8);
        log.Watch(p, "P", false);
        log.Watch(r, "R", false);
        log.Watch(q, "Q", false);
        log.Watch(s, "S", false);
        log.Watch(nested, "N", false);
        log.frame = 1;
        tweener.ManualStep(0.25f, 0.25f);
        // Called between the steps while the frame is still 1, so completions forced by it are
        // stamped P!1 and R!1.
        EXPECT_EQ(tweener.Kill(c.target, c.complete), c.expectedCount);
        log.frame = 2;
        tweener.ManualStep(0.25f, 0.25f);
        EXPECT_EQ(log.Joined(), c.expectedLog);
    }
}

TEST(TweenControl, ALinkThatReportsItsObjectGoneKillsTheTweenSilently) {
    struct Case {
        const char* name;
        bool completeAfterDeath;
    };
    for (const Case c : {Case{"stepping on", false}, Case{"completing it", true}}) {
        SCOPED_TRACE(c.name);
        Tweener tweener;
        EventLog log;
        // Shared with the link callback, which reads the flag through its own copy of the pointer;
        // clearing it here is what the tween sees as its object's death.
        auto alive = std::make_shared<bool>(true);
        float value = 0.0f;
        Tween t = tweener.FromTo<float>([&](float v) { value = v; }, 0.0f, 1.0f, 1.0f);
        t.SetEase(Ease::Linear).SetLink([alive] { return *alive; });
        log.Watch(t, "T");
        log.frame = 1;
        tweener.ManualStep(0.25f, 0.25f);
        *alive = false;
        log.frame = 2;
        if (c.completeAfterDeath) t.Complete();
        tweener.ManualStep(0.25f, 0.25f);
        // Brings the total to 1.5 s, past the tween's end, so a tween that had survived would have
        // completed and moved the value off 0.25.
        tweener.ManualStep(1.0f, 1.0f);
        EXPECT_EQ(log.Joined(), "T+1 T~1");
        EXPECT_FLOAT_EQ(value, 0.25f) << "the setter is not called once the object is gone";
        EXPECT_FALSE(t.IsActive());
    }
}

TEST(TweenControl, ASetterThatKillsItsOwnTweenStopsIt) {
    Tweener tweener;
    int calls = 0;
    bool completed = false;
    // Declared before the assignment because the setter captures it by reference and kills through
    // it. The setter first runs in a step, when the handle is already filled.
    Tween t;
    t = tweener.FromTo<float>(
        [&](float) {
            ++calls;
            t.Kill();
        },
        0.0f, 1.0f, 1.0f);
    t.OnComplete([&] { completed = true; });
    tweener.ManualStep(0.25f, 0.25f);
    // Would carry the tween past its end if it were still alive, adding a second setter call and a
    // completion.
    tweener.ManualStep(2.0f, 2.0f);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(completed);
}

TEST(TweenControl, AStepAskedForFromInsideACallbackIsSkipped) {
    Tweener tweener;
    // Declared before the scope that refers to it, so it is destroyed after that scope has ended.
    engine::CapturingLogSink sink;
    engine::ScopedLogSink scope(sink);
    int fired = 0;
    tweener.DelayedCall(0.0f, [&] {
        ++fired;
        // Run for real, this second would take the other call past its half second and raise the
        // count to 2. The request is dropped with one warning instead.
        tweener.ManualStep(1.0f, 1.0f);
    });
    tweener.DelayedCall(0.5f, [&] { ++fired; });
    tweener.ManualStep(0.25f, 0.25f);
    EXPECT_EQ(fired, 1) << "the nested step must not fire the half-second call";
    EXPECT_EQ(sink.Count(engine::LogLevel::Warning), 1u);
}

TEST(TweenControl, KillAllEndsEverythingSilently) {
    Tweener tweener;
    for (int i = 0; i < 5; ++i)
        tweener.DelayedCall(0.1f, [] { FAIL(); });
    EXPECT_EQ(tweener.ActiveCount(), 5u);
    EXPECT_EQ(tweener.KillAll(), 5);
    // The count falls to zero at once, without waiting for a step. The step after it goes well
    // past the 0.1 s delays and would trip the failing callbacks.
    EXPECT_EQ(tweener.ActiveCount(), 0u);
    tweener.ManualStep(1.0f, 1.0f);
}

}  // namespace tween_control_tests
