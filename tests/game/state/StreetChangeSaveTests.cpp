// Buying the next street is saved at once: a game closed before its next autosave wakes up on the new street with
// the price paid.

#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "engine/input/InputEvent.h"
#include "game/HeadlessGame.h"
#include "game/numbers/GameBalance.h"
#include "game/numbers/GameParam.h"
#include "game/state/GameModel.h"
#include "game/state/GameSave.h"
#include "game/ui/framework/GameUI.h"
#include "game/ui/framework/InterfaceLookup.h"
#include "game/ui/screens/MapWindow.h"

namespace street_change_save_test {

using game_test::HeadlessGame;

TEST(StreetChangeSave, AGameClosedRightAfterBuyingTheNextStreetComesBackOnIt) {
    struct Row {
        const char* what;
        int framesAfterThePress;  // then the game is gone without a word, as when the system ends it
    };
    const Row rows[] = {
        {"closed on the loading screen", 1},
        {"closed half a second after the loading screen", 61 + 30},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        auto medium = std::make_shared<engine::MemoryPreferenceMedium>();
        double price = 0.0;
        double left = 0.0;
        {
            HeadlessGame game(HeadlessGame::DefaultOptions(), medium);
            game.Boot();
            game::ContextScope scope(game.Context());
            game::GameModel& model = *game::GameModel::Instance();
            price = model.Balance->LevelParams.at(0).RequestMoney;
            ASSERT_GT(price, 0.0);
            model.RegionParam(game::GameParamType::Soft)->SetValue(price + 500.0);
            // The money is in the save, and the next autosave is a full countdown away.
            ASSERT_TRUE(game::GameSave::Save());
            game::GameSave::SetSaveDelay(game::GameSave::SAVE_DELAY);

            game::GameUI::Get<game::MapWindow>()->Open();
            game.Frames(40);
            const std::optional<engine::Vector2> button =
                game::InterfaceLookup::ElementCentre("MapWindow/NextLevelButton");
            ASSERT_TRUE(button.has_value());
            game.Frame({engine::InputEvent::PointerDown(*button)});
            game.Frame({engine::InputEvent::PointerUp()});
            ASSERT_EQ(model.Region(), 2) << "the street was bought";
            left = model.Soft();
            EXPECT_DOUBLE_EQ(left, 500.0);
            game.Frames(row.framesAfterThePress - 1);
        }

        HeadlessGame again(HeadlessGame::DefaultOptions(), medium);
        again.Boot();
        game::ContextScope scope(again.Context());
        game::GameModel& model = *game::GameModel::Instance();
        EXPECT_EQ(model.Region(), 2);
        EXPECT_DOUBLE_EQ(model.Soft(), left) << "the price stays paid";
    }
}

}  // namespace street_change_save_test
