/*
 * Checks that a street number beyond the shipped streets falls back to the last one, street 4, and
 * that the log says so. The first test lays out single streets on a map fixture. The second saves
 * a game on street 9, starts another game from the same storage and follows the fallback through
 * map, HUD picture and zombie type.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/storage/MemoryPreferenceMedium.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "game/HeadlessGame.h"
#include "game/core/Context.h"
#include "game/core/Models.h"
#include "game/state/GameData.h"
#include "game/state/GameModel.h"
#include "game/state/GameSave.h"
#include "game/street/GameResources.h"
#include "game/street/MapModel.h"
#include "game/street/MapView.h"
#include "game/street/StreetMapFixture.h"
#include "game/street/ZombieContainer.h"
#include "game/ui/framework/GameUI.h"
#include "game/ui/screens/HUD.h"

namespace last_street_test {

// Looks for a part of the text, and among errors only, so a message logged at another level does
// not count.
bool Logged(const engine::CapturingLogSink& log, const std::string& text) {
    for (const engine::LogEntry& entry : log.Entries()) {
        if (entry.level == engine::LogLevel::Error && entry.text.find(text) != std::string::npos) return true;
    }
    return false;
}

// Street 4 is the last with its own file and must log no error. Street 5 is the first beyond it,
// and the largest 32-bit number shows that the distance does not matter.
TEST(LastStreet, AStreetPastTheShippedOnesShowsTheLastShippedStreetAndSaysSo) {
    struct Case {
        std::int32_t street;
        const char* logged;  // empty: the street has its own file, nothing is logged
    };
    const Case cases[] = {
        {4, ""},
        {5, "loc-5.json: the street file maps/loc-5.json is missing; the last street, 4, is shown instead"},
        {9, "loc-9.json: the street file maps/loc-9.json is missing; the last street, 4, is shown instead"},
        {2147483647, "the last street, 4, is shown instead"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.street);
        map_test::MapFixture f;
        game::MapModel model;
        model.InitView(c.street);
        ASSERT_NE(model.View(), nullptr) << "a street is laid out";
        // The view carries the number of the street that is shown, not the one that was asked for.
        EXPECT_EQ(model.View()->Id(), 4);
        EXPECT_EQ(model.View()->Tiles().size(), 6u);
        if (*c.logged == '\0') {
            EXPECT_EQ(f.log.Count(engine::LogLevel::Error), 0u);
        } else {
            EXPECT_TRUE(Logged(f.log, c.logged));
        }
    }
}

/// The sprite the HUD shows for the current street.
std::shared_ptr<const engine::Sprite> HudStreetPicture() {
    game::HUD* hud = game::GameUI::Get<game::HUD>();
    if (hud == nullptr) return nullptr;
    std::vector<engine::Image*> images;
    hud->GameObject().GetComponentsInChildren<engine::Image>(images, true);
    // Finds the picture by the name of its object. Renaming that object in the HUD makes this
    // return null, which the test below reports as a wrong picture.
    for (const engine::Image* image : images) {
        if (image->GameObject().Name() == "CurrentLocationImage") return image->GetSprite();
    }
    return nullptr;
}

TEST(LastStreet, ASaveOnAStreetPastTheShippedOnesPlaysOnTheLastStreetWithItsPicture) {
    // Shared by both games and outliving them, so it carries the save from the first to the
    // second.
    auto medium = std::make_shared<engine::MemoryPreferenceMedium>();
    {
        // The inner block ends the first game before the second boots, so only what was saved can
        // pass between them.
        game_test::HeadlessGame first(game_test::HeadlessGame::DefaultOptions(), medium);
        first.Boot();
        game::ContextScope scope(first.Context());
        // A save from a build with more streets than this one ships.
        game::GameModel& model = *game::GameModel::Instance();
        while (model.Region() < 9)
            model.CurrentData()->IncRegion();
        ASSERT_TRUE(game::GameSave::Save());
    }
    game_test::HeadlessGame game(game_test::HeadlessGame::DefaultOptions(), medium);
    game.Boot();
    game::ContextScope scope(game.Context());
    game::GameModel& model = *game::GameModel::Instance();
    // The saved progress stays at 9; only what is shown falls back to 4.
    ASSERT_EQ(model.Region(), 9);
    game::MapView* map = model.GetMapModel()->View();
    ASSERT_NE(map, nullptr) << "the street is laid out";
    EXPECT_EQ(map->Id(), 4);
    EXPECT_EQ(model.ShownStreet(), 4);
    EXPECT_TRUE(Logged(game.Log(), "loc-9.json: the street file maps/loc-9.json is missing; the last street, 4"));
    EXPECT_TRUE(Logged(game.Log(), "LevelParams has no row for street 9; the last row is used"));
    // The headless game paints no pictures: the street postcards and the placeholder stand in, by key.
    game::GameResources::AddFiller([](game::GameResources& resources) {
        // Each key gets its own sprite object, so comparing pointers is enough to tell a postcard
        // from the placeholder.
        for (const char* key : {"1", "2", "3", "4"})
            resources.AddSprite(key, std::make_shared<engine::Sprite>());
        resources.SetPlaceholder(std::make_shared<engine::Sprite>());
    });
    // The pictures were added after the boot, so the HUD has to choose its image again.
    game::GameUI::Get<game::HUD>()->ChangeCurrentLocationImage();
    ASSERT_NE(game::GameResources::GetSprite("4"), nullptr);
    EXPECT_EQ(HudStreetPicture(), game::GameResources::GetSprite("4")) << "the picture of the street shown";
    EXPECT_NE(HudStreetPicture(), game::GameResources::GetSprite("9")) << "not the placeholder";
    // The zombies follow the same rule as the map: without a row for street 9, the last row of
    // LevelParams decides their type.
    EXPECT_EQ(game::Models::Get<game::ZombieContainer>()->ZombieType(), model.Balance->LevelParams.back().ZombieType);
}

}  // namespace last_street_test
