/*
 * Boots one game and checks that the street, the interface and the effect model share the same
 * root objects. The street receives its containers during start-up, and the effect model's two
 * roots must match what the street holds. Roots are compared by pointer, so a second object with
 * the right name would not pass.
 */
#include "game/street/StreetScene.h"

#include <gtest/gtest.h>

#include "game/HeadlessGame.h"
#include "game/core/Models.h"
#include "game/street/GameEffectModel.h"
#include "game/ui/framework/GameUI.h"

namespace street_scene_test {
namespace {

TEST(StreetScene, MainGameHandsTheStreetItsRootsAndTheInterfaceRootAtStartUp) {
    game_test::HeadlessGame game;
    // The roots are handed over during start-up, so the test stops here if Boot does not stay
    // under its bound.
    ASSERT_LT(game.Boot(), 100);
    game::ContextScope scope(game.Context());
    const struct {
        engine::Transform* street;
        const char* name;
    } rows[] = {
        {game::StreetScene::CarContainer(), "CarContainer"},
        {game::StreetScene::VictimContainer(), "VictimContainer"},
        {game::StreetScene::GiftContainer(), "GiftContainer"},
        {game::StreetScene::BossContainer(), "BossContainer"},
        {game::StreetScene::VfxContainer(), "VfxContainer"},
        {game::StreetScene::ZombieContainer(), "ZombieContainer"},
        {game::StreetScene::SwipeTrailContainer(), "SwipeTrailContainer"},
        {game::StreetScene::SoldierContainer(), "SoldierContainer"},
        {game::StreetScene::PropContainer(), "PropContainer"},
    };
    ASSERT_NE(game::StreetScene::Root(), nullptr);
    EXPECT_EQ(game::StreetScene::Root()->GameObject().Name(), "MainGame");
    for (const auto& row : rows) {
        // The assertion ends the test before a missing container is dereferenced, and names the
        // one that is missing.
        ASSERT_NE(row.street, nullptr) << row.name;
        EXPECT_EQ(row.street->GameObject().Name(), row.name);
        // The containers must hang directly under the street's root, since Parent goes up a single
        // level.
        EXPECT_EQ(row.street->Parent(), game::StreetScene::Root());
    }
    ASSERT_NE(game::StreetScene::InterfaceRoot(), nullptr);
    EXPECT_EQ(game::StreetScene::InterfaceRoot(), game::GameUI::Root());

    // The effects play under the roots the street was handed; the interface has no effect container of its
    // own, so its effects play under its root.
    game::GameEffectModel* effects = game::Models::Get<game::GameEffectModel>();
    ASSERT_NE(effects, nullptr);
    EXPECT_EQ(effects->WorldRoot(), game::StreetScene::VfxContainer());
    EXPECT_EQ(effects->InterfaceRoot(), game::StreetScene::InterfaceRoot());
}

}  // namespace
}  // namespace street_scene_test
