/*
 * Turns a running session into JSON for the dump and for the progression report, and serves two
 * script actions, finding an interface element and saving. BuildDump gathers one object from the
 * small builders above it, which read the live game and return null, or null fields, when their
 * part does not exist yet. The game's lookups take no session argument, so whatever uses them
 * opens a ContextScope on the session's context first and holds it until it returns. The builders
 * keep no state between calls, so each result describes the game at the moment of the call.
 */
#include "StateDump.h"

#include "MetaDump.h"

#include <optional>
#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include "game/app/GameSession.h"
#include "game/app/LoaderModel.h"
#include "game/core/EnumTools.h"
#include "game/numbers/GameProgress.h"
#include "game/state/GameData.h"
#include "game/state/GameModel.h"
#include "game/state/GameSave.h"
#include "game/street/GameCamera.h"
#include "game/ui/framework/GameUI.h"
#include "game/ui/framework/InterfaceLookup.h"
#include "game/ui/screens/HUD.h"
#include "game/ui/screens/HudContainer.h"

namespace cli {

namespace {

// The scope must come before GameModel::Instance(), which has no other way to tell which session
// is meant. BuildDump and BuildReportLine both use this function, so a key added here appears in
// both outputs.
engine::JsonValue GameFields(game::GameSession& session) {
    game::ContextScope scope(session.GetContext());
    engine::JsonValue fields = engine::JsonValue::MakeObject();
    game::GameModel* model = game::GameModel::Instance();
    // Until the game model is registered (the first loading frames) every field is null.
    const std::shared_ptr<game::GameData>& data = model != nullptr ? model->CurrentData() : nullptr;
    // A model without current data takes the same path as no model, because the car level and the
    // progression are read through the data.
    if (model == nullptr || !data) {
        // These keys must stay the same as those set at the end of the function, so that a reader
        // finds the same fields before and after loading. A new field has to be added in both
        // places.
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
    // A missing car level or progression gives null for that one field while the others keep their
    // values. Both branches are wrapped in JsonValue because the conditional operator needs one
    // common type.
    fields.Set("carLevel", carLevel ? engine::JsonValue(carLevel->Level()) : engine::JsonValue(nullptr));
    fields.Set("levelProgression", goal ? engine::JsonValue(goal->CurrentValue()) : engine::JsonValue(nullptr));
    fields.Set("zombies", model->AliveZombies());
    fields.Set("bossOnScene", model->BossOnScene());
    fields.Set("kills", model->Kills());
    return fields;
}

// Reports the open screens and the window stack as separate arrays, in the order the lookup
// returns them. With no window on the stack the arrays are still present and only the top is null.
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

engine::JsonValue UiFields(game::GameSession& session) {
    game::ContextScope scope(session.GetContext());
    const engine::Transform* root = game::GameUI::Root();
    // Without an interface root the whole section is null, which differs from an empty list of
    // texts: that means the interface exists but shows no label.
    if (root == nullptr) return nullptr;
    // Every label shown, in the interface's order, with the path a `click` would take to it.
    std::vector<engine::Text*> labels;
    root->GameObject().GetComponentsInChildren(labels, false);
    engine::JsonValue texts = engine::JsonValue::MakeArray();
    for (const engine::Text* label : labels) {
        // The search collects labels from the whole tree under the root, and this check drops
        // those that are not both active and enabled, so the dump lists only labels in use.
        if (!label->IsActiveAndEnabled()) continue;
        const std::optional<std::string> path = game::InterfaceLookup::PathOf(label->GameObject());
        engine::JsonValue entry = engine::JsonValue::MakeObject();
        // A label for which the lookup finds no path is still listed with its text, only with a
        // null path, so its text is not lost from the dump.
        entry.Set("path", path ? engine::JsonValue(*path) : engine::JsonValue(nullptr));
        entry.Set("text", label->GetText());
        texts.Push(std::move(entry));
    }
    engine::JsonValue ui = engine::JsonValue::MakeObject();
    ui.Set("texts", std::move(texts));
    return ui;
}

engine::JsonValue CameraFields(game::GameSession& session) {
    game::ContextScope scope(session.GetContext());
    const engine::Camera* camera = game::GameCamera::EngineCam();
    // No camera gives null for the section rather than a zero position, which could be mistaken
    // for a real one.
    if (camera == nullptr) return nullptr;
    const engine::Vector3 at = camera->Transform().Position();
    engine::JsonValue position = engine::JsonValue::MakeObject();
    position.Set("x", at.x);
    position.Set("y", at.y);
    position.Set("z", at.z);
    engine::JsonValue fields = engine::JsonValue::MakeObject();
    fields.Set("size", camera->OrthographicSize());
    fields.Set("position", std::move(position));
    return fields;
}

engine::JsonValue VignetteFields(game::GameSession& session) {
    game::ContextScope scope(session.GetContext());
    if (!game::GameUI::IsInitialized()) return nullptr;
    // The HUD the game model sets the vignette on: the one in play, else the one that will open.
    const std::vector<game::HudContainer*> containers = game::GameUI::GetAll<game::HudContainer>();
    if (containers.empty()) return nullptr;
    // Only the first container is looked at. Its current HUD wins, and HUD 1 stands in when none
    // is current.
    game::BaseHud* current = containers.front()->CurrentHud();
    // The cast yields null both for a null pointer and for a HUD of another type, so the single
    // check below covers both cases.
    const game::HUD* hud = dynamic_cast<const game::HUD*>(current != nullptr ? current : containers.front()->GetHud(1));
    if (hud == nullptr) return nullptr;
    const engine::Image* image = hud->_vignette.Get();
    engine::JsonValue fields = engine::JsonValue::MakeObject();
    fields.Set("on", hud->AttackVignetteOn());
    // The switch and the image are read separately: without an image the alpha is null, but the on
    // flag is still reported.
    fields.Set("alpha", image != nullptr ? engine::JsonValue(image->GetColor().a) : engine::JsonValue(nullptr));
    return fields;
}

// A null timer becomes a null value, so callers can pass a model's pointer on unchecked. The
// running flag is derived from the state and is true for Active alone; in other states the value
// and target are still written.
engine::JsonValue TimerFields(const game::GameProgress* timer) {
    if (timer == nullptr) return nullptr;
    engine::JsonValue fields = engine::JsonValue::MakeObject();
    fields.Set("state", game::EnumName(timer->GetState()));
    fields.Set("running", timer->GetState() == game::Progress::State::Active);
    fields.Set("value", timer->CurrentValue());
    fields.Set("target", timer->TargetValue());
    return fields;
}

engine::JsonValue StreetTimers(game::GameSession& session) {
    game::ContextScope scope(session.GetContext());
    const game::GameModel* model = game::GameModel::Instance();
    // Null has two levels here: the whole section is null without a game model, while with one the
    // four keys are present and a timer that does not exist is null by itself.
    if (model == nullptr) return nullptr;
    engine::JsonValue timers = engine::JsonValue::MakeObject();
    timers.Set("gift", TimerFields(model->GiftTimer()));
    timers.Set("horde", TimerFields(model->HordeTimer()));
    timers.Set("boss", TimerFields(model->BossSpawnTimer()));
    timers.Set("return", TimerFields(model->ReturnTimer()));
    return timers;
}

}  // namespace

// The clocks and the log are read directly, and the other sections come from builders that open
// their own scopes, so none is needed here. The caller passes the log sink because the session is
// not asked for it.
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
        // The key is written even without a loader, so a reader can test for null instead of for a
        // missing key.
        dump.Set("loader", nullptr);
    }

    dump.Set("screens", ScreenFields(session));
    dump.Set("game", GameFields(session));
    dump.Set("ui", UiFields(session));
    dump.Set("camera", CameraFields(session));
    dump.Set("vignette", VignetteFields(session));
    dump.Set("timers", StreetTimers(session));
    dump.Set("meta", BuildMetaDump(session));

    engine::JsonValue entries = engine::JsonValue::MakeArray();
    for (const engine::LogEntry& e : log.Entries()) {
        // Info entries are skipped and every other level is kept, in the order the sink holds
        // them. The entries are copied, so the log itself is unchanged and a later dump lists them
        // again.
        if (e.level == engine::LogLevel::Info) continue;
        engine::JsonValue entry = engine::JsonValue::MakeObject();
        entry.Set("level", engine::LogLevelName(e.level));
        entry.Set("text", e.text);
        entries.Push(std::move(entry));
    }
    dump.Set("log", std::move(entries));
    return dump;
}

// Uses the same GameFields as the full dump, so both agree on names and on nulls. A line taken
// before the model exists has a time and eight null fields.
engine::JsonValue BuildReportLine(game::GameSession& session) {
    engine::JsonValue line = engine::JsonValue::MakeObject();
    line.Set("time", session.GetEngine().Time().Time());
    line.Set("game", GameFields(session));
    return line;
}

// The result is empty when the lookup finds no element for the path. The centre is valid for this
// moment only, since the interface can move in the next frame.
std::optional<engine::Vector2> FindInterfaceElement(game::GameSession& session, std::string_view path) {
    game::ContextScope scope(session.GetContext());
    return game::InterfaceLookup::ElementCentre(path);
}

// The scope makes the save act on this session's game, and the result of the game's own save call
// is passed on unchanged.
bool SaveGame(game::GameSession& session) {
    game::ContextScope scope(session.GetContext());
    return game::GameSave::Save();
}

}  // namespace cli
