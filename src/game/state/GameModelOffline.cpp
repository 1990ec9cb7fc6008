// Time away from the game: the offline count at start-up, the return from the background and time skips.
#include "game/state/GameModel.h"

namespace game {

void GameModel::OnApplicationFocusChanged(bool active) {
    (void)active;
}
void GameModel::CalculateOffline(double offlineTime) {
    (void)offlineTime;
}
double GameModel::SkipTime(float time) {
    (void)time;
    return 0.0;
}
void GameModel::CalculateBackground() {}
void GameModel::SkipTimeReward(double seconds) {
    (void)seconds;
}
void GameModel::QueueOfflineWindow() {}

}  // namespace game
