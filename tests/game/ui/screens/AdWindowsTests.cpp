// The windows of the rewarded videos: the helicopter's reward, the skip-time cash and the sponsor break the
// desktop game plays, each through the ad model as the game runs it.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/services/IRewardedVideoProvider.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/HeadlessGame.h"
#include "game/core/AppEventsProvider.h"
#include "game/core/Random.h"
#include "game/meta/AdModel.h"
#include "game/state/GameModel.h"
#include "game/texts/Localization.h"
#include "game/ui/framework/BaseButton.h"
#include "game/ui/framework/GameUI.h"
#include "game/ui/screens/HelicopterWindow.h"
#include "game/ui/screens/MessageContainer.h"
#include "game/ui/screens/MessageUI.h"
#include "game/ui/screens/ResourceBubbleUI.h"
#include "game/ui/screens/ResourceBubblesContainer.h"
#include "game/ui/screens/SkipTimeWindow.h"
#include "game/ui/screens/SponsorBreakProvider.h"
#include "game/ui/screens/SponsorBreakWindow.h"

namespace ad_windows_test {

using game::AdWatchType;
using game::GameParamType;
using game::HelicopterWindow;

/// The booted game, with a video service of the test's choosing (or none).
struct Game {
    // The provider is set before Boot, and a null one leaves the engine as it was. The context
    // scope comes after Boot and before the tests use the model or the windows.
    explicit Game(engine::IRewardedVideoProvider* videos = nullptr) {
        if (videos != nullptr) game.Engine().SetRewardedVideos(videos);
        game.Boot();
        scope = std::make_unique<game::ContextScope>(game.Context());
        game.Frames(2);
    }
    game::GameModel& Model() { return *game::GameModel::Instance(); }
    // Tokens are paid into this region parameter, so the tests read it to see a token reward.
    double Potions() { return Model().RegionParam(GameParamType::Potions)->Value(); }
    std::size_t Bubbles() { return game::GameUI::Get<game::ResourceBubblesContainer>()->Bubbles().size(); }
    std::vector<std::string> Messages() {
        std::vector<std::string> texts;
        for (game::MessageUI* banner : game::GameUI::Get<game::MessageContainer>()->Messages())
            texts.push_back(banner->_text->GetText());
        return texts;
    }
    /// The helicopter window opened with the kind the given draw picks.
    HelicopterWindow& OpenHelicopter(std::uint32_t draw) {
        HelicopterWindow* window = game::GameUI::Get<HelicopterWindow>();
        // The draw is scripted before Open because the window picks its kind while opening.
        game::Random::Game().ScriptDraws({draw});
        window->Open();
        game.Frames(30);
        return *window;
    }

    game_test::HeadlessGame game;
    // Declared after `game` so that it is destroyed first, while the game whose context it refers
    // to still exists.
    std::unique_ptr<game::ContextScope> scope;
};

// Looks at the button's own active flag, so it tells which button the window has chosen to show,
// not whether the window itself is on screen.
bool Shown(const engine::Ref<game::BaseButton>& button) {
    return button->GameObject().ActiveSelf();
}

// Runs without a provider of the test's own, in which case a click on the video button pays before
// it returns. The reward is paid by the video; the continue button only sends off the bubbles,
// raises RewardTakenEvent and closes the window.
TEST(HelicopterWindow, AWatchedVideoPaysTheDrawnKindAndTheCloseFliesItsBubbles) {
    struct Case {
        const char* name;
        std::uint32_t draw;  // the weighted draw: 0 falls on the crystals, the middle on the tokens
        HelicopterWindow::OfferType kind;
        double hard, potions;
        const char* description;
    };
    const std::vector<Case> cases = {
        {"crystals", 0u, HelicopterWindow::OfferType::Hard, 5.0, 0.0, " 5 <sprite name=Hard>"},
        {"tokens", 1u << 30, HelicopterWindow::OfferType::Tokens, 0.0, 10.0, " 10 <sprite name=Tokens>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Game g;
        std::vector<std::string> bus;
        // Flattens each event into its name followed by its values, separated by spaces, so that
        // ten collected tokens read "CollectTokens 10".
        game::AppEventsProvider::Action().Subscribe(
            [&bus](game::GameEvents action, const std::vector<game::BusValue>& list) {
                std::string line = game::EnumName(action);
                for (const game::BusValue& value : list)
                    line += " " + game::AppEventsProvider::ValueText(value);
                bus.push_back(line);
            });
        // Crystals are compared with this starting balance, while tokens are compared with the
        // plain amount and so must start at zero.
        const double hard = g.Model().Hard();
        HelicopterWindow& window = g.OpenHelicopter(c.draw);
        ASSERT_EQ(window.Kind(), c.kind);
        EXPECT_EQ(window._title->GetText(), game::Localization::Localized("your_reward"));
        EXPECT_EQ(window._description->GetText(), game::Localization::Localized("get") + c.description);
        EXPECT_TRUE(Shown(window._adButton));
        EXPECT_FALSE(Shown(window._continueButton));

        window._adButton->SimulateClick();
        // Both balances are checked for both kinds; the zero in each row shows that the other
        // currency was left alone.
        EXPECT_EQ(g.Model().Hard(), hard + c.hard);
        EXPECT_EQ(g.Potions(), c.potions);
        EXPECT_FALSE(Shown(window._adButton));
        EXPECT_TRUE(Shown(window._continueButton));
        EXPECT_TRUE(window.Received());
        if (c.potions > 0.0) {
            EXPECT_NE(std::find(bus.begin(), bus.end(), "CollectTokens 10"), bus.end());
        }

        int leaving = 0;
        window.RewardTakenEvent.Subscribe([&leaving] { ++leaving; });
        // Counted after the payment, so the increase below can only come from the continue button.
        const std::size_t bubbles = g.Bubbles();
        window._continueButton->SimulateClick();
        EXPECT_GT(g.Bubbles(), bubbles);
        EXPECT_EQ(leaving, 1);
        EXPECT_FALSE(window.IsOpened());
    }
}

TEST(HelicopterWindow, ARefusedOrCancelledVideoPaysNothingAndTheVideoButtonStays) {
    // Declared before the game, which keeps a pointer to it, so that it outlives the game. The
    // same order is used in the sponsor break tests.
    engine::RecordingRewardedVideoProvider videos;
    Game g(&videos);
    const double hard = g.Model().Hard();
    HelicopterWindow& window = g.OpenHelicopter(0u);

    videos.SetAvailable(false);
    window._adButton->SimulateClick();
    videos.SetAvailable(true);
    window._adButton->SimulateClick();
    // A true result shows that a request was waiting, so the refused click before it did not block
    // the second one.
    ASSERT_TRUE(videos.AnswerOldest(static_cast<int>(AdWatchType::Canceled), 0));
    EXPECT_EQ(g.Model().Hard(), hard);
    EXPECT_TRUE(Shown(window._adButton));
    EXPECT_FALSE(window.Received());
    // No listener may stay on the ad event after a refusal or a cancel, or a later video could be
    // answered to this window as well.
    EXPECT_TRUE(game::AdModel::Instance()->AdEvent.Empty());

    // Closed without a reward: the helicopter flies on, and the same kind is offered again.
    int leaving = 0;
    window.RewardTakenEvent.Subscribe([&leaving] { ++leaving; });
    window.OnPressedClose();
    EXPECT_EQ(leaving, 0);
    g.game.Frames(30);
    // No draw is scripted and OnHideHelicopter is not called, so the window keeps the kind it had.
    window.Open();
    EXPECT_EQ(window.Kind(), HelicopterWindow::OfferType::Hard);
}

// Calls OnHideHelicopter before every opening, which makes the window forget its kind and draw
// again. The draws are not scripted here, so the test checks the proportions only loosely.
TEST(HelicopterWindow, SkullsAreNeverDrawnAndEachHelicopterDrawsAnew) {
    Game g;
    HelicopterWindow* window = game::GameUI::Get<HelicopterWindow>();
    int hard = 0, tokens = 0;
    for (int i = 0; i < 1000; ++i) {
        window->OnHideHelicopter();
        window->Open();
        ASSERT_NE(window->Kind(), HelicopterWindow::OfferType::Skulls);
        (window->Kind() == HelicopterWindow::OfferType::Hard ? hard : tokens)++;
        window->Close();
        g.game.Frames(1);
    }
    // 5 in 105 draws are crystals.
    EXPECT_GT(hard, 20);
    EXPECT_LT(hard, 100);
    EXPECT_EQ(hard + tokens, 1000);
}

// Tries the purchase with one crystal too few and then with exactly the price.
TEST(SkipTimeWindow, TheBuyButtonTradesThePriceInCrystalsForTheCashOrSaysTheyAreShort) {
    Game g;
    game::SkipTimeWindow* window = game::GameUI::Get<game::SkipTimeWindow>();
    game::OfferConfig offer;
    offer.Id = 5;
    offer.Price = 50.0f;
    window->Open(12345.0, offer);
    g.game.Frames(30);
    EXPECT_EQ(window->_title->GetText(), game::Localization::Localized("cash_title"));
    EXPECT_EQ(window->_infoText->GetText(), game::Localization::Localized("cash_per_four_hour"));
    // 12345 is shown in thousands with two decimals, 12.345 rounded up to 12.35K.
    EXPECT_EQ(window->_cashText->GetText(), "<sprite name=Soft> 12.35K");

    // Empties the balance first, so that it is exactly 49 against a price of 50 whatever the game
    // starts with.
    g.Model().SpendHard(g.Model().Hard());
    g.Model().AddHard(49.0);
    const double soft = g.Model().Soft();
    window->OnPressedBuy();
    g.game.Frames(1);
    EXPECT_EQ(g.Messages(), std::vector<std::string>{game::Localization::Localized("hard_not_enough")});
    EXPECT_EQ(g.Model().Hard(), 49.0);
    EXPECT_EQ(g.Model().Soft(), soft);
    EXPECT_TRUE(window->IsOpened());

    // 49 + 1 equals the price, so a balance that just covers it must be enough and leaves zero.
    g.Model().AddHard(1.0);
    const std::size_t bubbles = g.Bubbles();
    window->OnPressedBuy();
    EXPECT_EQ(g.Model().Hard(), 0.0);
    EXPECT_EQ(g.Model().Soft(), soft + 12345.0);
    EXPECT_GT(g.Bubbles(), bubbles);
    EXPECT_FALSE(window->IsOpened());
}

// Each row ends the card in its own way. Running out and skipping both pay the 5 crystals, while
// closing counts as a cancelled video and pays nothing.
TEST(SponsorBreak, TheCardRunsFiveSecondsOffersTheSkipAfterTwoAndAnswersAsItEnds) {
    struct Case {
        const char* name;
        // Counted from the start of the card at 60 frames a second, with 2 frames to spare past
        // the limit: 302 for the full five seconds, 122 for the skip.
        int framesBeforeEnd;  // frames played before the player acts (or the card runs out)
        const char* action;   // "skip", "close" or "" (wait)
        bool paid;
    };
    const std::vector<Case> cases = {
        {"runs out", 5 * 60 + 2, "", true},
        {"skipped", 2 * 60 + 2, "skip", true},
        {"closed", 60, "close", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game::SponsorBreakProvider videos;
        Game g(&videos);
        const double hard = g.Model().Hard();
        HelicopterWindow& helicopter = g.OpenHelicopter(0u);
        helicopter._adButton->SimulateClick();
        game::SponsorBreakWindow* card = game::GameUI::Get<game::SponsorBreakWindow>();
        ASSERT_TRUE(card->Running());
        EXPECT_EQ(game::BaseWindow::TopWindow(), card) << "the card stands over the window that asked";
        EXPECT_EQ(card->_title->GetText(), game::Localization::Localized("sponsor_break"));
        g.game.Frames(60);
        EXPECT_FALSE(Shown(card->_skipButton)) << "no skip in the first two seconds";
        // Calls the handler directly, since the button is still hidden; the card itself must
        // refuse an early skip.
        card->OnPressedSkip();
        EXPECT_TRUE(card->Running()) << "a skip before its time does nothing";
        // 60 frames have already been played, so the rows run 242, 62 and 0 more.
        g.game.Frames(c.framesBeforeEnd - 60);
        if (std::string(c.action) == "skip") {
            ASSERT_TRUE(Shown(card->_skipButton));
            card->_skipButton->SimulateClick();
        } else if (std::string(c.action) == "close") {
            card->OnPressedClose();
        }
        EXPECT_FALSE(card->Running());
        EXPECT_EQ(g.Model().Hard(), hard + (c.paid ? 5.0 : 0.0));
        EXPECT_EQ(helicopter.Received(), c.paid);
        // Whichever way the card ends, the ad model must have had its answer, or it would go on
        // waiting for this video.
        EXPECT_FALSE(game::AdModel::Instance()->Waiting());
        g.game.Frames(30);
        EXPECT_FALSE(card->IsOpened());
    }
}

TEST(SponsorBreak, ThePausedGameStillEndsTheCardOnRealTime) {
    game::SponsorBreakProvider videos;
    Game g(&videos);
    HelicopterWindow& helicopter = g.OpenHelicopter(0u);
    // Stopped after the helicopter window has opened and before the card starts, so the whole card
    // runs at time scale zero. The 302 frames are the same five seconds and 2 spare frames as at
    // normal speed.
    g.game.Engine().Time().SetTimeScale(0.0f);
    helicopter._adButton->SimulateClick();
    g.game.Frames(5 * 60 + 2);
    EXPECT_TRUE(helicopter.Received());
}

}  // namespace ad_windows_test
