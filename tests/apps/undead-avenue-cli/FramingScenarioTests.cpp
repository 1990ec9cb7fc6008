// The fight happens where the player can see and touch it: on every street, every zombie's run up to the car
// and the whole boss fight (the boss and its health bar) stay in the open band of the screen between the
// HUD's top pieces and its bottom buttons, on the plain screen and on every simulated phone.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "apps/undead-avenue-cli/Story.h"
#include "engine/core/Rect.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Slider.h"
#include "game/HeadlessGame.h"
#include "game/core/Models.h"
#include "game/state/GameModel.h"
#include "game/street/BossModel.h"
#include "game/street/BossView.h"
#include "game/street/CarModel.h"
#include "game/street/GameCamera.h"
#include "game/street/ModelSelectionCollider.h"
#include "game/street/ZombieContainer.h"
#include "game/street/ZombieModel.h"
#include "game/street/ZombieState.h"
#include "game/street/ZombieView.h"
#include "game/ui/framework/InterfaceLookup.h"
#include "game/ui/framework/SafeArea.h"
#include "game/ui/framework/SafeAreaData.h"

namespace framing_scenario_test {

using game::DeviceType;
using scenario_test::Story;

constexpr float SCREEN_WIDTH = 1080.0f;
constexpr float SCREEN_HEIGHT = 1920.0f;
// The share of its time on screen each zombie and the boss must spend in the open band.
constexpr double IN_BAND_SHARE = 0.9;

// The HUD's pieces along the top (counters, gear, location picture, street bar) and its bottom button bar.
const char* const TOP_PIECES[] = {"HUD/SoftCurrency", "HUD/HardCurrency", "HUD/SettingsButton", "HUD/MapWindowButton",
                                  "HUD/Progression"};
const char* const BOTTOM_PIECE = "HUD/BottomButtons";

struct Device {
    const char* name;
    DeviceType type;
};

const Device DEVICES[] = {
    {"the plain screen", DeviceType::None},       {"NotchPhone", DeviceType::NotchPhone},
    {"NotchPhoneMax", DeviceType::NotchPhoneMax}, {"CutoutLeft", DeviceType::CutoutLeft},
    {"CutoutRight", DeviceType::CutoutRight},     {"WideNotch", DeviceType::WideNotch},
    {"TallPhone", DeviceType::TallPhone},
};

/// The open band of one phone: from the top of the bottom buttons up to the lowest bottom of the top pieces.
struct Band {
    float bottom = 0.0f;
    float top = SCREEN_HEIGHT;
};

engine::Rect RectOf(const std::string& path) {
    engine::GameObject* object = game::InterfaceLookup::FindElement(path);
    EXPECT_NE(object, nullptr) << path;
    if (object == nullptr || object->GetRectTransform() == nullptr) return {};
    return object->GetRectTransform()->WorldRect();
}

// The bands as each phone lays the HUD out, read from the laid-out rectangles themselves.
std::map<std::string, Band> BandsOfEveryDevice() {
    std::map<std::string, Band> bands;
    for (const Device& device : DEVICES) {
        game_test::HeadlessGame game;
        game::ContextScope scope(game.Context());
        game.Boot();
        game::SafeArea::SetSim(device.type);
        game.Frames(3);
        Band band;
        for (const char* piece : TOP_PIECES)
            band.top = std::min(band.top, RectOf(piece).y);
        const engine::Rect bottom = RectOf(BOTTOM_PIECE);
        band.bottom = bottom.y + bottom.height;
        EXPECT_GT(band.top - band.bottom, SCREEN_HEIGHT * 0.4f) << device.name << ": the band is most of the screen";
        bands[device.name] = band;
    }
    return bands;
}

/// Where one watched thing showed on screen, frame by frame while it was on screen.
struct Track {
    std::string what;
    std::vector<float> heights;  // screen y, pixels from the bottom
};

class Watcher {
public:
    // One frame: every living zombie at its aim point, the walking boss at its body and at its health bar.
    void Look(Story& s) {
        const engine::Camera* camera = game::GameCamera::EngineCam();
        ASSERT_NE(camera, nullptr);
        std::map<const void*, bool> seen;
        for (const std::unique_ptr<game::ZombieModel>& zombie : s.Zombies().All) {
            if (zombie->State() == game::ZombieState::Die || zombie->View() == nullptr) continue;
            const game::ModelSelectionCollider* selection = zombie->View()->SelectionCollider();
            if (selection == nullptr || selection->GetCollider() == nullptr) continue;
            const engine::Collider& collider = *selection->GetCollider();
            Note(*camera, zombie.get(), "a zombie", collider.GameObject().Transform().TransformPoint(collider.Center()),
                 seen);
        }
        game::BossModel* boss = s.Model().Boss();
        if (s.Model().BossOnScene() && boss != nullptr && !boss->IsFallen() && boss->View() != nullptr) {
            const game::ModelSelectionCollider* selection = boss->SelectionCollider();
            if (selection != nullptr && selection->GetCollider() != nullptr) {
                const engine::Collider& collider = *selection->GetCollider();
                Note(*camera, boss, "the boss", collider.GameObject().Transform().TransformPoint(collider.Center()),
                     seen);
            }
            if (const engine::Slider* bar = boss->View()->ProgressBar())
                Note(*camera, bar, "the boss's health bar", bar->GameObject().Transform().Position(), seen);
            // The wide boss lens keeps the car in the band too, where it stands and shoots.
            if (s.Model().Car() != nullptr)
                Note(*camera, &_car, "the car in the boss fight", s.Model().Car()->WorldPosition(), seen);
        }
        // What is no longer there has ended its run; a later thing at the same address is a new one.
        for (auto it = _live.begin(); it != _live.end();) {
            if (seen.count(it->first) == 0) {
                if (!it->second.heights.empty()) _done.push_back(std::move(it->second));
                it = _live.erase(it);
            } else {
                ++it;
            }
        }
    }

    std::vector<Track> All() const {
        std::vector<Track> all = _done;
        for (const auto& [key, track] : _live) {
            if (!track.heights.empty()) all.push_back(track);
        }
        return all;
    }

private:
    void Note(const engine::Camera& camera, const void* key, const char* what, engine::Vector3 world,
              std::map<const void*, bool>& seen) {
        seen[key] = true;
        Track& track = _live[key];
        track.what = what;
        const engine::Vector3 screen = camera.WorldToScreenPoint(world);
        if (screen.x < 0.0f || screen.x > SCREEN_WIDTH || screen.y < 0.0f || screen.y > SCREEN_HEIGHT) return;
        track.heights.push_back(screen.y);
    }

    const char _car = 0;  // the key of the car's track
    std::map<const void*, Track> _live;
    std::vector<Track> _done;
};

struct StreetCase {
    int street;
    std::string lead;  // the script lines that take the car there
};

TEST(FramingScenario, ZombiesAndTheBossFightInTheOpenBandOnEveryStreetAndPhone) {
    const std::map<std::string, Band> bands = BandsOfEveryDevice();
    // A street bought is welcomed by the new-street window; the player continues from it.
    const std::string toNextStreet =
        "key S\nwait 1\nclick MapWindowButton\nwait 1\nclick NextLevelButton\nwait 2\nclick ContinueButton\nwait 1\n";
    const std::string loaded = "frames 16\nwait 2\n";
    const StreetCase streets[] = {{1, ""}, {2, loaded + toNextStreet}, {3, loaded + toNextStreet + toNextStreet}};
    for (const StreetCase& street : streets) {
        SCOPED_TRACE("street " + std::to_string(street.street));
        Watcher watcher;
        bool bossCame = false;
        Story story({
            {"watch",
             [&street](Story& s) { EXPECT_EQ(s.Model().Region(), street.street) << "the lead reached the street"; }},
            // The boss timer is done: the next boss point the car passes sends the boss.
            {"boss-called", [](Story& s) { s.Model().TestTools(); }},
        });
        story.EveryFrame([&](Story& s) {
            // Nothing to watch while the game loads.
            if (game::GameModel::Instance() == nullptr || game::Models::Get<game::ZombieContainer>() == nullptr ||
                game::GameCamera::EngineCam() == nullptr)
                return;
            watcher.Look(s);
            bossCame = bossCame || s.Model().BossOnScene();
        });
        ASSERT_TRUE(story.Play("framing", street.lead));
        EXPECT_TRUE(bossCame) << "a boss came";
        EXPECT_EQ(story.Errors(), 0u) << story.LogText();

        const std::vector<Track> tracks = watcher.All();
        std::size_t zombies = 0;
        std::size_t bossTracks = 0;
        for (const Track& track : tracks) {
            if (track.what == std::string("a zombie"))
                ++zombies;
            else
                ++bossTracks;
        }
        EXPECT_GE(zombies, 40u) << "a minute of the street brings zombies";
        EXPECT_EQ(bossTracks, 3u) << "the boss, its health bar and the car were on screen in the boss fight";
        for (const Device& device : DEVICES) {
            const Band band = bands.at(device.name);
            for (const Track& track : tracks) {
                const auto inBand = std::count_if(track.heights.begin(), track.heights.end(),
                                                  [&band](float y) { return y >= band.bottom && y <= band.top; });
                const double share = static_cast<double>(inBand) / static_cast<double>(track.heights.size());
                EXPECT_GE(share, IN_BAND_SHARE)
                    << device.name << ": " << track.what << " spent " << share * 100.0 << " % of its "
                    << track.heights.size() << " frames on screen in the band " << band.bottom << " to " << band.top
                    << " (it showed from y = " << *std::min_element(track.heights.begin(), track.heights.end())
                    << " to " << *std::max_element(track.heights.begin(), track.heights.end()) << ")";
            }
        }
    }
}

}  // namespace framing_scenario_test
