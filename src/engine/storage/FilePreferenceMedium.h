#pragma once

#include "engine/storage/IPreferenceDisk.h"
#include "engine/storage/IPreferenceMedium.h"
#include "engine/storage/PreferenceFile.h"
#include "engine/time/DateTime.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Keeps the preferences in `prefs.json` in the data folder, and their two backups beside it in
/// `prefs.backup.json` (the newest) and `prefs.backup.1.json` (the one it replaced); each file follows the rules of
/// `PreferenceFile`.
///
/// Owned by the app next to the store it serves. A flush writes `prefs.json.tmp`, syncs it, renames it over
/// `prefs.json` and syncs the folder, so a crash at any moment leaves either the old file or the new one; a
/// leftover `.tmp` is never read and the next flush overwrites it. At `Load` a missing file is an empty store; a
/// damaged one is renamed aside (named from the machine's real clock even when the game runs on a scripted one), a
/// warning names it, and the store starts empty. Nothing is ever deleted: when the damaged file cannot be kept
/// aside, or an existing file cannot be read, every flush is refused so that it is not overwritten.
///
/// A backup is written the same way through `prefs.backup.json.tmp`. Before the rename, the newest backup is
/// checked: one that reads and passes the check is renamed over `prefs.backup.1.json` (the older backup, checked the
/// same way first, is the one dropped); a damaged one is kept aside and the older backup stays. A backup file that
/// cannot be read stops the write.
class FilePreferenceMedium final : public IPreferenceMedium {
public:
    static constexpr std::int64_t MAX_FILE_BYTES = PreferenceFile::MAX_FILE_BYTES;
    static constexpr const char* FILE_NAME = "prefs.json";
    static constexpr const char* BACKUP_FILE_NAME = "prefs.backup.json";
    static constexpr const char* OLDER_BACKUP_FILE_NAME = "prefs.backup.1.json";

    /// `realLocalNow` reads the machine's real local clock (it names damaged files). The folder is created at the
    /// first `Load` or `Store` when it is missing. The files are the machine's unless `disk` (which outlives the
    /// medium) holds them elsewhere, as a fuzz target's memory does.
    FilePreferenceMedium(std::string dataDir, std::function<DateTime()> realLocalNow, IPreferenceDisk* disk = nullptr);

    PreferenceLoad Load() override;
    bool Store(const PreferenceEntries& entries, std::string& error) override;
    std::vector<PreferenceBackup> LoadBackups() override;
    bool StoreBackup(const PreferenceEntries& entries, const BackupCheck& stillGood, std::string& error) override;

    /// On (the default), every write is synced to the disk as described above, so a save survives a power
    /// cut. Off, the files are written and renamed in the same steps but left to the system to write out:
    /// a killed process still leaves the old file or the new one, a power cut may lose the last writes. For
    /// headless runs, whose saves nobody keeps.
    void SetSyncToDisk(bool sync) { _syncToDisk = sync; }

    /// The full path of `prefs.json`.
    const std::string& FilePath() const { return _main.Path(); }

    /// Test-only: called after the new content is written and synced to `prefs.json.tmp`, before the rename, so a
    /// test can kill the process at the worst moment. Empty (the default) does nothing.
    static void SetBeforeRenameHookForTests(std::function<void()> hook);
    /// Test-only: called as a flush or a backup write begins and after each of its steps that changes the data
    /// folder, with a short name of the step ("prefs.backup.json writing", "prefs.backup.json renamed" …), so a
    /// test can kill the process at each of them. Empty (the default) does nothing.
    static void SetStepHookForTests(std::function<void(std::string_view step)> hook);

private:
    // Makes way for a backup file that is about to be replaced: true when `file` is missing, reads and passes the
    // check (`good` then says so), or was kept aside; false, with `error`, when it must stay where it is.
    bool ClearForReplace(const PreferenceFile& file, const BackupCheck& stillGood, bool& good, std::string& error);
    DateTime RealNow() const;

    std::string _dataDir;
    IPreferenceDisk* _disk;
    PreferenceFile _main;
    PreferenceFile _backup;
    PreferenceFile _olderBackup;
    std::function<DateTime()> _realLocalNow;
    // Why flushes are refused (a file that could neither be read nor kept aside); empty while flushes are allowed.
    std::string _refuseWrites;
    bool _syncToDisk = true;
};

}  // namespace engine
