#include "engine/anim/Animation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/Engine.h"
#include "engine/core/MathExpect.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"

namespace animation_test {

using engine::Animation;
using engine::AnimationClip;
using engine::AnimationCurve;
using engine::Vector3;

/// A popup's blink: the node swells to 1.5 times its size and back in 0.25 s, flashing white.
AnimationClip Blink() {
    AnimationClip clip;
    clip.Name = "Blink";
    clip.Duration = 0.25f;
    AnimationCurve pulse;
    pulse.AddKey(engine::Keyframe{0.0f, 1.0f, 0.0f, 4.0f});
    pulse.AddKey(engine::Keyframe{0.125f, 1.5f, 4.0f, -4.0f});
    pulse.AddKey(engine::Keyframe{0.25f, 1.0f, -4.0f, 0.0f});
    clip.ScaleTracks.push_back(engine::ScaleTrack::Uniform("Label", pulse));
    clip.ColorTracks.push_back(
        engine::ColorTrack::Keys("Label", {{0.0f, engine::Color::White()}, {0.25f, engine::Color{1, 0, 0, 1}}}));
    return clip;
}

/// The vignette: a looping pulse of the node itself along x only.
AnimationClip Vignette() {
    AnimationClip clip;
    clip.Name = "Vignette";
    clip.Duration = 1.0f;
    clip.Loop = true;
    engine::ScaleTrack track;
    track.X = AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 2.0f);
    clip.ScaleTracks.push_back(track);
    return clip;
}

struct Popup {
    engine::Engine engine;
    engine::GameObject& root = engine.GetScene().CreateGameObject("Popup");
    engine::GameObject& label = engine.GetScene().CreateGameObject("Label", &root.Transform());
    Animation& animation = root.AddComponent<Animation>();
    std::vector<std::string> completed;
    std::vector<engine::Color> colours;

    Popup() {
        label.Transform().SetLocalScale({2, 2, 2});
        animation.AddClip(Blink());
        animation.AddClip(Vignette());
        animation.Completed.Subscribe([this](const std::string& name) { completed.push_back(name); });
        animation.ColorSampled.Subscribe([this](const std::string&, engine::Color c) { colours.push_back(c); });
    }
    Vector3 LabelScale() const { return label.Transform().LocalScale(); }
};

TEST(Animation, AClipRunsToItsEndHoldsTheLastFrameAndReportsCompletionOnce) {
    struct Step {
        float delta;
        bool playing;
        bool finished;
        float labelScale;
        std::size_t completions;
    };
    const Step steps[] = {
        {0.0f, true, false, 2.0f, 0},    // as played: the first frame, from the rest scale
        {0.125f, true, false, 3.0f, 0},  // the peak: 1.5 times the rest scale
        {0.1f, true, false, -1.0f, 0},   // on its way back (not checked)
        {0.1f, false, true, 2.0f, 1},    // past the end: the last key, and done
        {0.5f, false, true, 2.0f, 1},    // nothing more happens
    };
    Popup popup;
    ASSERT_TRUE(popup.animation.Play("Blink"));
    for (std::size_t i = 0; i < std::size(steps); ++i) {
        const Step& step = steps[i];
        popup.animation.Advance(step.delta);
        EXPECT_EQ(popup.animation.IsPlaying(), step.playing) << i;
        EXPECT_EQ(popup.animation.IsPlaying("Blink"), step.playing) << i;
        EXPECT_EQ(popup.animation.Finished(), step.finished) << i;
        if (step.labelScale > 0.0f) {
            EXPECT_TRUE(math_expect::Near(popup.LabelScale(), Vector3::One() * step.labelScale)) << i;
        }
        EXPECT_EQ(popup.completed.size(), step.completions) << i;
    }
    EXPECT_EQ(popup.completed, (std::vector<std::string>{"Blink"}));
    ASSERT_FALSE(popup.colours.empty());
    EXPECT_EQ(popup.colours.front(), engine::Color::White());
    EXPECT_EQ(popup.colours.back(), (engine::Color{1, 0, 0, 1}));
    ASSERT_NE(popup.animation.CurrentClip(), nullptr);
    EXPECT_EQ(popup.animation.CurrentClip()->Name, "Blink");

    // Playing again starts over.
    popup.animation.Play();  // the default clip is the first one added
    EXPECT_TRUE(popup.animation.IsPlaying("Blink"));
    EXPECT_FALSE(popup.animation.Finished());
    EXPECT_FLOAT_EQ(popup.animation.ClipTime(), 0.0f);
}

TEST(Animation, StopAndSwitchingClipsPutTheRestScaleBack) {
    struct Case {
        const char* name;
        float before;   // seconds of the blink played first
        bool stop;      // stop, or switch to the vignette
        Vector3 label;  // the label's scale afterwards
        Vector3 root;   // the popup's own scale afterwards
    };
    const Case cases[] = {
        {"stopped at the peak", 0.125f, true, {2, 2, 2}, {1, 1, 1}},
        {"stopped as soon as played", 0.0f, true, {2, 2, 2}, {1, 1, 1}},
        {"switched mid-blink: the label rests, the vignette starts on the root", 0.125f, false, {2, 2, 2}, {1, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Popup popup;
        popup.animation.Play("Blink");
        popup.animation.Advance(c.before);
        if (c.stop) {
            popup.animation.Stop();
            EXPECT_FALSE(popup.animation.IsPlaying());
            EXPECT_FALSE(popup.animation.Finished());  // stopped is not completed
        } else {
            ASSERT_TRUE(popup.animation.Play("Vignette"));
        }
        EXPECT_TRUE(math_expect::Near(popup.LabelScale(), c.label));
        EXPECT_TRUE(math_expect::Near(popup.root.Transform().LocalScale(), c.root));
        EXPECT_TRUE(popup.completed.empty());
    }
    Popup popup;
    EXPECT_FALSE(popup.animation.Play("Shake"));  // no such clip: nothing changes
    EXPECT_FALSE(popup.animation.IsPlaying());
    popup.animation.Stop();  // stopping while idle is harmless
    Animation empty;
    empty.Play();
    EXPECT_FALSE(empty.IsPlaying());
}

TEST(Animation, ALoopingClipWrapsAndNeverCompletesAndTheFrameAdvancesIt) {
    Popup popup;
    popup.animation.Play("Vignette");
    engine::FrameInput frame;
    frame.unscaledDeltaTime = 0.25;
    for (int i = 0; i < 6; ++i)
        popup.engine.RunFrame(frame);  // 1.5 s: half way through the second lap
    EXPECT_TRUE(popup.animation.IsPlaying());
    EXPECT_FALSE(popup.animation.Finished());
    EXPECT_NEAR(popup.animation.ClipTime(), 0.5f, 1e-5f);
    EXPECT_TRUE(math_expect::Near(popup.root.Transform().LocalScale(), {1.5f, 1, 1}));
    EXPECT_TRUE(popup.completed.empty());

    // Time standing still (a paused street) holds the clip.
    frame.unscaledDeltaTime = 0.0;
    popup.engine.RunFrame(frame);
    EXPECT_NEAR(popup.animation.ClipTime(), 0.5f, 1e-5f);
}

TEST(Animation, ACopyMadeMidClipStartsIdleAndNeverWritesTheSourcesNodes) {
    Popup popup;
    popup.animation.Play("Blink");
    popup.animation.Advance(0.125f);
    engine::GameObject* copy = popup.engine.GetScene().Instantiate(popup.root, nullptr, true);
    ASSERT_NE(copy, nullptr);
    Animation* copied = copy->GetComponent<Animation>();
    ASSERT_NE(copied, nullptr);
    EXPECT_FALSE(copied->IsPlaying());
    EXPECT_EQ(copied->Clips().size(), 2u);
    ASSERT_TRUE(copied->Play("Blink"));
    copied->Advance(0.125f);
    engine::Transform* copiedLabel = copy->Transform().Find("Label");
    ASSERT_NE(copiedLabel, nullptr);
    // The copy's label was copied at the peak (3) and now pulses from there; the source's stays at its peak.
    EXPECT_TRUE(math_expect::Near(copiedLabel->LocalScale(), {4.5f, 4.5f, 4.5f}));
    EXPECT_TRUE(math_expect::Near(popup.LabelScale(), {3, 3, 3}));
    copied->Stop();
    EXPECT_TRUE(math_expect::Near(popup.LabelScale(), {3, 3, 3}));
}

}  // namespace animation_test
