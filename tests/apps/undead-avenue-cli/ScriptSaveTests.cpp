// The script's `save`: the game writes its save then and there, as its own autosave does.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "apps/undead-avenue-cli/RunnerKit.h"
#include "engine/time/DateTime.h"
#include "game/core/Context.h"
#include "game/numbers/GameParam.h"
#include "game/numbers/GameParamType.h"
#include "game/state/GameModel.h"
#include "game/state/save/CitySnapshot.h"

namespace script_save_test {

using namespace runner_kit;

TEST(ScriptSave, TheStoredSaveHoldsTheClockAndTheGameOfTheMomentOfTheSave) {
    // The run ends right after the save, before the autosave comes round: only the last command can have
    // written this moment. `key H` adds 100000 hard in the frame after it, which the save made while loading
    // lacks. Closing the game saves it too, with the moved clock as well.
    struct Case {
        const char* clockMove;
        const char* last;     // the command that saves
        const char* savedAt;  // the last frame's clock (a second after the start), moved, in whole seconds
    };
    const Case cases[] = {
        {"7200", "save", "2025-01-01T14:00:01"},
        {"-3600", "save", "2025-01-01T11:00:01"},
        {"259200", "save", "2025-01-04T12:00:01"},
        {"7200", "quit", "2025-01-01T14:00:01"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.clockMove) + " then " + c.last);
        TempDir dir;
        Write(dir.File("s.txt"), std::string("wait 1\nkey H\nframes 1\nadvance-clock ") + c.clockMove + "\ndump " +
                                     dir.File("d.json") + "\n" + c.last + "\n");
        ASSERT_EQ(Sim({"--script", dir.File("s.txt"), "--data-dir", dir.File("data")}), 0);

        const engine::JsonValue prefs = ReadJson(dir.File("data/prefs.json"));
        const engine::JsonValue* stored = prefs.Find("city_snapshot");
        ASSERT_NE(stored, nullptr);
        game::Context context;
        game::ContextScope scope(context);
        std::string error;
        std::unique_ptr<game::CitySnapshot> snapshot =
            game::CitySnapshot::Read(stored->AsString(), engine::DateTime{}, &error);
        ASSERT_TRUE(snapshot) << error;
        EXPECT_EQ(snapshot->Time.ToIso(), c.savedAt);
        ASSERT_TRUE(snapshot->Game);
        const double hardAtSave = ReadJson(dir.File("d.json")).Find("game")->Find("hard")->AsDouble();
        EXPECT_GE(hardAtSave, 100000.0);
        const std::shared_ptr<game::GameParam> savedHard = snapshot->Game->FindParam(game::GameParamType::Hard);
        ASSERT_TRUE(savedHard);
        EXPECT_EQ(savedHard->Value(), hardAtSave);
    }
}

}  // namespace script_save_test
