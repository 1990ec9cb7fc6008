#pragma once

#include "engine/storage/IPreferenceMedium.h"

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The game's key-value preference store: text values by key, kept across runs.
///
/// The app (or a test) creates it on a medium that outlives it; it reads the medium once, in the constructor.
/// Changes live in memory until `Save` flushes the whole map to the medium, so a crash loses exactly the changes
/// made since the last successful flush. Values are UTF-8 texts and may be empty: an empty value is still a key.
/// Keys keep the order in which they were first set.
class PreferenceStore {
public:
    explicit PreferenceStore(IPreferenceMedium& medium);
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    bool HasKey(std::string_view key) const;
    /// The value of `key`, or `fallback` when the key is absent.
    std::string GetString(std::string_view key, std::string_view fallback = "") const;
    /// Sets the value; a new key goes after the existing ones, an existing key keeps its place.
    void SetString(std::string_view key, std::string_view value);
    void DeleteKey(std::string_view key);
    void DeleteAll();

    /// Flushes every key to the medium. Returns false and logs an error when the medium could not make the values
    /// durable; the values stay in memory and the next `Save` tries again.
    bool Save();

    /// The backups the medium keeps apart from the preferences, newest first, read from the medium at each call.
    std::vector<PreferenceBackup> Backups();
    /// Makes `entries` the newest backup; the medium rotates the previous ones, checking each one it replaces with
    /// `stillGood`. Returns false and logs an error when the backup could not be made durable.
    bool SaveBackup(const PreferenceEntries& entries, const BackupCheck& stillGood = {});

    /// The keys in their order.
    std::vector<std::string> Keys() const;

    /// Whether the stored preferences were damaged at open, kept aside and replaced by an empty store. The game
    /// tells the player about it.
    bool StartedDamaged() const { return _startedDamaged; }
    /// The name the damaged preferences were kept under, when `StartedDamaged`.
    const std::string& DamagedFileName() const { return _damagedFileName; }

private:
    IPreferenceMedium& _medium;
    PreferenceEntries _entries;
    // Position of each key in `_entries`, so that a store read from a large file answers without scanning it.
    std::map<std::string, std::size_t, std::less<>> _index;
    bool _startedDamaged = false;
    std::string _damagedFileName;
};

}  // namespace engine
