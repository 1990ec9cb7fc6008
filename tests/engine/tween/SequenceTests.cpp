/*
 * Checks how a Sequence lays tweens, waits and calls on one timeline and then drives them from its
 * own clock. Tests build the sequence first, as a started one takes no more parts, then step the
 * tweener in quarter seconds. Events go to an EventLog that is compared as one string, which pins
 * order as well as time: in it A+1 is the start of A in frame 1, A!4 its completion in frame 4,
 * and cb8 a mark made in frame 8. Other tests cover control from outside, control from within a
 * part's callback, and appends that are refused.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/tween/TweenTestLog.h"
#include "engine/tween/Tweener.h"

namespace sequence_tests {

using engine::Ease;
using engine::Sequence;
using engine::Tween;
using engine::Tweener;
using engine::UpdateMode;
using tween_test::EventLog;

// Raises the frame number before the step, so events of the first step are logged as frame 1 and,
// at the default delta, frame n ends at n / 4 seconds. Both clocks' deltas are equal, so time
// scale plays no part.
void StepFrames(Tweener& tweener, EventLog& log, int frames, float delta = 0.25f) {
    for (int i = 0; i < frames; ++i) {
        ++log.frame;
        tweener.ManualStep(delta, delta);
    }
}

TEST(Sequence, AppendJoinIntervalAndCallbackLayOutTheTimeline) {
    Tweener tweener;
    EventLog log;
    float sink = 0.0f;
    const auto set = [&sink](float v) { sink = v; };
    Tween a = tweener.FromTo<float>(set, 0.0f, 1.0f, 1.0f);
    Tween b = tweener.FromTo<float>(set, 0.0f, 1.0f, 0.5f);
    Tween c = tweener.FromTo<float>(set, 0.0f, 1.0f, 0.5f);
    Tween d = tweener.FromTo<float>(set, 0.0f, 1.0f, 0.25f);
    d.SetDelay(0.25f);  // a delay inside a sequence counts on the sequence's timeline
    for (auto [tween, name] : {std::pair{&a, "A"}, {&b, "B"}, {&c, "C"}, {&d, "D"}})
        log.Watch(*tween, name, false);

    Sequence s = tweener.CreateSequence();
    s.Append(a).Join(b).Append(c).AppendInterval(0.5f).AppendCallback([&] { log.Mark("cb"); }).Append(d);
    int sequenceUpdates = 0;
    log.Watch(s, "S", false);
    s.OnUpdate([&] { ++sequenceUpdates; });
    // A takes 1 s with B beside it adding nothing, C 0.5, the wait 0.5, and D 0.25 of delay plus
    // 0.25 of running: 2.5 s in total.
    EXPECT_FLOAT_EQ(s.Duration(), 2.5f);
    EXPECT_EQ(tweener.ActiveCount(), 1u) << "tweens inside a sequence leave the top level";

    // Twelve frames run 3 s, two frames more than the 2.5 s need, so an event or update after the
    // end would show up. C starts in frame 4, the same step that completes A, so no frame is lost
    // between parts.
    StepFrames(tweener, log, 12);
    // A and B side by side from 0; C after A at 1; half a second's wait; the call at 2; D from 2.25.
    EXPECT_EQ(log.Joined(), "S+1 A+1 B+1 B!2 A!4 C+4 C!6 cb8 D+9 D!10 S!10");
    EXPECT_EQ(sequenceUpdates, 10) << "one sequence update per step it runs";
    EXPECT_EQ(tweener.ActiveCount(), 0u);
}

TEST(Sequence, ANestedToTweenReadsItsStartWhenTheSequenceReachesIt) {
    Tweener tweener;
    // A linear ease makes the halfway values plain averages.
    tweener.SetDefaultEase(Ease::Linear);
    float x = 0.0f;
    const auto get = [&] { return x; };
    const auto set = [&](float v) { x = v; };
    Sequence s = tweener.CreateSequence();
    s.Append(tweener.To<float>(get, set, 10.0f, 0.5f)).Append(tweener.To<float>(get, set, 20.0f, 0.5f));
    std::vector<float> seen;
    for (int i = 0; i < 4; ++i) {
        tweener.ManualStep(0.25f, 0.25f);
        seen.push_back(x);
    }
    // The third value tells when the start is read: from 10, halfway to 20 is 15; a start of 0
    // read at creation would give 10.
    EXPECT_EQ(seen, (std::vector<float>{5.0f, 10.0f, 15.0f, 20.0f}));
}

TEST(Sequence, ItsOwnClockAndDelayDriveEverythingInside) {
    Tweener tweener;
    EventLog log;
    Tween inner = tweener.DelayedCall(0.25f, [] {});
    // If the inner tween followed its own manual clock, it would fire in frame 1, before the
    // sequence has even started.
    inner.SetUpdate(UpdateMode::Manual, false);  // ignored once inside: the sequence's clock rules
    log.Watch(inner, "I", false);
    Sequence s = tweener.CreateSequence();
    s.Append(inner);
    s.SetDelay(0.5f).SetUpdate(UpdateMode::Auto, true);
    log.Watch(s, "S", false);
    for (int frame = 1; frame <= 4; ++frame) {
        log.frame = frame;
        tweener.ManualStep(0.25f, 0.25f);  // the frame loop's clock runs nothing here
        // The scaled delta is 0, so any progress must come from the unscaled one.
        tweener.AutoStep(0.0f, 0.25f);     // time scale 0, unscaled sequence
    }
    // The delay of 0.5 s runs out in frame 2, which starts both; the inner 0.25 s then ends at
    // 0.75 s, in frame 3.
    EXPECT_EQ(log.Joined(), "S+2 I+2 I!3 S!3");
}

TEST(Sequence, NestedSequencesKeepTheirPlace) {
    Tweener tweener;
    EventLog log;
    Tween a = tweener.DelayedCall(0.5f, [] {});
    Tween b = tweener.DelayedCall(0.5f, [] {});
    Tween c = tweener.DelayedCall(0.5f, [] {});
    for (auto [tween, name] : {std::pair{&a, "A"}, {&b, "B"}, {&c, "C"}})
        log.Watch(*tween, name, false);
    Sequence inner = tweener.CreateSequence();
    inner.Append(b).Append(c);
    Sequence outer = tweener.CreateSequence();
    // The inner sequence takes its full second as one block after A, so B starts at 0.5 s and C at
    // 1 s.
    outer.Append(a).Append(inner);
    log.Watch(inner, "In", false);
    log.Watch(outer, "Out", false);
    EXPECT_FLOAT_EQ(outer.Duration(), 1.5f);
    StepFrames(tweener, log, 7);
    // Starts are logged from the outside in and completions from the inside out: a sequence
    // completes after its last part, in the same frame.
    EXPECT_EQ(log.Joined(), "Out+1 A+1 A!2 In+2 B+2 B!4 C+4 C!6 In!6 Out!6");
}

TEST(Sequence, ControlOfASequenceAndOfTheTweensInside) {
    struct Case {
        const char* name;
        // Acts after the step of frame 1, with the sequence and its three parts: A (0 to 0.5 s), a call
        // at 0.5 s, B (0.5 to 1 s).
        std::function<void(Sequence&, Tween& a, Tween& b)> action;
        std::string expectedLog;
        bool sequenceActive;
    };
    // A part's place is fixed once laid out. Killing A removes its completion, but the call and B
    // keep their times. Completing A is ignored, so it still ends in frame 2. Completing the
    // sequence runs everything left in frame 1, including B's start, whereas a kill leaves no
    // further events.
    const Case cases[] = {
        {"untouched", [](Sequence&, Tween&, Tween&) {}, "S+1 A+1 A!2 cb2 B+2 B!4 S!4", false},
        {"complete runs the rest in order", [](Sequence& s, Tween&, Tween&) { s.Complete(); },
         "S+1 A+1 A!1 cb1 B+1 B!1 S!1", false},
        {"kill stops everything silently", [](Sequence& s, Tween&, Tween&) { s.Kill(); }, "S+1 A+1", false},
        {"kill(complete) is complete", [](Sequence& s, Tween&, Tween&) { s.Kill(true); }, "S+1 A+1 A!1 cb1 B+1 B!1 S!1",
         false},
        {"killing a part leaves the rest of the sequence running", [](Sequence&, Tween& a, Tween&) { a.Kill(); },
         "S+1 A+1 cb2 B+2 B!4 S!4", false},
        {"completing a part is left to the sequence", [](Sequence&, Tween& a, Tween&) { a.Complete(); },
         "S+1 A+1 A!2 cb2 B+2 B!4 S!4", false},
        {"a paused sequence holds its parts",
         [](Sequence& s, Tween&, Tween& b) {
             s.Pause();
             EXPECT_TRUE(b.IsActive());
             EXPECT_FALSE(b.IsPlaying()) << "a part plays while its sequence does";
         },
         "S+1 A+1", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Tweener tweener;
        EventLog log;
        // Calls that do nothing serve as parts with a plain length.
        Tween a = tweener.DelayedCall(0.5f, [] {});
        Tween b = tweener.DelayedCall(0.5f, [] {});
        log.Watch(a, "A", false);
        log.Watch(b, "B", false);
        Sequence s = tweener.CreateSequence();
        s.Append(a).AppendCallback([&] { log.Mark("cb"); }).Append(b);
        log.Watch(s, "S", false);
        StepFrames(tweener, log, 1);
        c.action(s, a, b);
        // Reaches 1.5 s, past the 1 s end, so a missing completion means the action stopped it.
        StepFrames(tweener, log, 5);
        EXPECT_EQ(log.Joined(), c.expectedLog);
        EXPECT_EQ(s.IsActive(), c.sequenceActive);
        // The paused case is skipped, since its parts stay active as long as the sequence does.
        if (!c.sequenceActive) {
            EXPECT_FALSE(b.IsActive()) << "no part outlives its sequence";
        }
    }
}

TEST(Sequence, APartsCallbackMayKillOrCompleteItsSequence) {
    struct Case {
        const char* name;
        bool complete;
        std::string expectedLog;
    };
    // A ends at 0.5 s, where the call is also due. After the kill the call must not run in that
    // same step; after the completion the rest must run once, all in frame 2, and not again when
    // the interrupted step goes on.
    const Case cases[] = {
        {"kill", false, "S+1 A+1 A!2"},
        {"complete", true, "S+1 A+1 A!2 cb2 B+2 B!2 S!2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Tweener tweener;
        EventLog log;
        Tween a = tweener.DelayedCall(0.5f, [] {});
        Tween b = tweener.DelayedCall(0.5f, [] {});
        log.Watch(b, "B", false);
        Sequence s = tweener.CreateSequence();
        s.Append(a).AppendCallback([&] { log.Mark("cb"); }).Append(b);
        log.Watch(s, "S", false);
        a.OnStart([&] { log.Mark("A+"); });
        // The call comes while the sequence is in the middle of stepping this very part, so it
        // must cope with ending during its own walk through the parts.
        a.OnComplete([&, complete = c.complete] {
            log.Mark("A!");
            if (complete)
                s.Complete();
            else
                s.Kill();
        });
        StepFrames(tweener, log, 5);
        EXPECT_EQ(log.Joined(), c.expectedLog);
        EXPECT_EQ(tweener.ActiveCount(), 0u);
    }
}

TEST(Sequence, BuildingRulesRefuseWhatCannotBeLaidOut) {
    engine::CapturingLogSink sink;
    engine::ScopedLogSink scope(sink);
    Tweener tweener;

    Tween started = tweener.DelayedCall(1.0f, [] {});
    // A single step is enough to count as started, although the call is still 0.75 s away.
    tweener.ManualStep(0.25f, 0.25f);
    Sequence s = tweener.CreateSequence();
    s.Append(started);
    EXPECT_FLOAT_EQ(s.Duration(), 0.0f) << "a tween that already runs on its own clock stays there";

    Tween part = tweener.DelayedCall(0.5f, [] {});
    s.Append(part).Append(part);
    EXPECT_FLOAT_EQ(s.Duration(), 0.5f) << "a tween sits in one place only";
    // A sequence holding itself would have no finite length and would step itself without end.
    s.Append(s);
    EXPECT_FLOAT_EQ(s.Duration(), 0.5f);

    Sequence other = tweener.CreateSequence();
    other.Append(part);
    EXPECT_FLOAT_EQ(other.Duration(), 0.0f) << "a tween sits in one sequence only";

    // This step starts s, which closes it to further parts; until now it could still grow.
    tweener.ManualStep(0.25f, 0.25f);
    s.AppendInterval(1.0f).AppendCallback([] {}).Append(tweener.DelayedCall(1.0f, [] {}));
    EXPECT_FLOAT_EQ(s.Duration(), 0.5f) << "a started sequence takes nothing more";
    // The refusals so far: the started tween, part a second time, s into itself, part into other,
    // and the three appends after the start.
    EXPECT_EQ(sink.Count(engine::LogLevel::Warning), 7u);

    Tweener elsewhere;
    Tween foreign = elsewhere.DelayedCall(1.0f, [] {});
    Sequence fresh = tweener.CreateSequence();
    fresh.Append(foreign);
    EXPECT_FLOAT_EQ(fresh.Duration(), 0.0f) << "tweens of another tweener are not taken";
    // The refused tween stays with its own tweener, still alive.
    EXPECT_TRUE(foreign.IsActive());
    // A refusal does not spoil the sequence: a valid part is still taken and placed at 0.
    fresh.Append(tweener.DelayedCall(2.0f, [] {}));
    EXPECT_FLOAT_EQ(fresh.Duration(), 2.0f);
}

TEST(Sequence, EmptyOrWaitingOnlySequencesStillEnd) {
    struct Case {
        const char* name;
        float delay;
        float interval;
        int expectedFrame;
    };
    // With no parts the end coincides with the start: at once in frame 1, or in frame 2 when a 0.5
    // s delay runs out. The 0.75 s wait ends in frame 3.
    const Case cases[] = {
        {"empty", 0.0f, 0.0f, 1},
        {"empty with a delay", 0.5f, 0.0f, 2},
        {"an interval only", 0.0f, 0.75f, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Tweener tweener;
        EventLog log;
        Sequence s = tweener.CreateSequence();
        if (c.interval > 0.0f) s.AppendInterval(c.interval);
        s.SetDelay(c.delay);
        // Stays -1 if the sequence never completes, which matches no expected frame.
        int completedAt = -1;
        s.OnComplete([&] { completedAt = log.frame; });
        StepFrames(tweener, log, 4);
        EXPECT_EQ(completedAt, c.expectedFrame);
    }
}

}  // namespace sequence_tests
