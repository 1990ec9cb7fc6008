/*
 * Loads and stores preferences as one JSON object of text values in prefs.json. Load tells a
 * missing file, an unreadable one and a damaged one apart: a damaged file is renamed aside, and
 * one that can be neither read nor moved sets _refuseWrites, which makes Store refuse until a
 * later Load clears it. Store writes a temporary file, syncs it and renames it over the old one,
 * so a failure before the rename leaves the previous preferences in place.
 */
#include "engine/storage/FilePreferenceMedium.h"

#include "engine/core/Log.h"
#include "engine/storage/JsonValue.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <utility>

namespace engine {

namespace file_preference_detail {

constexpr const char* FILE_NAME = "prefs.json";
constexpr const char* TEMP_SUFFIX = ".tmp";
constexpr const char* DAMAGED_INFIX = ".damaged-";
// Far more copies than a player could ever collect in one second; past that the name search gives up.
constexpr int MAX_DAMAGED_SUFFIX = 10000;

// One hook for the whole process, shared by all instances; it is empty until a test sets it.
std::function<void()>& BeforeRenameHook() {
    static std::function<void()> hook;
    return hook;
}

std::string ErrnoText(int code) {
    return std::strerror(code);
}

// An empty folder means the current directory. "saves" and "saves/" both lead to
// "saves/prefs.json".
std::string JoinPath(const std::string& folder, const std::string& name) {
    if (folder.empty()) return name;
    if (folder.back() == '/') return folder + name;
    return folder + "/" + name;
}

// "YYYYMMDD-HHMMSS" of a real clock reading; an impossible reading names the file as the first moment instead.
std::string DamagedStamp(const DateTime& now) {
    const DateTime shown = now.IsValid() ? now : DateTime::MinValue();
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%04d%02d%02d-%02d%02d%02d", shown.year, shown.month, shown.day, shown.hour,
                  shown.minute, static_cast<int>(shown.second));
    return buffer;
}

// Uses lstat so that a dangling symbolic link counts as taken too. Errors other than "does not
// exist" also count as taken, because a rename would silently replace whatever is there.
bool PathTaken(const std::string& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0 || errno != ENOENT;
}

// Reads a whole file; false with `error` set when it cannot.
bool ReadWholeFile(const std::string& path, std::string& text, std::string& error) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        error = "cannot open " + path + ": " + ErrnoText(errno);
        return false;
    }
    text.clear();
    // The text can pass the cap by at most one buffer before the loop stops, so Load checks the
    // size again afterwards.
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            // The message is built before the close, which may overwrite errno.
            error = "cannot read " + path + ": " + ErrnoText(errno);
            ::close(fd);
            return false;
        }
        if (got == 0) break;
        text.append(buffer, static_cast<std::size_t>(got));
        // The size was checked before reading; a file that grows meanwhile is still refused past the cap.
        if (text.size() > static_cast<std::size_t>(FilePreferenceMedium::MAX_FILE_BYTES)) break;
    }
    ::close(fd);
    return true;
}

// Writes `text` to `path` (created or truncated) and syncs it to the disk.
bool WriteAndSync(const std::string& path, const std::string& text, std::string& error) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = "cannot write " + path + ": " + ErrnoText(errno);
        return false;
    }
    std::size_t done = 0;
    // A write may accept only part of the data: if 60 of 100 bytes are taken, the next round
    // starts at byte 60 with 40 left.
    while (done < text.size()) {
        const ssize_t wrote = ::write(fd, text.data() + done, text.size() - done);
        if (wrote < 0 && errno == EINTR) continue;
        // A result of zero with bytes still left sets no errno, so it is reported as an I/O error
        // instead of looping forever.
        if (wrote <= 0) {
            error = "cannot write " + path + ": " + ErrnoText(wrote < 0 ? errno : EIO);
            ::close(fd);
            return false;
        }
        done += static_cast<std::size_t>(wrote);
    }
    // The data must reach the disk before the caller renames the file; otherwise a power cut could
    // leave the final name on incomplete contents.
    if (::fsync(fd) != 0) {
        error = "cannot sync " + path + ": " + ErrnoText(errno);
        ::close(fd);
        return false;
    }
    if (::close(fd) != 0) {
        error = "cannot close " + path + ": " + ErrnoText(errno);
        return false;
    }
    return true;
}

// Makes the rename itself durable. A platform that cannot open or sync a folder (some file systems, the web
// build's host bridge) still has the renamed file; only a real I/O failure counts as a failed flush.
bool SyncFolder(const std::string& folder, std::string& error) {
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return true;
    const int result = ::fsync(fd);
    // Saved before the close can change it; it has a meaning only when the sync failed.
    const int code = errno;
    ::close(fd);
    if (result == 0 || code == EINVAL || code == ENOTSUP || code == EOPNOTSUPP || code == EBADF) return true;
    error = "cannot sync the folder " + folder + ": " + ErrnoText(code);
    return false;
}

}  // namespace file_preference_detail

FilePreferenceMedium::FilePreferenceMedium(std::string dataDir, std::function<DateTime()> realLocalNow)
    : _dataDir(std::move(dataDir)), _realLocalNow(std::move(realLocalNow)) {
    _filePath = file_preference_detail::JoinPath(_dataDir, file_preference_detail::FILE_NAME);
    // The temporary file sits in the same folder, which keeps the rename within one directory so
    // it can replace the old file in one step.
    _tempPath = _filePath + file_preference_detail::TEMP_SUFFIX;
}

// The hook stays set for later stores by any instance; pass an empty function to remove it.
void FilePreferenceMedium::SetBeforeRenameHookForTests(std::function<void()> hook) {
    file_preference_detail::BeforeRenameHook() = std::move(hook);
}

bool FilePreferenceMedium::EnsureFolder(std::string& error) const {
    if (_dataDir.empty()) return true;
    std::error_code ec;
    if (std::filesystem::is_directory(_dataDir, ec)) return true;
    std::filesystem::create_directories(_dataDir, ec);
    // Checks again after creating, so that success means a folder is really there and not just
    // that no error was given.
    if (!ec && std::filesystem::is_directory(_dataDir, ec)) return true;
    error = "cannot create the data folder " + _dataDir + ": " + (ec ? ec.message() : "not a folder");
    return false;
}

// Returns the bare new name, or an empty string with `error` set. The first copy in a given second
// gets the plain stamp, the next ones "-2", "-3" and so on.
std::string FilePreferenceMedium::KeepDamagedFile(std::string& error) const {
    const DateTime now = _realLocalNow ? _realLocalNow() : DateTime::MinValue();
    const std::string base = std::string(file_preference_detail::FILE_NAME) + file_preference_detail::DAMAGED_INFIX +
                             file_preference_detail::DamagedStamp(now);
    for (int copy = 1; copy <= file_preference_detail::MAX_DAMAGED_SUFFIX; ++copy) {
        const std::string name = copy == 1 ? base : base + "-" + std::to_string(copy);
        const std::string path = file_preference_detail::JoinPath(_dataDir, name);
        if (file_preference_detail::PathTaken(path)) continue;
        if (::rename(_filePath.c_str(), path.c_str()) != 0) {
            error = "cannot rename " + _filePath + " to " + name + ": " + file_preference_detail::ErrnoText(errno);
            return {};
        }
        return name;
    }
    error = "cannot keep " + _filePath + " aside: every name from " + base + " on is taken";
    return {};
}

PreferenceLoad FilePreferenceMedium::Load() {
    PreferenceLoad load;
    // Each load decides afresh whether writing is allowed, so an earlier refusal does not outlive
    // a load that succeeds.
    _refuseWrites.clear();
    std::string error;
    // This failure does not block later writes: no existing file was found that could be lost, and
    // Store tries to create the folder again.
    if (!EnsureFolder(error)) {
        Log::Error(error);
        return load;
    }

    struct stat info {};
    if (::stat(_filePath.c_str(), &info) != 0) {
        if (errno == ENOENT) return load;  // a first start
        _refuseWrites = "cannot read " + _filePath + ": " + file_preference_detail::ErrnoText(errno);
        Log::Error(_refuseWrites + "; the preferences start empty and will not overwrite it");
        return load;
    }

    // Why the file is damaged, as "FILE:LINE: what" or "FILE: what"; empty while it is sound.
    std::string damage;
    if (!S_ISREG(info.st_mode)) {
        damage = _filePath + ": not a regular file";
    } else if (static_cast<std::int64_t>(info.st_size) > MAX_FILE_BYTES) {
        damage = _filePath + ": larger than 16 MiB";
    } else {
        std::string text;
        if (!file_preference_detail::ReadWholeFile(_filePath, text, error)) {
            _refuseWrites = error;
            Log::Error(error + "; the preferences start empty and will not overwrite it");
            return load;
        }
        JsonParseError parseError;
        std::optional<JsonValue> parsed;
        if (text.size() > static_cast<std::size_t>(MAX_FILE_BYTES)) {
            damage = _filePath + ": larger than 16 MiB";
        } else if (!(parsed = JsonValue::Parse(text, parseError))) {
            damage = _filePath + ":" + std::to_string(parseError.line) + ": " + parseError.reason + " (column " +
                     std::to_string(parseError.column) + ")";
        } else if (!parsed->IsObject()) {
            damage = _filePath + ": not a JSON object";
        } else {
            // All values are checked before any is handed over, so the caller gets either the
            // complete set or no entries, never a part.
            for (const auto& [key, value] : parsed->AsObject()) {
                if (!value.IsString()) {
                    damage = _filePath + ": the value of \"" + key + "\" is not a text";
                    break;
                }
            }
            if (damage.empty()) {
                load.entries.reserve(parsed->AsObject().size());
                for (auto& [key, value] : parsed->AsObject())
                    load.entries.emplace_back(std::move(key), value.AsString());
                return load;
            }
        }
    }

    const std::string kept = KeepDamagedFile(error);
    if (kept.empty()) {
        // The damaged file is still under its original name, so Store has to be blocked or its
        // rename would destroy the only copy.
        _refuseWrites = error;
        Log::Error(damage + "; " + error + "; the preferences start empty and will not overwrite it");
        return load;
    }
    Log::Warning(damage + "; kept as " + kept + " and the preferences start empty");
    load.damaged = true;
    load.damagedFileName = kept;
    return load;
}

// When this returns false after the rename, because the folder sync failed, the new contents are
// already in place. A temporary file left by an earlier failure is truncated and reused.
bool FilePreferenceMedium::Store(const PreferenceEntries& entries, std::string& error) {
    if (!_refuseWrites.empty()) {
        error = "not overwriting " + _filePath + " (" + _refuseWrites + ")";
        return false;
    }
    if (!EnsureFolder(error)) return false;

    JsonValue::Object members;
    members.reserve(entries.size());
    for (const auto& [key, value] : entries)
        members.emplace_back(key, JsonValue(value));
    const std::string text = JsonValue(std::move(members)).Dump();

    if (!file_preference_detail::WriteAndSync(_tempPath, text, error)) return false;
    // At this point the temporary file is complete and synced while prefs.json still holds the old
    // contents, which lets a test act between the two steps.
    if (const auto& hook = file_preference_detail::BeforeRenameHook()) hook();
    if (::rename(_tempPath.c_str(), _filePath.c_str()) != 0) {
        error = "cannot rename " + _tempPath + " to " + _filePath + ": " + file_preference_detail::ErrnoText(errno);
        return false;
    }
    return file_preference_detail::SyncFolder(_dataDir, error);
}

}  // namespace engine
