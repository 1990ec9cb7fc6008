// Stories of the boss on the street: it walks to the car wherever the car drives, and a boss the game
// cannot show never stops the street.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>

#include "apps/undead-avenue-cli/Story.h"
#include "engine/scene/Transform.h"
#include "game/numbers/GameBalance.h"
#include "game/numbers/GameProgress.h"
#include "game/street/BossModel.h"
#include "game/street/CarState.h"
#include "game/street/InputModel.h"

namespace boss_scenario_test {

using scenario_test::Story;

// With the car at 3.5 or -3.5 the boss, starting at x = 0, has to close a sideways gap as well as
// the distance ahead; at 0 only the distance.
TEST(BossScenario, TheBossWalksUpToTheCarWhereverItDrivesAndTheStreetGoesOn) {
    // The boss comes out on the road's middle; the car drives on the middle or off to either side.
    for (const float carX : {0.0f, 3.5f, -3.5f}) {
        SCOPED_TRACE("the car drives at x = " + std::to_string(carX));
        Story story({
            {"boss-ahead",
             [carX](Story& s) {
                 engine::Vector3 car = s.Model().Car()->WorldPosition();
                 car.x = carX;
                 // Moved before the spawn point is taken from the car; only x changes, so the car
                 // keeps its place along the road.
                 s.Model().Car()->SetPosition(car);
                 s.Model().TestTools();
                 engine::Vector3 point = s.AheadOfCar(12.0f);
                 // Puts the boss on the middle whatever x the point came with, which is what opens
                 // the sideways gap.
                 point.x = 0.0f;
                 s.Model().SpawnBoss(point);
                 ASSERT_TRUE(s.Model().BossOnScene());
             }},
            {"boss-met-car",
             [](Story& s) {
                 const game::BossModel* boss = s.Model().Boss();
                 // Fallen and alive together tell a jump over the car from a kill, where Alive
                 // turns false.
                 EXPECT_TRUE(boss->IsFallen()) << "the boss reached the car and jumped over it";
                 EXPECT_TRUE(boss->Alive()) << "a boss that jumps the car is not killed";
                 EXPECT_EQ(s.Model().Car()->GetCarState(), game::CarState::Drive);
                 s.notes["carZ"] = engine::JsonValue(static_cast<double>(s.Model().Car()->WorldPosition().z));
             }},
            {"driving-on",
             [](Story& s) {
                 EXPECT_FALSE(s.Model().BossOnScene()) << "the boss left the street";
                 EXPECT_GT(s.Model().Car()->WorldPosition().z, s.notes["carZ"].AsDouble() + 5.0);
             }},
        });
        ASSERT_TRUE(story.Play("boss-walks-to-car"));
        EXPECT_EQ(story.Errors(), 0u) << story.LogText();
    }
}

// Loads the shipped balance and swaps only its boss list, so the rest of the street runs on the
// real numbers. Returns null after recording a test failure when the text does not load.
std::shared_ptr<const game::GameBalance> ShippedBalanceWithBosses(std::vector<game::BossType> bosses) {
    const std::string text = scenario_test::ReadFile("assets/GameBalance.json");
    std::string error;
    std::shared_ptr<game::GameBalance> balance = game::GameBalance::FromJsonText(text, &error, nullptr);
    if (!balance) {
        // The fatal ASSERT macros return without a value and so cannot be used in a function with
        // a result; the caller has to check for null.
        ADD_FAILURE() << "assets/GameBalance.json: " << error;
        return nullptr;
    }
    balance->BossList = std::move(bosses);
    return balance;
}

// The boss without a template stands first in the list so that the story's first spawn meets it;
// ordinary bosses follow it.
TEST(BossScenario, ABossWithoutATemplateIsSkippedAndTheStreetKeepsDriving) {
    // A slip of the boss list: the first boss is one the game has no template for.
    std::shared_ptr<const game::GameBalance> balance = ShippedBalanceWithBosses(
        {game::BossType::None, game::BossType::Mummy, game::BossType::Farm, game::BossType::Chain});
    ASSERT_NE(balance, nullptr);
    Story story(
        {
            {"boss-asked",
             [](Story& s) {
                 s.Model().TestTools();
                 s.notes["carZ"] = engine::JsonValue(static_cast<double>(s.Model().Car()->WorldPosition().z));
                 s.notes["returnTimer"] = engine::JsonValue(s.Model().ReturnTimer()->CurrentValue());
                 s.Model().SpawnBoss(s.AheadOfCar(20.0f));
                 // A spawn that gives up must not leave a fight half begun: the car, the input
                 // flag and the timers are checked for that.
                 EXPECT_FALSE(s.Model().BossOnScene());
                 EXPECT_EQ(s.Model().Car()->GetCarState(), game::CarState::Drive);
                 EXPECT_FALSE(game::Models::Get<game::InputModel>()->HasBoss);
                 for (const game::GameProgress* timer :
                      {s.Model().GiftTimer(), s.Model().HordeTimer(), s.Model().ReturnTimer()})
                     EXPECT_FALSE(timer->IsPaused());
                 // The next try comes a whole boss delay later, not every time a boss point is passed.
                 EXPECT_FALSE(s.Model().BossSpawnTimer()->IsPaused());
                 EXPECT_FALSE(s.Model().BossSpawnTimer()->IsCompleted());
             }},
            {"driving-on",
             [](Story& s) {
                 EXPECT_GT(s.Model().Car()->WorldPosition().z, s.notes["carZ"].AsDouble() + 5.0);
                 // This timer counts up, so a growth of more than 1.5 shows it kept running; a
                 // paused one would have stayed at the noted value.
                 EXPECT_GT(s.Model().ReturnTimer()->CurrentValue(), s.notes["returnTimer"].AsDouble() + 1.5);
                 EXPECT_FALSE(s.Model().BossOnScene());
             }},
        },
        balance);
    ASSERT_TRUE(story.Play("boss-without-template"));
    // An error is expected here, so the story's error count is not compared with 0 as in the other
    // test.
    EXPECT_NE(story.LogText().find("error: There is no boss view of type None"), std::string::npos) << story.LogText();
}

}  // namespace boss_scenario_test
