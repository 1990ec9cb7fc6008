/*
 * Drives the rewarded-video model through a booted headless game and checks what comes out: the
 * answer raised on `AdEvent`, the lines on the game's event bus, and the watched-video counters. A
 * request goes from `ShowAd` to the video service, and the service's later answer comes back
 * through the model to the handler that was subscribed just before asking. Three setups are used:
 * a recording service answered by hand, a service that calls back twice, and no service, where the
 * answer arrives inside `ShowAd`. Two tests boot a second game on the same storage medium to check
 * what a save carries over.
 */
#include "game/meta/AdModel.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/services/IRewardedVideoProvider.h"
#include "engine/storage/MemoryPreferenceMedium.h"
#include "engine/ui/Text.h"
#include "game/HeadlessGame.h"
#include "game/core/AppEventsProvider.h"
#include "game/state/GameData.h"
#include "game/state/GameModel.h"
#include "game/state/GameSave.h"
#include "game/texts/Localization.h"
#include "game/ui/framework/GameUI.h"
#include "game/ui/screens/MessageContainer.h"
#include "game/ui/screens/MessageUI.h"

namespace ad_model_test {

using game::AdModel;
using game::AdType;
using game::AdWatchType;
using game::GameEvents;

/// The booted game with the engine's recording video service (or none), the bus written down as it is raised.
struct AdGame {
    // The order matters: the service is handed over before `Boot`, which is when it gets started,
    // and the scope exists before the bus is reached. Subscribing after the boot keeps events
    // raised during it out of `bus`.
    explicit AdGame(bool withProvider = true) {
        if (withProvider) game.Engine().SetRewardedVideos(&videos);
        game.Boot();
        scope = std::make_unique<game::ContextScope>(game.Context());
        game::AppEventsProvider::Action().Subscribe([this](GameEvents action, const std::vector<game::BusValue>& list) {
            std::string line = game::EnumName(action);
            // Joins the event name and its values with spaces, for example `RewardVideoAdStarted
            // AdOfferHard 0`, so tests can compare whole events as text.
            for (const game::BusValue& value : list)
                line += " " + game::AppEventsProvider::ValueText(value);
            bus.push_back(line);
        });
    }
    AdModel& Ads() { return *AdModel::Instance(); }
    game::GameModel& Model() { return *game::GameModel::Instance(); }
    // The region's `Rewarded` parameter, read anew on each call; the tests expect it to grow by 1
    // per paid video.
    double Rewarded() { return Model().RegionParam(game::GameParamType::Rewarded)->Value(); }
    /// A placement's one-shot handler, as the windows make it: subscribed right before asking, dropped first.
    void Ask(AdType placement, std::vector<std::string>& answers) {
        // The handler has to reset its own subscription, which does not exist yet when the lambda
        // is built. Sharing the pointer gives the lambda something to capture first and fill
        // afterwards. `answers` is captured by reference, so it must live until the answer
        // arrives.
        auto subscription = std::make_shared<engine::Event<bool>::Subscription>();
        *subscription =
            engine::Event<bool>::Subscription(Ads().AdEvent, [subscription, placement, &answers](bool success) {
                // Dropping the subscription makes the handler one-shot, so a later placement's
                // answer cannot reach it; the tests check this through `AdEvent.Empty()`.
                subscription->Reset();
                answers.push_back(game::EnumName(placement) + (success ? " paid" : " unpaid"));
            });
        // Asked last, because a refusal or a missing service answers before `ShowAd` returns and
        // the handler must already be subscribed.
        Ads().ShowAd(placement);
    }
    // Texts of the message banners in the container's order. Gives an empty list when there is no
    // container, and skips a banner without a text element.
    std::vector<std::string> Messages() {
        std::vector<std::string> texts;
        if (game::MessageContainer* messages = game::GameUI::Get<game::MessageContainer>()) {
            for (game::MessageUI* banner : messages->Messages())
                if (const engine::Text* text = banner->_text.Get()) texts.push_back(text->GetText());
        }
        return texts;
    }

    // Declared before `game` so that it is destroyed after it: the engine is given only a pointer
    // to this member.
    engine::RecordingRewardedVideoProvider videos;
    game_test::HeadlessGame game;
    std::unique_ptr<game::ContextScope> scope;
    std::vector<std::string> bus;
};

TEST(AdModel, EachAnswerOfTheServiceReachesThePlacementOnceAndCountsOnlyWatchedVideos) {
    struct Case {
        AdWatchType answer;
        int code;
        bool paid;
        std::vector<std::string> bus;
    };
    // A click pays like a full watch. Cancelling leaves just the start event, while the two errors
    // add an event naming the stage and the service's code, such as `Load 7`.
    const std::vector<Case> cases = {
        {AdWatchType::Watched, 0, true, {"RewardVideoAdStarted AdOfferHard 0", "RewardVideoAdShowed AdOfferHard"}},
        {AdWatchType::Clicked, 0, true, {"RewardVideoAdStarted AdOfferHard 0", "RewardVideoAdShowed AdOfferHard"}},
        {AdWatchType::Canceled, 0, false, {"RewardVideoAdStarted AdOfferHard 0"}},
        {AdWatchType::ErrorLoaded, 7, false, {"RewardVideoAdStarted AdOfferHard 0", "RewardVideoAdError Load 7"}},
        {AdWatchType::ErrorDisplay, 3, false, {"RewardVideoAdStarted AdOfferHard 0", "RewardVideoAdError Display 3"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(game::EnumName(c.answer));
        // A new game per case starts the counters afresh, which is why `Rewarded` and
        // `StreetVideos` can be compared with plain 1 or 0 below.
        AdGame g;
        ASSERT_EQ(g.videos.StartCount(), 1) << "the service is started as the game starts";
        // The daily count is compared with its value before the request, so the check does not
        // depend on where it starts.
        const double dailyBefore = g.Ads().DailyVideos();
        std::vector<std::string> answers;
        g.Ask(AdType::AdOfferHard, answers);
        EXPECT_TRUE(answers.empty()) << "the answer comes from the service, later";
        EXPECT_TRUE(g.Ads().Waiting());
        EXPECT_EQ(g.Ads().Placement(), AdType::AdOfferHard);
        // The service reports plain integers, hence the cast; the second argument is the code that
        // ends up in the error events.
        ASSERT_TRUE(g.videos.AnswerOldest(static_cast<int>(c.answer), c.code));
        EXPECT_EQ(answers, std::vector<std::string>{c.paid ? "AdOfferHard paid" : "AdOfferHard unpaid"});
        EXPECT_FALSE(g.Ads().Waiting());
        EXPECT_TRUE(g.Ads().AdEvent.Empty());
        EXPECT_EQ(g.bus, c.bus);
        EXPECT_EQ(g.Rewarded(), c.paid ? 1.0 : 0.0);
        EXPECT_EQ(g.Ads().StreetVideos(), c.paid ? 1.0 : 0.0);
        EXPECT_EQ(g.Ads().DailyVideos(), dailyBefore + (c.paid ? 1.0 : 0.0));
    }
}

TEST(AdModel, ARefusedVideoGrantsNothingAndLeavesNoHandlerForTheNextPlacement) {
    AdGame g;
    // With no video available the model must answer unpaid by itself: `ShowCount` stays 0 and the
    // handler has run by the time `Ask` returns.
    g.videos.SetAvailable(false);
    std::vector<std::string> answers;
    g.Ask(AdType::GlobalDoubleIncome, answers);
    EXPECT_EQ(answers, std::vector<std::string>{"GlobalDoubleIncome unpaid"});
    EXPECT_TRUE(g.Ads().AdEvent.Empty()) << "no handler is left behind";
    EXPECT_EQ(g.videos.ShowCount(), 0);
    g.game.Frames(1);
    EXPECT_EQ(g.Messages(), std::vector<std::string>{game::Localization::Localized("ads_ended")});

    // The next video, for another placement, succeeds: only that placement is paid.
    g.videos.SetAvailable(true);
    // The same `answers` list is reused on purpose: a handler left over from the refused request
    // would add a `GlobalDoubleIncome` line here.
    g.Ask(AdType::AdOfferHard, answers);
    ASSERT_EQ(g.videos.AnswerPending(), 1u);
    EXPECT_EQ(answers, (std::vector<std::string>{"GlobalDoubleIncome unpaid", "AdOfferHard paid"}));
    EXPECT_EQ(g.Rewarded(), 1.0);
}

TEST(AdModel, ARequestWhileAVideoShowsIsRefusedAndTheShowingOneKeepsItsOwnAnswer) {
    AdGame g;
    std::vector<std::string> answers;
    g.Ask(AdType::AdOfferHard, answers);
    // Both handlers are subscribed to the one `AdEvent` at this point. The refusal must reach just
    // the new one, and the first must stay subscribed until its own video is answered.
    g.Ask(AdType::ReturnToGame, answers);
    EXPECT_EQ(answers, std::vector<std::string>{"ReturnToGame unpaid"});
    EXPECT_EQ(g.videos.ShowCount(), 1);
    ASSERT_EQ(g.videos.AnswerPending(), 1u);
    EXPECT_EQ(answers, (std::vector<std::string>{"ReturnToGame unpaid", "AdOfferHard paid"}));
    // The bus line must carry the placement of the video that was showing, not that of the refused
    // request made after it.
    EXPECT_EQ(g.bus.back(), "RewardVideoAdShowed AdOfferHard");
}

TEST(AdModel, ASecondAnswerToTheSameRequestPaysNothingMore) {
    // Holds the callback outside the provider so the test can call it by hand, more than once.
    engine::IRewardedVideoProvider::Answer kept;
    // A service that keeps its callback and answers twice.
    struct Twice final : engine::IRewardedVideoProvider {
        engine::IRewardedVideoProvider::Answer* kept;
        void Init() override {}
        void Start() override {}
        bool RewardVideoAvailable() override { return true; }
        void ShowRewardedVideo(Answer answer) override { *kept = std::move(answer); }
    };
    Twice twice;
    twice.kept = &kept;
    game_test::HeadlessGame game;
    game.Engine().SetRewardedVideos(&twice);
    game.Boot();
    game::ContextScope scope(game.Context());
    AdModel& ads = *AdModel::Instance();
    int paid = 0;
    // Unlike the handler in `Ask`, this one does not unsubscribe itself, so `paid` would reach 2
    // if the model passed the second answer on.
    ads.AdEvent.Subscribe([&paid](bool success) { paid += success ? 1 : 0; });
    ads.ShowAd(AdType::AdOfferTokens);
    ASSERT_TRUE(kept);
    // The arguments are the answer and the code, as in `AnswerOldest`. An answer of 0 is one that
    // pays, so the first call must bring both `paid` and `Rewarded` to 1 and the repeat must
    // change neither.
    kept(0, 0);
    kept(0, 0);
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(game::GameModel::Instance()->RegionParam(game::GameParamType::Rewarded)->Value(), 1.0);
}

TEST(AdModel, WithoutAServiceEveryVideoIsWatchedAtOnceWithoutAStartEvent) {
    AdGame g(false);
    std::vector<std::string> answers;
    // No service means no pending request: the handler runs within this call, and afterwards the
    // model is back to not waiting, with placement `None`.
    g.Ask(AdType::AdOfferHard, answers);
    EXPECT_EQ(answers, std::vector<std::string>{"AdOfferHard paid"});
    EXPECT_EQ(g.bus, std::vector<std::string>{"RewardVideoAdShowed AdOfferHard"});
    EXPECT_FALSE(g.Ads().Waiting());
    EXPECT_EQ(g.Ads().Placement(), AdType::None);
}

TEST(AdModel, TheTenthAndTwentiethVideoOfAStreetAreToldOnceAndNotAsLaterDaysOnTheFirstDay) {
    AdGame g(false);
    std::vector<std::string> answers;
    // Keeps the bus lines that do not begin with `RewardVideoAdShowed`. Without a service no start
    // events are raised either, so what remains here is the milestones.
    const auto milestones = [&g] {
        std::vector<std::string> told;
        for (const std::string& line : g.bus)
            if (line.rfind("RewardVideoAdShowed", 0) != 0) told.push_back(line);
        return told;
    };
    // Nine videos stay below the first milestone, the tenth raises `Rewarded_10`, and the eleventh
    // must not repeat it. Nine more then make 11 + 9 = 20 and raise `Rewarded_20`.
    for (int i = 0; i < 9; ++i)
        g.Ask(AdType::AdOfferHard, answers);
    EXPECT_TRUE(milestones().empty());
    g.Ask(AdType::AdOfferHard, answers);
    EXPECT_EQ(milestones(), std::vector<std::string>{"Rewarded_10"});
    g.Ask(AdType::AdOfferHard, answers);
    EXPECT_EQ(milestones(), std::vector<std::string>{"Rewarded_10"});
    for (int i = 0; i < 9; ++i)
        g.Ask(AdType::AdOfferHard, answers);
    EXPECT_EQ(milestones(), (std::vector<std::string>{"Rewarded_10", "Rewarded_20"}));
    // Confirms the precondition for the missing `RV10_d0` and `RV20_d0` events: the day counter is
    // still below the later-days limit.
    EXPECT_LT(g.Model().Last24SessionDay(), AdModel::LATER_DAYS);
    EXPECT_EQ(g.Rewarded(), 20.0);
}

TEST(AdModel, FromTheSecondDayOnTheMilestonesAreAlsoToldAsTheLaterDaysOnes) {
    // Lives outside the block so the stored save outlasts the first game and can be handed to the
    // second.
    engine::MemoryPreferenceMedium medium;
    {
        game_test::HeadlessGame first(medium);
        ASSERT_TRUE(first.BootFinishes());
        game::ContextScope scope(first.Context());
        ASSERT_TRUE(game::GameSave::Save());
    }
    // The save of a player whose day counter has reached 3.
    engine::PreferenceEntries entries = medium.Durable();
    bool edited = false;
    for (auto& [key, text] : entries) {
        // The snapshot is stored as JSON text nested in a string, so its quotes are escaped and
        // the search text needs the backslashes: it looks for `\"_last24SessionDay\":0`.
        const std::string day = "\\\"_last24SessionDay\\\":0";
        const std::size_t at = text.find(day);
        if (key != "city_snapshot" || at == std::string::npos) continue;
        text.replace(at, day.size(), "\\\"_last24SessionDay\\\":3");
        edited = true;
    }
    // Stops here if the key or the spelling of the field changes; otherwise the second game would
    // load day 0 and the test would fail for a misleading reason.
    ASSERT_TRUE(edited);
    // The edited entries must be in place before the second game boots, since that is when the
    // save is read.
    medium.SetDurable(entries);
    game_test::HeadlessGame second(medium);
    ASSERT_TRUE(second.BootFinishes());
    game::ContextScope scope(second.Context());
    ASSERT_EQ(game::GameModel::Instance()->Last24SessionDay(), 3);
    std::vector<std::string> told;
    game::AppEventsProvider::Action().Subscribe([&told](GameEvents action, const std::vector<game::BusValue>&) {
        if (action != GameEvents::RewardVideoAdShowed) told.push_back(game::EnumName(action));
    });
    for (int i = 0; i < 20; ++i)
        AdModel::Instance()->ShowAd(AdType::AdOfferHard);
    // At each milestone the ordinary event comes first and its later-days twin follows directly,
    // once each over the 20 videos.
    EXPECT_EQ(told, (std::vector<std::string>{"Rewarded_10", "RV10_d0", "Rewarded_20", "RV20_d0"}));
}

TEST(AdModel, TheDoubleIncomeVideoEarnsItsBoostOnlyWhenWatched) {
    AdGame g;
    std::vector<int> boosts;
    g.Ads().BoostEarnedEvent.Subscribe([&boosts](int boost) { boosts.push_back(boost); });
    // `ShowDoubleIncomeVideo` is called without any handler from the test. The cancelled round
    // must leave `boosts` empty, so the single entry at the end can come only from the watched
    // one.
    g.Ads().ShowDoubleIncomeVideo();
    g.videos.AnswerOldest(static_cast<int>(AdWatchType::Canceled), 0);
    EXPECT_TRUE(boosts.empty());
    g.Ads().ShowDoubleIncomeVideo();
    g.videos.AnswerOldest(static_cast<int>(AdWatchType::Watched), 0);
    EXPECT_EQ(boosts, std::vector<int>{AdModel::DOUBLE_INCOME_BOOST});
    // Two rounds have run by now, and neither may leave the model's own handler subscribed.
    EXPECT_TRUE(g.Ads().AdEvent.Empty());
}

TEST(AdModel, TheWatchedVideosAreKeptByTheSaveAndTheNextVideoCountsOn) {
    engine::MemoryPreferenceMedium medium;
    {
        game_test::HeadlessGame first(medium);
        ASSERT_TRUE(first.BootFinishes());
        game::ContextScope scope(first.Context());
        // No service is set, so each call counts at once and the save below already holds 3
        // videos.
        for (int i = 0; i < 3; ++i)
            AdModel::Instance()->ShowAd(AdType::AdOfferHard);
        ASSERT_TRUE(game::GameSave::Save());
    }
    game_test::HeadlessGame second(medium);
    ASSERT_TRUE(second.BootFinishes());
    game::ContextScope scope(second.Context());
    AdModel& ads = *AdModel::Instance();
    EXPECT_EQ(ads.StreetVideos(), 3.0);
    EXPECT_EQ(ads.DailyVideos(), 3.0);
    // A restored count of 3 must go on to 4, showing that the loaded value is the one being
    // counted up and not just displayed.
    ads.ShowAd(AdType::AdOfferHard);
    EXPECT_EQ(ads.StreetVideos(), 4.0);
}

}  // namespace ad_model_test
