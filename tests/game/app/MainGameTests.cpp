/*
 * Checks the scene roots, frame settings, active flag and developer keys that MainGame provides.
 * The static accessors answer for the current context, so they are read under a ContextScope of
 * the game being tested. The container and focus tests make no Boot call, whereas the keys are
 * expected to work only after one.
 */
#include "game/app/MainGame.h"

#include <gtest/gtest.h>

#include "game/HeadlessGame.h"

namespace main_game_test {

using engine::InputEvent;
using engine::Key;
using game_test::HeadlessGame;

TEST(MainGame, PublishesTheContainersAndKeepsTheScreenAwakeAtSixtyFrames) {
    HeadlessGame game;
    game::ContextScope scope(game.Context());
    ASSERT_NE(game::MainGame::Root(), nullptr);
    EXPECT_EQ(game::MainGame::Root()->GameObject().Name(), "MainGame");
    const struct {
        engine::Transform* container;
        const char* name;
    } rows[] = {
        {game::MainGame::CarContainer(), "CarContainer"},
        {game::MainGame::VictimContainer(), "VictimContainer"},
        {game::MainGame::GiftContainer(), "GiftContainer"},
        {game::MainGame::BossContainer(), "BossContainer"},
        {game::MainGame::VfxContainer(), "VfxContainer"},
        {game::MainGame::ZombieContainer(), "ZombieContainer"},
        {game::MainGame::SwipeTrailContainer(), "SwipeTrailContainer"},
        {game::MainGame::SoldierContainer(), "SoldierContainer"},
        {game::MainGame::PropContainer(), "PropContainer"},
    };
    for (const auto& row : rows) {
        ASSERT_NE(row.container, nullptr) << row.name;
        EXPECT_EQ(row.container->GameObject().Name(), row.name);
        // Comparing pointers shows that each container is a direct child of the published root,
        // not of another object with the same name.
        EXPECT_EQ(row.container->Parent(), game::MainGame::Root());
    }
    EXPECT_EQ(game.Engine().Time().TargetFrameRate(), 60);
    EXPECT_EQ(game.Engine().Time().VSyncCount(), 0);
    EXPECT_EQ(game.Engine().Time().SleepTimeout(), -1);
    EXPECT_TRUE(game::MainGame::Active());
}

TEST(MainGame, FocusChangesSetActive) {
    HeadlessGame game;
    // Focus reaches the game as an input event, so a frame has to run before Active can change.
    game.Frame({InputEvent::Focus(false)});
    {
        game::ContextScope scope(game.Context());
        EXPECT_FALSE(game::MainGame::Active());
    }
    game.Frame({InputEvent::Focus(true)});
    game::ContextScope scope(game.Context());
    EXPECT_TRUE(game::MainGame::Active());
}

TEST(MainGame, DeveloperKeysChangeTheTimeScaleOnceLoaded) {
    struct Row {
        float before;
        Key key;
        float after;
    };
    // The new scale depends only on the current one, and no earlier scale is remembered: P takes 3
    // to 0, and from 0 it goes to 1, not back to 3. P also takes 0.5 up to 1 instead of pausing.
    // F11 and F12 set 3 and 10 from normal speed and return to 1 from any faster scale listed.
    const Row rows[] = {
        {1.0f, Key::P, 0.0f},    {0.0f, Key::P, 1.0f},    {3.0f, Key::P, 0.0f},    {0.5f, Key::P, 1.0f},
        {1.0f, Key::F11, 3.0f},  {3.0f, Key::F11, 1.0f},  {10.0f, Key::F11, 1.0f}, {0.0f, Key::F11, 3.0f},
        {1.0f, Key::F12, 10.0f}, {10.0f, Key::F12, 1.0f}, {3.0f, Key::F12, 1.0f},
    };
    for (const Row& row : rows) {
        HeadlessGame game;
        game.Boot();
        game.Engine().Time().SetTimeScale(row.before);
        game.Frame({InputEvent::KeyDown(row.key)});
        EXPECT_FLOAT_EQ(game.Engine().Time().TimeScale(), row.after)
            << engine::KeyName(row.key) << " from " << row.before;
    }
}

TEST(MainGame, DeveloperKeysDoNothingWhileLoadingOrWhenSwitchedOff) {
    // Without a Boot call this game is still loading when the key arrives.
    HeadlessGame loading;
    loading.Frame({InputEvent::KeyDown(Key::P)});
    EXPECT_FLOAT_EQ(loading.Engine().Time().TimeScale(), 1.0f);

    // Only the one option differs from the defaults, and this game is booted, so loading cannot be
    // what blocks the keys.
    game::GameSession::Options options = HeadlessGame::DefaultOptions();
    options.developerKeys = false;
    HeadlessGame player(options);
    player.Boot();
    player.Frame({InputEvent::KeyDown(Key::P)});
    player.Frame({InputEvent::KeyDown(Key::F12)});
    EXPECT_FLOAT_EQ(player.Engine().Time().TimeScale(), 1.0f);
}

}  // namespace main_game_test
