#include "game/state/GameSave.h"

namespace game {

// The snapshot format and its storage arrive with the save; the calls keep their places meanwhile.
void GameSave::LoadSave() {}
void GameSave::Save() {}
void GameSave::Update(float deltaTime) {
    (void)deltaTime;
}
bool GameSave::HasLoadedSnapshot() {
    return false;
}
engine::DateTime GameSave::LoadedSaveTime() {
    return engine::DateTime::MinValue();
}

}  // namespace game
