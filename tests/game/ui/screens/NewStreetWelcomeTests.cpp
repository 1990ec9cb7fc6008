// A street bought on the map is welcomed by the new-street window once the new street is laid out; the
// street's gifts are given once per game, whether the window opens again or the game is reloaded.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "engine/input/InputEvent.h"
#include "engine/scene/Transform.h"
#include "engine/storage/MemoryPreferenceMedium.h"
#include "game/HeadlessGame.h"
#include "game/core/GameFlag.h"
#include "game/numbers/GameParam.h"
#include "game/state/GameModel.h"
#include "game/state/GameSave.h"
#include "game/street/MapModel.h"
#include "game/street/MapView.h"
#include "game/ui/framework/BaseWindow.h"
#include "game/ui/framework/GameUI.h"
#include "game/ui/framework/InterfaceLookup.h"
#include "game/ui/screens/MapWindow.h"
#include "game/ui/screens/NewStreetWindow.h"
#include "game/ui/screens/ResourceBubblesContainer.h"

namespace new_street_welcome_test {

using game::GameFlag;
using game::NewStreetWindow;
using game_test::HeadlessGame;

bool Click(HeadlessGame& game, const std::string& path) {
    const std::optional<engine::Vector2> centre = game::InterfaceLookup::ElementCentre(path);
    if (!centre) return false;
    game.Frame({engine::InputEvent::PointerDown(*centre)});
    game.Frame({engine::InputEvent::PointerUp()});
    return true;
}

/// The boosts the welcome asked for, and the street and the street view on screen when it asked (it asks
/// as it opens).
struct Watch {
    struct Ask {
        std::int32_t boost;
        std::int32_t region;
        std::int32_t streetShown;
    };
    std::vector<Ask> asks;
    engine::Event<std::int32_t>::Subscription subscription;

    explicit Watch(NewStreetWindow& window) {
        subscription = engine::Event<std::int32_t>::Subscription(window.BoostRequested, [this](std::int32_t id) {
            const game::GameModel& model = *game::GameModel::Instance();
            const game::MapView* view = model.GetMapModel() != nullptr ? model.GetMapModel()->View() : nullptr;
            asks.push_back({id, model.Region(), view != nullptr ? view->Id() : -1});
        });
    }
};

/// Buys the next street on the map with the money it costs, the way a player's finger does.
void BuyNextStreet(HeadlessGame& game) {
    game::GameModel& model = *game::GameModel::Instance();
    const double price = model.Balance->LevelParams.at(static_cast<std::size_t>(model.Region()) - 1).RequestMoney;
    model.RegionParam(game::GameParamType::Soft)->SetValue(price);
    game::GameUI::Get<game::MapWindow>()->Open();
    game.Frames(40);
    ASSERT_TRUE(Click(game, "MapWindow/NextLevelButton"));
}

TEST(NewStreetWelcome, ABoughtStreetIsWelcomedOverTheNewStreetWithItsGiftsGivenOnce) {
    auto medium = std::make_shared<engine::MemoryPreferenceMedium>();
    {
        HeadlessGame game(HeadlessGame::DefaultOptions(), medium);
        game.Boot();
        game::ContextScope scope(game.Context());
        game::GameModel& model = *game::GameModel::Instance();
        NewStreetWindow* welcome = game::GameUI::Get<NewStreetWindow>();
        ASSERT_NE(welcome, nullptr);
        Watch watch(*welcome);
        const double hardBefore = model.Hard();
        ASSERT_FALSE(model.Flags.Has(GameFlag::FirstReward));

        BuyNextStreet(game);
        ASSERT_EQ(model.Region(), 2) << "the street was bought";
        EXPECT_TRUE(welcome->IsOpened()) << "the purchase opens the welcome";
        ASSERT_EQ(watch.asks.size(), 1u) << "the welcome boost is asked for once";
        EXPECT_EQ(watch.asks[0].boost, NewStreetWindow::NEW_STREET_BOOST_ID);
        EXPECT_EQ(watch.asks[0].region, 2);
        EXPECT_EQ(watch.asks[0].streetShown, 2) << "it opens over the new street, not the old one";
        EXPECT_DOUBLE_EQ(model.Hard() - hardBefore, 15.0);
        EXPECT_TRUE(model.Flags.Has(GameFlag::FirstReward));

        // The welcome grows in with the windows' opening motion once the loading screen is gone.
        engine::Transform* panel = welcome->Transform().Find(game::BaseWindow::INNER_WINDOW);
        ASSERT_NE(panel, nullptr);
        std::vector<float> scales;
        for (int i = 0; i < 120; ++i) {
            game.Frame();
            scales.push_back(panel->LocalScale().x);
        }
        EXPECT_EQ(game::BaseWindow::TopWindow(), welcome);
        EXPECT_LT(scales.front(), 0.9f) << "the panel starts small";
        EXPECT_FLOAT_EQ(scales.back(), 1.0f) << "and ends at its full size";
        bool grew = false;
        for (float scale : scales)
            grew = grew || (scale > 0.55f && scale < 0.95f);
        EXPECT_TRUE(grew) << "it grows, it does not pop";

        game::ResourceBubblesContainer* bubbles = game::GameUI::Get<game::ResourceBubblesContainer>();
        ASSERT_NE(bubbles, nullptr);
        const std::size_t flying = bubbles->Bubbles().size();
        ASSERT_TRUE(Click(game, "NewStreetWindow/ContinueButton"));
        EXPECT_GT(bubbles->Bubbles().size(), flying) << "the crystals fly to the counter";
        game.Frames(30);
        EXPECT_FALSE(welcome->IsOpened());

        // The welcome opening again on the same street gives nothing more.
        welcome->Open();
        game.Frames(40);
        EXPECT_DOUBLE_EQ(model.Hard() - hardBefore, 15.0);
        EXPECT_EQ(watch.asks.size(), 1u);
        EXPECT_DOUBLE_EQ(welcome->PaidHard(), 0.0);
        welcome->Close();
        game.Frames(30);
        game::GameSave::SetSaveDelay(game::GameSave::SAVE_DELAY);
    }

    // Reloaded: the flag came back with the save, and so nothing is given a second time.
    HeadlessGame again(HeadlessGame::DefaultOptions(), medium);
    again.Boot();
    game::ContextScope scope(again.Context());
    game::GameModel& model = *game::GameModel::Instance();
    EXPECT_EQ(model.Region(), 2);
    EXPECT_TRUE(model.Flags.Has(GameFlag::FirstReward));
    const double hard = model.Hard();
    NewStreetWindow* welcome = game::GameUI::Get<NewStreetWindow>();
    ASSERT_NE(welcome, nullptr);
    Watch watch(*welcome);
    welcome->Open();
    again.Frames(40);
    EXPECT_DOUBLE_EQ(model.Hard(), hard);
    EXPECT_TRUE(watch.asks.empty());

    // The next street has gifts of its own: its welcome boost, once.
    welcome->Close();
    again.Frames(30);
    BuyNextStreet(again);
    ASSERT_EQ(model.Region(), 3);
    EXPECT_TRUE(welcome->IsOpened());
    ASSERT_EQ(watch.asks.size(), 1u);
    EXPECT_EQ(watch.asks[0].boost, NewStreetWindow::NEW_STREET_BOOST_ID);
    EXPECT_EQ(watch.asks[0].streetShown, 3);
    EXPECT_TRUE(model.Flags.Has(GameFlag::ThirdStreetWelcomed));
    EXPECT_DOUBLE_EQ(model.Hard(), hard) << "no crystals past the second street";
}

}  // namespace new_street_welcome_test
