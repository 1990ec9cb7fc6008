// A tap on a greyed-out buy button the money does not cover buzzes once and buys nothing; a tap on a lit one
// buys without the buzz. The taps go through the pointer, as the player's finger does.

#include <gtest/gtest.h>

#include <string>
#include <typeinfo>
#include <vector>

#include "content/templates/ItemsTemplates.h"
#include "engine/app/Engine.h"
#include "engine/audio/RecordingAudioOutput.h"
#include "engine/input/InputEvent.h"
#include "game/HeadlessGame.h"
#include "game/core/Context.h"
#include "game/numbers/GameParam.h"
#include "game/state/GameModel.h"
#include "game/ui/framework/BaseButton.h"
#include "game/ui/framework/GameUI.h"
#include "game/ui/framework/InterfaceLookup.h"
#include "game/ui/framework/ScreenTemplates.h"
#include "game/ui/screens/ItemUI.h"
#include "game/ui/screens/ItemsWindow.h"

namespace refused_buy_sound_tests {

using game::GameParamType;

struct Case {
    const char* what;
    bool capRows;  // the shop is full, so the car is for sale
    double soft;
    const char* button;
    bool lit;  // the button is interactable before the tap
    std::size_t buzzes;
    int carLevel;  // after the tap
    int rowLevel;  // of the first row, after the tap
};

TEST(RefusedBuySound, ATapOnAGreyedOutBuyButtonBuzzesOnceAndALitOneDoesNot) {
    const std::string row = "ItemsWindow/ItemUI[0]/Buy";
    const std::string car = "ItemsWindow/UpgradeFishButton";
    const std::vector<Case> cases = {
        {"a row the money does not cover", false, 0.0, "row", false, 1, 1, 1},
        {"a row the money covers", false, 1e6, "row", true, 0, 1, 2},
        {"the next car the money does not cover", true, 0.0, "car", false, 1, 1, 0},
        {"the next car the money covers", true, 1e9, "car", true, 0, 2, 0},
        {"the next car while the shop is not full: not for sale, no buzz", false, 1e9, "car", false, 0, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        game_test::HeadlessGame g;
        game::ContextScope scope{g.Context()};
        g.Boot();
        if (!game::ScreenTemplates::Has(typeid(game::ItemsWindow))) content::RegisterItemsTemplates();
        game::ItemsWindow* shop = game::GameUI::Get<game::ItemsWindow>();
        ASSERT_NE(shop, nullptr);
        shop->UpdateStore();
        shop->Open();
        g.Frames(40);
        ASSERT_TRUE(shop->IsOpened());
        game::GameParam& soft = *game::GameModel::Instance()->RegionParam(GameParamType::Soft);
        if (c.capRows) {
            for (game::ItemUI* item : shop->Items()) {
                for (int guard = 0; guard < 100 && !item->IsCompleted(); ++guard) {
                    soft.SetValue(soft.Value() + item->GetItemPrice());
                    item->PurchaseButton()->SimulateClick();
                }
            }
            ASSERT_TRUE(shop->IsCompleted());
        }
        soft.SetValue(c.soft);
        g.Frames(2);
        const bool isRow = std::string(c.button) == "row";
        const game::BaseButton* button =
            isRow ? shop->Items().front()->PurchaseButton() : shop->_upgradeFishButton.Get();
        ASSERT_NE(button, nullptr);
        ASSERT_EQ(button->Interactable(), c.lit);

        engine::RecordingAudioOutput heard;
        g.Engine().SetAudioOutput(&heard);
        const auto centre = game::InterfaceLookup::ElementCentre(isRow ? row : car);
        ASSERT_TRUE(centre.has_value());
        g.Frame({engine::InputEvent::PointerDown(*centre)});
        g.Frame({engine::InputEvent::PointerUp()});
        g.Engine().SetAudioOutput(nullptr);

        EXPECT_EQ(heard.OneShotCount("NotEnough"), c.buzzes);
        EXPECT_EQ(game::GameModel::Instance()->RegionParam(GameParamType::CarLevel)->Level(), c.carLevel);
        if (c.rowLevel > 0) {
            EXPECT_EQ(shop->Items().front()->ItemProp()->Level(), c.rowLevel);
        }
    }
}

}  // namespace refused_buy_sound_tests
