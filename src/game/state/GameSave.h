#pragma once

#include "engine/time/DateTime.h"

namespace game {

/// The save snapshot of the game: read into the models while loading, written during loading, every few
/// seconds of play and when the game loses focus.
///
/// A static facade over the current game context: the loader calls `LoadSave` and `Save`, the frame loop
/// calls `Update` every played frame.
class GameSave {
public:
    static constexpr float SAVE_DELAY = 3.0f;

    /// Reads the stored snapshot into the models (nothing on a first start).
    static void LoadSave();
    /// Writes the snapshot of the models now.
    static void Save();
    /// The autosave countdown.
    static void Update(float deltaTime);
    /// Whether loading read a snapshot, and the time that snapshot was written.
    static bool HasLoadedSnapshot();
    static engine::DateTime LoadedSaveTime();
};

}  // namespace game
