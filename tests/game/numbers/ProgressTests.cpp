/*
 * Checks Progress, a current and a target number with a state, and GameProgress, which adds a
 * parameter type. Change scales its delta by DeltaK and adds it while the state is Active; the
 * completion check then clamps to the target, or goes back to 0 when looped, and raises the
 * events. The numbers may also be handed in from outside, in which case the progress relays their
 * changes. Tests usually attach a Watch after the setup, so that it counts only what the step
 * under test raises.
 */
#include "game/numbers/Progress.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/core/TestContext.h"
#include "game/numbers/BigNumber.h"
#include "game/numbers/GameParam.h"
#include "game/numbers/GameProgress.h"
#include "support/Golden.h"

namespace progress_tests {

using game::BigNumber;
using game::GameParamType;
using game::GameProgress;
using game::Progress;
using State = game::Progress::State;

// Counts what a progress raises.
struct Watch {
    int updates = 0;
    int completions = 0;
    std::vector<State> states;
    // The handlers write to the members above, so the subscriptions are declared after them: those
    // members are built first and destroyed last. As the handlers capture this, a Watch must not
    // be copied or moved.
    engine::Event<>::Subscription u, c;
    engine::Event<State>::Subscription s;
    explicit Watch(Progress& p)
        : u(p.UpdatedEvent, [this] { ++updates; }),
          c(p.CompletedEvent, [this] { ++completions; }),
          s(p.StateChangedEvent, [this](State state) { states.push_back(state); }) {}
};

TEST(Progress, ReachingTheTargetCompletesOnceOrLoopsBackToZero) {
    game_test::TestContext test;
    struct Case {
        const char* name;
        double target;
        bool looped;
        std::vector<double> changes;
        double current;
        State state;
        int completions;
    };
    // In the last row 10 completes and returns to 0, then 4 and 6 reach 10 again, which makes two
    // completions. A looped overshoot of 25 is one completion, not two, and the 15 left over are
    // not carried on.
    const Case cases[] = {
        {"below the target", 10, false, {3, 4}, 7, State::Active, 0},
        {"exactly the target", 10, false, {4, 6}, 10, State::Completed, 1},
        {"overshoot is clamped to the target", 10, false, {25}, 10, State::Completed, 1},
        {"a completed progress ignores further changes", 10, false, {10, 5, 5}, 10, State::Completed, 1},
        {"looped overshoot completes once and drops the excess", 10, true, {25}, 0, State::Active, 1},
        {"looped runs again after completing", 10, true, {10, 4, 6}, 0, State::Active, 2},
    };
    for (const Case& c : cases) {
        Progress p(c.target, c.looped);
        Watch w(p);
        for (double delta : c.changes)
            p.Change(delta);
        EXPECT_EQ(p.CurrentValue(), c.current) << c.name;
        EXPECT_EQ(p.GetState(), c.state) << c.name;
        EXPECT_EQ(w.completions, c.completions) << c.name;
    }
}

TEST(Progress, ChangeOutsideActiveLeavesItUntouchedAndRaisesNothing) {
    game_test::TestContext test;
    struct Case {
        const char* name;
        void (*prepare)(Progress&);
    };
    const Case cases[] = {
        {"paused", [](Progress& p) { p.Pause(); }},
        {"completed", [](Progress& p) { p.Change(10); }},
    };
    for (const Case& c : cases) {
        Progress p(10, false);
        p.Change(2);
        // This leaves the progress paused at 2 or completed at 10, as 2 + 10 is clamped to the
        // target.
        c.prepare(p);
        const double before = p.CurrentValue();
        Watch w(p);
        p.Change(5);
        // The BigNumber overload must obey the same state rule as the plain double.
        p.Change(BigNumber(5));
        EXPECT_EQ(p.CurrentValue(), before) << c.name;
        EXPECT_EQ(w.updates, 0) << c.name;
        EXPECT_EQ(w.completions, 0) << c.name;
    }
}

TEST(Progress, ATargetOfZeroCompletesOnReset) {
    game_test::TestContext test;
    Progress p(0.0, false);
    Watch w(p);
    // Reset puts the current value at 0 and then runs the completion check, which a target of 0
    // meets at once.
    p.Reset();
    EXPECT_TRUE(p.IsCompleted());
    EXPECT_EQ(w.completions, 1);
    EXPECT_EQ(w.states, (std::vector<State>{State::Completed}));
}

// A daily cycle starts its progress over from its own completion handler. With a target of 0 (a damaged save
// or balance) that reset used to complete it again at once, and again, until the stack ran out.
TEST(Progress, AHandlerThatStartsItOverCompletesItOnlyAtTheNextCheck) {
    game_test::TestContext test;
    for (const bool looped : {false, true}) {
        SCOPED_TRACE(looped ? "looped" : "not looped");
        Progress p(0.0, looped);
        int completions = 0;
        engine::Event<>::Subscription restart(p.CompletedEvent, [&] {
            ++completions;
            // This Reset runs inside the completion that the outer check is still raising, so its
            // own check must not raise another one.
            p.Reset();
        });
        p.Reset();
        EXPECT_EQ(completions, 1) << "one completion a check";
        // The second argument asks for the completion check. The change counts only if the
        // handler's Reset left the progress Active, since a completed one ignores changes.
        p.Change(1.0, true);
        EXPECT_EQ(completions, 2) << "the next check completes it again";
    }
}

TEST(Progress, ResetMakesItActiveWithoutAStateEvent) {
    game_test::TestContext test;
    Progress p(10, false);
    p.Change(4);
    p.Pause();
    Watch w(p);
    // The return from Paused to Active is silent, so a listener that follows only
    // StateChangedEvent will not notice it.
    p.Reset();
    EXPECT_EQ(p.GetState(), State::Active);
    EXPECT_EQ(p.CurrentValue(), 0);
    EXPECT_TRUE(w.states.empty());
    EXPECT_EQ(w.updates, 1) << "the completion check reports the new value";
}

TEST(Progress, ATargetBelowTheCurrentValueCompletesAtOnce) {
    game_test::TestContext test;
    Progress p(10, false);
    p.Change(5);
    Watch w(p);
    // SetTargetValue runs the completion check itself: 5 is past the new target 3, so the current
    // value is clamped down to 3.
    p.SetTargetValue(3);
    EXPECT_TRUE(p.IsCompleted());
    EXPECT_EQ(p.CurrentValue(), 3);
    EXPECT_EQ(w.completions, 1);
}

TEST(Progress, PlayOnACompletedProgressDoesNotCompleteItAgainUntilTheNextCheck) {
    game_test::TestContext test;
    Progress p(10, false);
    p.Change(10);
    Watch w(p);
    p.Play();
    EXPECT_EQ(p.GetState(), State::Active);
    EXPECT_EQ(p.CurrentValue(), 10);
    EXPECT_EQ(w.completions, 0);
    EXPECT_EQ(w.states, (std::vector<State>{State::Active}));
    // A delta of 0 is enough, because the check runs whatever the size of the change and 10 still
    // meets the target.
    p.Change(0);
    EXPECT_EQ(w.completions, 1);
    EXPECT_TRUE(p.IsCompleted());
}

TEST(Progress, PauseAndPlayMoveOnlyBetweenTheirStates) {
    game_test::TestContext test;
    struct Case {
        State from;
        bool pause;  // else play
        State to;
        bool raised;
    };
    // Pause acts only on Active, and Play on Paused or Completed. None is left alone by both, and
    // a call that changes nothing raises nothing.
    const Case cases[] = {
        {State::Active, true, State::Paused, true},        {State::Paused, true, State::Paused, false},
        {State::Completed, true, State::Completed, false}, {State::None, true, State::None, false},
        {State::Paused, false, State::Active, true},       {State::Completed, false, State::Active, true},
        {State::None, false, State::None, false},          {State::Active, false, State::Active, false},
    };
    for (const Case& c : cases) {
        Progress p(10, false);
        // The starting state is forced before the Watch is attached, so an event from this call is
        // not counted.
        p.SetState(c.from);
        Watch w(p);
        Progress& returned = c.pause ? p.Pause() : p.Play();
        EXPECT_EQ(&returned, &p);
        EXPECT_EQ(p.GetState(), c.to) << static_cast<int>(c.from) << (c.pause ? " pause" : " play");
        EXPECT_EQ(w.states.size(), c.raised ? 1u : 0u) << static_cast<int>(c.from);
    }
}

TEST(Progress, ProgressValueNeverDividesByZero) {
    game_test::TestContext test;
    struct Case {
        double target;
        double current;
        double expected;
    };
    // A positive target gives the plain quotient, which may pass 1, as 12 / 10 does. For a target
    // of 0 or less the result is 1 when the current value lies above the target and 0 otherwise,
    // so -4 against -5 gives 1.
    const Case cases[] = {
        {10, 0, 0}, {10, 5, 0.5}, {10, 12, 1.2}, {0, 0, 0}, {0, 3, 1}, {0, -1, 0}, {-5, -4, 1}, {-5, -6, 0},
    };
    for (const Case& c : cases) {
        // This constructor takes the current number first and the target second, the reverse of
        // how the case rows are written.
        Progress p(BigNumber::Make(c.current), BigNumber::Make(c.target));
        EXPECT_EQ(p.ProgressValue(), c.expected) << c.current << " / " << c.target;
    }
}

TEST(Progress, TheMultiplierScalesEveryChange) {
    game_test::TestContext test;
    Progress p(100, false);
    p.DeltaK()->SetValue(2.5);
    p.Change(4);
    EXPECT_EQ(p.CurrentValue(), 10);
}

TEST(Progress, AViewOfTwoNumbersRelaysTheirChangesAndHasAMultiplier) {
    game_test::TestContext test;
    auto current = BigNumber::Make(2);
    auto target = BigNumber::Make(10);
    Progress p(current, target);
    Watch w(p);
    // The progress holds these very number objects, so setting them from outside changes it and
    // raises its UpdatedEvent.
    current->SetValue(3);
    target->SetValue(1);  // no completion check of its own
    EXPECT_EQ(w.updates, 2);
    EXPECT_EQ(p.GetState(), State::Active);
    EXPECT_EQ(w.completions, 0);
    ASSERT_NE(p.DeltaK(), nullptr);
    EXPECT_EQ(p.DeltaK()->Value(), 1);
    // With false the completion check is skipped, so 3 + 1 stays at 4 although the target is 1.
    // The sum lands in the number that was handed in.
    p.Change(1, false);
    EXPECT_EQ(current->Value(), 4);

    Progress restored(BigNumber::Make(0), BigNumber::Make(0));
    // The values are taken over as they stand, 4 above a target of 1, without clamping.
    restored.CopyFrom(p);
    EXPECT_EQ(restored.CurrentValue(), 4);
    EXPECT_EQ(restored.TargetValue(), 1);
}

TEST(Progress, ItChecksTheTargetItListensTo) {
    game_test::TestContext test;
    Progress p(10, false);
    p.Change(5);
    p.Target()->SetValue(4);  // the target it was built with is listened to
    EXPECT_TRUE(p.IsCompleted());

    Progress q(10, false);
    q.Change(5);
    // This puts another number object in the target's place, so the listener made at construction
    // no longer hears changes. Any target pointer fetched earlier would be out of date as well.
    q.SetTargetValue(20);
    q.Target()->SetValue(4);  // a replaced target is not listened to ...
    EXPECT_EQ(q.GetState(), State::Active);
    q.UpdateEvent();
    q.UpdateEvent();  // ... until asked, and then only once
    Watch w(q);
    q.Target()->SetValue(3);
    EXPECT_TRUE(q.IsCompleted());
    EXPECT_EQ(w.completions, 1);
}

TEST(Progress, CopyFromTakesTheNumbersTheLoopFlagAndTheState) {
    game_test::TestContext test;
    GameProgress source(GameParamType::Timer, 30, true);
    source.Change(12);
    // The multiplier is set after the change on purpose: scaled by 3, the 12 would become 36, pass
    // the target of 30 and loop back to 0.
    source.DeltaK()->SetValue(3);
    source.Pause();

    GameProgress restored(GameParamType::Timer, 10, false);
    // Attached before the copy, because the events of CopyFrom itself are under test: it announces
    // the new state, unlike Reset, and completes nothing.
    Watch w(restored);
    restored.CopyFrom(source);
    EXPECT_EQ(restored.TargetValue(), 30);
    EXPECT_EQ(restored.CurrentValue(), 12);
    EXPECT_EQ(restored.DeltaK()->Value(), 3);
    EXPECT_TRUE(restored.Looped());
    EXPECT_TRUE(restored.IsPaused());
    EXPECT_EQ(w.states, (std::vector<State>{State::Paused}));
    EXPECT_EQ(w.completions, 0);
}

TEST(Progress, ATimerCompletesAfterItsSecondsAndItsTextShowsBothValues) {
    game_test::TestContext test;
    GameProgress timer(GameParamType::Timer, 1.0, false);
    EXPECT_EQ(timer.Type(), GameParamType::Timer);
    // After 59 frames the sum is about 0.983. Two more frames follow instead of one, because sixty
    // rounded additions of 1/60 may end just below 1.
    for (int frame = 0; frame < 59; ++frame)
        timer.Change(1.0 / 60.0);
    EXPECT_FALSE(timer.IsCompleted());
    timer.Change(1.0 / 60.0);
    timer.Change(1.0 / 60.0);
    EXPECT_TRUE(timer.IsCompleted());
    EXPECT_EQ(timer.ToString(), "1 / 1");
    EXPECT_EQ(GameProgress(BigNumber::Make(5), BigNumber::Make(10)).Type(), GameParamType::None);

    GameProgress instant(GameParamType::Timer, 0, false);  // a literal 0 is a length, not an empty pointer
    ASSERT_NE(instant.Target(), nullptr);
    instant.Reset();
    EXPECT_TRUE(instant.IsCompleted());
}

TEST(Progress, AParameterHeldAsANumberPersistsOnlyTheNumberFields) {
    game_test::TestContext test;
    // The same object is reachable here as a parameter and through the progress as a plain number,
    // so the two visits below can be compared.
    auto level = std::make_shared<game::GameParam>(GameParamType::Power, 4);
    GameProgress p(GameParamType::ParamLevelCap, level, BigNumber::Make(10), false);

    game_test::FieldNameRecorder progressFields;
    p.Visit(progressFields);
    // Adding, dropping or renaming a persisted field shows up as a difference from the stored
    // list.
    golden::ExpectMatches("fields/GameProgress.txt", golden::Lines(progressFields.names, "GameProgress"));

    // The serialiser sees the declared type: a parameter in `_current` writes BigNumber's fields only.
    game_test::FieldNameRecorder currentFields;
    // Visit has to be chosen by the pointer's declared type. If it were overridden virtually, this
    // call would list the parameter's fields and the persisted form would change.
    p.Current()->Visit(currentFields);
    game::BigNumber number;
    game_test::FieldNameRecorder numberFields;
    number.Visit(numberFields);
    game_test::FieldNameRecorder paramFields;
    level->Visit(paramFields);
    EXPECT_EQ(currentFields.names, numberFields.names);
    EXPECT_NE(currentFields.names, paramFields.names);
}

}  // namespace progress_tests
