// Street changes the player asks for from the street windows.
#include "game/state/GameModel.h"

namespace game {

// The go-to-new-street window arrives with the map window; until then nothing changes the street this way.
void GameModel::IncMapId(std::int32_t region) {
    (void)region;
}

}  // namespace game
