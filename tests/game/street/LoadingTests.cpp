/*
 * Boots a whole headless game and checks that, once its loader has finished, an inactive root
 * object named ~Pool stands in the scene and is the same root the pool itself reports.
 */
#include <gtest/gtest.h>

#include "game/HeadlessGame.h"
#include "game/core/Context.h"
#include "game/street/Pool.h"
#include "game/street/Prefabs.h"

namespace street_test {
namespace {

TEST(StreetLoading, LoadingMakesTheInactivePoolRootAtTheTopOfTheScene) {
    game_test::HeadlessGame game;
    game.Boot();
    ASSERT_EQ(game.Loader()->State(), game::LoaderState::Finished);
    engine::GameObject* root = game.Engine().GetScene().FindRoot("~Pool");
    ASSERT_NE(root, nullptr);
    EXPECT_FALSE(root->ActiveSelf());
    game::ContextScope scope(game.Context());
    EXPECT_EQ(game::Pool::Root(), &root->Transform());
}

}  // namespace
}  // namespace street_test
