#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/time/DateTime.h"

namespace game {

class GameModel;
class ISavedBosses;

/// The stored value of the save: one JSON object whose members are the JSON texts of the saved models (as
/// strings), the save time and the format version.
///
/// Made by `GameSave` for every save (pointing at the live models, which it does not own) and by every read (owning
/// new models read from their texts). The before-write hook turns the live models into their texts; the after-read
/// hook checks each text and reads it into a new model. The boost, card and offer models and the soldier container
/// join the snapshot with their systems; until then their texts are written empty.
class CitySnapshot {
public:
    /// The format version of the texts this game writes.
    static constexpr std::string_view VERSION_TEXT = "1";

    CitySnapshot();
    ~CitySnapshot();
    CitySnapshot(const CitySnapshot&) = delete;
    CitySnapshot& operator=(const CitySnapshot&) = delete;

    /// Kept at 0 by a snapshot made for saving; a read sets it from `_versionStr`.
    std::int32_t Version = 0;
    std::shared_ptr<GameModel> Game;
    std::shared_ptr<ISavedBosses> Bosses;
    /// When the snapshot was made (local wall clock, whole seconds once written).
    engine::DateTime Time;

    /// The snapshot of the live models, pointing at them without owning them; `Time` is `now`.
    static std::unique_ptr<CitySnapshot> OfLiveModels(GameModel* game, ISavedBosses* bosses,
                                                      const engine::DateTime& now);

    /// What a read gives for a text whose game model text is missing or does not read.
    enum class WithoutGame {
        /// Nothing: the save is damaged.
        Refuse,
        /// The snapshot with its other parts and no game model; `GameDamage` says what is wrong.
        KeepOtherParts,
    };

    /// Reads a stored text. Null when it is damaged: not a JSON object within the size and depth caps, or (unless
    /// `withoutGame` keeps the other parts) without a readable game model text (`error` says what is wrong); a
    /// game model text whose core value is out of its range (the street, the car, money) does not read. Any other
    /// part that does not read is left out with a warning, and other values out of their range are dropped or
    /// reset as `SnapshotSanitizer` describes, against the ranges of the current balance. `now` stands in for a save
    /// time that does not read. Never throws.
    static std::unique_ptr<CitySnapshot> Read(std::string_view text, const engine::DateTime& now,
                                              std::string* error = nullptr,
                                              std::vector<std::string>* warnings = nullptr,
                                              WithoutGame withoutGame = WithoutGame::Refuse);

    /// The stored text: compact, members in their order, after the before-write hook.
    std::string Write();

    void OnBeforeSerialize();
    void OnAfterDeserialize();

    template <class V>
    void Visit(V& v) {
        v("Version", Version);
        v("_gameStr", _gameStr);
        v("_buildingsStr", _buildingsStr);
        v("_boostsStr", _boostsStr);
        v("_cardsStr", _cardsStr);
        v("_offersStr", _offersStr);
        v("_timeStr", _timeStr);
        v("_versionStr", _versionStr);
        v("_weaponStr", _weaponStr);
        v("_bossStr", _bossStr);
        v("_soliderStr", _soliderStr);
    }

    const std::string& GameText() const { return _gameStr; }
    const std::string& BossText() const { return _bossStr; }
    const std::string& TimeText() const { return _timeStr; }
    const std::string& VersionText() const { return _versionStr; }
    /// Why the game model text did not read; empty when it did.
    const std::string& GameDamage() const { return _gameDamage; }

private:
    std::string _gameStr;
    std::string _buildingsStr;
    std::string _boostsStr;
    std::string _cardsStr;
    std::string _offersStr;
    std::string _timeStr;
    std::string _versionStr;
    std::string _weaponStr;
    std::string _bossStr;
    std::string _soliderStr;

    // What the after-read hook found; only a read looks at it.
    engine::DateTime _readNow;
    std::string _gameDamage;
    std::vector<std::string>* _readWarnings = nullptr;
};

}  // namespace game
