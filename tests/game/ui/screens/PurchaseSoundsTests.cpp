// Every purchase sounds: a row's upgrade, a new car and the next street each have their own fanfare, and
// one the money does not cover buzzes instead (a held buy button the money ran out under, a car or a
// street asked for through code or a key while the button is off).

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <typeinfo>
#include <vector>

#include "content/templates/ItemsTemplates.h"
#include "engine/app/Engine.h"
#include "engine/audio/RecordingAudioOutput.h"
#include "game/numbers/GameParam.h"
#include "game/ui/framework/BaseButton.h"
#include "game/ui/framework/GameUI.h"
#include "game/ui/framework/ScreenTemplates.h"
#include "game/ui/screens/ItemUI.h"
#include "game/ui/screens/ItemsWindow.h"
#include "game/ui/screens/MapFixture.h"
#include "game/ui/screens/MapNextLevelUI.h"

namespace purchase_sounds_test {

using game::GameParamType;

struct Case {
    const char* what;
    double soft;
    bool capRows;  // the shop is full, so the car is for sale
    std::function<void(map_test::MapGame&, game::ItemsWindow&)> buy;
    const char* heard;
};

TEST(PurchaseSounds, APurchaseSoundsItsFanfareAndOneTheMoneyDoesNotCoverBuzzes) {
    const auto row = [](map_test::MapGame&, game::ItemsWindow& shop) { shop.Items().front()->Purchase(); };
    const auto car = [](map_test::MapGame&, game::ItemsWindow& shop) { shop.UpgradeCar(); };
    const auto street = [](map_test::MapGame& g, game::ItemsWindow&) {
        game::MapWindow* map = g.OpenWindow<game::MapWindow>();
        ASSERT_NE(map, nullptr);
        map->NextLevel()->BuyLevel();
    };
    const std::vector<Case> cases = {
        {"a row upgrade", 1e6, false, row, "UpgradeBought"},
        {"a row upgrade the money does not cover", 0.0, false, row, "NotEnough"},
        {"the next car", 1e9, true, car, "CarBought"},
        {"the next car the money does not cover", 0.0, true, car, "NotEnough"},
        {"the next street", 1e6, false, street, "StreetBought"},
        {"the next street the money does not cover", 0.0, false, street, "NotEnough"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        map_test::MapGame g;
        if (!game::ScreenTemplates::Has(typeid(game::ItemsWindow))) content::RegisterItemsTemplates();
        game::ItemsWindow* shop = game::GameUI::Get<game::ItemsWindow>();
        ASSERT_NE(shop, nullptr);
        shop->UpdateStore();
        g.SetStreetPrice(0, 1000.0);
        if (c.capRows) {
            for (game::ItemUI* item : shop->Items()) {
                for (int guard = 0; guard < 100 && !item->IsCompleted(); ++guard) {
                    g.SetSoft(g.Soft() + item->GetItemPrice());
                    item->PurchaseButton()->SimulateClick();
                }
            }
            ASSERT_TRUE(shop->IsCompleted());
        }
        g.SetSoft(c.soft);
        engine::RecordingAudioOutput heard;
        g.game.Engine().SetAudioOutput(&heard);
        c.buy(g, *shop);
        g.game.Engine().SetAudioOutput(nullptr);
        std::size_t sounds = 0;
        for (const char* name : {"UpgradeBought", "CarBought", "StreetBought", "NotEnough"})
            sounds += heard.OneShotCount(name);
        EXPECT_EQ(heard.OneShotCount(c.heard), 1u);
        EXPECT_EQ(sounds, 1u) << "one sound for one purchase";
    }
}

}  // namespace purchase_sounds_test
