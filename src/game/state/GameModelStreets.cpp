// Street changes the player asks for from the street windows.
#include "engine/scene/Transform.h"
#include "game/numbers/GameParam.h"
#include "game/state/GameData.h"
#include "game/state/GameModel.h"
#include "game/state/GameSave.h"
#include "game/street/CarModel.h"
#include "game/street/MapModel.h"
#include "game/street/MapView.h"
#include "game/ui/framework/GameUI.h"
#include "game/ui/screens/NewStreetWindow.h"

namespace game {

namespace game_model_streets_detail {

/// The street whose arrival switches the tasks from the scripted list to random ones.
constexpr std::int32_t RANDOM_TASKS_STREET = 4;
constexpr double RANDOM_TASK_CARDS = 3.0;

}  // namespace game_model_streets_detail

// The street change of the go-to-new-street window. The street number itself does not move here: the money
// goes back to the start amount and the street is laid out afresh, then the new-street window welcomes the
// player. `region` is the street the window offers; the data set keeps its own number.
void GameModel::IncMapId(std::int32_t region) {
    namespace d = game_model_streets_detail;
    if (!_currentData) InitGameData();
    _currentData->SetWentBackgroundTime(Now());
    _currentData->IncRegionId(region);
    // The new layout starts at the origin; the car and everything on the street are brought back to it
    // first, so nothing is left standing far beyond the fresh road.
    ReturnMap();
    if (_mapModel != nullptr) _mapModel->Destroy();
    LoadMapViews();
    MapView* map = _mapModel != nullptr ? _mapModel->View() : nullptr;
    if (_car != nullptr && map != nullptr && map->CarSpawnPoint() != nullptr)
        _car->SetPosition(map->CarSpawnPoint()->Position());
    if (Region() == d::RANDOM_TASKS_STREET) {
        RegionParam(GameParamType::MaxTaskCards)->SetValue(d::RANDOM_TASK_CARDS);
        RegionParam(GameParamType::RandomTaskLastId)->SetValue(0.0);
        Flags.Set(GameFlag::RandomTasks);
    }
    RunRandomTasks();
    CalculateBackground();
    if (NewStreetWindow* window = GameUI::Get<NewStreetWindow>()) window->Open();
    GameSave::Save();
}

}  // namespace game
