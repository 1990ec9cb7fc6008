// The bus's tap: it watches every event the game raises and leaves what the handlers hear unchanged.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/AppEventsProvider.h"
#include "game/core/TestContext.h"

namespace app_events_tap_tests {

using game::AppEventsProvider;
using game::BusValue;
using game::GameEvents;

// Joins the event's name and its arguments with spaces: OpenBox with {3} becomes "OpenBox 3". An
// event without arguments gives just its name.
std::string Line(GameEvents action, const std::vector<BusValue>& list) {
    std::string text = game::EnumName(action);
    for (const BusValue& value : list)
        text += " " + AppEventsProvider::ValueText(value);
    return text;
}

// Two handlers, the first raising a second event from inside the first; then one more event.
struct Raised {
    std::vector<std::string> heard;  // by the second handler
    GameEvents last = GameEvents::None;
};

// Plays one fixed scenario in a context of its own, so that runs with and without a tap start from
// the same state and can be compared. A null `tapped` means that no tap is set.
Raised RaiseNested(std::vector<std::string>* tapped) {
    game_test::TestContext test;
    // The tap is set before anything is raised, otherwise it would miss the first event.
    if (tapped != nullptr)
        AppEventsProvider::SetTap(
            [tapped](GameEvents action, const std::vector<BusValue>& list) { tapped->push_back(Line(action, list)); });
    Raised raised;
    AppEventsProvider::Action().Subscribe([](GameEvents action, const std::vector<BusValue>&) {
        if (action == GameEvents::OpenBox) AppEventsProvider::TriggerEvent(GameEvents::UpgradeCard, {7});
    });
    AppEventsProvider::Action().Subscribe([&raised](GameEvents action, const std::vector<BusValue>& list) {
        raised.heard.push_back(Line(action, list));
    });
    AppEventsProvider::TriggerEvent(GameEvents::OpenBox, {3});
    // A plain event after the nested pair shows that delivery carries on normally, and it becomes
    // the last event of the run.
    AppEventsProvider::TriggerEvent(GameEvents::CollectSoft, {12.5});
    raised.last = AppEventsProvider::LastEvent().Action;
    return raised;
}

TEST(AppEventsTap, TheTapSeesEventsInTheOrderRaisedAndTheHandlersHearWhatTheyHeardWithoutIt) {
    std::vector<std::string> tapped;
    const Raised withTap = RaiseNested(&tapped);
    const Raised without = RaiseNested(nullptr);
    // The tap gets an event before the handlers do, so it sees OpenBox first. The second handler
    // hears UpgradeCard first, because that is raised while OpenBox is still being delivered.
    EXPECT_EQ(tapped, (std::vector<std::string>{"OpenBox 3", "UpgradeCard 7", "CollectSoft 12.5"}));
    EXPECT_EQ(withTap.heard, without.heard);
    EXPECT_EQ(withTap.heard, (std::vector<std::string>{"UpgradeCard 7", "OpenBox 3", "CollectSoft 12.5"}));
    EXPECT_EQ(withTap.last, without.last);
}

TEST(AppEventsTap, TheTapIsNoSubscriberAndBelongsToItsContextUntilRemoved) {
    std::vector<std::string> tapped;
    {
        game_test::TestContext first;
        AppEventsProvider::SetTap(
            [&tapped](GameEvents action, const std::vector<BusValue>& list) { tapped.push_back(Line(action, list)); });
        EXPECT_TRUE(AppEventsProvider::Action().Empty());
        AppEventsProvider::TriggerEvent(GameEvents::FirstKill);
        {
            // The inner context is the current one while it lives. When it ends, the first becomes
            // current again, and the removal of the tap below relies on that.
            game_test::TestContext second;
            AppEventsProvider::TriggerEvent(GameEvents::FirstUpgrade);
        }
        // An empty function removes the tap.
        AppEventsProvider::SetTap({});
        AppEventsProvider::TriggerEvent(GameEvents::FirstItem);
    }
    // FirstUpgrade is absent because it was raised in the other context, FirstItem because the tap
    // had been removed by then.
    EXPECT_EQ(tapped, (std::vector<std::string>{"FirstKill"}));
}

}  // namespace app_events_tap_tests
