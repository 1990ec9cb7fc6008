// The runner's `--ads` answers: what each names, and the helicopter's video played through each of them on the
// whole game, read back from the dump's `meta.ads`.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "RunnerKit.h"
#include "apps/undead-avenue-cli/Story.h"
#include "engine/services/IRewardedVideoProvider.h"
#include "game/core/AppEventsProvider.h"
#include "game/core/Random.h"
#include "game/texts/Localization.h"
#include "game/ui/framework/GameUI.h"
#include "game/ui/screens/HelicopterWindow.h"
#include "undead-avenue-cli/AdsAnswer.h"
#include "undead-avenue-cli/SimOptions.h"

namespace ads_runner_test {

using cli::AdsAnswer;
using scenario_test::Story;

// Follows a rewarded-video answer from its text to its effect on the game. AdsAnswer::Parse turns
// the text into a kind and a code, Configure prepares a recording provider with them, and a Story
// plays the "helicopter-video" run against that provider. The tests then compare the dumps taken
// at named marks, the events on the bus and the provider's own counters. The provider has to be
// installed in the engine before Play, and the random draw scripted before the window opens. The
// last test goes through the runner and reads the dump file it writes.
TEST(AdsRunner, EachAnswerIsNamedOneWayAndOtherNamesAreRefused) {
    struct Case {
        const char* text;
        std::optional<AdsAnswer::Kind> kind;
        int code;
    };
    // Names are matched exactly, including case and spelling. A code belongs to the two error
    // names, may be negative and has to fit an int: 99999999999 is past 2147483647, the top of a
    // 32-bit int. "watched:1" is refused because that answer takes no code.
    const std::vector<Case> cases = {
        {"watched", AdsAnswer::Kind::Watched, 0},
        {"canceled", AdsAnswer::Kind::Canceled, 0},
        {"unavailable", AdsAnswer::Kind::Unavailable, 0},
        {"error-load:7", AdsAnswer::Kind::ErrorLoad, 7},
        {"error-display:-3", AdsAnswer::Kind::ErrorDisplay, -3},
        {"Watched", std::nullopt, 0},
        {"cancelled", std::nullopt, 0},
        {"error-load", std::nullopt, 0},
        {"error-load:", std::nullopt, 0},
        {"error-load:x", std::nullopt, 0},
        {"error-display:99999999999", std::nullopt, 0},
        {"watched:1", std::nullopt, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::optional<AdsAnswer> answer = AdsAnswer::Parse(c.text);
        // Both checks are assertions because the code below reads *c.kind as soon as an answer is
        // present, which is valid only when the two agree.
        ASSERT_EQ(answer.has_value(), c.kind.has_value());
        const cli::SimOptionsResult parsed = cli::ParseSimOptions({"--ads", c.text});
        ASSERT_EQ(parsed.options.has_value(), c.kind.has_value());
        if (!answer) {
            EXPECT_EQ(parsed.error, std::string("--ads takes watched, canceled, unavailable, error-load:CODE or "
                                                "error-display:CODE, not '") +
                                        c.text + "'");
            continue;
        }
        EXPECT_EQ(answer->kind, *c.kind);
        EXPECT_EQ(answer->code, c.code);
    }
    // An empty argument list must parse, since options is dereferenced here without a check.
    EXPECT_FALSE(cli::ParseSimOptions({}).options->ads) << "without --ads the game has no video service";
}

TEST(AdsRunner, TheHelicopterVideoIsPaidOnlyWhenTheAnswerIsWatched) {
    struct Case {
        const char* ads;
        double hard;          // crystals the video paid
        double videos;        // videos counted on the street and today
        bool message;         // "no videos right now" shown
        std::string busTail;  // the last video event on the bus
    };
    // Both errors leave the crystals and the counters alone and show no message; they differ from
    // a canceled video only in the last event on the bus. "unavailable" is the one answer that
    // shows the message, and it puts no video event on the bus at all.
    const std::vector<Case> cases = {
        {"watched", 5.0, 1.0, false, "RewardVideoAdShowed AdOfferHard"},
        {"canceled", 0.0, 0.0, false, "RewardVideoAdStarted AdOfferHard 0"},
        {"unavailable", 0.0, 0.0, true, ""},
        {"error-load:7", 0.0, 0.0, false, "RewardVideoAdError Load 7"},
        {"error-display:3", 0.0, 0.0, false, "RewardVideoAdError Display 3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ads);
        // Declared before the story, so it is destroyed after it: the engine is handed a plain
        // pointer to this provider. The bus vector stands before the story for the same reason, as
        // the subscriber holds a reference to it.
        engine::RecordingRewardedVideoProvider videos;
        AdsAnswer::Parse(c.ads)->Configure(videos);
        std::vector<std::string> bus;
        Story story({{"open", [&bus](Story&) {
                          game::AppEventsProvider::Action().Subscribe(
                              [&bus](game::GameEvents action, const std::vector<game::BusValue>& list) {
                                  // An event becomes one line, its name followed by its values
                                  // with a space before each, as in "RewardVideoAdError Load 7".
                                  std::string line = game::EnumName(action);
                                  for (const game::BusValue& value : list)
                                      line += " " + game::AppEventsProvider::ValueText(value);
                                  bus.push_back(line);
                              });
                          // Fixing the draw before Open decides the offer: 0 gives AdOfferHard
                          // here, while 1u << 30 in the next test gives AdOfferTokens.
                          game::Random::Game().ScriptDraws({0u});  // the crystals
                          game::GameUI::Get<game::HelicopterWindow>()->Open();
                      }}});
        story.Headless().Engine().SetRewardedVideos(&videos);
        // As the runner does: the videos a frame asked for are answered when it ends.
        story.EveryFrame([&videos](Story&) { videos.AnswerPending(); });
        ASSERT_TRUE(story.Play("helicopter-video"));

        const auto ads = [&story](const char* mark) { return *story.DumpAt(mark).Find("meta")->Find("ads"); };
        // The difference between the two marks is compared, so the crystals the game starts with
        // do not matter.
        EXPECT_EQ(story.Game("answered").Find("hard")->AsDouble() - story.Game("open").Find("hard")->AsDouble(),
                  c.hard);
        EXPECT_EQ(ads("open").Find("streetVideos")->AsDouble(), 0.0);
        EXPECT_EQ(ads("answered").Find("streetVideos")->AsDouble(), c.videos);
        EXPECT_EQ(ads("answered").Find("dailyVideos")->AsDouble(), c.videos);
        EXPECT_TRUE(ads("answered").Find("pending")->IsNull());
        // The message column also tells whether a video was asked for: an unavailable one is never
        // shown, while a canceled or failed one still counts as one show.
        EXPECT_EQ(videos.ShowCount(), c.message ? 0 : 1);
        std::vector<std::string> videoEvents;
        // rfind with position 0 is a prefix test; it drops the bus lines of other events, so that
        // back() is the last video event.
        for (const std::string& line : bus)
            if (line.rfind("RewardVideo", 0) == 0) videoEvents.push_back(line);
        EXPECT_EQ(videoEvents.empty() ? std::string() : videoEvents.back(), c.busTail);
        // The label search below calls Localized after Play has returned, so the story's context
        // is put in scope here.
        game::ContextScope scope(story.Headless().Context());
        bool shown = false;
        for (const engine::JsonValue& label : story.DumpAt("later").Find("ui")->Find("texts")->AsArray())
            shown = shown || label.Find("text")->AsString() == game::Localization::Localized("ads_ended");
        EXPECT_EQ(shown, c.message);
        EXPECT_EQ(story.Errors(), 0u) << story.LogText();
    }
}

TEST(AdsRunner, TheDumpNamesTheVideoStillShowingAndTheFlagsAsTheGameHoldsThem) {
    // No frame hook answers this provider, unlike in the test above, so the requested video is
    // still pending at the "answered" mark.
    engine::RecordingRewardedVideoProvider videos;
    Story story({{"open", [](Story& s) {
                      s.Model().Flags.Set(game::GameFlag::StoreUnlocked);
                      s.Model().Flags.Set(game::GameFlag::PassivePower);
                      game::Random::Game().ScriptDraws({1u << 30});  // the tokens
                      game::GameUI::Get<game::HelicopterWindow>()->Open();
                  }}});
    story.Headless().Engine().SetRewardedVideos(&videos);
    ASSERT_TRUE(story.Play("helicopter-video"));
    EXPECT_EQ(story.DumpAt("answered").Find("meta")->Find("ads")->Find("pending")->AsString(), "AdOfferTokens");
    EXPECT_EQ(videos.PendingCount(), 1u);
    // The flags are dumped as one number with a bit for each: the two set in the hook are bits 4
    // and 16, together 65552.
    EXPECT_EQ(story.DumpAt("answered").Find("meta")->Find("flags")->AsInt(), 16 + 65536);
}

TEST(AdsRunner, TheRunnerTakesTheOptionAndDumpsTheAdsAndTheFlags) {
    runner_kit::TempDir dir;
    // Twenty frames without a click ask for no video, so the configured load error must leave no
    // trace: the count stays 0 and nothing is pending.
    ASSERT_EQ(runner_kit::Sim({"--frames", "20", "--ads", "error-load:7", "--data-dir", dir.File("data"), "--dump",
                               dir.File("d.json")}),
              0);
    const engine::JsonValue dump = runner_kit::ReadJson(dir.File("d.json"));
    const engine::JsonValue* meta = dump.Find("meta");
    ASSERT_NE(meta, nullptr);
    EXPECT_EQ(meta->Find("flags")->AsInt(), 0) << "a new game has no unlock flag set";
    EXPECT_EQ(meta->Find("ads")->Find("streetVideos")->AsDouble(), 0.0);
    EXPECT_TRUE(meta->Find("ads")->Find("pending")->IsNull());
    // An unknown answer has to end the runner with the bad-input code, not fall back to playing
    // without videos.
    EXPECT_EQ(runner_kit::Sim({"--frames", "1", "--ads", "sometimes"}), cli::EXIT_BAD_INPUT);
}

}  // namespace ads_runner_test
