// The HUD side of the game model: what the street asks of the HUD it keeps open.
#include "game/state/GameModel.h"

namespace game {

// The HUD arrives with the core loop's screens; until then these calls keep their places and do nothing.
void GameModel::RefreshHudStore() {}
void GameModel::RefreshHudStreetPicture() {}
void GameModel::ShowHudProgress() {}
void GameModel::OpenHud() {}
void GameModel::SetAttackVignette(bool on) {
    (void)on;
}
void GameModel::ShowDailyAdStatus() {}
BaseHud* GameModel::Hud() const {
    return nullptr;
}

}  // namespace game
