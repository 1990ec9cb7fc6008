/*
 * Follows one pooled label from the items window through its life: a test boots a headless game,
 * pops a label under the window's transform, shows it, and then either lets the frames run or
 * hides it by hand. Both tests read the pool's count after the pop, so the label's return shows as
 * exactly one more.
 */
#include <gtest/gtest.h>

#include <typeinfo>

#include "content/templates/ItemsTemplates.h"
#include "engine/ui/Text.h"
#include "game/HeadlessGame.h"
#include "game/core/Context.h"
#include "game/street/Pool.h"
#include "game/street/Prefabs.h"
#include "game/ui/framework/GameUI.h"
#include "game/ui/framework/ScreenTemplates.h"
#include "game/ui/screens/InfoWindowLevelUp.h"
#include "game/ui/screens/ItemsWindow.h"

namespace info_window_level_up_tests {

using game::InfoWindowLevelUp;

struct Labels {
    game_test::HeadlessGame game;
    game::ContextScope scope{game.Context()};

    Labels() {
        game.Boot();
        if (!game::ScreenTemplates::Has(typeid(game::ItemsWindow))) content::RegisterItemsTemplates();
    }
    InfoWindowLevelUp& Pop() {
        return *game::Pool::Pop<InfoWindowLevelUp>(&game::GameUI::Get<game::ItemsWindow>()->Transform());
    }
};

TEST(InfoWindowLevelUp, ShowsPlusTheTextForOneSecondThenGoesBackToThePool) {
    Labels labels;
    InfoWindowLevelUp& label = labels.Pop();
    label.SetText("3 Power");
    EXPECT_EQ(label._text->GetText(), "+3 Power");
    label.Show();
    ASSERT_TRUE(label.IsShowing());
    const int idle = game::Pool::GetPoolCount<InfoWindowLevelUp>();
    // Thirty frames should bring the progress to about a half, and 30 + 32 = 62 frames pass the
    // full second with a little to spare.
    labels.game.Frames(30);
    EXPECT_TRUE(label.GameObject().ActiveSelf());
    EXPECT_NEAR(label.ShownProgress(), 0.5f, 0.05f);
    labels.game.Frames(32);
    EXPECT_FALSE(label.IsShowing());
    EXPECT_FALSE(label.GameObject().ActiveSelf());
    EXPECT_EQ(game::Pool::GetPoolCount<InfoWindowLevelUp>(), idle + 1);
}

TEST(InfoWindowLevelUp, HideStopsTheSecondAndPoolsTheLabelOnce) {
    Labels labels;
    InfoWindowLevelUp& label = labels.Pop();
    label.Show();
    const int idle = game::Pool::GetPoolCount<InfoWindowLevelUp>();
    label.Hide();
    EXPECT_FALSE(label.IsShowing());
    // Ninety frames outlast the one-second show, so a timer that survived Hide would push the
    // count to idle + 2.
    labels.game.Frames(90);
    EXPECT_EQ(game::Pool::GetPoolCount<InfoWindowLevelUp>(), idle + 1) << "the ended second does not pool it again";
}

}  // namespace info_window_level_up_tests
