/*
 * Turns the live models into one stored JSON text and back. For a save, `OfLiveModels` points a
 * snapshot at the running models and `Write` serializes it, with the before-write hook filling the
 * text members first. For a load, `Read` caps and parses the outer text, then the after-read hook
 * parses each nested model text, runs it through `SnapshotSanitizer` and only then fills a new
 * model. That hook takes no arguments, so `Read` leaves the current time and the warning list in
 * members for it and learns of a lost game model through `_gameDamage`.
 */
#include "game/state/save/CitySnapshot.h"

#include <charconv>
#include <optional>
#include <system_error>

#include "engine/storage/JsonSerializer.h"
#include "engine/time/DateText.h"
#include "game/numbers/GameBalance.h"
#include "game/state/GameModel.h"
#include "game/state/GameSave.h"
#include "game/state/save/ISavedBosses.h"
#include "game/state/save/SnapshotSanitizer.h"

namespace game {

namespace city_snapshot_detail {

// Both conversions below walk this one list, so a name added here is converted on the way out and
// on the way in.
constexpr const char* SESSION_DATE_MEMBERS[] = {"_firstSessionStartStr", "_lastSessionStr"};

engine::JsonReadOptions ReadOptions(std::vector<std::string>* skipped) {
    engine::JsonReadOptions options;
    options.maxListLength = GameSave::MAX_LIST_LENGTH;
    options.maxDepth = GameSave::MAX_DEPTH;
    options.maxTextBytes = GameSave::MAX_TEXT_BYTES;
    options.skipped = skipped;
    return options;
}

// Parses one nested model text; an object or nothing.
std::optional<engine::JsonValue> ParseModelText(const std::string& text, std::string& error) {
    // The nested texts are strings inside the outer JSON, so the outer depth check did not look
    // into them; each needs its own.
    if (!engine::JsonValue::DepthWithin(text, GameSave::MAX_DEPTH, &error)) return std::nullopt;
    std::optional<engine::JsonValue> parsed = engine::JsonValue::Parse(text, &error, GameSave::MAX_DEPTH);
    if (!parsed) return std::nullopt;
    if (!parsed->IsObject()) {
        error = "expected a JSON object";
        return std::nullopt;
    }
    return parsed;
}

// The game model keeps its session dates as "YYYY-MM-DDTHH:MM:SS" texts; the save writes every date in the save
// date form. The two forms are converted here, at the edge of the stored text.
void SessionDatesToSaveForm(engine::JsonValue& game) {
    for (const char* name : SESSION_DATE_MEMBERS) {
        // Works on the JSON tree, never on the live model. A member that is absent, not a string
        // or not an ISO date stays as it is.
        const engine::JsonValue* member = game.Find(name);
        if (member == nullptr || !member->IsString()) continue;
        if (std::optional<engine::DateTime> date = engine::DateTime::ParseIso(member->AsString()))
            game.Set(name, engine::FormatSaveDate(*date));
    }
}

// A session date that does not read becomes `now`, so that a damaged date neither stops the read nor turns into a
// giant time away.
void SessionDatesFromSaveForm(engine::JsonValue& game, const engine::DateTime& now,
                              std::vector<std::string>* warnings) {
    for (const char* name : SESSION_DATE_MEMBERS) {
        const engine::JsonValue* member = game.Find(name);
        // An absent date is not damage: nothing is set, and the model keeps its constructor value.
        if (member == nullptr) continue;
        std::optional<engine::DateTime> date;
        if (member->IsString()) date = engine::ParseSaveDate(member->AsString());
        if (!date) {
            if (warnings != nullptr)
                warnings->push_back(std::string("_gameStr.") + name + ": not a save date; the current time is used");
            date = now;
        }
        game.Set(name, date->ToIso());
    }
}

// The whole text must be one decimal number that fits 32 bits: "12" gives 12, while "12x", " 12",
// an empty text and an overflowing number give nothing.
std::optional<std::int32_t> ParseVersion(const std::string& text) {
    std::int32_t value = 0;
    const char* begin = text.data();
    const char* end = begin + text.size();
    auto [ptr, ec] = std::from_chars(begin, end, value);
    if (ec != std::errc() || ptr != end || text.empty()) return std::nullopt;
    return value;
}

template <class T>
std::shared_ptr<T> NotOwned(T* model) {
    // The aliasing constructor with an empty owner gives a pointer that is not null yet counts and
    // deletes nothing. The model must therefore outlive the snapshot.
    return model != nullptr ? std::shared_ptr<T>(std::shared_ptr<T>(), model) : nullptr;
}

}  // namespace city_snapshot_detail

CitySnapshot::CitySnapshot() = default;
CitySnapshot::~CitySnapshot() = default;

std::unique_ptr<CitySnapshot> CitySnapshot::OfLiveModels(GameModel* game, ISavedBosses* bosses,
                                                         const engine::DateTime& now) {
    auto snapshot = std::make_unique<CitySnapshot>();
    snapshot->Time = now;
    snapshot->Game = city_snapshot_detail::NotOwned(game);
    snapshot->Bosses = city_snapshot_detail::NotOwned(bosses);
    return snapshot;
}

std::unique_ptr<CitySnapshot> CitySnapshot::Read(std::string_view text, const engine::DateTime& now, std::string* error,
                                                 std::vector<std::string>* warnings, WithoutGame withoutGame) {
    std::string why;
    auto fail = [&](std::string message) -> std::unique_ptr<CitySnapshot> {
        if (error != nullptr) *error = std::move(message);
        return nullptr;
    };
    // The cheap checks come first: size, then nesting depth, and only then the full parse. A text
    // of exactly the maximum size still passes.
    if (text.empty()) return fail("the text is empty");
    if (text.size() > GameSave::MAX_TEXT_BYTES)
        return fail("the text is longer than " + std::to_string(GameSave::MAX_TEXT_BYTES) + " bytes");
    if (!engine::JsonValue::DepthWithin(text, GameSave::MAX_DEPTH, &why)) return fail(why);
    std::optional<engine::JsonValue> root = engine::JsonValue::Parse(text, &why, GameSave::MAX_DEPTH);
    if (!root) return fail(why);

    auto snapshot = std::make_unique<CitySnapshot>();
    // Both must be set before `FromJsonValue`, because the after-read hook uses them while the
    // object is being read.
    snapshot->_readNow = now;
    snapshot->_readWarnings = warnings;
    if (!engine::FromJsonValue(*root, *snapshot, &why, city_snapshot_detail::ReadOptions(warnings))) return fail(why);
    // The list belongs to the caller, so the snapshot must not keep pointing at it after the read.
    snapshot->_readWarnings = nullptr;
    // With `KeepOtherParts` the snapshot is returned even so, with `Game` null; such a caller has
    // to test it before use.
    if (!snapshot->_gameDamage.empty() && withoutGame == WithoutGame::Refuse) return fail(snapshot->_gameDamage);
    return snapshot;
}

std::string CitySnapshot::Write() {
    // Not const, because the before-write hook rewrites the text members of this object.
    return engine::ToJson(*this);
}

void CitySnapshot::OnBeforeSerialize() {
    // Cleared first so that a snapshot without a game model writes an empty text, which a later
    // read reports as missing, and not a text left from before.
    _gameStr.clear();
    if (Game) {
        engine::JsonValue game = engine::ToJsonValue(*Game);
        city_snapshot_detail::SessionDatesToSaveForm(game);
        _gameStr = game.Dump();
    }
    _buildingsStr.clear();
    // The boosts, cards and offers arrive with their systems; a snapshot without them writes empty texts.
    _boostsStr.clear();
    _cardsStr.clear();
    _offersStr.clear();
    _timeStr = engine::FormatSaveDate(Time);
    _versionStr = std::string(VERSION_TEXT);
    _weaponStr.clear();
    // An empty boss text is a normal state: the read skips it without a warning.
    _bossStr = Bosses ? Bosses->SaveText() : std::string();
    // No soldier container is put into the snapshot.
    _soliderStr.clear();
}

void CitySnapshot::OnAfterDeserialize() {
    std::vector<std::string>* warnings = _readWarnings;
    auto warn = [warnings](std::string line) {
        if (warnings != nullptr) warnings->push_back(std::move(line));
    };

    // A version text that is not a number reads as 0 and does not fail the load.
    Version = city_snapshot_detail::ParseVersion(_versionStr).value_or(0);
    if (std::optional<engine::DateTime> time = engine::ParseSaveDate(_timeStr)) {
        Time = *time;
    } else {
        warn("_timeStr: not a save date; the current time is used");
        Time = _readNow;
    }

    // The game model stays null unless every step below succeeds, and each way of failing leaves
    // its reason in `_gameDamage`.
    Game.reset();
    _gameDamage.clear();
    std::string why;
    if (_gameStr.empty()) {
        _gameDamage = "_gameStr: the game model's text is missing";
    } else if (std::optional<engine::JsonValue> game = city_snapshot_detail::ParseModelText(_gameStr, why)) {
        std::vector<std::string> changes;
        SnapshotSanitizer sanitizer("_gameStr", changes, SaveRanges::Of(GameBalance::Current().get()));
        sanitizer.GameModelText(*game);
        // Passed on before the damage is looked at, so the warnings reach the caller even when the
        // model is then refused.
        for (std::string& line : changes)
            warn(std::move(line));
        if (!sanitizer.Damage().empty()) {
            _gameDamage = sanitizer.Damage();
        } else {
            // Has to come before the model is filled, since the model reads its dates in ISO form
            // and not in the save form.
            city_snapshot_detail::SessionDatesFromSaveForm(*game, _readNow, warnings);
            auto model = std::make_shared<GameModel>();
            engine::FromJsonValue(*game, *model, nullptr, city_snapshot_detail::ReadOptions(warnings));
            Game = std::move(model);
        }
    } else {
        _gameDamage = "_gameStr: " + why;
    }

    Bosses.reset();
    if (!_bossStr.empty()) {
        // Unlike the game model, a boss text that does not parse costs only the bosses: it gives a
        // warning and leaves `_gameDamage` alone.
        if (std::optional<engine::JsonValue> bosses = city_snapshot_detail::ParseModelText(_bossStr, why)) {
            std::vector<std::string> changes;
            // No ranges are passed, as the boss checks do not use the street and car limits.
            SnapshotSanitizer("_bossStr", changes).BossContainerText(*bosses);
            for (std::string& line : changes)
                warn(std::move(line));
            if (std::shared_ptr<ISavedBosses> model = ISavedBosses::Make()) {
                model->ReadSaved(*bosses, city_snapshot_detail::ReadOptions(warnings));
                Bosses = std::move(model);
            }
        } else {
            warn("_bossStr: " + why + "; the boss starts anew");
        }
    }
}

}  // namespace game
