/*
 * Loads and saves a small key-value store as files, deciding what to do with each file from the
 * status its read returns: missing, read, unreadable or damaged. Damaged files are renamed aside,
 * while unreadable ones stay where they are and block whatever would replace them. Load records
 * such a block in `_refuseWrites` and Store obeys it, so Load has to run before the first Store
 * for the protection to hold. Backups don't consult that flag; StoreBackup judges the backup files
 * afresh through ClearForReplace on each call.
 */
#include "engine/storage/FilePreferenceMedium.h"

#include "engine/core/Log.h"
#include "engine/storage/PosixPreferenceDisk.h"

#include <utility>

namespace engine {

namespace file_preference_detail {

// Returns a reference to one function-local static, so the setter and Store share the same hook,
// across every medium in the process.
std::function<void()>& BeforeRenameHook() {
    static std::function<void()> hook;
    return hook;
}

std::function<void(std::string_view)>& StepHook() {
    static std::function<void(std::string_view)> hook;
    return hook;
}

// The step text is joined only when a hook is set, giving for example "prefs.json renamed".
void Step(const std::string& file, const char* what) {
    if (const auto& hook = StepHook()) hook(file + " " + what);
}

}  // namespace file_preference_detail

// Members initialise in declaration order, and the three files are built from `_dataDir` and
// `_disk`, so those two must stay declared first. `dataDir` is already moved from by then, hence
// the use of the member.
FilePreferenceMedium::FilePreferenceMedium(std::string dataDir, std::function<DateTime()> realLocalNow,
                                           IPreferenceDisk* disk)
    : _dataDir(std::move(dataDir)),
      _disk(disk != nullptr ? disk : &PosixPreferenceDisk::Shared()),
      _main(_dataDir, FILE_NAME, _disk),
      _backup(_dataDir, BACKUP_FILE_NAME, _disk),
      _olderBackup(_dataDir, OLDER_BACKUP_FILE_NAME, _disk),
      _realLocalNow(std::move(realLocalNow)) {}

void FilePreferenceMedium::SetBeforeRenameHookForTests(std::function<void()> hook) {
    file_preference_detail::BeforeRenameHook() = std::move(hook);
}

void FilePreferenceMedium::SetStepHookForTests(std::function<void(std::string_view step)> hook) {
    file_preference_detail::StepHook() = std::move(hook);
}

// Without a clock, damaged files are named from the minimum date.
DateTime FilePreferenceMedium::RealNow() const {
    return _realLocalNow ? _realLocalNow() : DateTime::MinValue();
}

PreferenceLoad FilePreferenceMedium::Load() {
    PreferenceLoad load;
    // Each Load judges the file again, so a refusal from an earlier Load doesn't outlast its
    // cause.
    _refuseWrites.clear();
    std::string error;
    if (!_disk->EnsureFolder(_dataDir, error)) {
        Log::Error(error);
        return load;
    }
    PreferenceFileReading reading = _main.Read();
    switch (reading.status) {
        case PreferenceFileReading::Status::Missing:  // a first start
            return load;
        case PreferenceFileReading::Status::Read:
            load.entries = std::move(reading.entries);
            return load;
        case PreferenceFileReading::Status::Unreadable:
            _refuseWrites = reading.problem;
            Log::Error(reading.problem + "; the preferences start empty and will not overwrite it");
            return load;
        case PreferenceFileReading::Status::Damaged:
            break;
    }
    // An empty name means the rename aside failed and `error` holds the reason; the damaged file
    // is then still under its own name, so flushes must be refused.
    const std::string kept = _main.KeepAside(RealNow(), error);
    if (kept.empty()) {
        _refuseWrites = error;
        Log::Error(reading.problem + "; " + error + "; the preferences start empty and will not overwrite it");
        return load;
    }
    Log::Warning(reading.problem + "; kept as " + kept + " and the preferences start empty");
    // Set only once the copy has been kept; the refused cases above return an empty load with
    // `damaged` still false.
    load.damaged = true;
    load.damagedFileName = kept;
    return load;
}

bool FilePreferenceMedium::Store(const PreferenceEntries& entries, std::string& error) {
    if (!_refuseWrites.empty()) {
        error = "not overwriting " + _main.Path() + " (" + _refuseWrites + ")";
        return false;
    }
    if (!_disk->EnsureFolder(_dataDir, error)) return false;
    file_preference_detail::Step(_main.Name(), "writing");
    // The content goes to the temporary file first, so a failure here leaves the current file
    // untouched.
    if (!_main.WriteTemp(entries, error, _syncToDisk)) return false;
    file_preference_detail::Step(_main.Name(), "tmp written");
    if (const auto& hook = file_preference_detail::BeforeRenameHook()) hook();
    if (!_main.ReplaceWithTemp(error)) return false;
    file_preference_detail::Step(_main.Name(), "renamed");
    if (_syncToDisk && !_disk->SyncFolder(_dataDir, error)) return false;
    file_preference_detail::Step(_main.Name(), "folder synced");
    return true;
}

std::vector<PreferenceBackup> FilePreferenceMedium::LoadBackups() {
    std::vector<PreferenceBackup> backups;
    // This order is what makes the result newest first. A missing file matches none of the
    // branches and is passed over silently.
    for (const PreferenceFile* file : {&_backup, &_olderBackup}) {
        PreferenceFileReading reading = file->Read();
        if (reading.status == PreferenceFileReading::Status::Read) {
            backups.push_back({file->Name(), std::move(reading.entries)});
        } else if (reading.status == PreferenceFileReading::Status::Unreadable) {
            Log::Error(reading.problem + "; the backup is left where it is");
        } else if (reading.status == PreferenceFileReading::Status::Damaged) {
            std::string error;
            const std::string kept = file->KeepAside(RealNow(), error);
            if (kept.empty())
                Log::Error(reading.problem + "; " + error);
            else
                Log::Warning(reading.problem + "; kept as " + kept);
        }
    }
    return backups;
}

// The return value says whether the name may be replaced, and `good` whether a copy worth rotating
// is still there. A missing file or one kept aside gives true with `good` false.
bool FilePreferenceMedium::ClearForReplace(const PreferenceFile& file, const BackupCheck& stillGood, bool& good,
                                           std::string& error) {
    good = false;
    PreferenceFileReading reading = file.Read();
    if (reading.status == PreferenceFileReading::Status::Missing) return true;
    if (reading.status == PreferenceFileReading::Status::Unreadable) {
        error = "not replacing " + file.Path() + " (" + reading.problem + ")";
        return false;
    }
    if (reading.status == PreferenceFileReading::Status::Read) {
        if (!stillGood || stillGood(reading.entries)) {
            good = true;
            return true;
        }
        // A file that parses but fails the check has no read problem to report, so one is written
        // here before it takes the same path as a damaged file.
        reading.problem = file.Path() + ": its backup fails the check of what it holds";
    }
    const std::string kept = file.KeepAside(RealNow(), error);
    if (kept.empty()) return false;
    Log::Warning(reading.problem + "; kept as " + kept);
    file_preference_detail::Step(file.Name(), "kept aside");
    return true;
}

// With A as newest, B as older and C as the new entries: C is written to the temporary file, A is
// renamed over B, then C takes the newest name. If A is damaged, it is kept aside, B stays and C
// becomes the newest.
bool FilePreferenceMedium::StoreBackup(const PreferenceEntries& entries, const BackupCheck& stillGood,
                                       std::string& error) {
    if (!_disk->EnsureFolder(_dataDir, error)) return false;
    // The new copy is whole on the disk before any backup moves, so a failed write changes nothing.
    file_preference_detail::Step(_backup.Name(), "writing");
    if (!_backup.WriteTemp(entries, error, _syncToDisk)) return false;
    file_preference_detail::Step(_backup.Name(), "tmp written");

    bool newestGood = false;
    if (!ClearForReplace(_backup, stillGood, newestGood, error)) return false;
    if (newestGood) {
        // The older backup is the one the rotation drops; a damaged one is kept aside instead.
        bool olderGood = false;
        if (!ClearForReplace(_olderBackup, stillGood, olderGood, error)) return false;
        // From here until the temporary file is renamed, the newest name is vacant; a crash in
        // between still leaves the previous newest backup under the older name, where LoadBackups
        // finds it.
        if (!_backup.MoveOver(_olderBackup, error)) return false;
        file_preference_detail::Step(_backup.Name(), "rotated");
    }
    // The rotation is durable before the newest name points at the new copy.
    if (_syncToDisk && !_disk->SyncFolder(_dataDir, error)) return false;
    file_preference_detail::Step(_backup.Name(), "rotation synced");
    if (!_backup.ReplaceWithTemp(error)) return false;
    file_preference_detail::Step(_backup.Name(), "renamed");
    if (_syncToDisk && !_disk->SyncFolder(_dataDir, error)) return false;
    file_preference_detail::Step(_backup.Name(), "folder synced");
    return true;
}

}  // namespace engine
