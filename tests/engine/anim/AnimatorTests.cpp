/*
 * Checks a small state machine driven by named triggers. AuthorBoss gives an animator its clips,
 * one transition and a default state; the tests then set triggers or play states and read back the
 * current state, the pending triggers and the running trigger counts. Further tests cover stored
 * parameters, clip lengths, the state clock that engine frames advance, and what an instantiated
 * copy takes from its source.
 */
#include "engine/anim/Animator.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/app/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"

namespace animator_test {

using engine::Animator;

/// The boss's controller: walking by default, "Jump" enters the jump state.
void AuthorBoss(Animator& animator) {
    animator.AddClip("Walk", 1.0f);
    animator.AddClip("Jump", 2.28f);
    animator.AddClip("Walk", 9.0f);  // a later clip of the same name is never found
    // This is the only transition, so "Jump" is the one trigger that gets used up; other triggers
    // such as "Reload" stay pending.
    animator.AddTransition("Jump", "Jump");
    animator.SetDefaultState("Walk");
}

TEST(Animator, TriggersAreStoredOrTakeTheirTransition) {
    struct Case {
        const char* name;
        std::function<void(Animator&)> act;
        std::string state;
        bool jumpSet;
        bool reloadSet;
        int jumpCount;
    };
    // Each row gives the state, the two pending flags and the "Jump" count expected after its
    // action. No frame is run in between, so a transition has to happen inside SetTrigger itself.
    const std::vector<Case> cases = {
        {"nothing set", [](Animator&) {}, "Walk", false, false, 0},
        {"a trigger with a transition enters its state and is used up", [](Animator& a) { a.SetTrigger("Jump"); },
         "Jump", false, false, 1},
        {"a trigger without a transition stays set", [](Animator& a) { a.SetTrigger("Reload"); }, "Walk", false, true,
         0},
        {"a reset trigger is clear again",
         [](Animator& a) {
             a.SetTrigger("Reload");
             a.ResetTrigger("Reload");
         },
         "Walk", false, false, 0},
        {"setting twice counts twice",
         [](Animator& a) {
             a.SetTrigger("Jump");
             // Goes back to Walk so that the second trigger again has a state change to make.
             // Playing a state leaves the count alone, which therefore ends at 2.
             a.Play("Walk");
             a.SetTrigger("Jump");
         },
         "Jump", false, false, 2},
        {"playing a state needs no trigger", [](Animator& a) { a.Play("Shoot"); }, "Shoot", false, false, 0},
        {"names are case-sensitive", [](Animator& a) { a.SetTrigger("jump"); }, "Walk", false, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new animator for each row keeps pending triggers and counts from leaking into the next
        // one.
        Animator animator;
        AuthorBoss(animator);
        c.act(animator);
        EXPECT_EQ(animator.CurrentState(), c.state);
        EXPECT_EQ(animator.IsTriggerSet("Jump"), c.jumpSet);
        EXPECT_EQ(animator.IsTriggerSet("Reload"), c.reloadSet);
        // The count records how often the trigger was set, not whether it is pending: after one
        // jump IsTriggerSet is false while the count stays 1.
        EXPECT_EQ(animator.TriggerCount("Jump"), c.jumpCount);
    }
}

TEST(Animator, ParametersAndClipLengthsReadBackAsStored) {
    Animator animator;
    AuthorBoss(animator);
    // Parameters that were never set read as false and 0, with no need to declare them first.
    EXPECT_FALSE(animator.GetBool("Run"));
    EXPECT_FLOAT_EQ(animator.GetFloat("Speed"), 0.0f);
    animator.SetBool("Run", true);
    animator.SetFloat("Speed", 2.5f);
    // A second set replaces the stored value: 3.5 is read back, not 2.5 or the sum 6.
    animator.SetFloat("Speed", 3.5f);
    EXPECT_TRUE(animator.GetBool("Run"));
    EXPECT_FLOAT_EQ(animator.GetFloat("Speed"), 3.5f);
    animator.SetBool("Run", false);
    EXPECT_FALSE(animator.GetBool("Run"));

    struct Case {
        const char* clip;
        bool found;
        float length;
    };
    // "Walk" must give 1, the length added first, although AuthorBoss adds a second "Walk" of 9.
    const Case cases[] = {{"Walk", true, 1.0f}, {"Jump", true, 2.28f}, {"Reload", false, -1.0f}, {"", false, -1.0f}};
    for (const Case& c : cases) {
        // Starts at -1, which no clip here has as its length, so a failed lookup that wrote 0
        // would be noticed.
        float length = -1.0f;
        EXPECT_EQ(animator.TryGetClipLength(c.clip, length), c.found) << c.clip;
        EXPECT_FLOAT_EQ(length, c.length) << c.clip;  // untouched when not found
    }
}

TEST(Animator, StateTimeRunsOnTheFrameWhileOnAndCopiesKeepTheState) {
    engine::Engine engine;
    engine::GameObject& boss = engine.GetScene().CreateGameObject("Boss");
    Animator& animator = boss.AddComponent<Animator>();
    AuthorBoss(animator);
    engine::FrameInput frame;
    frame.unscaledDeltaTime = 0.25;
    engine.RunFrame(frame);
    engine.RunFrame(frame);
    // Two frames of 0.25 s add up to 0.5 s in the default state.
    EXPECT_FLOAT_EQ(animator.StateTime(), 0.5f);
    animator.SetTrigger("Jump");
    EXPECT_FLOAT_EQ(animator.StateTime(), 0.0f);  // a new state starts from its beginning
    engine.RunFrame(frame);
    EXPECT_FLOAT_EQ(animator.StateTime(), 0.25f);
    animator.SetEnabled(false);  // "the animator is switched off": frozen
    engine.RunFrame(frame);
    EXPECT_FLOAT_EQ(animator.StateTime(), 0.25f);

    // The copy is made while the source is disabled and in its jump state; state and trigger count
    // are expected to come along.
    engine::GameObject* copy = engine.GetScene().Instantiate(boss, nullptr, true);
    ASSERT_NE(copy, nullptr);
    Animator* copied = copy->GetComponent<Animator>();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->CurrentState(), "Jump");
    EXPECT_EQ(copied->TriggerCount("Jump"), 1);
    // Leaves the copied jump state first, so that ending up in "Jump" again can only come from a
    // working transition.
    copied->Play("Walk");
    copied->SetTrigger("Jump");
    EXPECT_EQ(copied->CurrentState(), "Jump");    // the transitions came along
    // The copy's own count has moved on by now; the source would show 2 as well if the two shared
    // their storage.
    EXPECT_EQ(animator.TriggerCount("Jump"), 1);  // and the source is untouched
}

}  // namespace animator_test
