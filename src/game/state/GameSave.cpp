#include "game/state/GameSave.h"

#include <cmath>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/storage/PreferenceStore.h"
#include "game/core/Context.h"
#include "game/core/EngineServices.h"
#include "game/core/Models.h"
#include "game/state/GameModel.h"
#include "game/state/model/IGameScreens.h"
#include "game/state/model/StateSeams.h"
#include "game/state/save/CitySnapshot.h"
#include "game/state/save/ISavedBosses.h"
#include "game/texts/Localization.h"

namespace game {

namespace game_save_detail {

// The save's state in the current game context, so that each session starts with its own countdown.
struct GameSaveState {
    float saveDelay = GameSave::SAVE_DELAY;
    std::shared_ptr<CitySnapshot> lastLoaded;
    SaveLoadOutcome outcome = SaveLoadOutcome::NotLoaded;
    bool loadRan = false;
    bool backedUp = false;
    // The player was told this session that a save failed.
    bool failureTold = false;
    std::int64_t saveCount = 0;
    std::vector<std::string> pendingMessages;
};

GameSaveState& State() {
    return Context::Current().Get<GameSaveState>();
}

engine::DateTime Now() {
    if (EngineServices::Available()) return EngineServices::Wall().Now();
    return engine::DateTime{};
}

std::shared_ptr<CitySnapshot> ReadLogged(const std::string& key, const std::string& text, std::string* error,
                                         CitySnapshot::WithoutGame withoutGame = CitySnapshot::WithoutGame::Refuse) {
    std::vector<std::string> warnings;
    std::string why;
    std::unique_ptr<CitySnapshot> snapshot = CitySnapshot::Read(text, Now(), &why, &warnings, withoutGame);
    for (const std::string& line : warnings)
        engine::Log::Warning(key + ": " + line);
    if (!snapshot && error != nullptr) *error = why;
    return std::shared_ptr<CitySnapshot>(std::move(snapshot));
}

// A backup as the recovery tries it: where it is kept and the save text in it.
struct BackupCandidate {
    std::string source;
    std::string text;
};

// Every backup with a save in it, newest first: the medium's backups, then the one older layouts kept in the store.
std::vector<BackupCandidate> Backups(engine::PreferenceStore& prefs) {
    std::vector<BackupCandidate> candidates;
    for (const engine::PreferenceBackup& backup : prefs.Backups()) {
        bool found = false;
        for (const auto& [key, value] : backup.entries) {
            if (key != GameSave::KEY) continue;
            candidates.push_back({backup.name, value});
            found = true;
        }
        if (!found) engine::Log::Warning(backup.name + ": holds no " + std::string(GameSave::KEY));
    }
    if (prefs.HasKey(GameSave::KEY_BACKUP))
        candidates.push_back({std::string(GameSave::KEY_BACKUP), prefs.GetString(GameSave::KEY_BACKUP)});
    return candidates;
}

// Whether a backup holds a save that reads: only such a backup is worth keeping when a newer one is written.
bool HoldsGoodSave(const engine::PreferenceEntries& entries) {
    for (const auto& [key, value] : entries) {
        if (key == GameSave::KEY) return CitySnapshot::Read(value, Now()) != nullptr;
    }
    return false;
}

// Each part that read is copied into its live model; a part that is missing leaves the model as it started.
void CopyIntoModels(const CitySnapshot& snapshot) {
    if (GameModel* game = GameModel::Instance(); game != nullptr && snapshot.Game) game->CopyFrom(*snapshot.Game);
    if (ISavedBosses* bosses = Models::Get<ISavedBosses>(); bosses != nullptr && snapshot.Bosses)
        bosses->CopyFromSaved(*snapshot.Bosses);
}

}  // namespace game_save_detail

using game_save_detail::State;

engine::PreferenceStore* GameSave::Store() {
    return EngineServices::Prefs();
}

bool GameSave::Exists() {
    engine::PreferenceStore* prefs = Store();
    return prefs != nullptr && prefs->HasKey(KEY);
}

bool GameSave::BackupExists() {
    engine::PreferenceStore* prefs = Store();
    return prefs != nullptr && (prefs->HasKey(KEY_BACKUP) || !prefs->Backups().empty());
}

std::shared_ptr<CitySnapshot> GameSave::Load(std::string* error) {
    if (!Exists()) {
        if (error != nullptr) *error = "no save is stored";
        return nullptr;
    }
    std::shared_ptr<CitySnapshot> snapshot =
        game_save_detail::ReadLogged(std::string(KEY), Store()->GetString(KEY), error);
    // Only a successful read replaces the remembered snapshot; a failed one leaves an earlier
    // snapshot in place. The live models are not touched here, that is left to `LoadSave`.
    if (snapshot) State().lastLoaded = snapshot;
    return snapshot;
}

void GameSave::LoadSave() {
    auto& state = State();
    state.loadRan = true;
    engine::PreferenceStore* prefs = Store();
    if (!Exists()) {
        if (prefs != nullptr && prefs->StartedDamaged()) {
            // The whole preference file did not read; the medium kept it aside. The backups live apart from it.
            engine::Log::Error("the preferences were damaged and kept as " + prefs->DamagedFileName());
            if (RestoreFromBackups()) return;
            state.outcome = SaveLoadOutcome::LostDamaged;
            state.pendingMessages.emplace_back(LOST_TOKEN);
        } else {
            state.outcome = SaveLoadOutcome::Fresh;
        }
        DeleteSave();
        return;
    }

    // Read once, keeping the other parts of a save whose game model is damaged: they are the last resort below.
    std::string error;
    const std::string text = prefs->GetString(KEY);
    std::shared_ptr<CitySnapshot> snapshot =
        game_save_detail::ReadLogged(std::string(KEY), text, &error, CitySnapshot::WithoutGame::KeepOtherParts);
    if (snapshot && snapshot->GameDamage().empty()) {
        state.lastLoaded = snapshot;
        game_save_detail::CopyIntoModels(*snapshot);
        state.outcome = SaveLoadOutcome::Loaded;
        // The backup is the last save that read well, taken once per session before any play changes it.
        if (!state.backedUp) {
            WriteBackup(text);
            state.backedUp = true;
        }
        return;
    }

    // The save's other parts, when only its game model is damaged.
    std::shared_ptr<CitySnapshot> parts;
    if (snapshot) {
        error = snapshot->GameDamage();
        parts = std::move(snapshot);
    }

    // The damaged text is kept, and made durable, before anything else is written over it.
    engine::Log::Error(std::string(KEY) + ": " + error + "; the text is kept as " + std::string(KEY_CORRUPT));
    prefs->SetString(KEY_CORRUPT, text);
    prefs->Save();

    if (RestoreFromBackups()) return;
    state.pendingMessages.emplace_back(LOST_TOKEN);
    // A save whose only damage is its game model still holds parts that read: they are kept, and only the game
    // starts anew. It counts no time away, as a first start does: the new game was never away.
    if (parts) {
        game_save_detail::CopyIntoModels(*parts);
        state.outcome = SaveLoadOutcome::LostGamePart;
        engine::Log::Warning(std::string(KEY) + ": the game starts anew; the save's other parts are kept");
        return;
    }
    state.outcome = SaveLoadOutcome::LostDamaged;
}

bool GameSave::RestoreFromBackups() {
    engine::PreferenceStore* prefs = Store();
    if (prefs == nullptr) return false;
    for (const game_save_detail::BackupCandidate& backup : game_save_detail::Backups(*prefs)) {
        std::string error;
        std::shared_ptr<CitySnapshot> snapshot =
            game_save_detail::ReadLogged(backup.source + ": " + std::string(KEY), backup.text, &error);
        if (!snapshot) {
            engine::Log::Error(backup.source + ": " + std::string(KEY) + ": " + error);
            continue;
        }
        prefs->SetString(KEY, backup.text);
        prefs->Save();
        auto& state = State();
        state.lastLoaded = snapshot;
        game_save_detail::CopyIntoModels(*snapshot);
        state.outcome = SaveLoadOutcome::RestoredFromBackup;
        state.pendingMessages.emplace_back(RESTORED_TOKEN);
        engine::Log::Warning("the save was restored from " + backup.source);
        return true;
    }
    engine::Log::Error("no backup holds a save that reads; a new game starts");
    return false;
}

void GameSave::WriteBackup(const std::string& text) {
    engine::PreferenceStore* prefs = Store();
    if (prefs == nullptr) return;
    prefs->SaveBackup({{std::string(KEY), text}}, &game_save_detail::HoldsGoodSave);
}

bool GameSave::Save() {
    auto& state = State();
    if (!state.loadRan) {
        // A save before the stored one was read would write a new game over the player's progress.
        engine::Log::Warning("the game is not saved before loading has read the stored save");
        return false;
    }
    GameModel* game = GameModel::Instance();
    if (game == nullptr) {
        engine::Log::Error("the game is not saved: no game model is registered");
        return false;
    }
    std::unique_ptr<CitySnapshot> snapshot =
        CitySnapshot::OfLiveModels(game, Models::Get<ISavedBosses>(), game_save_detail::Now());
    return Save(*snapshot);
}

bool GameSave::Save(CitySnapshot& snapshot) {
    engine::PreferenceStore* prefs = Store();
    if (prefs == nullptr) return false;
    prefs->SetString(KEY, snapshot.Write());
    auto& state = State();
    if (!prefs->Save()) {
        // Once a session is enough: the game plays on, and the next save tries again.
        if (!state.failureTold) {
            state.failureTold = true;
            state.pendingMessages.emplace_back(SAVE_FAILED_TOKEN);
        }
        return false;
    }
    ++state.saveCount;
    return true;
}

void GameSave::Update(float deltaTime) {
    // Comes before the delay check, so a waiting message is shown even while autosaving is
    // switched off.
    ShowPendingMessage();
    auto& state = State();
    // A delay of zero switches autosaving off until `SetSaveDelay` gives another value. The
    // comparison uses a small tolerance because the delay is a float.
    if (std::fabs(state.saveDelay) < 1e-6f) return;
    state.saveDelay -= deltaTime;
    if (state.saveDelay > 0.0f) return;
    // The overshoot is dropped: with 0.01 s left and a frame of 0.03 s, the rest is -0.02, a save
    // runs and the full `SAVE_DELAY` starts again. The result of the save is not checked, so a
    // failed one is tried again after the next full delay.
    state.saveDelay = SAVE_DELAY;
    Save();
}

void GameSave::DeleteSave() {
    engine::PreferenceStore* prefs = Store();
    if (prefs == nullptr) return;
    // Only the main key goes; the backup and the kept damaged text stay stored.
    prefs->DeleteKey(KEY);
    prefs->Save();
}

void GameSave::Backup() {
    if (!Exists()) return;
    const std::string text = Store()->GetString(KEY);
    std::string error;
    if (CitySnapshot::Read(text, game_save_detail::Now(), &error) == nullptr) {
        engine::Log::Error(std::string(KEY) + ": " + error + "; it does not replace the backup");
        return;
    }
    WriteBackup(text);
}

void GameSave::Restore() {
    engine::PreferenceStore* prefs = Store();
    if (prefs == nullptr) return;
    for (const game_save_detail::BackupCandidate& backup : game_save_detail::Backups(*prefs)) {
        if (CitySnapshot::Read(backup.text, game_save_detail::Now()) == nullptr) continue;
        prefs->SetString(KEY, backup.text);
        prefs->Save();
        return;
    }
}

bool GameSave::HasLoadedSnapshot() {
    return State().lastLoaded != nullptr;
}

engine::DateTime GameSave::LoadedSaveTime() {
    const auto& loaded = State().lastLoaded;
    // This is the time in the snapshot that was loaded, from the backup if that was used. Later
    // saves do not move it, and `MinValue` means nothing has been loaded.
    return loaded ? loaded->Time : engine::DateTime::MinValue();
}

std::shared_ptr<const CitySnapshot> GameSave::LastLoaded() {
    return State().lastLoaded;
}

SaveLoadOutcome GameSave::LastLoadOutcome() {
    return State().outcome;
}

float GameSave::SaveDelay() {
    return State().saveDelay;
}

void GameSave::SetSaveDelay(float seconds) {
    // Applies to the running countdown only; once it expires, `Update` goes back to `SAVE_DELAY`.
    State().saveDelay = seconds;
}

std::int64_t GameSave::SaveCount() {
    return State().saveCount;
}

std::string GameSave::PendingMessage() {
    const auto& waiting = State().pendingMessages;
    return waiting.empty() ? std::string() : waiting.front();
}

void GameSave::ShowPendingMessage() {
    auto& state = State();
    IGameScreens* screens = StateSeams::Screens();
    if (state.pendingMessages.empty() || screens == nullptr || !screens->CanShowMessages()) return;
    for (const std::string& token : state.pendingMessages) {
        const std::string text = Localization::Localized(token);
        if (!screens->ShowMessage(text)) engine::Log::Warning("no message layer to tell the player: " + text);
    }
    state.pendingMessages.clear();
}

}  // namespace game
