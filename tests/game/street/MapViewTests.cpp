/*
 * Builds streets from small templates and checks the strip of road tiles that a MapView keeps
 * under the car. The layout tests read the built nodes: colliders, layers, spawn points and
 * materials. The road tests send the car over the tile triggers, or call TileCarPassed directly,
 * and check that the backmost tile moves to the front while the strip stays gapless. The gate in
 * the fixture records the spawns that the strips ask for. The four tiles of SmallStreet start at z
 * -24, 0, 24 and 48.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "game/street/SpawnPoint.h"
#include "game/street/StreetMapFixture.h"
#include "game/street/StreetPalette.h"
#include "game/street/TileView.h"
#include "game/street/ZombieSpawnerView.h"

namespace map_view_test {

using map_test::MapFixture;

// The values come in the order of Tiles(), not in z order, so two results can be compared tile by
// tile.
std::vector<float> TileStarts(const game::MapView& view) {
    std::vector<float> starts;
    for (const auto& tile : view.Tiles())
        starts.push_back(tile->Transform().Position().z);
    return starts;
}

// The strip is continuous when its tiles, in z order, are one tile length apart, the first tile is the
// backmost and the last tile the frontmost.
void ExpectContinuousStrip(const game::MapView& view) {
    // Moving the first tile ahead can leave the list out of z order, so the starts are sorted
    // before neighbours are compared. The street needs at least two tiles, since starts[1] is read
    // without a check.
    std::vector<float> starts = TileStarts(view);
    std::sort(starts.begin(), starts.end());
    for (std::size_t i = 1; i < starts.size(); ++i)
        EXPECT_NEAR(starts[i] - starts[i - 1], view.TileDelta(), 1e-3f) << "gap after tile start " << starts[i - 1];
    EXPECT_FLOAT_EQ(view.FirstTile()->Transform().Position().z, starts.front());
    EXPECT_FLOAT_EQ(view.SecondTile()->Transform().Position().z, starts[1]);
    EXPECT_FLOAT_EQ(view.LastTile()->Transform().Position().z, starts.back());
    EXPECT_FLOAT_EQ(view.LastTilePos().z, starts.back());
}

TEST(MapBuilderLayout, TilesCarryTheirTriggerGroundSpawnerAndDecor) {
    MapFixture f;
    const game::StreetTemplate street = map_test::SmallStreet(4);
    game::MapView& view = f.Build(street);

    EXPECT_EQ(view.Id(), 7);
    ASSERT_NE(view.CarSpawnPoint(), nullptr);
    EXPECT_EQ(view.CarSpawnPoint()->Position(), engine::Vector3(0.0f, 0.0f, 4.0f));
    EXPECT_EQ(view.GaragePoint()->Position(), engine::Vector3(60.0f, 0.0f, 0.0f));
    ASSERT_EQ(view.Tiles().size(), 4u);
    ASSERT_EQ(view.Spawners().size(), 4u);

    const game::StreetPalette& palette = *game::StreetPalette::Find("suburb");
    for (std::size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        game::TileView& tile = *view.Tiles()[i];
        EXPECT_EQ(tile.Transform().Position(), street.Tiles[i].Position);
        EXPECT_FLOAT_EQ(tile.GetWidth(), 14.0f);
        EXPECT_FLOAT_EQ(tile.GetHeight(), 24.0f);

        engine::BoxCollider* trigger = tile.GetComponent<engine::BoxCollider>();
        ASSERT_NE(trigger, nullptr);
        EXPECT_TRUE(trigger->IsTrigger());
        EXPECT_EQ(tile.GameObject().Layer(), game::PhysicsLayers::DEFAULT);
        // The tile's origin is at its start, not its middle: a centre at 12 and a length of 24
        // make the trigger span z 0 to 24.
        EXPECT_FLOAT_EQ(trigger->Center().z, 12.0f);
        EXPECT_FLOAT_EQ(trigger->Size().z, 24.0f);
        EXPECT_FLOAT_EQ(trigger->Size().x, 14.0f);

        engine::Transform* ground = tile.Transform().Find("Ground");
        ASSERT_NE(ground, nullptr);
        EXPECT_EQ(ground->GameObject().Layer(), game::PhysicsLayers::GROUND);
        engine::BoxCollider* slab = ground->GameObject().GetComponent<engine::BoxCollider>();
        ASSERT_NE(slab, nullptr);
        EXPECT_FALSE(slab->IsTrigger());
        EXPECT_NEAR(ground->Position().y + slab->Size().y / 2.0f, 0.0f, 1e-6f) << "the ground's top is the tile's y";

        engine::Transform* spawnerNode = tile.Transform().Find("Spawner");
        ASSERT_NE(spawnerNode, nullptr);
        auto* spawner = spawnerNode->GameObject().GetComponent<game::ZombieSpawnerView>();
        ASSERT_NE(spawner, nullptr);
        engine::BoxCollider* strip = spawnerNode->GameObject().GetComponent<engine::BoxCollider>();
        ASSERT_NE(strip, nullptr);
        EXPECT_TRUE(strip->IsTrigger());
        // Centre minus and plus half the size give two opposite corners: the strip is 14 wide,
        // reaches from 1 below the road to 3 above it, and covers only the first 1.5 of the tile's
        // length.
        EXPECT_EQ(strip->Center() - strip->Size() * 0.5f, engine::Vector3(-7.0f, -1.0f, 0.0f));
        EXPECT_EQ(strip->Center() + strip->Size() * 0.5f, engine::Vector3(7.0f, 3.0f, 1.5f));

        // Pattern A carries two zombie points and a prop; a tile of the other kind has one zombie
        // point, two horde points, a gift and a boss.
        const bool patternA = street.Tiles[i].Pattern == "A";
        EXPECT_EQ(spawner->ZombiePoints().size(), patternA ? 2u : 1u);
        EXPECT_EQ(spawner->PropPoints().size(), patternA ? 1u : 0u);
        EXPECT_EQ(spawner->HordePoints().size(), patternA ? 0u : 2u);
        EXPECT_EQ(spawner->GiftPoints().size(), patternA ? 0u : 1u);
        EXPECT_EQ(spawner->BossPoints().size(), patternA ? 0u : 1u);

        // Road, sidewalks and facades are drawn with the street's palette.
        const struct {
            const char* node;
            engine::Color first;
        } decor[] = {{"Model", palette.Road}, {"SidewalkLeft", palette.Sidewalk}, {"FacadeRight", palette.Facade}};
        for (const auto& piece : decor) {
            engine::Transform* node = tile.Transform().Find(piece.node);
            ASSERT_NE(node, nullptr) << piece.node;
            EXPECT_NE(node->GameObject().GetComponent<engine::MeshFilter>(), nullptr) << piece.node;
            auto* renderer = node->GameObject().GetComponent<engine::MeshRenderer>();
            ASSERT_NE(renderer, nullptr) << piece.node;
            ASSERT_FALSE(renderer->Materials().empty());
            EXPECT_EQ(renderer->Materials()[0], piece.first) << piece.node;
        }
    }
}

TEST(MapViewRoad, OnlyATileBeyondTheBackTwoMovesTheFirstAheadOfTheLast) {
    struct Case {
        const char* what;
        std::size_t entered;
        bool moves;
    };
    // The number is the index of the tile the car enters. From starts -24, 0, 24 and 48, entering
    // index 2 or 3 sends the first tile from -24 to 48 + 24 = 72.
    const Case cases[] = {{"first", 0, false}, {"second", 1, false}, {"third", 2, true}, {"last", 3, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MapFixture f;
        game::MapView& view = f.Build(map_test::SmallStreet(4));
        game::TileView* tiles[4];
        // These pointers keep the original order, because the move changes which tiles the view
        // calls first, second and last.
        for (std::size_t i = 0; i < 4; ++i)
            tiles[i] = view.Tiles()[i].Get();
        const std::vector<float> before = TileStarts(view);

        view.TileCarPassed(tiles[c.entered]);

        if (!c.moves) {
            EXPECT_EQ(TileStarts(view), before);
            EXPECT_EQ(view.FirstTile(), tiles[0]);
            EXPECT_EQ(view.SecondTile(), tiles[1]);
            EXPECT_EQ(view.LastTile(), tiles[3]);
            continue;
        }
        EXPECT_FLOAT_EQ(tiles[0]->Transform().Position().z, before[3] + 24.0f);
        EXPECT_EQ(view.LastTile(), tiles[0]);
        EXPECT_EQ(view.FirstTile(), tiles[1]);
        // The second tile becomes the one entered, even when the car skips one: entering index 3
        // makes tiles[3] second although tiles[2] lies between it and the first.
        // ExpectContinuousStrip would reject that state, so it is not used here.
        EXPECT_EQ(view.SecondTile(), tiles[c.entered]);
        for (std::size_t i = 1; i < 4; ++i)
            EXPECT_FLOAT_EQ(tiles[i]->Transform().Position().z, before[i]) << "only the first tile moves";
    }
}

TEST(MapViewRoad, DrivingThroughTheTriggersKeepsTheStripContinuousAhead) {
    MapFixture f;
    game::MapView& view = f.Build(map_test::SmallStreet(4));
    engine::GameObject& car = f.MakeCar({0.0f, 0.0f, 4.0f});
    // One step gives the trigger the car already stands in a chance to report before anything is
    // checked.
    f.Step();
    ExpectContinuousStrip(view);
    EXPECT_FLOAT_EQ(view.FirstTile()->Transform().Position().z, -24.0f) << "starting on the second tile moves nothing";

    // Ten tiles' worth of road: the car must always have road under it and two tiles behind it.
    for (int leg = 1; leg <= 10; ++leg) {
        // Each leg ends about 4 into a tile. Leg 1 stops near z 28: entering the tile at 24 has
        // moved the one at -24 to 72, so the strip starts at 0, 24, 48 and 72.
        f.DriveTo(car, 4.0f + 24.0f * static_cast<float>(leg));
        SCOPED_TRACE(leg);
        ExpectContinuousStrip(view);
        const float carZ = car.Transform().Position().z;
        EXPECT_LT(view.SecondTile()->Transform().Position().z, carZ);
        EXPECT_GT(view.LastTilePos().z, carZ) << "there is road ahead of the car";
        // The tile under the car starts at the multiple of 24 at or below it, for z 28 at 24 *
        // floor(28 / 24) = 24, and that must be the view's second tile.
        EXPECT_FLOAT_EQ(view.SecondTile()->Transform().Position().z, 24.0f * std::floor(carZ / 24.0f));
    }
}

TEST(MapViewRoad, ReturnShiftsEveryTileByTheSameDistanceAndDrivingGoesOn) {
    MapFixture f;
    game::MapView& view = f.Build(map_test::SmallStreet(4));
    engine::GameObject& car = f.MakeCar({0.0f, 0.0f, 4.0f});
    f.DriveTo(car, 60.0f);
    const std::vector<float> before = TileStarts(view);
    std::vector<engine::Vector3> across;
    for (const auto& tile : view.Tiles())
        across.push_back(tile->Transform().Position());

    // The world return: everything, the car included, goes back by the car's z.
    const float delta = car.Transform().Position().z;
    // With the car at z 60 the tiles start at 24, 48, 72 and 96. Taking 60 off each puts the tile
    // under the car at -12 and the car at 0, still 12 into it. The starts are no longer multiples
    // of 24, but the gaps between them are unchanged.
    view.ReturnTiles(delta);
    car.Transform().SetPosition({0.0f, 0.0f, 0.0f});
    for (std::size_t i = 0; i < before.size(); ++i) {
        EXPECT_FLOAT_EQ(view.Tiles()[i]->Transform().Position().z, before[i] - delta);
        EXPECT_FLOAT_EQ(view.Tiles()[i]->Transform().Position().x, across[i].x);
        EXPECT_FLOAT_EQ(view.Tiles()[i]->Transform().Position().y, across[i].y);
    }
    ExpectContinuousStrip(view);

    f.DriveTo(car, 100.0f);
    ExpectContinuousStrip(view);
    EXPECT_GT(view.LastTilePos().z, 100.0f);
}

}  // namespace map_view_test

namespace map_view_strips_test {

using map_test::MapFixture;

// A pattern with spawner strips further along the tile: each strip is a spawner of its own, its trigger across
// the road where the strip lies, and the car crossing it asks for that strip's points only, where the file
// put them on the tile.
TEST(MapBuilderLayout, EachSpawnerStripOfAPatternSendsItsOwnPointsWhenTheCarCrossesIt) {
    MapFixture f;
    game::StreetTemplate street = map_test::SmallStreet(4);
    game::StreetPattern& a = street.Patterns[0];
    // The last number of a point is its strip's distance along the tile. Points with equal numbers
    // share a spawner, so 12, 12 and 18 add two strips, not three. They have to be added before
    // Build is given the template.
    a.Points.push_back({game::PointType::Zombie, {1.0f, 0.0f, 21.0f}, 12.0f});
    a.Points.push_back({game::PointType::Zombie, {-2.0f, 0.0f, 20.0f}, 12.0f});
    a.Points.push_back({game::PointType::Zombie, {3.0f, 0.0f, 26.0f}, 18.0f});
    game::MapView& view = f.Build(street);
    ASSERT_EQ(view.Spawners().size(), 4u + 2u * 2u) << "two more strips on each A tile";

    // The A tile at z = 24, the third of the strip.
    game::TileView& tile = *view.Tiles()[2];
    const struct {
        const char* node;
        float strip;
        std::size_t zombies;
    } strips[] = {{"Spawner", 0.0f, 2}, {"Spawner 2", 12.0f, 2}, {"Spawner 3", 18.0f, 1}};
    for (const auto& row : strips) {
        SCOPED_TRACE(row.node);
        engine::Transform* node = tile.Transform().Find(row.node);
        ASSERT_NE(node, nullptr);
        EXPECT_FLOAT_EQ(node->Position().z, 24.0f + row.strip);
        auto* spawner = node->GameObject().GetComponent<game::ZombieSpawnerView>();
        ASSERT_NE(spawner, nullptr);
        EXPECT_EQ(spawner->ZombiePoints().size(), row.zombies);
        EXPECT_TRUE(node->GameObject().GetComponent<engine::BoxCollider>()->IsTrigger());
    }

    // The car crosses the tile's start, then the strip at 12: each crossing asks for its own zombies.
    engine::GameObject& car = f.MakeCar({0.0f, 0.0f, 20.0f});
    // The strips of this tile lie at z 24, 36 and 42. Stopping at 30 crosses only the first; going
    // on to 38 adds the second but not the third.
    f.DriveTo(car, 24.0f + 6.0f);
    ASSERT_EQ(f.gate.zombies.size(), 2u) << "only the tile's start so far";
    f.DriveTo(car, 24.0f + 14.0f);
    ASSERT_EQ(f.gate.zombies.size(), 4u);
    // Requests arrive in the order the points were added to the pattern, as world positions: z 24
    // + 21 = 45, then 24 + 20 = 44.
    EXPECT_FLOAT_EQ(f.gate.zombies[2].z, 24.0f + 21.0f);
    EXPECT_FLOAT_EQ(f.gate.zombies[3].z, 24.0f + 20.0f);
    EXPECT_FLOAT_EQ(f.gate.zombies[3].x, -2.0f);
}

}  // namespace map_view_strips_test
