/*
 * Drives the two windows shown around a change of street, one offering the next street and one
 * greeting the player on it, and checks their texts, pictures, payments and closing. The region
 * has to be set before a window opens, because what it shows and pays depends on the street.
 * Opening the greeting can itself change the hard balance, so the tests that measure it read it
 * beforehand. Button clicks go by window and button path, and the later state is read from the
 * model, the window stack or the bubbles container.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/numbers/GameBalance.h"
#include "game/street/GameResources.h"
#include "game/street/MapModel.h"
#include "game/street/MapView.h"
#include "game/texts/Localization.h"
#include "game/ui/framework/BaseButton.h"
#include "game/ui/framework/BaseWindow.h"
#include "game/ui/screens/MapFixture.h"
#include "game/ui/screens/ResourceBubblesContainer.h"

namespace street_windows_tests {

using game::GoToNextStreetWindow;
using game::Localization;
using game::NewStreetWindow;

// The region is the street the player stands on, while the other two fields describe the one
// ahead. Leaving street 1 promises x2 and crystals, which is what the greeting on street 2 then
// shows.
struct GoToCase {
    std::int32_t region;
    std::string multiplier;
    const char* picture;
};

TEST(GoToNextStreetWindow, ShowsTheMultiplierAndGiftOfTheStreetAhead) {
    const std::vector<GoToCase> cases{
        {1, "2", "crystals"},
        {2, "4", "box2-closed"},
        {3, "6", "box2-closed"},
    };
    for (const GoToCase& c : cases) {
        SCOPED_TRACE("street " + std::to_string(c.region));
        // A new game for each row keeps the money and open windows of one street from leaking into
        // the next.
        map_test::MapGame g;
        g.SetRegion(c.region);
        GoToNextStreetWindow* window = g.OpenWindow<GoToNextStreetWindow>();
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->_incomeText->GetText(),
                  "<sprite name=Soft> x" + Localization::Localized("cash_title") + " x" + c.multiplier);
        EXPECT_EQ(window->_image->GetSprite(), game::GameResources::GetSprite(c.picture));
        for (const auto& [text, token] : std::vector<std::pair<engine::Text*, const char*>>{
                 {window->_title.Get(), "go_to_a_new_street"},
                 {window->_youWillGetText.Get(), "you_will_get_the_following"},
                 {window->_youWillKeepText.Get(), "you_will_keep_the_following"},
             }) {
            SCOPED_TRACE(token);
            // A fatal check, because the next line dereferences the pointer; it ends the whole
            // test, so later rows are not run.
            ASSERT_NE(text, nullptr);
            EXPECT_EQ(text->GetText(), Localization::Localized(token));
        }
        EXPECT_EQ(window->Button()->Text(), Localization::Localized("continue"));
    }
}

TEST(GoToNextStreetWindow, GoRefillsTheStartMoneyRebuildsTheStreetAndWelcomesThePlayer) {
    map_test::MapGame g;
    g.SetRegion(2);
    // An amount set on purpose, so that the balance check after the click proves a reset and not
    // money left untouched.
    g.SetSoft(123456.0);
    GoToNextStreetWindow* window = g.OpenWindow<GoToNextStreetWindow>();
    ASSERT_NE(window, nullptr);
    // Kept only to compare addresses; it must not be dereferenced after the click, when the old
    // view may be gone.
    game::MapView* oldMap = g.Model().GetMapModel()->View();

    ASSERT_TRUE(g.Click("GoToNextStreetWindow/GoButton"));
    g.game.Frames(40);
    EXPECT_DOUBLE_EQ(g.Soft(), static_cast<double>(g.Model().Balance->StartSoft));
    EXPECT_EQ(g.Model().Region(), 2) << "the data set keeps its street number";
    game::MapView* map = g.Model().GetMapModel()->View();
    ASSERT_NE(map, nullptr);
    EXPECT_NE(map, oldMap) << "the street is laid out afresh";
    EXPECT_EQ(map->Id(), 2);
    // The window is still queried after it closes, so closing must leave the object alive.
    EXPECT_FALSE(window->IsOpened());
    NewStreetWindow* welcome = game::GameUI::Get<NewStreetWindow>();
    ASSERT_NE(welcome, nullptr);
    EXPECT_TRUE(welcome->IsOpened());
    EXPECT_EQ(game::BaseWindow::TopWindow(), welcome);
}

// The multiplier is twice the number of streets left behind: street 3 gives (3 - 1) × 2 = 4, and
// street 1 gives 0. Of these rows only street 2 pays hard money.
struct WelcomeCase {
    std::int32_t region;
    double hardPaid;
    std::string multiplier;
    bool crystalsPicture;
};

TEST(NewStreetWindow, PaysTheStreetGiftAndShowsTheIncome) {
    const std::vector<WelcomeCase> cases{
        {1, 0.0, "0", false},
        {2, 15.0, "2", true},
        {3, 0.0, "4", false},
    };
    for (const WelcomeCase& c : cases) {
        SCOPED_TRACE("street " + std::to_string(c.region));
        map_test::MapGame g;
        g.SetRegion(c.region);
        const double hardBefore = g.Model().Hard();
        NewStreetWindow* window = g.OpenWindow<NewStreetWindow>();
        ASSERT_NE(window, nullptr);
        // The balance and the window's own figure are checked apart, so a window that reports a
        // gift without crediting it fails.
        EXPECT_DOUBLE_EQ(g.Model().Hard() - hardBefore, c.hardPaid);
        EXPECT_DOUBLE_EQ(window->PaidHard(), c.hardPaid);
        EXPECT_EQ(window->_incomeText->GetText(),
                  "<sprite name=Soft> " + Localization::Localized("cash_title") + " x" + c.multiplier);
        // The other rows leave the picture and the box text unchecked.
        if (c.crystalsPicture) {
            EXPECT_EQ(window->_boxesText->GetText(), "x15");
            EXPECT_EQ(window->_image->GetSprite(), game::GameResources::GetSprite("crystals"));
        }
        EXPECT_EQ(window->_title->GetText(), Localization::Localized("new_street"));
        EXPECT_EQ(window->_youGotText->GetText(), Localization::Localized("you_got_the_following"));
        EXPECT_EQ(window->Button()->Text(), Localization::Localized("continue"));
    }
}

// The balance is compared with the one before the first opening, so paying on each pass would show
// 30 and then 45 instead of 15.
TEST(NewStreetWindow, TheSecondStreetsCrystalsArePaidOnceHoweverOftenItOpens) {
    map_test::MapGame g;
    g.SetRegion(2);
    const double hardBefore = g.Model().Hard();
    for (int opening = 0; opening < 3; ++opening) {
        SCOPED_TRACE("opening " + std::to_string(opening));
        NewStreetWindow* window = g.OpenWindow<NewStreetWindow>();
        ASSERT_NE(window, nullptr);
        EXPECT_DOUBLE_EQ(g.Model().Hard() - hardBefore, 15.0);
        EXPECT_EQ(window->_boxesText->GetText(), "x15") << "the window still shows the street's gift";
        ASSERT_TRUE(g.Click("NewStreetWindow/ContinueButton"));
        g.game.Frames(30);
        EXPECT_FALSE(window->IsOpened());
    }
}

TEST(NewStreetWindow, ContinueFliesOnlyTheCrystalsThatWerePaid) {
    for (const auto& [region, flies] : std::vector<std::pair<std::int32_t, bool>>{{2, true}, {1, false}}) {
        SCOPED_TRACE("street " + std::to_string(region));
        map_test::MapGame g;
        g.SetRegion(region);
        NewStreetWindow* window = g.OpenWindow<NewStreetWindow>();
        ASSERT_NE(window, nullptr);
        game::ResourceBubblesContainer* bubbles = game::GameUI::Get<game::ResourceBubblesContainer>();
        ASSERT_NE(bubbles, nullptr);
        // Counted after the window opens, so bubbles made by the opening itself would not pass for
        // those of the click.
        const std::size_t before = bubbles->Bubbles().size();
        ASSERT_TRUE(g.Click("NewStreetWindow/ContinueButton"));
        // No frame runs after the click, so the bubbles must be created and the window must leave
        // the top within the click itself.
        EXPECT_EQ(bubbles->Bubbles().size() > before, flies);
        EXPECT_NE(game::BaseWindow::TopWindow(), window);
    }
}

}  // namespace street_windows_tests
