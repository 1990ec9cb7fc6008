// Street changes: the next street after the street goal is paid, and the go-to-new-street window's change.
#include "game/numbers/GameBalance.h"
#include "game/numbers/GameParam.h"
#include "game/state/GameData.h"
#include "game/state/GameModel.h"
#include "game/state/GameSave.h"
#include "game/state/model/IGameScreens.h"
#include "game/state/model/ILoadingPhase.h"
#include "game/state/model/IStreetStage.h"
#include "game/state/model/StateSeams.h"

namespace game {

namespace game_model_streets_detail {

/// The street whose arrival switches the tasks from the scripted list to random ones.
constexpr std::int32_t RANDOM_TASKS_STREET = 4;
constexpr double RANDOM_TASK_CARDS = 3.0;

}  // namespace game_model_streets_detail

void GameModel::LoadNextLocation() {
    if (_loader != nullptr) _loader->EmulateLoading();
    ReturnMap();
    CompleteLocation();
    _director.LookUpLevelParams();
    IStreetStage* street = StateSeams::Street();
    if (street != nullptr) street->LoadMap(Region(), _director.GetLevelParams(), true);
    // After the load: the picture and the music are the ones of the street that is shown.
    if (IGameScreens* screens = StateSeams::Screens()) screens->RefreshStreetPicture();
    PlayBackgroundMusic();
    if (street != nullptr) street->PlaceCarAtStart();
    // The street was paid for: a game closed before the next autosave must not wake up on the old street.
    GameSave::Save();
}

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
    IStreetStage* street = StateSeams::Street();
    if (street != nullptr) {
        street->LoadMap(Region(), _director.GetLevelParams(), true);
        street->PlaceCarAtStart();
    }
    if (Region() == d::RANDOM_TASKS_STREET) {
        RegionParam(GameParamType::MaxTaskCards)->SetValue(d::RANDOM_TASK_CARDS);
        RegionParam(GameParamType::RandomTaskLastId)->SetValue(0.0);
        Flags.Set(GameFlag::RandomTasks);
    }
    Events.RandomTasksDue.Invoke();
    CalculateBackground();
    if (IGameScreens* screens = StateSeams::Screens()) screens->OpenNewStreetWindow();
    GameSave::Save();
}

}  // namespace game
