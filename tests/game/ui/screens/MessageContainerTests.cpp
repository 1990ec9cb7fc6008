/*
 * Follows message banners on a stepped clock through their whole round: taken from the pool,
 * rising into the bottom slot, pushed up by later messages, fading and going back. The layer lists
 * its shown banners oldest first, and the pool count drops as banners are shown and recovers as
 * they finish. The waits are chosen around a 0.5 s rise, a 0.2 s push, 2 s of full visibility and
 * a 0.7 s fade, so a banner is gone after about 2.7 s.
 */
#include "game/ui/screens/MessageContainer.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/street/Pool.h"
#include "game/ui/framework/GameUI.h"
#include "game/ui/screens/MessageUI.h"
#include "game/ui/screens/WidgetFixture.h"

namespace widget_test {
namespace {

using game::MessageContainer;
using game::MessageUI;
using game::Pool;

class MessageContainerTest : public ::testing::Test, public WidgetFixture {
protected:
    MessageContainer* messages = nullptr;

    void SetUp() override {
        // A fatal failure in SetUp makes the framework skip the test body, so the tests can use
        // the pointer without checking it again.
        messages = game::GameUI::Get<MessageContainer>();
        ASSERT_NE(messages, nullptr);
    }

    // Height within the layer: 0 is the resting place of the newest banner, START_Y lies below it,
    // and older banners settle above.
    static float Y(const MessageUI& banner) { return banner.GameObject().GetRectTransform()->AnchoredPosition().y; }
    static float BackAlpha(const MessageUI& banner) { return banner._back->GetColor().a; }
    static float TextAlpha(const MessageUI& banner) { return banner._text->GetColor().a; }
};

TEST_F(MessageContainerTest, TheLayerIsOnForGoodWithoutBeingOpenedAndWarmsThirtyBannersUp) {
    EXPECT_TRUE(messages->GameObject().ActiveInHierarchy());
    // The layer is active yet counts as closed, so it takes no place in the stack of opened
    // windows.
    EXPECT_TRUE(messages->IsClosed());
    EXPECT_EQ(Stack(), "");
    EXPECT_EQ(Pool::GetPoolCount<MessageUI>(), MessageContainer::MESSAGE_WARM_UP);
    EXPECT_TRUE(messages->Messages().empty());
    EXPECT_EQ(game::GameUI::Get<MessageContainer>(), messages) << "one layer for the whole game";
}

TEST_F(MessageContainerTest, BannersStackUpwardOneHundredTwentyApartNewestAtTheBottom) {
    struct Case {
        int shown;
        std::vector<float> settled;  // oldest first
    };
    // With n banners shown, the one at index i settles at (n - 1 - i) * 120. For five, the oldest
    // ends at 4 * 120 = 480 and the newest at 0.
    const Case cases[] = {
        {1, {0.0f}},
        {2, {120.0f, 0.0f}},
        {3, {240.0f, 120.0f, 0.0f}},
        {5, {480.0f, 360.0f, 240.0f, 120.0f, 0.0f}},
    };
    for (const Case& c : cases) {
        for (int i = 0; i < c.shown; ++i)
            messages->Show("message " + std::to_string(i));
        // Longer than both the rise and the push, so every banner has settled.
        Advance(0.6);
        const std::vector<MessageUI*> shown = messages->Messages();
        ASSERT_EQ(shown.size(), c.settled.size()) << c.shown;
        for (std::size_t i = 0; i < shown.size(); ++i) {
            EXPECT_NEAR(Y(*shown[i]), c.settled[i], 1e-3) << c.shown << " shown, banner " << i;
            EXPECT_EQ(shown[i]->Label(), "message " + std::to_string(i));
        }
        // Outlasts the rest of the banners' life, so the next case starts on an empty layer.
        Advance(3.0);
        ASSERT_TRUE(messages->Messages().empty()) << c.shown;
    }
}

TEST_F(MessageContainerTest, AnOlderBannerMovesUpFromWhereverItIsWhenANewOneArrives) {
    messages->Show("first");
    // Half of the 0.5 s rise, which leaves the banner between its start and 0.
    Advance(0.25);
    MessageUI* first = messages->Messages().at(0);
    const float halfway = Y(*first);
    EXPECT_GT(halfway, MessageUI::START_Y);
    EXPECT_LT(halfway, 0.0f) << "still rising";
    messages->Show("second");
    Advance(0.1);
    EXPECT_GT(Y(*first), halfway) << "the push replaced the rise";
    // Together with the 0.1 s before it this makes 0.21 s, just past the end of the push. A rise
    // still running would be pulling the banner towards 0 instead.
    Advance(0.11);
    EXPECT_NEAR(Y(*first), MessageContainer::STEP, 1e-3) << "the push takes 0.2 s";
    Advance(0.3);
    EXPECT_NEAR(Y(*messages->Messages().at(1)), 0.0f, 1e-3);
}

TEST_F(MessageContainerTest, ABannerRisesStaysTwoSecondsFadesByTenthsAndGoesBackToThePool) {
    messages->Show("hard_not_enough text");
    ASSERT_EQ(messages->Messages().size(), 1u);
    // The reference is still read after the banner has left the list, because the pool keeps the
    // object and only switches it off.
    MessageUI& banner = *messages->Messages().front();
    EXPECT_EQ(Pool::GetPoolCount<MessageUI>(), MessageContainer::MESSAGE_WARM_UP - 1);
    EXPECT_TRUE(banner.GameObject().ActiveInHierarchy());
    EXPECT_EQ(banner.Label(), "hard_not_enough text");
    EXPECT_FLOAT_EQ(Y(banner), MessageUI::START_Y);
    EXPECT_FLOAT_EQ(BackAlpha(banner), 0.8f);
    EXPECT_EQ(banner._back->GetColor().r, 0.0f);
    EXPECT_FLOAT_EQ(TextAlpha(banner), 1.0f);
    const engine::RectTransform& layer = *messages->GameObject().GetRectTransform();
    EXPECT_EQ(banner.GameObject().GetRectTransform()->SizeDelta(), layer.SizeDelta()) << "the layer's size";
    EXPECT_FALSE(banner._back->RaycastTarget()) << "taps go through to the street";
    EXPECT_FALSE(banner._text->RaycastTarget());

    Advance(0.5);
    EXPECT_NEAR(Y(banner), 0.0f, 1e-3) << "risen in 0.5 s";
    // Brings the total to 1.95 s, just short of the moment the fade may begin.
    Advance(1.45);
    EXPECT_FALSE(banner.Fading()) << "fully visible for 2 s";
    EXPECT_FLOAT_EQ(BackAlpha(banner), 0.8f);
    int frames = 0;
    // The limit of 30 frames turns a banner that never fades into a failed assertion instead of an
    // endless loop.
    while (!banner.Fading() && frames < 30) {
        Steps(1);
        ++frames;
    }
    ASSERT_TRUE(banner.Fading());

    // From here every frame takes a tenth off the strip, the text a tenth clearer still, never below 0.
    float before = BackAlpha(banner);
    int fadeFrames = 0;
    while (!messages->Messages().empty() && fadeFrames < 120) {
        Steps(1);
        ++fadeFrames;
        // The step that ends the fade also returns the banner to the pool, so its colours are no
        // longer compared.
        if (messages->Messages().empty()) break;
        const float back = BackAlpha(banner);
        EXPECT_NEAR(back, before > 0.1f ? before - 0.1f : 0.0f, 1e-5) << "fade frame " << fadeFrames;
        EXPECT_GE(back, 0.0f);
        // The text is derived from the strip's new value: with the strip at 0.7 the text is at
        // 0.6, and it reaches 0 first.
        EXPECT_NEAR(TextAlpha(banner), back > 0.1f ? back - 0.1f : 0.0f, 1e-5);
        before = back;
    }
    // At 60 frames a second 0.7 s is 42 frames. A strip starting from 0.8 is clear after about 8
    // of them, so the banner spends the rest invisible before it is returned.
    EXPECT_NEAR(fadeFrames, 42, 2) << "the fade lasts 0.7 s";
    EXPECT_NEAR(before, 0.0f, 1e-5) << "clear well before the end";
    EXPECT_FALSE(banner.GameObject().ActiveSelf()) << "back in the pool";
    EXPECT_EQ(Pool::GetPoolCount<MessageUI>(), MessageContainer::MESSAGE_WARM_UP);
    EXPECT_TRUE(banner.OnEventCompleted.Empty()) << "the layer let go of it";
}

TEST_F(MessageContainerTest, ARecycledBannerStartsOverDarkAndOpaque) {
    messages->Show("one");
    MessageUI* first = messages->Messages().front();
    Advance(3.0);
    ASSERT_TRUE(messages->Messages().empty());
    messages->Show("two");
    ASSERT_EQ(messages->Messages().size(), 1u);
    MessageUI& again = *messages->Messages().front();
    // The other 29 banners were waiting too; getting the used one back is what makes the checks
    // below test the reset.
    EXPECT_EQ(&again, first) << "the pool hands the same banner out";
    EXPECT_EQ(again.Label(), "two");
    EXPECT_FLOAT_EQ(BackAlpha(again), 0.8f);
    EXPECT_FLOAT_EQ(TextAlpha(again), 1.0f);
    EXPECT_FLOAT_EQ(Y(again), MessageUI::START_Y);
    EXPECT_FALSE(again.Fading());
}

TEST_F(MessageContainerTest, MoreThanThirtyMessagesAtOnceAllShowAndAllGoBackToThePool) {
    // Five more than the pool was warmed up with, so it runs empty and further banners have to be
    // made.
    constexpr int COUNT = 35;
    for (int i = 0; i < COUNT; ++i)
        messages->Show("m" + std::to_string(i));
    const std::vector<MessageUI*> shown = messages->Messages();
    ASSERT_EQ(shown.size(), static_cast<std::size_t>(COUNT));
    EXPECT_EQ(std::set<MessageUI*>(shown.begin(), shown.end()).size(), shown.size()) << "no banner twice";
    EXPECT_EQ(Pool::GetPoolCount<MessageUI>(), 0);
    Advance(0.6);
    // The oldest of 35 has been pushed 34 times: 34 * 120 = 4080.
    EXPECT_NEAR(Y(*shown.front()), static_cast<float>(COUNT - 1) * MessageContainer::STEP, 1e-3);
    EXPECT_EQ(shown.back()->Label(), "m34");
    Advance(2.5);
    EXPECT_TRUE(messages->Messages().empty());
    EXPECT_EQ(Pool::GetPoolCount<MessageUI>(), COUNT) << "the five extra copies stay pooled";
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u) << (log.Entries().empty() ? "" : log.Entries().back().text);
}

TEST_F(MessageContainerTest, AMessageIsDrawnOverWindowsMadeAfterTheLayer) {
    ui_test::RegisterWindow<ui_test::WindowA>({});
    game::GameUI::Get<ui_test::WindowA>()->Open();
    const engine::Transform& interfaceRoot = *game::GameUI::Root();
    // The window must come after the layer first, or the check below would pass without Show
    // moving anything.
    ASSERT_LT(messages->Transform().GetSiblingIndex(), interfaceRoot.ChildCount() - 1);
    messages->Show("over the window");
    EXPECT_EQ(messages->Transform().GetSiblingIndex(), interfaceRoot.ChildCount() - 1);
}

TEST_F(MessageContainerTest, DestroyingTheLayerWithBannersOnScreenLeavesNothingRunning) {
    for (int i = 0; i < 3; ++i)
        messages->Show("bye");
    // Between 2 s and 2.7 s, so the layer is destroyed while its banners are fading.
    Advance(2.2);
    game::GameUI::Destroy<MessageContainer>();
    Frame();
    // Runs past the time at which the fades would have ended, so an animation still touching a
    // destroyed banner gets its chance to log an error.
    Advance(1.0);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
    MessageContainer* fresh = game::GameUI::Get<MessageContainer>();
    ASSERT_NE(fresh, nullptr);
    fresh->Show("again");
    EXPECT_EQ(fresh->Messages().size(), 1u);
}

}  // namespace
}  // namespace widget_test
