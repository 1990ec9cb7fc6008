/*
 * Buys streets through the map window of a game booted headless and checks that the money, the
 * street number, the map view, the revealed pictures and the button's place change together.
 * Streets count from 1, while elements and LevelParams count from 0: on street n the button stands
 * on element n, and the next street costs LevelParams[n - 1]. Each test sets the region and the
 * balance before it opens the window. Click presses through the interface and runs two frames,
 * while SimulateClick and BuyLevel go straight to the button and the purchase.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"
#include "game/numbers/PrettyPrint.h"
#include "game/street/GameResources.h"
#include "game/street/MapModel.h"
#include "game/street/MapView.h"
#include "game/texts/Localization.h"
#include "game/ui/framework/BaseButton.h"
#include "game/ui/screens/LoadingWindow.h"
#include "game/ui/screens/MapElement.h"
#include "game/ui/screens/MapFixture.h"
#include "game/ui/screens/MapNextLevelUI.h"

namespace map_window_tests {

using game::MapWindow;

std::string PriceText(MapWindow& window) {
    return window.NextLevel()->_price->GetText();
}
std::string InfoText(MapWindow& window) {
    return window.NextLevel()->_info->GetText();
}
/// The element the button stands on, by index; the element count when it is on none of them.
std::size_t ButtonElement(MapWindow& window) {
    // The place is read from the scene tree by comparing addresses: the button counts as standing
    // on an element only when it is that element's direct child.
    const engine::Transform* parent = window.NextLevel()->Transform().Parent();
    for (std::size_t i = 0; i < window.ElementCount(); ++i) {
        if (parent == &window.Element(i)->Transform()) return i;
    }
    return window.ElementCount();
}

// Walks one purchase from too little money to the loaded street: 999 is refused, 1000 is taken in
// full, and the window then describes the step from street 2 to street 3.
TEST(MapWindow, BuyingTheNextStreetPaysLoadsItAndMovesTheButtonOn) {
    map_test::MapGame g;
    g.SetStreetPrice(0, 1000.0);
    g.SetSoft(999.0);
    MapWindow* window = g.OpenWindow<MapWindow>();
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->ElementCount(), 4u);
    game::BaseButton* button = window->NextLevel()->Button();
    ASSERT_NE(button, nullptr);

    EXPECT_TRUE(window->Element(0)->IsRevealed()) << "the street the player is on shows its picture";
    EXPECT_FALSE(window->Element(1)->IsRevealed());
    EXPECT_EQ(ButtonElement(*window), 1u) << "the button stands on the next street";
    EXPECT_EQ(InfoText(*window), "Go to Rivet Row");
    EXPECT_EQ(PriceText(*window), "1.00K<sprite name=Soft>");
    EXPECT_FALSE(button->Interactable()) << "999 does not cover 1000";
    EXPECT_FALSE(window->GetPossibleLocation());

    // A press on a disabled button buys nothing.
    ASSERT_TRUE(g.Click("MapWindow/NextLevelButton"));
    EXPECT_EQ(g.Model().Region(), 1);
    EXPECT_DOUBLE_EQ(g.Soft(), 999.0);

    // The window stays open while the money changes, so the button has to react to the new amount
    // without being opened again.
    g.SetSoft(1000.0);
    EXPECT_TRUE(button->Interactable()) << "the button follows the money";
    EXPECT_TRUE(window->GetPossibleLocation());

    // Kept from before the press and used only as an address, to show that the model holds another
    // view afterwards.
    game::MapView* oldMap = g.Model().GetMapModel()->View();
    ASSERT_TRUE(g.Click("MapWindow/NextLevelButton"));
    EXPECT_DOUBLE_EQ(g.Soft(), 0.0);
    EXPECT_EQ(g.Model().Region(), 2);
    game::LoadingWindow* loading = game::LoadingWindow::GetBeforeInit();
    ASSERT_NE(loading, nullptr);
    EXPECT_TRUE(loading->IsOpen()) << "the street change hides behind the loading screen";
    // The two waits bracket the loading screen: it is still up after 30 frames and gone by 70.
    g.game.Frames(30);
    EXPECT_TRUE(loading->IsOpen()) << "for a whole second";
    g.game.Frames(40);
    EXPECT_FALSE(loading->IsOpen());

    game::MapView* map = g.Model().GetMapModel()->View();
    ASSERT_NE(map, nullptr);
    EXPECT_NE(map, oldMap);
    EXPECT_EQ(map->Id(), 2);
    EXPECT_FALSE(window->IsOpened()) << "the map closes on a purchase";
    EXPECT_TRUE(window->Element(1)->IsRevealed()) << "the second picture is revealed";
    // Street pictures are looked up by the street number written as text, so element 1 carries
    // "2".
    EXPECT_EQ(window->Element(1)->Sprite(), game::GameResources::GetSprite("2"));
    EXPECT_EQ(window->GetCurrentLocationSprite(), game::GameResources::GetSprite("2"));
    EXPECT_FALSE(window->Element(2)->IsRevealed());
    EXPECT_EQ(ButtonElement(*window), 2u) << "the button moves to the third element";
    EXPECT_EQ(InfoText(*window), "Go to Cinder Yard");
    // On street 2 the price comes from index 1, which SetStreetPrice left as the balance had it.
    EXPECT_DOUBLE_EQ(window->NextLevel()->PriceValue(), g.Model().Balance->LevelParams[1].RequestMoney);
    EXPECT_FALSE(button->Interactable()) << "nothing left for the second street's price";
}

TEST(MapWindow, TheHudHearsOfAPurchaseBeforeTheStreetLoads) {
    map_test::MapGame g;
    g.SetStreetPrice(0, 10.0);
    g.SetSoft(10.0);
    MapWindow* window = g.OpenWindow<MapWindow>();
    ASSERT_NE(window, nullptr);
    std::vector<std::int32_t> regionsHeard;
    // The handler notes the street number at the moment of the event. The subscription is a local
    // that has to live past the click below for the event to be heard.
    engine::Event<>::Subscription heard(window->OnChangeLocation, [&] { regionsHeard.push_back(g.Model().Region()); });
    window->NextLevel()->Button()->SimulateClick();
    // Raised before the street loads, so the HUD reads the picture of the street being entered.
    EXPECT_EQ(regionsHeard, (std::vector<std::int32_t>{1}));
    // SimulateClick runs no frames, so the street number has already moved on when the click
    // returns.
    EXPECT_EQ(g.Model().Region(), 2);
}

// `revealed` counts the pictures shown from the first element on, and `buttonOn` is the index of
// the element that holds the button.
struct LastStreetCase {
    const char* name;
    std::int32_t maxLocation;
    std::int32_t region;
    std::size_t revealed;
    std::size_t buttonOn;
};

// The map ends at whichever comes first, the balance's MaxLocation or the third street. With
// MaxLocation 5 and region 3 the button still reads as the end. Region 9 reveals all four elements
// and leaves the button on the last one, index 3.
TEST(MapWindow, TheLastStreetReadsComingSoonAndCannotBeBought) {
    const std::vector<LastStreetCase> cases{
        {"the balance's last street", 3, 3, 3, 3},
        {"a balance that ends earlier", 2, 2, 2, 2},
        {"the authored end when the balance goes on", 5, 3, 3, 3},
        {"a street number past every element", 3, 9, 4, 3},
    };
    for (const LastStreetCase& c : cases) {
        SCOPED_TRACE(c.name);
        map_test::MapGame g;
        g.SetMaxLocation(c.maxLocation);
        g.SetRegion(c.region);
        // Plenty of money, so a disabled button cannot be put down to the price. At 1e15 a double
        // still resolves eighths, so a price of 1 taken by mistake would show.
        g.SetSoft(1e15);
        MapWindow* window = g.OpenWindow<MapWindow>();
        ASSERT_NE(window, nullptr);
        game::BaseButton* button = window->NextLevel()->Button();
        const std::string comingSoon = game::Localization::Localized("Coming Soon.");

        EXPECT_FALSE(button->Interactable());
        EXPECT_EQ(PriceText(*window), comingSoon);
        EXPECT_EQ(InfoText(*window), comingSoon) << "no next street to name";
        EXPECT_FALSE(window->GetPossibleLocation()) << "the map's badge does not promise a purchase";
        EXPECT_EQ(ButtonElement(*window), c.buttonOn);
        for (std::size_t i = 0; i < window->ElementCount(); ++i)
            EXPECT_EQ(window->Element(i)->IsRevealed(), i < c.revealed) << "element " << i;

        const double price = window->NextLevel()->PriceValue();
        // Calling the purchase directly passes by the disabled button, so the refusal has to come
        // from BuyLevel as well.
        window->NextLevel()->BuyLevel();
        g.Click("MapWindow/NextLevelButton");
        EXPECT_EQ(g.Model().Region(), c.region);
        EXPECT_DOUBLE_EQ(g.Soft(), 1e15);
        EXPECT_DOUBLE_EQ(window->NextLevel()->PriceValue(), price);
        EXPECT_TRUE(window->IsOpened());
    }
}

// Covers the change into the end state by a purchase, where the cases above open the window
// already in it.
TEST(MapWindow, BuyingTheStreetBeforeTheLastLeavesTheButtonComingSoon) {
    map_test::MapGame g;
    g.SetRegion(2);
    // The balance's own price for leaving street 2 is used, so the expected text below is
    // formatted from it instead of being written out.
    const double price = g.Model().Balance->LevelParams[1].RequestMoney;
    g.SetSoft(price);
    MapWindow* window = g.OpenWindow<MapWindow>();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(PriceText(*window), game::PrettyPrint::ToFormattedString(price, "0.##") + "<sprite name=Soft>");
    ASSERT_TRUE(g.Click("MapWindow/NextLevelButton"));
    EXPECT_EQ(g.Model().Region(), 3);
    EXPECT_EQ(ButtonElement(*window), 3u) << "on the teaser element";
    EXPECT_FALSE(window->NextLevel()->Button()->Interactable());
    EXPECT_EQ(PriceText(*window), game::Localization::Localized("Coming Soon."));
    EXPECT_EQ(InfoText(*window), game::Localization::Localized("Coming Soon."));
    EXPECT_FALSE(window->Element(3)->IsRevealed()) << "the teaser street is never reached through the map";
}

}  // namespace map_window_tests
