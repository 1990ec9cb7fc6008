#pragma once

// The harness of the whole-game stories: a script of tests/scenarios played frame by frame through the
// runner's script language on the headless game. A script marks its moments with `dump NAME`; at each
// marked moment the story records the runner's dump and may act where a script cannot reach (what the
// developer operations or a shop that is not in the game yet would do); the test then checks the outcome.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/app/Script.h"
#include "engine/app/ScriptPlayer.h"
#include "engine/physics/Ray.h"
#include "engine/render/Camera.h"
#include "engine/storage/JsonValue.h"
#include "game/HeadlessGame.h"
#include "game/core/Models.h"
#include "game/state/GameModel.h"
#include "game/street/CarModel.h"
#include "game/street/GameCamera.h"
#include "game/street/ZombieContainer.h"
#include "game/street/ZombieModel.h"
#include "undead-avenue-cli/SimRunner.h"
#include "undead-avenue-cli/StateDump.h"

namespace scenario_test {

namespace fs = std::filesystem;

inline fs::path ScenarioDir() {
    const char* fixtures = std::getenv("UA_FIXTURES");
    return fixtures != nullptr ? fs::path(fixtures).parent_path() / "scenarios" : fs::path("tests/scenarios");
}

inline std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

/// One played story: the headless game, the dumps taken at the script's marks, and the story's actions.
class Story final : public engine::IScriptHost {
public:
    using Mark = std::function<void(Story&)>;

    explicit Story(std::map<std::string, Mark> marks) : _marks(std::move(marks)) {}
    /// A story on a balance of its own in place of the shipped one.
    Story(std::map<std::string, Mark> marks, std::shared_ptr<const game::GameBalance> balance)
        : _game(game_test::HeadlessGame::DefaultOptions(), nullptr, std::move(balance)), _marks(std::move(marks)) {}

    /// Plays the script; returns false (with a test failure) when it cannot be read. `lead` is played
    /// first: script lines of a case of the test's table (how long to drive before the story starts).
    bool Play(const std::string& name, const std::string& lead = {}) {
        const fs::path file = ScenarioDir() / (name + ".script");
        std::string error;
        std::optional<engine::Script> script = engine::Script::Parse(lead + ReadFile(file), file.string(), &error);
        if (!script) {
            ADD_FAILURE() << error;
            return false;
        }
        engine::ScriptPlayer player(*script, 60, *this);
        while (player.RunNextFrame()) {
        }
        return true;
    }

    void RunFrame(const std::vector<engine::InputEvent>& events) override {
        _game.Frame(events);
        if (_everyFrame) {
            game::ContextScope scope(_game.Context());
            _everyFrame(*this);
        }
    }
    void AdvanceClock(double seconds) override { _game.AdvanceClock(seconds); }
    std::optional<engine::Vector2> FindElement(std::string_view path) override {
        return cli::FindInterfaceElement(_game.Session(), path);
    }
    void Dump(const std::string& name) override {
        _dumps[name].push_back(cli::BuildDump(_game.Session(), _game.Log()));
        auto mark = _marks.find(name);
        if (mark == _marks.end()) return;
        game::ContextScope scope(_game.Context());
        mark->second(*this);
    }
    void Save() override { cli::SaveGame(_game.Session()); }
    void Quit() override { _game.Session().Quit(); }

    /// The whole `index`-th dump taken at `name`.
    const engine::JsonValue& DumpAt(const std::string& name, std::size_t index = 0) const {
        return _dumps.at(name).at(index);
    }
    /// The game fields of the `index`-th dump taken at `name`.
    const engine::JsonValue& Game(const std::string& name, std::size_t index = 0) const {
        return *_dumps.at(name).at(index).Find("game");
    }
    double Soft(const std::string& name, std::size_t index = 0) const {
        return Game(name, index).Find("soft")->AsDouble();
    }
    std::int64_t Field(const std::string& name, const char* key, std::size_t index = 0) const {
        return Game(name, index).Find(key)->AsInt();
    }
    std::size_t Errors() { return _game.Log().Count(engine::LogLevel::Error); }
    std::string LogText() {
        std::string text;
        for (const engine::LogEntry& e : _game.Log().Entries())
            text += std::string(engine::LogLevelName(e.level)) + ": " + e.text + "\n";
        return text;
    }

    game_test::HeadlessGame& Headless() { return _game; }
    game::GameModel& Model() { return *game::GameModel::Instance(); }
    game::ZombieContainer& Zombies() { return *game::Models::Get<game::ZombieContainer>(); }
    void EveryFrame(Mark observer) { _everyFrame = std::move(observer); }

    /// The point of the road under a pixel of the screen, where a tap there aims.
    engine::Vector3 RoadUnder(engine::Vector2 pixel) {
        const engine::Camera* camera = game::GameCamera::EngineCam();
        const engine::Ray ray = camera->ScreenPointToRay(pixel);
        const float ground = Model().Car()->WorldPosition().y;
        const float t = (ground - ray.origin.y) / ray.direction.y;
        return ray.origin + ray.direction * t;
    }
    /// A zombie put on the road at `world` and set running.
    game::ZombieModel* ZombieAt(engine::Vector3 world) {
        game::ZombieModel* zombie = Zombies().SpawnZombie();
        if (zombie == nullptr) return nullptr;
        zombie->SetPosition(world);
        zombie->Run();
        return zombie;
    }
    engine::Vector3 AheadOfCar(float distance) {
        engine::Vector3 p = Model().Car()->WorldPosition();
        p.z += distance;
        return p;
    }

    std::map<std::string, engine::JsonValue> notes;

private:
    game_test::HeadlessGame _game;
    std::map<std::string, Mark> _marks;
    std::map<std::string, std::vector<engine::JsonValue>> _dumps;
    Mark _everyFrame;
};

}  // namespace scenario_test
