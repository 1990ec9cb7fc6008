/*
 * Swaps the street on screen: it reads and parses a street file, has the builder make the object
 * tree, then binds, initialises and starts the resulting view. Loading by number ends in the
 * overload that takes a parsed street, so the start order is kept in one place. While no view is
 * bound, the calls that drive the street skip it.
 */
#include "game/street/MapModel.h"

#include <optional>

#include "engine/app/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/frame/Context.h"
#include "game/frame/MainGame.h"
#include "game/street/MapBuilder.h"
#include "game/street/MapView.h"
#include "game/street/StreetTemplate.h"

namespace game {

std::string MapModel::TemplatePath(std::int32_t id) {
    return "maps/loc-" + std::to_string(id) + ".json";
}

void MapModel::InitView(std::int32_t id) {
    Destroy();
    const std::string path = TemplatePath(id);
    const std::string fileName = "loc-" + std::to_string(id) + ".json";
    const std::optional<std::string> text = Context::Current().Engine().Assets().ReadText(path);
    if (!text) {
        engine::Log::Error(fileName + ": the street file " + path + " is missing");
        return;
    }
    std::string error;
    const std::optional<StreetTemplate> street = StreetTemplate::Parse(fileName, *text, error, id);
    if (!street) {
        engine::Log::Error(error);
        return;
    }
    InitView(*street);
}

void MapModel::InitView(const StreetTemplate& street) {
    // Finds no view when reached through the id overload, which has already destroyed it; a direct
    // caller relies on it.
    Destroy();
    MapView& view = MapBuilder::Build(Context::Current().Engine().GetScene(), street, nullptr);
    SetView(&view);
    // Set before Init so the spawners already hold the gate when they are initialised.
    view.SetSpawnGate(_gate);
    view.Init(MainGame::Root());
    view.StartMe();
}

void MapModel::Destroy() {
    MapView* view = View();
    if (view == nullptr) return;
    // Unbound first, so View() is already null while the tree is torn down.
    SetView(nullptr);
    view->GameObject().Scene().DestroyImmediate(view->GameObject());
}

void MapModel::Update(float deltaTime) {
    if (MapView* view = View()) view->UpdateMe(deltaTime);
    ModelWithView::Update(deltaTime);
}

void MapModel::ReturnTiles(float delta) {
    if (MapView* view = View()) view->ReturnTiles(delta);
}

void MapModel::SetSpawnGate(ISpawnGate* gate) {
    _gate = gate;
    if (MapView* view = View()) view->SetSpawnGate(gate);
}

}  // namespace game
