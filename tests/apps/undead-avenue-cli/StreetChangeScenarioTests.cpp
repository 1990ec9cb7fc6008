// Stories of the street change: the next street bought on the map is laid out under the car at once.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "apps/undead-avenue-cli/Story.h"
#include "engine/scene/Transform.h"
#include "game/street/CarModel.h"
#include "game/street/MapModel.h"
#include "game/street/MapView.h"
#include "game/street/TileView.h"

namespace street_change_scenario_test {

using scenario_test::Story;

/// The road around the car in one frame: how far it runs without a gap behind and ahead of the car.
struct RoadAround {
    float behind = 0.0f;
    float ahead = 0.0f;
    bool gap = false;
};

RoadAround MeasureRoad(Story& s) {
    const game::MapView* map = s.Model().GetMapModel()->View();
    RoadAround road;
    if (map == nullptr) {
        road.gap = true;
        return road;
    }
    std::vector<float> starts;
    for (const auto& tile : map->Tiles())
        starts.push_back(tile.Get()->Transform().Position().z);
    std::sort(starts.begin(), starts.end());
    const float length = map->TileDelta();
    for (std::size_t i = 1; i < starts.size(); ++i)
        road.gap = road.gap || std::abs(starts[i] - starts[i - 1] - length) > 0.01f;
    const float car = s.Model().Car()->WorldPosition().z;
    road.behind = car - starts.front();
    road.ahead = starts.back() + length - car;
    return road;
}

TEST(StreetChangeScenario, TheNextStreetLiesUnderAndAheadOfTheCarFromItsFirstFrame) {
    // However far the car had driven on the old street (before or after a return to the origin), the
    // new street is whole around it from the first frame on: while the car drives, the road never runs
    // less than half a tile behind it or less than four tiles ahead.
    for (const int drivenSeconds : {5, 20, 35, 50, 65}) {
        SCOPED_TRACE("bought after " + std::to_string(drivenSeconds) + " s of driving");
        std::vector<RoadAround> frames;
        float tile = 0.0f;
        Story story({
            {"changed",
             [&frames, &tile](Story& s) {
                 ASSERT_EQ(s.Model().Region(), 2) << "the street was bought";
                 ASSERT_EQ(s.Model().GetMapModel()->View()->Id(), 2);
                 tile = s.Model().GetMapModel()->View()->TileDelta();
                 frames.push_back(MeasureRoad(s));
                 s.EveryFrame([&frames](Story& inner) { frames.push_back(MeasureRoad(inner)); });
             }},
        });
        ASSERT_TRUE(story.Play("street-change", "frames 16\nwait " + std::to_string(drivenSeconds) + "\n"));
        ASSERT_GT(frames.size(), 8u * 60u);
        const auto laid = [tile](const RoadAround& road) {
            return !road.gap && road.behind >= tile / 2.0f && road.ahead >= 4.0f * tile;
        };
        const auto bare = std::find_if_not(frames.begin(), frames.end(), laid);
        if (bare != frames.end()) {
            ADD_FAILURE() << "frame " << (bare - frames.begin()) << " after the change: the road runs " << bare->behind
                          << " behind the car and " << bare->ahead << " ahead" << (bare->gap ? ", with a gap" : "");
        }
        EXPECT_GT(story.Field("driven", "zombies"), 0) << "the new street spawns";
        EXPECT_EQ(story.Errors(), 0u) << story.LogText();
    }
}

}  // namespace street_change_scenario_test
