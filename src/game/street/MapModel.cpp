/*
 * Turns a street number into a running street view. The numbered overload reads and parses the
 * file, then passes the template to the other overload, which builds the view, registers it and
 * starts it. The spawn gate is kept here as well, so it carries over from one street to the next.
 */
#include "game/street/MapModel.h"

#include <optional>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/core/EngineServices.h"
#include "game/street/MapBuilder.h"
#include "game/street/MapView.h"
#include "game/street/StreetScene.h"
#include "game/street/StreetTemplate.h"

namespace game {

std::string MapModel::TemplatePath(std::int32_t id) {
    return "maps/loc-" + std::to_string(id) + ".json";
}

std::int32_t MapModel::LastStreetBefore(std::int32_t id) {
    // The streets ship numbered from 1 without a gap; the first number without a file ends them.
    const engine::Resources& assets = EngineServices::Assets();
    std::int32_t last = 0;
    // A gap ends the search early: with files 1, 2 and 4, asking for 5 gives 2. For an `id` of 1
    // or less nothing is read.
    while (last + 1 < id && assets.ReadText(TemplatePath(last + 1)))
        ++last;
    return last;
}

void MapModel::InitView(std::int32_t id) {
    Destroy();
    const engine::Resources& assets = EngineServices::Assets();
    std::string path = TemplatePath(id);
    std::string fileName = "loc-" + std::to_string(id) + ".json";
    std::optional<std::string> text = assets.ReadText(path);
    if (!text) {
        const std::int32_t last = LastStreetBefore(id);
        if (last < 1) {
            engine::Log::Error(fileName + ": the street file " + path + " is missing");
            return;
        }
        // A street past the shipped ones (a save from a later build, a balance with more rows) plays on
        // the last shipped street, as its balance row falls back to the last row.
        engine::Log::Error(fileName + ": the street file " + path + " is missing; the last street, " +
                           std::to_string(last) + ", is shown instead");
        // `id` changes too because `Parse` receives it: asking for 9 when 5 is the last reads
        // loc-5.json as street 5.
        id = last;
        path = TemplatePath(id);
        fileName = "loc-" + std::to_string(id) + ".json";
        text = assets.ReadText(path);
        if (!text) return;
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
    Destroy();
    MapView& view = MapBuilder::Build(EngineServices::GetScene(), street, nullptr);
    SetView(&view);
    // The gate goes in before `Init` and `StartMe`, so the spawners already hold it when they
    // start.
    view.SetSpawnGate(_gate);
    view.Init(StreetScene::Root());
    view.StartMe();
}

void MapModel::Destroy() {
    MapView* view = View();
    if (view == nullptr) return;
    // Cleared before the object dies, so the model no longer hands out this view while it is being
    // destroyed.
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
