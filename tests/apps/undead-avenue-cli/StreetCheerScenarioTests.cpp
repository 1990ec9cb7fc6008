// A street bought on the map is celebrated with the new-street window over the new street, not a toast.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "apps/undead-avenue-cli/Story.h"
#include "engine/ui/Text.h"
#include "game/street/MapModel.h"
#include "game/street/MapView.h"
#include "game/texts/Localization.h"
#include "game/ui/framework/BaseWindow.h"
#include "game/ui/framework/GameUI.h"
#include "game/ui/screens/MessageContainer.h"
#include "game/ui/screens/MessageUI.h"
#include "game/ui/screens/NewStreetWindow.h"

namespace street_cheer_scenario_test {

using scenario_test::Story;

/// The toasts on screen now.
std::vector<std::string> Toasts() {
    std::vector<std::string> texts;
    // The labels are copied into strings, so the list can still be compared after the story has
    // moved on and the toasts have left the screen.
    for (const game::MessageContainer* messages : game::GameUI::GetAll<game::MessageContainer>()) {
        for (const game::MessageUI* message : messages->Messages())
            texts.push_back(message->Label());
    }
    return texts;
}

// True as soon as one window of this type reports itself opened; when the interface holds none,
// the loop finds nothing and the answer is false.
bool WelcomeOpen() {
    for (const game::NewStreetWindow* window : game::GameUI::GetAll<game::NewStreetWindow>()) {
        if (window->IsOpened()) return true;
    }
    return false;
}

TEST(StreetCheerScenario, BuyingTheNextStreetOnTheMapOpensTheNewStreetWindowOverTheNewStreet) {
    bool openBefore = false;
    std::vector<std::string> toasts;
    std::string cheer;
    Story story({
        {"changed",
         [&](Story& s) {
             EXPECT_EQ(s.Model().Region(), 2) << "the street was bought";
             EXPECT_EQ(s.Model().GetMapModel()->View()->Id(), 2);
             EXPECT_TRUE(WelcomeOpen());
             // Both texts are taken in the step right after the purchase and compared after Play
             // returns.
             toasts = Toasts();
             cheer = game::Localization::Localized("new_street");
         }},
        {"driven",
         [&](Story&) {
             const game::NewStreetWindow* welcome = game::GameUI::Get<game::NewStreetWindow>();
             // Comparing the pointers shows that the window is still the topmost one at this later
             // step, so driving on has not closed or covered it.
             EXPECT_EQ(game::BaseWindow::TopWindow(), welcome) << "the welcome waits for the player's continue";
             EXPECT_EQ(welcome->_title->GetText(), game::Localization::Localized("new_street"));
         }},
    });
    story.EveryFrame([&](Story&) {
        const game::GameModel* model = game::GameModel::Instance();
        // This runs on frames where the model or the interface may not exist yet, hence the checks
        // before WelcomeOpen. Region 1 limits it to the time before the purchase, since in region
        // 2 the window is expected.
        if (model != nullptr && model->Region() == 1 && game::GameUI::IsInitialized() && WelcomeOpen())
            openBefore = true;
    });
    ASSERT_TRUE(story.Play("street-change", "frames 16\nwait 1\n"));
    EXPECT_FALSE(openBefore) << "no welcome before the purchase";
    // An empty text here would mean the "changed" step stored nothing, and the toast count below
    // would then pass without proving anything.
    ASSERT_FALSE(cheer.empty());
    EXPECT_EQ(std::count(toasts.begin(), toasts.end(), cheer), 0) << "the window says it, no toast doubles it";
    EXPECT_EQ(story.Errors(), 0u) << story.LogText();
}

}  // namespace street_cheer_scenario_test
