#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/time/DateTime.h"

namespace engine {
class PreferenceStore;
}

namespace game {

class CitySnapshot;

/// How the last `LoadSave` of this session went.
enum class SaveLoadOutcome : std::int32_t {
    /// `LoadSave` has not run yet.
    NotLoaded = 0,
    /// No save was stored: a first start.
    Fresh = 1,
    /// The stored save read and was copied into the models.
    Loaded = 2,
    /// The stored save (or the whole preference file) was damaged; it was kept aside and a backup was restored.
    RestoredFromBackup = 3,
    /// The stored save (or the whole preference file) was damaged and no good backup was there: a new game.
    LostDamaged = 4,
    /// The stored save's game model was missing or damaged and no good backup was there: the game starts anew,
    /// and every other part of the save that read (the bosses, when the save holds them) was kept.
    LostGamePart = 5,
};

/// The save snapshot of the game: read into the models while loading, written during loading, every few
/// seconds of play, when the game loses focus and after the events that must not be lost.
///
/// A static facade over the current game context (its state lives in the context, so two sessions in one
/// process do not share it): the loader calls `LoadSave` (state `LoadingSave`) and `Save` (state `Finishing`),
/// the frame loop calls `Update` every played frame, the focus handler calls `Save` when the game goes to the
/// background. The text lives in the engine's preference store under `KEY`. Once per session the save read at the
/// start, when it reads well, becomes the newest of the backups the preference medium keeps apart from the store;
/// older layouts kept one backup in the store itself under `KEY_BACKUP`, which is still read. A save that does not
/// read is kept under `KEY_CORRUPT` before anything is written, so a damaged save is never overwritten without a
/// copy, and the backups are tried newest first.
class GameSave {
public:
    static constexpr std::string_view KEY = "city_snapshot";
    static constexpr std::string_view KEY_BACKUP = "city_snapshot_backup";
    static constexpr std::string_view KEY_CORRUPT = "city_snapshot_corrupt";
    static constexpr float SAVE_DELAY = 3.0f;
    /// A stored text longer than this is damaged: no save of this game comes near it.
    static constexpr std::size_t MAX_TEXT_BYTES = 4 * 1024 * 1024;
    /// Lists in a save longer than this are skipped whole.
    static constexpr std::size_t MAX_LIST_LENGTH = 1024;
    /// Nesting deeper than this is damaged (a real save nests about six levels).
    static constexpr int MAX_DEPTH = 32;
    /// The texts the player reads after a damaged save was restored from the backup, or replaced by a new game.
    static constexpr std::string_view RESTORED_TOKEN = "save_restored";
    static constexpr std::string_view LOST_TOKEN = "save_lost";
    /// The text the player reads, once a session, when a save could not be written.
    static constexpr std::string_view SAVE_FAILED_TOKEN = "save_failed";

    /// Reads the stored snapshot into the models: a damaged one (or a damaged preference file) is kept aside and
    /// the backups tried, newest first; a good one is copied in and backed up once. When no backup restores a save
    /// whose only damage is its game model, the save's other parts are still copied in. Nothing is copied on a
    /// first start.
    static void LoadSave();
    /// Writes the snapshot of the registered models now. Refused (false, nothing written) before `LoadSave` has
    /// run in this session, so that an early save cannot write a fresh game over the stored one, and when no game
    /// model is registered. False too when the store could not flush.
    static bool Save();
    /// Writes `snapshot`'s text under `KEY` and flushes the store. The first flush of a session that fails tells
    /// the player; the game plays on and the next save tries again.
    static bool Save(CitySnapshot& snapshot);
    /// The automatic save countdown; a delay of 0 switches it off.
    static void Update(float deltaTime);

    static bool Exists();
    /// Whether any backup is kept: in the medium, or in the store under `KEY_BACKUP`.
    static bool BackupExists();
    /// Reads and checks the stored text; null when there is none or when it is damaged (`error` then says why).
    /// A snapshot that reads becomes `LastLoaded`.
    static std::shared_ptr<CitySnapshot> Load(std::string* error = nullptr);
    static void DeleteSave();
    /// Makes the stored save the newest backup, when there is one and it reads; a save that does not read never
    /// replaces a backup.
    static void Backup();
    /// Copies the newest backup that reads back over the save, when there is one.
    static void Restore();

    /// Whether loading read a snapshot, and the time that snapshot was written.
    static bool HasLoadedSnapshot();
    static engine::DateTime LoadedSaveTime();
    /// The snapshot read by the last `Load`, or null.
    static std::shared_ptr<const CitySnapshot> LastLoaded();
    static SaveLoadOutcome LastLoadOutcome();

    /// Seconds until the next automatic save.
    static float SaveDelay();
    static void SetSaveDelay(float seconds);
    /// Snapshots written by this session (every successful `Save`).
    static std::int64_t SaveCount();
    /// The first message token waiting for the interface (after a damaged save or a failed one), empty when none.
    static std::string PendingMessage();

private:
    static engine::PreferenceStore* Store();
    static void ShowPendingMessage();
    /// Copies the newest backup that reads over the save and into the models; false when none reads.
    static bool RestoreFromBackups();
    /// Makes `text`, a save that read, the newest backup.
    static void WriteBackup(const std::string& text);
};

}  // namespace game
