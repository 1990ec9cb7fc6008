/*
 * Checks that zombie kinds, their meshes and their templates agree in a booted headless game, and
 * that a street naming a kind without a template still gets zombies. One test walks the kinds and
 * compares each template's mesh with the resources. The other changes the kind in the first
 * street's row of the real balance, boots with it, then reads the log and spawns a zombie. Both
 * enter the game's context after Boot and before any static lookup.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "engine/render/MeshFilter.h"
#include "game/HeadlessGame.h"
#include "game/core/Context.h"
#include "game/core/EnumTools.h"
#include "game/core/Models.h"
#include "game/numbers/GameBalance.h"
#include "game/state/GameModel.h"
#include "game/street/GameResources.h"
#include "game/street/Prefabs.h"
#include "game/street/ZombieContainer.h"
#include "game/street/ZombieModel.h"
#include "game/street/ZombieView.h"

namespace zombie_kind_test {

// The level must match exactly, but the text may be any part of the entry, so a prefix or suffix
// in the log does not matter.
bool Logged(game_test::HeadlessGame& game, engine::LogLevel level, const std::string& text) {
    for (const engine::LogEntry& entry : game.Log().Entries()) {
        if (entry.level == level && entry.text.find(text) != std::string::npos) return true;
    }
    return false;
}

TEST(ZombieKinds, EveryKindWithAMeshHasATemplateThatWearsIt) {
    game_test::HeadlessGame game;
    game.Boot();
    game::ContextScope scope(game.Context());
    const game::GameResources* resources = game::GameResources::Instance();
    ASSERT_NE(resources, nullptr);
    for (const game::ZombieType kind : game::EnumTools::GetValues<game::ZombieType>(true)) {
        const std::string key = "Zombie_" + game::EnumName(kind);
        SCOPED_TRACE(key);
        const std::shared_ptr<const engine::Mesh> mesh = resources->FindMesh(key);
        // An unknown key yields the shared placeholder, so comparing pointers tells the kinds that
        // have no mesh yet. They are skipped and need no template.
        if (mesh == resources->MeshPlaceholder()) continue;
        const game::ZombieView* view = game::Prefabs::LoadPrefab<game::ZombieView>(
            [kind](const game::ZombieView& candidate) { return candidate.ZombieType() == kind; });
        ASSERT_NE(view, nullptr) << "a zombie kind with a mesh but no template";
        const engine::MeshFilter* body = view->GameObject().GetComponentInChildren<engine::MeshFilter>(true);
        ASSERT_NE(body, nullptr);
        // Compares pointers: the template must wear the very mesh the resources hold, not a copy
        // that looks the same.
        EXPECT_EQ(body->GetMesh(), mesh);
    }
}

// Loads the shipped balance and changes only the first row's kind. The path is relative, so the
// tests must run from the directory that holds assets. Returns null on failure, which the caller
// has to check.
std::shared_ptr<const game::GameBalance> BalanceWithFirstStreetOf(game::ZombieType kind) {
    std::ifstream in("assets/GameBalance.json", std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    std::string error;
    std::shared_ptr<game::GameBalance> balance = game::GameBalance::FromJsonText(text.str(), &error, nullptr);
    if (!balance || balance->LevelParams.empty()) {
        // A non-fatal failure, because GoogleTest's ASSERT macros cannot be used in a function
        // that returns a value.
        ADD_FAILURE() << "assets/GameBalance.json: " << error;
        return nullptr;
    }
    balance->LevelParams.front().ZombieType = kind;
    return balance;
}

// Fifth and Sixth have templates and come out as named. None has none, so First takes its place
// and the load logs an error for row 1, the row changed by the helper.
TEST(ZombieKinds, AStreetKindWithoutATemplateIsABalanceErrorAtLoadAndTheStreetStillFills) {
    struct Case {
        game::ZombieType named;  // by the first street's row
        game::ZombieType comesOut;
        const char* logged;  // empty: nothing is logged
    };
    const Case cases[] = {
        {game::ZombieType::Fifth, game::ZombieType::Fifth, ""},
        {game::ZombieType::Sixth, game::ZombieType::Sixth, ""},
        {game::ZombieType::None, game::ZombieType::First,
         "GameBalance: LevelParams row 1: the zombie kind None has no template"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(game::EnumName(c.named));
        std::shared_ptr<const game::GameBalance> balance = BalanceWithFirstStreetOf(c.named);
        ASSERT_NE(balance, nullptr);
        // The changed balance goes in at construction, because the kinds are checked while the
        // game loads it.
        game_test::HeadlessGame game(game_test::HeadlessGame::DefaultOptions(), nullptr, balance);
        game.Boot();
        game::ContextScope scope(game.Context());
        if (*c.logged != '\0') {
            EXPECT_TRUE(Logged(game, engine::LogLevel::Error, c.logged));
        } else {
            EXPECT_EQ(game.Log().Count(engine::LogLevel::Error), 0u);
        }
        game::ZombieContainer* zombies = game::Models::Get<game::ZombieContainer>();
        // Checked on the container and again on the spawned view, so a corrected type with a wrong
        // or absent body would still fail.
        EXPECT_EQ(zombies->ZombieType(), c.comesOut);
        const game::ZombieModel* zombie = zombies->SpawnZombie();
        ASSERT_NE(zombie, nullptr);
        ASSERT_NE(zombie->View(), nullptr) << "the zombie has a body on the street";
        EXPECT_EQ(zombie->View()->ZombieType(), c.comesOut);
    }
}

}  // namespace zombie_kind_test
