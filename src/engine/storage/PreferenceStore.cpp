/*
 * Keeps the entries in a vector in the order they were first set, with a map from each key to its
 * position for lookups. Every change has to update both, or a lookup would land on the wrong
 * entry. The constructor fills them from the medium, edits touch memory alone, and `Save` hands
 * over the whole vector.
 */
#include "engine/storage/PreferenceStore.h"

#include "engine/core/Log.h"

namespace engine {

PreferenceStore::PreferenceStore(IPreferenceMedium& medium) : _medium(medium) {
    PreferenceLoad load = _medium.Load();
    _startedDamaged = load.damaged;
    _damagedFileName = std::move(load.damagedFileName);
    // A medium hands unique keys; a repeated one is still taken as a later value of the same key.
    _entries.reserve(load.entries.size());
    for (auto& [key, value] : load.entries) {
        auto found = _index.find(key);
        if (found != _index.end()) {
            // The later value wins but the first place stays: a=1, b=2, a=3 loads as a=3, b=2.
            _entries[found->second].second = std::move(value);
            continue;
        }
        // The index copies the key before the next line moves it, and the current size is the
        // position the new entry will get.
        _index.emplace(key, _entries.size());
        _entries.emplace_back(std::move(key), std::move(value));
    }
}

bool PreferenceStore::HasKey(std::string_view key) const {
    return _index.find(key) != _index.end();
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view fallback) const {
    auto found = _index.find(key);
    if (found == _index.end()) return std::string(fallback);
    return _entries[found->second].second;
}

void PreferenceStore::SetString(std::string_view key, std::string_view value) {
    auto found = _index.find(key);
    if (found != _index.end()) {
        _entries[found->second].second.assign(value);
        return;
    }
    _index.emplace(std::string(key), _entries.size());
    _entries.emplace_back(std::string(key), std::string(value));
}

void PreferenceStore::DeleteKey(std::string_view key) {
    auto found = _index.find(key);
    if (found == _index.end()) return;
    // Copied out first, because erasing from the index invalidates `found`.
    const std::size_t position = found->second;
    _index.erase(found);
    _entries.erase(_entries.begin() + static_cast<std::ptrdiff_t>(position));
    // Entries behind the removed one moved down by one. With a, b, c at 0, 1, 2, deleting a leaves
    // b at 0 and c at 1. The cost grows with the number of keys.
    for (auto& [name, at] : _index) {
        if (at > position) --at;
    }
}

void PreferenceStore::DeleteAll() {
    _entries.clear();
    _index.clear();
}

bool PreferenceStore::Save() {
    std::string error;
    if (_medium.Store(_entries, error)) return true;
    Log::Error("preferences were not saved: " + error);
    return false;
}

std::vector<PreferenceBackup> PreferenceStore::Backups() {
    return _medium.LoadBackups();
}

bool PreferenceStore::SaveBackup(const PreferenceEntries& entries, const BackupCheck& stillGood) {
    std::string error;
    // `entries` comes from the caller; the store's own values are neither read nor changed.
    if (_medium.StoreBackup(entries, stillGood, error)) return true;
    Log::Error("the backup was not saved: " + error);
    return false;
}

std::vector<std::string> PreferenceStore::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(_entries.size());
    for (const auto& entry : _entries)
        keys.push_back(entry.first);
    return keys;
}

}  // namespace engine
