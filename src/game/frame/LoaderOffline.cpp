// The loader's measure of the time the player was away.
#include "game/frame/LoaderModel.h"

namespace game {

// Counted once the save is in; until then a start counts no time away.
void LoaderModel::CalculateOffline() {}

}  // namespace game
