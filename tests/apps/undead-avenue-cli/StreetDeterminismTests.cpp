#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "game/HeadlessGame.h"
#include "game/app/GameSession.h"
#include "game/core/Context.h"
#include "game/ui/framework/BaseUI.h"
#include "game/ui/framework/GameUI.h"
#include "game/ui/framework/ScreenTemplates.h"
#include "undead-avenue-cli/Autoplay.h"
#include "undead-avenue-cli/StateDump.h"

// Under the sanitizers the game runs several times slower, so the runs there are shorter.
#if defined(__SANITIZE_ADDRESS__)
#define UA_STREET_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define UA_STREET_SANITIZED 1
#endif
#endif

namespace street_determinism_test {

#ifdef UA_STREET_SANITIZED
constexpr int PLAY_SECONDS = 45;
#else
// Long enough for the first boss, its defeat and a few dozen upgrades.
constexpr int PLAY_SECONDS = 150;
#endif
constexpr int FPS = 60;

// A screen the street knows nothing about: what a new window of the interface looks like to the game.
class UnrelatedScreen : public engine::ComponentOf<UnrelatedScreen, game::BaseUI> {
public:
    template <class V>
    void Fields(V& v) {
        game::BaseUI::Fields(v);
    }
};

void BuildUnrelatedScreen(UnrelatedScreen& screen, engine::UiBuilder& ui) {
    (void)ui;
    engine::Scene& scene = screen.GameObject().Scene();
    for (int i = 0; i < 4; ++i)
        scene.CreateGameObject("Row", &screen.Transform(), true);
}

// Something built around the street that must not change how it plays.
struct Extra {
    const char* name;
    // Runs with the context current, before the catalogue is registered and the street is built.
    std::function<void(engine::Scene&)> beforeStreet;
    // Runs with the context current after each frame of play.
    std::function<void(engine::Scene&, int frame)> afterFrame;
};

struct Played {
    // The game fields once a game second, then the autoplay's own report at the end.
    std::vector<std::string> seconds;
    std::string autoplay;
};

// Boots the whole game headless and lets the autoplay play it, as `sim --autoplay` does.
Played Play(std::uint64_t seed, const Extra& extra) {
    game::GameSession::Options options = game_test::HeadlessGame::DefaultOptions();
    options.seed = seed;
    game_test::HeadlessGame game(options, nullptr, nullptr, false, extra.beforeStreet);
    cli::Autoplay autoplay(game.Session(), FPS);
    Played played;
    for (int frame = 1; frame <= PLAY_SECONDS * FPS; ++frame) {
        game.Frame(autoplay.NextFrame());
        autoplay.AfterFrame();
        if (extra.afterFrame) {
            game::ContextScope scope(game.Context());
            extra.afterFrame(game.Engine().GetScene(), frame);
        }
        if (frame % FPS == 0) played.seconds.push_back(cli::BuildReportLine(game.Session()).Dump());
    }
    played.autoplay = autoplay.Report().Dump();
    EXPECT_EQ(game.Log().Count(engine::LogLevel::Error), 0u);
    return played;
}

// The first game second at which two runs part, with both lines; empty when they never do.
std::string FirstDifference(const Played& expected, const Played& actual) {
    if (expected.seconds.size() != actual.seconds.size()) return "the runs last different times";
    for (std::size_t i = 0; i < expected.seconds.size(); ++i) {
        if (expected.seconds[i] != actual.seconds[i])
            return "second " + std::to_string(i + 1) + ":\n  expected " + expected.seconds[i] + "\n  actual   " +
                   actual.seconds[i];
    }
    if (expected.autoplay != actual.autoplay)
        return "autoplay:\n  expected " + expected.autoplay + "\n  actual   " + actual.autoplay;
    return {};
}

// Objects get their ids from one counter in creation order, and the street orders its contacts, ray hits
// and updates by it. Whatever else is made before or during play only shifts those ids, so a seed must play
// the very same street, second by second.
TEST(StreetDeterminism, ASeedPlaysTheSameStreetWhateverIsBuiltAroundIt) {
    const Played plain = Play(1, Extra{"nothing", nullptr, nullptr});
    ASSERT_EQ(plain.seconds.size(), static_cast<std::size_t>(PLAY_SECONDS));

    const Extra extras[] = {
        {"unrelated objects made before the street",
         [](engine::Scene& scene) {
             engine::GameObject& root = scene.CreateGameObject("Unrelated");
             scene.CreateGameObject("Child", &root.Transform());
             scene.CreateGameObject("Another");
         },
         nullptr},
        {"an unrelated screen built before the street",
         [](engine::Scene&) {
             game::ScreenTemplates::Register<UnrelatedScreen>(BuildUnrelatedScreen);
             ASSERT_NE(game::ScreenTemplates::Find<UnrelatedScreen>(), nullptr);
         },
         nullptr},
        {"an unrelated screen first asked for while playing",
         [](engine::Scene&) { game::ScreenTemplates::Register<UnrelatedScreen>(BuildUnrelatedScreen); },
         [](engine::Scene&, int frame) {
             if (frame == 20 * FPS) {
                 ASSERT_NE(game::GameUI::Get<UnrelatedScreen>(), nullptr);
             }
         }},
        {"unrelated objects made while playing", nullptr,
         [](engine::Scene& scene, int frame) {
             if (frame % 97 == 0) scene.CreateGameObject("Unrelated");
         }},
        {"the same run again later in the process", nullptr, nullptr},
    };
    for (const Extra& extra : extras) {
        SCOPED_TRACE(extra.name);
        const Played run = Play(1, extra);
        EXPECT_EQ(FirstDifference(plain, run), "");
    }
}

// The comparison above can tell two streets apart: another seed plays another one.
TEST(StreetDeterminism, AnotherSeedPlaysAnotherStreet) {
    const Played first = Play(1, Extra{"seed 1", nullptr, nullptr});
    const Played second = Play(2, Extra{"seed 2", nullptr, nullptr});
    EXPECT_NE(FirstDifference(first, second), "");
}

}  // namespace street_determinism_test
