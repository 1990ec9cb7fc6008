/*
 * Loads streets through MapModel and checks what stands in the scene afterwards: a started view
 * for each of the four ids, a full replacement when another id is loaded, and no view after
 * Destroy or a failed load. MapFixture brings the engine, the captured log and a gate that records
 * spawn requests. Update and ReturnTiles are also called while there is no view, which the model
 * has to tolerate.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Log.h"
#include "game/street/MapModel.h"
#include "game/street/StreetMapFixture.h"
#include "game/street/TileView.h"
#include "game/street/ZombieSpawnerView.h"

namespace map_model_test {

using map_test::MapFixture;

// Only error entries count, so a warning with the same text does not satisfy a caller. The piece
// may sit anywhere in an entry, and an empty log gives false.
bool LogHas(const engine::CapturingLogSink& log, const std::string& piece) {
    for (const auto& entry : log.Entries()) {
        if (entry.level == engine::LogLevel::Error && entry.text.find(piece) != std::string::npos) return true;
    }
    return false;
}

TEST(MapModel, LoadsEachShippedStreetUnderTheSceneAndStartsIt) {
    for (int id = 1; id <= 4; ++id) {
        SCOPED_TRACE(id);
        MapFixture f;
        game::MapModel model;
        model.SetSpawnGate(&f.gate);
        model.InitView(id);
        game::MapView* view = model.View();
        ASSERT_NE(view, nullptr) << (f.log.Entries().empty() ? "" : f.log.Entries().back().text);
        EXPECT_EQ(view->Model(), &model);
        EXPECT_EQ(view->Id(), id);
        EXPECT_EQ(view->Tiles().size(), 6u);
        EXPECT_EQ(view->Spawners().size(), 42u) << "every spawner was started: seven strips on each of six tiles";
        EXPECT_EQ(view->CarSpawnPoint()->Position(), engine::Vector3(0.0f, 0.0f, 4.0f));
        EXPECT_FLOAT_EQ(view->LastTilePos().z, 96.0f);

        // The gate reaches the spawners of a view built after it was set.
        view->Spawners()[14]->OnEnter(game::PhysicsLayers::CAR);
        EXPECT_EQ(f.gate.zombies.size(), 1u) << "the start of the third tile (pattern C) has one zombie point";
        EXPECT_EQ(f.gate.bosses.size(), 1u) << "and the boss point";

        model.ReturnTiles(10.0f);
        EXPECT_FLOAT_EQ(view->LastTilePos().z, 86.0f);
        model.Update(0.016f);
    }
}

TEST(MapModel, DestroyRemovesTheStreetAtOnceAndANewLoadReplacesIt) {
    MapFixture f;
    game::MapModel model;
    model.InitView(1);
    ASSERT_NE(model.View(), nullptr);
    // The Ref reads as null once its object is destroyed, so it can still be asked after the next
    // load, when a raw pointer would dangle.
    engine::Ref<engine::GameObject> first(&model.View()->GameObject());

    model.InitView(2);
    EXPECT_EQ(first.Get(), nullptr) << "the old street went before the new one came";
    ASSERT_NE(model.View(), nullptr);
    EXPECT_EQ(model.View()->Id(), 2);

    engine::Ref<engine::GameObject> second(&model.View()->GameObject());
    model.Destroy();
    EXPECT_EQ(model.View(), nullptr);
    EXPECT_EQ(second.Get(), nullptr);
    model.Destroy();  // nothing left to destroy
    model.Update(0.016f);
    model.ReturnTiles(5.0f);
}

TEST(MapModel, AMissingOrBadStreetFileLeavesNoStreetAndLogsWhy) {
    const std::filesystem::path root =
        std::filesystem::temp_directory_path() /
        ("ua-map-model-test-" + std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
    std::filesystem::create_directories(root / "maps");
    std::ofstream(root / "maps" / "loc-1.json") << "{\n  \"id\": 1,\n  \"palette\": 5\n}\n";
    std::ofstream(root / "maps" / "loc-2.json") << "{ \"id\": 3 }";

    struct Case {
        int id;
        const char* logged;
    };
    // The palette entry is on the third line of the text written above, hence the 3 after the file
    // name. Street 5 gets no file, so its case is the missing one.
    const Case cases[] = {{1, "loc-1.json:3: \"palette\" must be a text"},
                          {2, "loc-2.json:1: the file describes street 3, not street 2"},
                          {5, "loc-5.json"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        MapFixture f;
        // The assets root has to be switched before InitView, which looks for the street file
        // under it.
        f.engine.Assets().SetAssetsRoot(root.string());
        game::MapModel model;
        model.InitView(c.id);
        EXPECT_EQ(model.View(), nullptr);
        EXPECT_TRUE(LogHas(f.log, c.logged));
        model.Update(0.016f);
    }
    std::filesystem::remove_all(root);
}

}  // namespace map_model_test
