// Each street plays its own variation of the music: buying the next street on the map changes the loop to
// that street's, and the first street plays the loop as written.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/Engine.h"
#include "engine/audio/RecordingAudioOutput.h"
#include "game/state/GameSounds.h"
#include "game/ui/screens/MapFixture.h"
#include "game/ui/screens/MapWindow.h"

namespace street_music_change_test {

// Later music commands overwrite earlier ones and other kinds of command are skipped. "none" means
// that no music was started since the recorder was last cleared.
std::string LastMusic(const engine::RecordingAudioOutput& heard) {
    std::string last = "none";
    for (const engine::RecordingAudioOutput::Entry& entry : heard.Entries()) {
        if (entry.command.kind == engine::AudioCommand::Kind::PlayMusic) last = entry.command.clip;
    }
    return last;
}

struct Step {
    std::int32_t street;
    const char* music;
};

TEST(StreetMusicChange, BuyingTheNextStreetPlaysThatStreetsMusic) {
    // Street 1 is where a new game starts, so the first purchase leads to street 2.
    const std::vector<Step> steps = {{2, "Background2"}, {3, "Background3"}};
    map_test::MapGame g;
    engine::RecordingAudioOutput heard;
    g.game.Engine().SetAudioOutput(&heard);
    ASSERT_EQ(g.Model().Region(), 1);
    // As the load starts it, for the street shown.
    ASSERT_NE(game::GameSounds::Instance(), nullptr);
    game::GameSounds::Instance()->PlayMusic(game::GameSoundType::Background, g.Model().ShownStreet());
    EXPECT_EQ(LastMusic(heard), "Background") << "the first street plays the loop as written";
    for (const Step& step : steps) {
        SCOPED_TRACE("street " + std::to_string(step.street));
        // Refilled every round, so the price of the street before can't leave the next one out of
        // reach.
        g.SetSoft(1e15);
        game::MapWindow* window = g.OpenWindow<game::MapWindow>();
        ASSERT_NE(window, nullptr);
        // Only music started by the purchase may count; if it starts none, the result is "none"
        // and the check fails.
        heard.Clear();
        ASSERT_TRUE(g.Click("MapWindow/NextLevelButton"));
        g.game.Frames(5);
        ASSERT_EQ(g.Model().Region(), step.street);
        EXPECT_EQ(LastMusic(heard), step.music);
        // The map is closed and given time to finish, so the next round opens it anew.
        window->Close();
        g.game.Frames(40);
    }
    // The recorder is declared after the game and destroyed before it, so the engine must let go
    // of it here.
    g.game.Engine().SetAudioOutput(nullptr);
}

TEST(StreetMusicChange, EachStreetHasItsVariationAndStreetsPastTheLastTakeThemAgain) {
    // Four variations repeat: street 5 gives (5 - 1) % 4 = 0, the first one again. Street 0, below
    // the first, also gets the plain loop.
    const std::vector<Step> cases = {{1, "Background"},  {2, "Background2"}, {3, "Background3"},
                                     {4, "Background4"}, {5, "Background"},  {0, "Background"}};
    map_test::MapGame g;
    engine::RecordingAudioOutput heard;
    g.game.Engine().SetAudioOutput(&heard);
    ASSERT_NE(game::GameSounds::Instance(), nullptr);
    for (const Step& c : cases) {
        SCOPED_TRACE("street " + std::to_string(c.street));
        game::GameSounds::Instance()->PlayMusic(game::GameSoundType::Background, c.street);
        EXPECT_EQ(LastMusic(heard), c.music);
    }
    g.game.Engine().SetAudioOutput(nullptr);
}

}  // namespace street_music_change_test
