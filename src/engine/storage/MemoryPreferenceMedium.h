#pragma once

#include "engine/storage/IPreferenceMedium.h"

#include <string>
#include <utility>
#include <vector>

namespace engine {

/// A preference medium held in memory, with the same flush semantics as the file: values become durable only when
/// the store flushes, so dropping a store without a flush is a crash that loses its unsaved changes. It keeps the
/// two backups as the file medium does, and what it kept aside.
///
/// Owned by the test (or the runner) and shared by every store opened on it in turn; a copy is a second medium with
/// the same durable content.
class MemoryPreferenceMedium final : public IPreferenceMedium {
public:
    static constexpr const char* BACKUP_NAME = "newest backup";
    static constexpr const char* OLDER_BACKUP_NAME = "older backup";

    MemoryPreferenceMedium() = default;
    explicit MemoryPreferenceMedium(PreferenceEntries durable, std::vector<PreferenceEntries> backups = {})
        : _durable(std::move(durable)) {
        for (std::size_t i = 0; i < backups.size() && i < 2; ++i)
            _backups.push_back({i == 0 ? BACKUP_NAME : OLDER_BACKUP_NAME, std::move(backups[i])});
    }

    PreferenceLoad Load() override {
        PreferenceLoad load;
        load.entries = _durable;
        return load;
    }

    bool Store(const PreferenceEntries& entries, std::string& error) override {
        if (_failWrites) {
            error = "the preference medium refused the write";
            return false;
        }
        _durable = entries;
        ++_storeCount;
        return true;
    }

    std::vector<PreferenceBackup> LoadBackups() override { return _backups; }

    bool StoreBackup(const PreferenceEntries& entries, const BackupCheck& stillGood, std::string& error) override {
        if (_failWrites) {
            error = "the preference medium refused the backup";
            return false;
        }
        // As the file medium does: a newest backup that passes the check becomes the older one, and the older one it
        // replaces is dropped; a backup that fails the check is kept aside instead.
        const PreferenceBackup* newest = Find(BACKUP_NAME);
        const PreferenceBackup* older = Find(OLDER_BACKUP_NAME);
        const auto good = [&stillGood](const PreferenceBackup& backup) {
            return !stillGood || stillGood(backup.entries);
        };
        bool rotate = false;
        if (newest != nullptr) {
            rotate = good(*newest);
            if (!rotate) _keptAside.push_back(newest->entries);
        }
        if (rotate && older != nullptr && !good(*older)) _keptAside.push_back(older->entries);
        std::vector<PreferenceBackup> backups{{BACKUP_NAME, entries}};
        if (rotate) {
            backups.push_back({OLDER_BACKUP_NAME, newest->entries});
        } else if (older != nullptr) {
            backups.push_back(*older);
        }
        _backups = std::move(backups);
        return true;
    }

    /// Makes every later flush and backup fail, as a full disk would.
    void SetFailWrites(bool fail) { _failWrites = fail; }

    const PreferenceEntries& Durable() const { return _durable; }
    /// Replaces the durable preferences, as an edit of the file between two runs would; the backups stay.
    void SetDurable(PreferenceEntries entries) { _durable = std::move(entries); }
    /// The backups, newest first, each with its name.
    const std::vector<PreferenceBackup>& Backups() const { return _backups; }
    /// The backups that failed a check, in the order they were kept aside.
    const std::vector<PreferenceEntries>& KeptAside() const { return _keptAside; }
    int StoreCount() const { return _storeCount; }

private:
    const PreferenceBackup* Find(const char* name) const {
        for (const PreferenceBackup& backup : _backups) {
            if (backup.name == name) return &backup;
        }
        return nullptr;
    }

    PreferenceEntries _durable;
    std::vector<PreferenceBackup> _backups;
    std::vector<PreferenceEntries> _keptAside;
    bool _failWrites = false;
    int _storeCount = 0;
};

}  // namespace engine
