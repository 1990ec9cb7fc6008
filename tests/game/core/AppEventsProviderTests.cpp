/*
 * Pins down how the event bus delivers, nests, remembers and prints events. TriggerEvent calls the
 * handlers before it returns, in the order they subscribed, and keeps the event as the last one
 * whether or not anyone listens. This state belongs to the current TestContext, so a context is
 * created before the static functions are used.
 */
#include "game/core/AppEventsProvider.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/TestContext.h"
#include "game/texts/Language.h"

namespace app_events_tests {

using game::AppEventsProvider;
using game::BusEnum;
using game::BusValue;
using game::GameEvents;

TEST(AppEventsProvider, HandlersGetTheEventInSubscriptionOrderAndTheLastEventIsKept) {
    game_test::TestContext test;
    std::vector<std::string> calls;
    AppEventsProvider::Action().Subscribe([&](GameEvents action, const std::vector<BusValue>& list) {
        // This handler records the number of arguments and the next one the second argument, so a
        // single list proves both the order and the contents.
        calls.push_back("a:" + game::EnumName(action) + ":" + std::to_string(list.size()));
    });
    AppEventsProvider::Action().Subscribe([&](GameEvents action, const std::vector<BusValue>& list) {
        calls.push_back("b:" + game::EnumName(action) + ":" + AppEventsProvider::ValueText(list.at(1)));
    });
    AppEventsProvider::TriggerEvent(GameEvents::TaskFinished, {2, 9});
    EXPECT_EQ(calls, (std::vector<std::string>{"a:TaskFinished:2", "b:TaskFinished:9"}));
    EXPECT_EQ(AppEventsProvider::LastEvent().Action, GameEvents::TaskFinished);
    EXPECT_EQ(AppEventsProvider::LastEvent().List, (std::vector<BusValue>{2, 9}));
}

TEST(AppEventsProvider, TheLastEventIsKeptWithoutSubscribers) {
    game_test::TestContext test;
    EXPECT_EQ(AppEventsProvider::LastEvent().Action, GameEvents::None);
    AppEventsProvider::TriggerEvent(GameEvents::CollectSoft, {125.5});
    EXPECT_EQ(AppEventsProvider::LastEvent().Action, GameEvents::CollectSoft);
    EXPECT_EQ(AppEventsProvider::LastEvent().List, (std::vector<BusValue>{125.5}));
}

TEST(AppEventsProvider, AnEventRaisedFromAHandlerDoesNotChangeWhatLaterHandlersSee) {
    game_test::TestContext test;
    std::vector<std::string> seen;
    AppEventsProvider::Action().Subscribe([&](GameEvents action, const std::vector<BusValue>&) {
        // The condition also ends the nesting: the raised UpgradeCard comes back to this handler
        // and must not raise another.
        if (action == GameEvents::OpenBox) AppEventsProvider::TriggerEvent(GameEvents::UpgradeCard, {7});
    });
    AppEventsProvider::Action().Subscribe([&](GameEvents action, const std::vector<BusValue>& list) {
        seen.push_back(game::EnumName(action) + "(" + AppEventsProvider::ValueText(list.at(0)) + ")");
    });
    AppEventsProvider::TriggerEvent(GameEvents::OpenBox, {3});
    // The nested event runs through both handlers before the outer one goes on, so the second
    // handler hears UpgradeCard first. It must then still get OpenBox with its own 3, although the
    // last event has already become UpgradeCard.
    EXPECT_EQ(seen, (std::vector<std::string>{"UpgradeCard(7)", "OpenBox(3)"}));
    EXPECT_EQ(AppEventsProvider::LastEvent().Action, GameEvents::UpgradeCard);
}

TEST(AppEventsProvider, EachContextHasItsOwnBus) {
    // The counter is declared outside the first context because it is read after that context is
    // gone.
    int calls = 0;
    {
        game_test::TestContext first;
        AppEventsProvider::Action().Subscribe([&](GameEvents, const std::vector<BusValue>&) { ++calls; });
        AppEventsProvider::TriggerEvent(GameEvents::Timer, {1, 1});
    }
    game_test::TestContext second;
    AppEventsProvider::TriggerEvent(GameEvents::Timer, {2, 1});
    // A bus shared between the contexts would have brought the count to 2.
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(AppEventsProvider::Action().Empty());
}

TEST(AppEventsProvider, ArgumentsReadAsTheirPlainText) {
    game_test::TestContext test;
    struct Case {
        BusValue value;
        const char* text;
    };
    // A whole double prints without decimals, so 1500.0 reads like an integer. An enum argument
    // prints its name, while its number stays available in Value.
    const Case cases[] = {
        {3, "3"},
        {-12, "-12"},
        {2.5, "2.5"},
        {1500.0, "1500"},
        {std::string("Display"), "Display"},
        {BusEnum::Of(game::Language::Ru), "Ru"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AppEventsProvider::ValueText(c.value), c.text);
    }
    EXPECT_EQ(BusEnum::Of(game::Language::En).Value, 1);
}

}  // namespace app_events_tests
