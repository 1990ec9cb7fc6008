#pragma once

#include "engine/storage/IPreferenceDisk.h"
#include "engine/storage/IPreferenceMedium.h"
#include "engine/time/DateTime.h"

#include <cstdint>
#include <functional>
#include <string>

namespace engine {

/// What reading one preference file found.
struct PreferenceFileReading {
    enum class Status {
        /// There is no such file.
        Missing,
        /// The file read; `entries` holds it.
        Read,
        /// The file is there but is not a preference file; `problem` says why, as "FILE:LINE: what" or "FILE: what".
        Damaged,
        /// The file is there but could not be read (`problem` says why): it must not be replaced.
        Unreadable,
    };
    Status status = Status::Missing;
    PreferenceEntries entries;
    std::string problem;
};

/// One preference file in the data folder and the rules every such file follows: one compact UTF-8 JSON object
/// mapping each key to its text value, in insertion order, at most 16 MiB; written to `NAME.tmp`, synced, then
/// renamed over `NAME`; a damaged file renamed aside to `NAME.damaged-YYYYMMDD-HHMMSS` (then `-2`, `-3` … when
/// that name is taken), never deleted.
///
/// A value type naming the file on a disk (the machine's files unless it is handed another); it holds no open
/// handle. Used by `FilePreferenceMedium` for the preferences and their backups.
class PreferenceFile {
public:
    static constexpr std::int64_t MAX_FILE_BYTES = 16 * 1024 * 1024;

    /// `disk` outlives the file; the machine's files by default.
    PreferenceFile(const std::string& dataDir, std::string fileName, IPreferenceDisk* disk = nullptr);

    /// Reads and checks the file; it is left where it is whatever it holds.
    PreferenceFileReading Read() const;
    /// Renames the file to its first free damaged name, stamped with `realNow`; the name it was kept under
    /// (without its folder), or empty with `error` set.
    std::string KeepAside(const DateTime& realNow, std::string& error) const;
    /// Writes `entries` to `NAME.tmp` (created or truncated) and, with `sync`, syncs it to the disk.
    bool WriteTemp(const PreferenceEntries& entries, std::string& error, bool sync = true) const;
    /// Renames `NAME.tmp` over the file.
    bool ReplaceWithTemp(std::string& error) const;
    /// Renames the file over `other`, a file of the same folder.
    bool MoveOver(const PreferenceFile& other, std::string& error) const;

    const std::string& Name() const { return _name; }
    const std::string& Path() const { return _path; }
    const std::string& TempPath() const { return _tempPath; }

    /// The JSON text of `entries` as a preference file holds it.
    static std::string Text(const PreferenceEntries& entries);

private:
    // Renames `from` over `to`, the error naming both.
    bool Rename(const std::string& from, const std::string& to, std::string& error) const;

    std::string _folder;
    std::string _name;
    IPreferenceDisk* _disk;
    std::string _path;
    std::string _tempPath;
};

}  // namespace engine
