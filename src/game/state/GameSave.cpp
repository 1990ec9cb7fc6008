#include "game/state/GameSave.h"

#include <cmath>
#include <utility>
#include <vector>

#include "engine/app/Engine.h"
#include "engine/core/Log.h"
#include "engine/storage/PreferenceStore.h"
#include "game/frame/Context.h"
#include "game/frame/Models.h"
#include "game/state/GameModel.h"
#include "game/state/Localization.h"
#include "game/state/save/CitySnapshot.h"
#include "game/street/BossContainer.h"
#include "game/ui/framework/GameUI.h"
#include "game/ui/screens/MessageContainer.h"

namespace game {

namespace game_save_detail {

// The save's state in the current game context, so that each session starts with its own countdown.
struct GameSaveState {
    float saveDelay = GameSave::SAVE_DELAY;
    std::shared_ptr<CitySnapshot> lastLoaded;
    SaveLoadOutcome outcome = SaveLoadOutcome::NotLoaded;
    bool loadRan = false;
    bool backedUp = false;
    std::int64_t saveCount = 0;
    std::string pendingMessage;
};

GameSaveState& State() {
    return Context::Current().Get<GameSaveState>();
}

engine::DateTime Now() {
    if (Context* context = Context::TryCurrent(); context != nullptr && context->HasEngine())
        return context->Engine().Wall().Now();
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

// Each part that read is copied into its live model; a part that is missing leaves the model as it started.
void CopyIntoModels(const CitySnapshot& snapshot) {
    if (GameModel* game = GameModel::Instance(); game != nullptr && snapshot.Game) game->CopyFrom(*snapshot.Game);
    if (BossContainer* bosses = Models::Get<BossContainer>(); bosses != nullptr && snapshot.Bosses)
        bosses->CopyFrom(*snapshot.Bosses);
}

}  // namespace game_save_detail

using game_save_detail::State;

engine::PreferenceStore* GameSave::Store() {
    Context& context = Context::Current();
    return context.HasEngine() ? context.Engine().Prefs() : nullptr;
}

bool GameSave::Exists() {
    engine::PreferenceStore* prefs = Store();
    return prefs != nullptr && prefs->HasKey(KEY);
}

bool GameSave::BackupExists() {
    engine::PreferenceStore* prefs = Store();
    return prefs != nullptr && prefs->HasKey(KEY_BACKUP);
}

std::shared_ptr<CitySnapshot> GameSave::Load(std::string* error) {
    if (!Exists()) {
        if (error != nullptr) *error = "no save is stored";
        return nullptr;
    }
    std::shared_ptr<CitySnapshot> snapshot =
        game_save_detail::ReadLogged(std::string(KEY), Store()->GetString(KEY), error);
    if (snapshot) State().lastLoaded = snapshot;
    return snapshot;
}

void GameSave::LoadSave() {
    auto& state = State();
    state.loadRan = true;
    engine::PreferenceStore* prefs = Store();
    if (!Exists()) {
        if (prefs != nullptr && prefs->StartedDamaged()) {
            // The whole preference file did not read; the medium kept it aside, and the progress in it is lost.
            engine::Log::Error("the preferences were damaged and kept as " + prefs->DamagedFileName() +
                               "; a new game starts");
            state.outcome = SaveLoadOutcome::LostDamaged;
            state.pendingMessage = std::string(LOST_TOKEN);
        } else {
            state.outcome = SaveLoadOutcome::Fresh;
        }
        DeleteSave();
        return;
    }

    // Read once, keeping the other parts of a save whose game model is damaged: they are the last resort below.
    std::string error;
    std::shared_ptr<CitySnapshot> snapshot = game_save_detail::ReadLogged(
        std::string(KEY), prefs->GetString(KEY), &error, CitySnapshot::WithoutGame::KeepOtherParts);
    if (snapshot && snapshot->GameDamage().empty()) {
        state.lastLoaded = snapshot;
        game_save_detail::CopyIntoModels(*snapshot);
        state.outcome = SaveLoadOutcome::Loaded;
        // The backup is the last save that read well, taken once per session before any play changes it.
        if (!state.backedUp) {
            Backup();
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
    prefs->SetString(KEY_CORRUPT, prefs->GetString(KEY));
    prefs->Save();

    if (BackupExists()) {
        std::string backupError;
        if (std::shared_ptr<CitySnapshot> backup =
                game_save_detail::ReadLogged(std::string(KEY_BACKUP), prefs->GetString(KEY_BACKUP), &backupError)) {
            Restore();
            state.lastLoaded = backup;
            game_save_detail::CopyIntoModels(*backup);
            state.outcome = SaveLoadOutcome::RestoredFromBackup;
            state.pendingMessage = std::string(RESTORED_TOKEN);
            engine::Log::Warning("the save was restored from " + std::string(KEY_BACKUP));
            return;
        }
        engine::Log::Error(std::string(KEY_BACKUP) + ": " + backupError + "; a new game starts");
    }
    state.pendingMessage = std::string(LOST_TOKEN);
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
        CitySnapshot::OfLiveModels(game, Models::Get<BossContainer>(), game_save_detail::Now());
    return Save(*snapshot);
}

bool GameSave::Save(CitySnapshot& snapshot) {
    engine::PreferenceStore* prefs = Store();
    if (prefs == nullptr) return false;
    prefs->SetString(KEY, snapshot.Write());
    if (!prefs->Save()) return false;
    ++State().saveCount;
    return true;
}

void GameSave::Update(float deltaTime) {
    ShowPendingMessage();
    auto& state = State();
    if (std::fabs(state.saveDelay) < 1e-6f) return;
    state.saveDelay -= deltaTime;
    if (state.saveDelay > 0.0f) return;
    state.saveDelay = SAVE_DELAY;
    Save();
}

void GameSave::DeleteSave() {
    engine::PreferenceStore* prefs = Store();
    if (prefs == nullptr) return;
    prefs->DeleteKey(KEY);
    prefs->Save();
}

void GameSave::Backup() {
    if (!Exists()) return;
    engine::PreferenceStore* prefs = Store();
    prefs->SetString(KEY_BACKUP, prefs->GetString(KEY));
    prefs->Save();
}

void GameSave::Restore() {
    if (!BackupExists()) return;
    engine::PreferenceStore* prefs = Store();
    prefs->SetString(KEY, prefs->GetString(KEY_BACKUP));
    prefs->Save();
}

bool GameSave::HasLoadedSnapshot() {
    return State().lastLoaded != nullptr;
}

engine::DateTime GameSave::LoadedSaveTime() {
    const auto& loaded = State().lastLoaded;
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
    State().saveDelay = seconds;
}

std::int64_t GameSave::SaveCount() {
    return State().saveCount;
}

std::string GameSave::PendingMessage() {
    return State().pendingMessage;
}

void GameSave::ShowPendingMessage() {
    auto& state = State();
    if (state.pendingMessage.empty() || !GameUI::IsInitialized()) return;
    const std::string text = Localization::Localized(state.pendingMessage);
    if (MessageContainer* messages = GameUI::Get<MessageContainer>()) {
        messages->Show(text);
    } else {
        engine::Log::Warning("no message layer to tell the player: " + text);
    }
    state.pendingMessage.clear();
}

}  // namespace game
