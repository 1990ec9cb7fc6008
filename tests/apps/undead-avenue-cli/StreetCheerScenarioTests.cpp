// A street bought on the map is cheered on with a toast over the new street.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "apps/undead-avenue-cli/Story.h"
#include "game/texts/Localization.h"
#include "game/ui/framework/GameUI.h"
#include "game/ui/screens/MapWindow.h"
#include "game/ui/screens/MessageContainer.h"
#include "game/ui/screens/MessageUI.h"

namespace street_cheer_scenario_test {

using scenario_test::Story;

/// The toasts on screen now.
std::vector<std::string> Toasts() {
    std::vector<std::string> texts;
    for (const game::MessageContainer* messages : game::GameUI::GetAll<game::MessageContainer>()) {
        for (const game::MessageUI* message : messages->Messages())
            texts.push_back(message->Label());
    }
    return texts;
}

TEST(StreetCheerScenario, BuyingTheNextStreetOnTheMapShowsANewStreetToast) {
    std::vector<std::string> before;
    std::vector<std::string> after;
    std::string cheer;
    Story story({
        {"changed",
         [&](Story& s) {
             EXPECT_EQ(s.Model().Region(), 2) << "the street was bought";
             after = Toasts();
             cheer = game::Localization::Localized(game::MapWindow::NEW_STREET_KEY);
         }},
    });
    story.EveryFrame([&](Story&) {
        const game::GameModel* model = game::GameModel::Instance();
        if (model != nullptr && model->Region() == 1 && game::GameUI::IsInitialized()) before = Toasts();
    });
    ASSERT_TRUE(story.Play("street-change", "frames 16\nwait 1\n"));
    ASSERT_FALSE(cheer.empty());
    EXPECT_EQ(std::count(before.begin(), before.end(), cheer), 0) << "no cheer before the purchase";
    EXPECT_EQ(std::count(after.begin(), after.end(), cheer), 1) << ::testing::PrintToString(after);
    EXPECT_EQ(story.Errors(), 0u) << story.LogText();
}

}  // namespace street_cheer_scenario_test
