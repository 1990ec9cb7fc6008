#include "StateDump.h"

#include "game/frame/GameSession.h"
#include "game/frame/LoaderModel.h"

namespace cli {

namespace {

engine::JsonValue GameFields(game::GameSession& session) {
    (void)session;
    engine::JsonValue game = engine::JsonValue::MakeObject();
    for (const char* key :
         {"region", "soft", "hard", "carLevel", "levelProgression", "zombies", "bossOnScene", "kills"}) {
        game.Set(key, nullptr);
    }
    return game;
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

    engine::JsonValue screens = engine::JsonValue::MakeObject();
    screens.Set("open", nullptr);
    screens.Set("windowStack", nullptr);
    screens.Set("top", nullptr);
    dump.Set("screens", std::move(screens));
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
    // Interface elements are found once the screens are in the game.
    (void)session;
    (void)path;
    return std::nullopt;
}

void SaveGame(game::GameSession& session) {
    // The save joins with the game's snapshot.
    (void)session;
}

}  // namespace cli
