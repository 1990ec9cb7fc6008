/*
 * Checks what a street tile's spawner asks for when something enters it. Each test builds a street
 * through MapFixture, picks a tile's spawner and triggers it, either by driving an object through
 * the tile or by calling OnEnter with a layer. The requests collect in f.gate, and the tests
 * compare them with world positions, which are the tile's z plus the point's own z. Entry on any
 * of the layers tried grounds the points, but only the car layer leads to requests. The random
 * seed and the prop timer have to be set before the entry that depends on them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

#include "game/core/Random.h"
#include "game/street/SpawnPoint.h"
#include "game/street/StreetMapFixture.h"
#include "game/street/TileView.h"
#include "game/street/ZombieSpawnerView.h"

namespace zombie_spawner_test {

using map_test::MapFixture;

// The spawner of tile `index` of the small street (tiles alternate A, B from z = -24).
game::ZombieSpawnerView& SpawnerOf(game::MapView& view, std::size_t index) {
    // Both lookups are dereferenced directly, so the index must be below the tile count and the
    // tile must carry a Spawner child with the view on it.
    return *view.Tiles()[index]->Transform().Find("Spawner")->GameObject().GetComponent<game::ZombieSpawnerView>();
}

// The list mixes points of all kinds and holds live components, so reading a position through the
// same pointer before and after an entry shows how far that point moved.
std::vector<game::SpawnPoint*> PointsOf(game::ZombieSpawnerView& spawner) {
    std::vector<game::SpawnPoint*> points;
    spawner.GameObject().GetComponentsInChildren<game::SpawnPoint>(points, true);
    return points;
}

// Entry may change only the height of a point. The positions are copied before the entry and
// compared axis by axis afterwards: x and z must match the copy, while y becomes DELTA_Y whatever
// it was, even for the gift point that starts at 0.8.
TEST(ZombieSpawner, FirstEntryOfAnythingDropsThePointsToTheGroundPlusTheBalanceHeight) {
    MapFixture f;
    game::MapView& view = f.Build(map_test::SmallStreet(4));
    game::ZombieSpawnerView& spawner = SpawnerOf(view, 1);  // pattern B, at z = 0
    std::vector<game::SpawnPoint*> points = PointsOf(spawner);
    // A fatal check, because index 3 is read below.
    ASSERT_EQ(points.size(), 5u);
    std::vector<engine::Vector3> authored;
    for (game::SpawnPoint* point : points)
        authored.push_back(point->Transform().Position());
    EXPECT_FLOAT_EQ(authored[3].y, 0.8f) << "the gift point is authored above the ground";
    EXPECT_TRUE(spawner.PointsPending());

    // A zombie's contact box crossing the strip is not the car, but it still grounds the points.
    engine::GameObject& other = f.MakeCar({0.0f, 0.0f, -3.0f}, game::PhysicsLayers::ZOMBIE);
    // The drive goes from z = -3 to z = 1, which takes the object into tile 1 at z = 0.
    f.DriveTo(other, 1.0f);
    EXPECT_FALSE(spawner.PointsPending());
    EXPECT_EQ(f.gate.Requests(), 0u) << "only the car spawns";
    for (std::size_t i = 0; i < points.size(); ++i) {
        const engine::Vector3 now = points[i]->Transform().Position();
        EXPECT_FLOAT_EQ(now.x, authored[i].x);
        EXPECT_FLOAT_EQ(now.z, authored[i].z);
        EXPECT_NEAR(now.y, MapFixture::DELTA_Y, 1e-5f) << "point " << i;
    }
}

// A point with nothing under it keeps its authored height and still yields a request. The three
// points cover a miss to the side, a miss because the point starts too low, and a normal hit as
// the control.
TEST(ZombieSpawner, PointsWithoutGroundBelowKeepTheirPlace) {
    MapFixture f;
    game::StreetTemplate street = map_test::SmallStreet(3);
    // Beyond the ground at the side, and one sunk below the ground slab (the ray only looks down).
    street.Patterns[0].Points = {{game::PointType::Zombie, {40.0f, 2.0f, 10.0f}},
                                 {game::PointType::Zombie, {0.0f, -3.0f, 10.0f}},
                                 {game::PointType::Zombie, {0.0f, 2.0f, 10.0f}}};
    game::MapView& view = f.Build(street);
    game::ZombieSpawnerView& spawner = SpawnerOf(view, 0);
    // Calling OnEnter directly skips the physics contact, so the test depends on the ray alone and
    // not on how a car reaches the strip.
    spawner.OnEnter(game::PhysicsLayers::CAR);
    ASSERT_EQ(f.gate.zombies.size(), 3u);
    // Tile 0 lies at z = -24, so a point authored at z = 10 ends up at -14. The comparison is
    // exact because a point that misses the ground must not be touched at all.
    EXPECT_EQ(f.gate.zombies[0], engine::Vector3(40.0f, 2.0f, -14.0f));
    EXPECT_EQ(f.gate.zombies[1], engine::Vector3(0.0f, -3.0f, -14.0f));
    EXPECT_NEAR(f.gate.zombies[2].y, MapFixture::DELTA_Y, 1e-5f) << "the control point over the road lands";
}

// Grounding and spawning are separate effects of an entry: with each layer in the table the points
// stop being pending, yet requests appear for CAR alone. A fresh fixture per case is needed, since
// requests and grounded points would otherwise carry over to the next layer.
TEST(ZombieSpawner, OnlyTheCarLayerSpawns) {
    struct Case {
        int layer;
        bool spawns;
    };
    const Case cases[] = {{game::PhysicsLayers::DEFAULT, false}, {game::PhysicsLayers::SELECTION, false},
                          {game::PhysicsLayers::ZOMBIE, false},  {game::PhysicsLayers::GROUND, false},
                          {game::PhysicsLayers::BUMPER, false},  {game::PhysicsLayers::CAR, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.layer);
        MapFixture f;
        game::MapView& view = f.Build(map_test::SmallStreet(3));
        game::ZombieSpawnerView& spawner = SpawnerOf(view, 1);
        spawner.OnEnter(c.layer);
        EXPECT_FALSE(spawner.PointsPending());
        EXPECT_EQ(f.gate.Requests() > 0, c.spawns);
    }
}

// Follows a car entry on one tile of each pattern and checks the position and the kind of each
// request. The gate's lists grow across both entries, so the second half starts counting after the
// zombie of the first.
TEST(ZombieSpawner, CarEntryAsksForEveryKindAtItsPoints) {
    MapFixture f;
    f.gate.propTimer = std::make_shared<game::GameProgress>(game::GameParamType::Timer, 5.0, false);
    game::MapView& view = f.Build(map_test::SmallStreet(3));
    game::ZombieSpawnerView& spawner = SpawnerOf(view, 1);  // B at z = 0
    spawner.OnEnter(game::PhysicsLayers::CAR);

    const float y = MapFixture::DELTA_Y;
    // Pattern B sits at z = 0 here, so the world z of its points equals the authored one: 17 for
    // the zombie and 23 for the boss.
    EXPECT_EQ(f.gate.zombies, (std::vector<engine::Vector3>{{0.0f, y, 17.0f}}));
    ASSERT_EQ(f.gate.gifts.size(), 1u);
    // Addresses are compared, not positions: the gift must receive the point's own transform.
    EXPECT_EQ(f.gate.gifts[0], &spawner.GiftPoints()[0]->Transform()) << "the gift is attached to its point";
    EXPECT_EQ(f.gate.bosses, (std::vector<engine::Vector3>{{0.0f, y, 23.0f}}));
    ASSERT_EQ(f.gate.hordes.size(), 1u);

    // Pattern A carries zombies in file order.
    game::ZombieSpawnerView& alley = SpawnerOf(view, 2);  // A at z = 24
    alley.OnEnter(game::PhysicsLayers::CAR);
    // One zombie came from tile 1 and two from tile 2. With that tile at z = 24, the authored 14
    // and 17 become 38 and 41.
    ASSERT_EQ(f.gate.zombies.size(), 3u);
    EXPECT_EQ(f.gate.zombies[1], engine::Vector3(-4.0f, y, 38.0f));
    EXPECT_EQ(f.gate.zombies[2], engine::Vector3(4.0f, y, 41.0f));
}

TEST(ZombieSpawner, HordeCrossesFromARandomPointToTheOtherOrStaysOnTheOnlyOne) {
    for (std::uint64_t seed = 1; seed <= 8; ++seed) {
        SCOPED_TRACE(seed);
        MapFixture f;
        // Seeding comes before both the build and the entry, so a failing seed reported by the
        // trace can be replayed.
        game::Random::Seed(seed);
        game::StreetTemplate street = map_test::SmallStreet(3);
        // A pattern with a single horde point leaves no other point to walk to. It is assigned to
        // tile 2, while tile 1 keeps its two points at x = -9 and x = 9.
        street.Patterns.push_back({"single", {{game::PointType::Horde, {-9.0f, 0.0f, 18.0f}}}});
        street.Tiles[2].Pattern = "single";
        game::MapView& view = f.Build(street);

        SpawnerOf(view, 1).OnEnter(game::PhysicsLayers::CAR);
        ASSERT_EQ(f.gate.hordes.size(), 1u);
        const auto [start, end] = f.gate.hordes[0];
        EXPECT_NE(start, end);
        EXPECT_FLOAT_EQ(std::abs(start.x), 9.0f);
        // Which side is the start depends on the seed, so only the relation is fixed: a start at 9
        // means an end at -9, and the other way round.
        EXPECT_FLOAT_EQ(end.x, -start.x);
        EXPECT_EQ(SpawnerOf(view, 1).LastHordePoint()->Transform().Position(), start);

        SpawnerOf(view, 2).OnEnter(game::PhysicsLayers::CAR);
        ASSERT_EQ(f.gate.hordes.size(), 2u);
        EXPECT_EQ(f.gate.hordes[1].first, f.gate.hordes[1].second) << "one horde point: start = end";
    }
}

// Collects the start x for sixteen fixed seeds. A start that ignored the seed would leave one
// value in the set; two values show that both sides are drawn, and fixed seeds keep the outcome
// repeatable.
TEST(ZombieSpawner, HordeStartIsDrawnFromTheGameRandom) {
    std::set<float> starts;
    for (std::uint64_t seed = 1; seed <= 16; ++seed) {
        MapFixture f;
        game::Random::Seed(seed);
        game::MapView& view = f.Build(map_test::SmallStreet(3));
        SpawnerOf(view, 1).OnEnter(game::PhysicsLayers::CAR);
        ASSERT_EQ(f.gate.hordes.size(), 1u);
        starts.insert(f.gate.hordes[0].first.x);
    }
    EXPECT_EQ(starts.size(), 2u) << "both horde points get picked as start";
}

// The timer's value tells whether the spawner restarted it. With a length of 5, an advance of 2
// must still read 2 after the entry, whereas an advance of 5 completes it and must read 0. Either
// way it is not completed afterwards.
TEST(ZombieSpawner, PropsOnlyOnceTheirTimerHasCompletedWhichRestartsIt) {
    struct Case {
        const char* what;
        double advance;
        bool restarts;
    };
    const Case cases[] = {{"running", 2.0, false}, {"completed", 5.0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MapFixture f;
        f.gate.propTimer = std::make_shared<game::GameProgress>(game::GameParamType::Timer, 5.0, false);
        f.gate.propTimer->Change(c.advance);
        game::MapView& view = f.Build(map_test::SmallStreet(3));
        SpawnerOf(view, 0).OnEnter(game::PhysicsLayers::CAR);  // pattern A has a prop point
        EXPECT_FALSE(f.gate.propTimer->IsCompleted());
        EXPECT_DOUBLE_EQ(f.gate.propTimer->CurrentValue(), c.restarts ? 0.0 : c.advance);
    }
    // No timer at all (no game model): the spawner asks for nothing and does not fail.
    MapFixture f;
    game::MapView& view = f.Build(map_test::SmallStreet(3));
    SpawnerOf(view, 0).OnEnter(game::PhysicsLayers::CAR);
    EXPECT_EQ(f.gate.zombies.size(), 2u);
}

// Recycling must arm a spawner again without disturbing its points. DriveTo takes a target z, so
// the car goes from 4 to 100 and then on to 196, which is 96 units, or one full round of four
// tiles, each time.
TEST(ZombieSpawner, FiresAgainEachTimeTheRecycledTileComesRound) {
    MapFixture f;
    f.Build(map_test::SmallStreet(4));
    engine::GameObject& car = f.MakeCar({0.0f, 0.0f, 4.0f});
    // Four tiles of 24: after 4 tiles of driving every spawner has fired once, after 8 twice.
    f.DriveTo(car, 4.0f + 24.0f * 4.0f);
    const std::size_t once = f.gate.zombies.size();
    EXPECT_EQ(once, 6u) << "A, B, A, B: 2 + 1 + 2 + 1 zombie points";
    f.DriveTo(car, 4.0f + 24.0f * 8.0f);
    // Twelve zombies after two rounds. The heights are then checked for both rounds, so an offset
    // added again on the second pass would show up.
    EXPECT_EQ(f.gate.zombies.size(), 2 * once);
    for (const engine::Vector3& zombie : f.gate.zombies)
        EXPECT_NEAR(zombie.y, MapFixture::DELTA_Y, 1e-5f);
}

}  // namespace zombie_spawner_test
