/*
 * Keeps the preferences as one JSON text in a key-value storage, with two backups beside it. Every
 * text read goes through the same check, and one that fails is copied to a key of its own before
 * its old key is freed. Load also decides whether Store may write: when the current text could
 * neither be read nor kept aside, Store refuses until a later Load succeeds. StoreBackup moves the
 * newest backup to the older place before writing the new one.
 */
#include "backends/web/LocalStoragePreferenceMedium.h"

#include <cstdio>
#include <optional>
#include <utility>

#include "engine/core/Log.h"
#include "engine/storage/JsonValue.h"
#include "engine/storage/PreferenceFile.h"

namespace web {

namespace local_storage_detail {

constexpr const char* DAMAGED_INFIX = ".damaged-";
// Bounds the search for a free name, so it ends even when every candidate is taken.
constexpr int MAX_DAMAGED_SUFFIX = 10000;

// "YYYYMMDD-HHMMSS" of a real clock reading; an impossible reading names the copy as the first moment.
std::string DamagedStamp(const engine::DateTime& now) {
    const engine::DateTime shown = now.IsValid() ? now : engine::DateTime::MinValue();
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%04d%02d%02d-%02d%02d%02d", shown.year, shown.month, shown.day, shown.hour,
                  shown.minute, static_cast<int>(shown.second));
    return buffer;
}

// Why `text` is not a sound preference object ("KEY:LINE: what" or "KEY: what"); empty when it is, with its
// entries in `entries`.
std::string ReadEntries(const std::string& key, const std::string& text, engine::PreferenceEntries& entries) {
    // Checked before parsing, so an oversized text costs no parse.
    if (text.size() > static_cast<std::size_t>(LocalStoragePreferenceMedium::MAX_TEXT_BYTES))
        return key + ": larger than 16 MiB";
    engine::JsonParseError parseError;
    std::optional<engine::JsonValue> parsed = engine::JsonValue::Parse(text, parseError);
    if (!parsed) {
        return key + ":" + std::to_string(parseError.line) + ": " + parseError.reason + " (column " +
               std::to_string(parseError.column) + ")";
    }
    if (!parsed->IsObject()) return key + ": not a JSON object";
    // All values are checked before the first entry is added, so a failure leaves `entries` as it
    // was passed in.
    for (const auto& [name, value] : parsed->AsObject()) {
        if (!value.IsString()) return key + ": the value of \"" + name + "\" is not a text";
    }
    entries.reserve(parsed->AsObject().size());
    for (auto& [name, value] : parsed->AsObject())
        entries.emplace_back(std::move(name), value.AsString());
    return {};
}

}  // namespace local_storage_detail

LocalStoragePreferenceMedium::LocalStoragePreferenceMedium(IKeyValueStorage& storage,
                                                           std::function<engine::DateTime()> realLocalNow,
                                                           std::string key)
    : _storage(storage), _realLocalNow(std::move(realLocalNow)), _key(std::move(key)) {}

std::string LocalStoragePreferenceMedium::BackupKey(int age) const {
    // "undead-avenue/prefs.json" → "undead-avenue/prefs.backup.json", "undead-avenue/prefs.backup.1.json".
    const std::size_t dot = _key.rfind(".json");
    // A key without ".json" is used whole: "prefs" gives "prefs.backup.json" for age 0 and
    // "prefs.backup.1.json" for age 1.
    const std::string stem = dot == std::string::npos ? _key : _key.substr(0, dot);
    return stem + (age == 0 ? ".backup.json" : ".backup." + std::to_string(age) + ".json");
}

// Moves a damaged text to the first free name and returns that name. An empty result means
// failure, with `error` set and the text still under `key`, since the key is removed only after
// the copy was written.
std::string LocalStoragePreferenceMedium::KeepDamagedText(const std::string& key, const std::string& text,
                                                          std::string& error) {
    const engine::DateTime now = _realLocalNow ? _realLocalNow() : engine::DateTime::MinValue();
    const std::string base = key + local_storage_detail::DAMAGED_INFIX + local_storage_detail::DamagedStamp(now);
    for (int copy = 1; copy <= local_storage_detail::MAX_DAMAGED_SUFFIX; ++copy) {
        // The first copy has no number; further ones with the same stamp end in "-2", "-3" and so
        // on.
        const std::string name = copy == 1 ? base : base + "-" + std::to_string(copy);
        std::optional<std::string> taken;
        // Without an answer the name might be in use, so the search stops rather than risk
        // overwriting an earlier copy.
        if (!_storage.Get(name, taken, error)) return {};
        if (taken) continue;
        if (!_storage.Set(name, text, error)) {
            error = "cannot keep " + key + " as " + name + ": " + error;
            return {};
        }
        // The text is safe under its own key; the game's key is free for a fresh start.
        _storage.Remove(key);
        return name;
    }
    error = "cannot keep " + key + " aside: every key from " + base + " on is taken";
    return {};
}

engine::PreferenceLoad LocalStoragePreferenceMedium::Load() {
    engine::PreferenceLoad load;
    // Each load judges afresh, so a successful one lifts the refusal left by an earlier one.
    _refuseWrites.clear();
    std::string error;
    std::optional<std::string> text;
    if (!_storage.Get(_key, text, error)) {
        _refuseWrites = "cannot read " + _key + ": " + error;
        engine::Log::Error(_refuseWrites + "; the preferences start empty and will not overwrite it");
        return load;
    }
    if (!text) return load;  // a first start
    const std::string damage = local_storage_detail::ReadEntries(_key, *text, load.entries);
    if (damage.empty()) return load;
    load.entries.clear();
    const std::string kept = KeepDamagedText(_key, *text, error);
    if (kept.empty()) {
        // The damaged text exists only under `_key` now, and the next Store would destroy it; the
        // stored reason blocks that.
        _refuseWrites = error;
        engine::Log::Error(damage + "; " + error + "; the preferences start empty and will not overwrite it");
        return load;
    }
    engine::Log::Warning(damage + "; kept as " + kept + " and the preferences start empty");
    // Set only once the text has been kept aside, so `damagedFileName` then names a copy that was
    // written.
    load.damaged = true;
    load.damagedFileName = kept;
    return load;
}

bool LocalStoragePreferenceMedium::Store(const engine::PreferenceEntries& entries, std::string& error) {
    // The game runs on with its preferences in memory, but nothing reaches the storage while a
    // refusal stands.
    if (!_refuseWrites.empty()) {
        error = "not overwriting " + _key + " (" + _refuseWrites + ")";
        return false;
    }
    if (!_storage.Set(_key, engine::PreferenceFile::Text(entries), error)) {
        error = "cannot write " + _key + ": " + error;
        return false;
    }
    return true;
}

// Returns the backups that read well, newest first. A bad one is logged and skipped without
// blocking Store or hiding the other.
std::vector<engine::PreferenceBackup> LocalStoragePreferenceMedium::LoadBackups() {
    std::vector<engine::PreferenceBackup> backups;
    for (int age = 0; age <= 1; ++age) {
        const std::string key = BackupKey(age);
        std::string error;
        std::optional<std::string> text;
        if (!_storage.Get(key, text, error)) {
            engine::Log::Warning("cannot read " + key + ": " + error);
            continue;
        }
        if (!text) continue;
        engine::PreferenceBackup backup{key, {}};
        const std::string damage = local_storage_detail::ReadEntries(key, *text, backup.entries);
        if (damage.empty()) {
            backups.push_back(std::move(backup));
            continue;
        }
        // Success also frees the backup's key, so the next call finds it absent; after a failure
        // the text stays and is met again.
        const std::string kept = KeepDamagedText(key, *text, error);
        engine::Log::Warning(damage + (kept.empty() ? "; " + error : "; kept as " + kept) + "; the backup is left out");
    }
    return backups;
}

// Writes `entries` as the newest backup. With B as newest and A as older, both good, storing C
// leaves C and B, and A is dropped.
bool LocalStoragePreferenceMedium::StoreBackup(const engine::PreferenceEntries& entries,
                                               const engine::BackupCheck& stillGood, std::string& error) {
    const std::string newestKey = BackupKey(0);
    const std::string olderKey = BackupKey(1);
    // A backup about to be replaced that reads and passes the check becomes the older one; one that does not is
    // kept aside, and the older one stays. Each write is atomic, so a page closed between two of them loses nothing.
    const auto readGood = [&](const std::string& key, std::optional<std::string>& text, bool& good) {
        if (!_storage.Get(key, text, error)) {
            error = "cannot read " + key + ": " + error;
            return false;
        }
        engine::PreferenceEntries held;
        // An absent key also yields `good` false, so callers test the text itself to tell absent
        // from bad. Without a `stillGood` check, parsing well is enough.
        good = text && local_storage_detail::ReadEntries(key, *text, held).empty() && (!stillGood || stillGood(held));
        return true;
    };
    std::optional<std::string> newest;
    bool newestGood = false;
    if (!readGood(newestKey, newest, newestGood)) return false;
    if (newest && newestGood) {
        std::optional<std::string> older;
        bool olderGood = false;
        if (!readGood(olderKey, older, olderGood)) return false;
        // A bad older backup must be kept aside before it is overwritten; if that fails, the call
        // ends with the newest one untouched.
        if (older && !olderGood && KeepDamagedText(olderKey, *older, error).empty()) return false;
        // The copy comes before the newest key is rewritten. Should the later write fail, the
        // previous newest backup is still held under both keys.
        if (!_storage.Set(olderKey, *newest, error)) {
            error = "cannot write " + olderKey + ": " + error;
            return false;
        }
    } else if (newest && KeepDamagedText(newestKey, *newest, error).empty()) {
        // The newest text is bad and could not be kept aside, so it stays where it is and the new
        // backup is not written.
        return false;
    }
    if (!_storage.Set(newestKey, engine::PreferenceFile::Text(entries), error)) {
        error = "cannot write " + newestKey + ": " + error;
        return false;
    }
    return true;
}

}  // namespace web
