#include "StateDump.h"

#include <optional>
#include <string>

#include "game/frame/GameSession.h"
#include "game/frame/LoaderModel.h"
#include "game/state/GameData.h"
#include "game/state/GameModel.h"
#include "game/state/GameSave.h"
#include "game/ui/framework/InterfaceLookup.h"

namespace cli {

namespace {

engine::JsonValue GameFields(game::GameSession& session) {
    game::ContextScope scope(session.GetContext());
    engine::JsonValue fields = engine::JsonValue::MakeObject();
    game::GameModel* model = game::GameModel::Instance();
    // Until the game model is registered (the first loading frames) every field is null.
    const std::shared_ptr<game::GameData>& data = model != nullptr ? model->CurrentData() : nullptr;
    if (model == nullptr || !data) {
        for (const char* key :
             {"region", "soft", "hard", "carLevel", "levelProgression", "zombies", "bossOnScene", "kills"}) {
            fields.Set(key, nullptr);
        }
        return fields;
    }
    const std::shared_ptr<game::GameParam> carLevel = data->FindParam(game::GameParamType::CarLevel);
    const std::shared_ptr<game::GameProgress> goal = data->GetProgress(game::GameParamType::LevelProgression);
    fields.Set("region", model->Region());
    fields.Set("soft", model->Soft());
    fields.Set("hard", model->Hard());
    fields.Set("carLevel", carLevel ? engine::JsonValue(carLevel->Level()) : engine::JsonValue(nullptr));
    fields.Set("levelProgression", goal ? engine::JsonValue(goal->CurrentValue()) : engine::JsonValue(nullptr));
    fields.Set("zombies", model->AliveZombies());
    fields.Set("bossOnScene", model->BossOnScene());
    fields.Set("kills", model->Kills());
    return fields;
}

engine::JsonValue ScreenFields(game::GameSession& session) {
    game::ContextScope scope(session.GetContext());
    engine::JsonValue open = engine::JsonValue::MakeArray();
    for (std::string& name : game::InterfaceLookup::OpenScreens())
        open.Push(std::move(name));
    engine::JsonValue stack = engine::JsonValue::MakeArray();
    for (std::string& name : game::InterfaceLookup::WindowStack())
        stack.Push(std::move(name));
    engine::JsonValue screens = engine::JsonValue::MakeObject();
    screens.Set("open", std::move(open));
    screens.Set("windowStack", std::move(stack));
    const std::optional<std::string> top = game::InterfaceLookup::TopWindow();
    screens.Set("top", top ? engine::JsonValue(*top) : engine::JsonValue(nullptr));
    return screens;
}

}  // namespace

engine::JsonValue BuildDump(game::GameSession& session, const engine::CapturingLogSink& log) {
    engine::Engine& engine = session.GetEngine();
    engine::JsonValue dump = engine::JsonValue::MakeObject();
    dump.Set("frame", engine.Time().FrameCount());
    dump.Set("time", engine.Time().Time());
    dump.Set("unscaledTime", engine.Time().RealtimeSinceStartup());
    dump.Set("timeScale", engine.Time().TimeScale());

    if (game::LoaderModel* loader = session.Loader()) {
        engine::JsonValue loaderJson = engine::JsonValue::MakeObject();
        loaderJson.Set("state", game::LoaderStateName(loader->State()));
        loaderJson.Set("progress", loader->Progress());
        dump.Set("loader", std::move(loaderJson));
    } else {
        dump.Set("loader", nullptr);
    }

    dump.Set("screens", ScreenFields(session));
    dump.Set("game", GameFields(session));

    engine::JsonValue entries = engine::JsonValue::MakeArray();
    for (const engine::LogEntry& e : log.Entries()) {
        if (e.level == engine::LogLevel::Info) continue;
        engine::JsonValue entry = engine::JsonValue::MakeObject();
        entry.Set("level", engine::LogLevelName(e.level));
        entry.Set("text", e.text);
        entries.Push(std::move(entry));
    }
    dump.Set("log", std::move(entries));
    return dump;
}

engine::JsonValue BuildReportLine(game::GameSession& session) {
    engine::JsonValue line = engine::JsonValue::MakeObject();
    line.Set("time", session.GetEngine().Time().Time());
    line.Set("game", GameFields(session));
    return line;
}

std::optional<engine::Vector2> FindInterfaceElement(game::GameSession& session, std::string_view path) {
    game::ContextScope scope(session.GetContext());
    return game::InterfaceLookup::ElementCentre(path);
}

bool SaveGame(game::GameSession& session) {
    game::ContextScope scope(session.GetContext());
    return game::GameSave::Save();
}

}  // namespace cli
