#include "engine/storage/PreferenceFile.h"

#include "engine/storage/JsonValue.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>
#include <system_error>
#include <utility>

namespace engine {

namespace preference_file_detail {

constexpr const char* TEMP_SUFFIX = ".tmp";
constexpr const char* DAMAGED_INFIX = ".damaged-";
// Far more copies than a player could ever collect in one second; past that the name search gives up.
constexpr int MAX_DAMAGED_SUFFIX = 10000;

std::string ErrnoText(int code) {
    return std::strerror(code);
}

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
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            error = "cannot read " + path + ": " + ErrnoText(errno);
            ::close(fd);
            return false;
        }
        if (got == 0) break;
        text.append(buffer, static_cast<std::size_t>(got));
        // The size was checked before reading; a file that grows meanwhile is still refused past the cap.
        if (text.size() > static_cast<std::size_t>(PreferenceFile::MAX_FILE_BYTES)) break;
    }
    ::close(fd);
    return true;
}

// Writes `text` to `path` (created or truncated) and, with `sync`, syncs it to the disk.
bool WriteAndSync(const std::string& path, const std::string& text, bool sync, std::string& error) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = "cannot write " + path + ": " + ErrnoText(errno);
        return false;
    }
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t wrote = ::write(fd, text.data() + done, text.size() - done);
        if (wrote < 0 && errno == EINTR) continue;
        if (wrote <= 0) {
            error = "cannot write " + path + ": " + ErrnoText(wrote < 0 ? errno : EIO);
            ::close(fd);
            return false;
        }
        done += static_cast<std::size_t>(wrote);
    }
    if (sync && ::fsync(fd) != 0) {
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

bool Rename(const std::string& from, const std::string& to, std::string& error) {
    if (::rename(from.c_str(), to.c_str()) == 0) return true;
    error = "cannot rename " + from + " to " + to + ": " + ErrnoText(errno);
    return false;
}

}  // namespace preference_file_detail

PreferenceFile::PreferenceFile(const std::string& dataDir, std::string fileName)
    : _folder(dataDir), _name(std::move(fileName)) {
    _path = preference_file_detail::JoinPath(dataDir, _name);
    _tempPath = _path + preference_file_detail::TEMP_SUFFIX;
}

PreferenceFileReading PreferenceFile::Read() const {
    using Status = PreferenceFileReading::Status;
    PreferenceFileReading reading;
    struct stat info {};
    if (::stat(_path.c_str(), &info) != 0) {
        if (errno == ENOENT) return reading;
        reading.status = Status::Unreadable;
        reading.problem = "cannot read " + _path + ": " + preference_file_detail::ErrnoText(errno);
        return reading;
    }
    reading.status = Status::Damaged;
    if (!S_ISREG(info.st_mode)) {
        reading.problem = _path + ": not a regular file";
        return reading;
    }
    if (static_cast<std::int64_t>(info.st_size) > MAX_FILE_BYTES) {
        reading.problem = _path + ": larger than 16 MiB";
        return reading;
    }
    std::string text;
    std::string error;
    if (!preference_file_detail::ReadWholeFile(_path, text, error)) {
        reading.status = Status::Unreadable;
        reading.problem = error;
        return reading;
    }
    if (text.size() > static_cast<std::size_t>(MAX_FILE_BYTES)) {
        reading.problem = _path + ": larger than 16 MiB";
        return reading;
    }
    JsonParseError parseError;
    std::optional<JsonValue> parsed = JsonValue::Parse(text, parseError);
    if (!parsed) {
        reading.problem = _path + ":" + std::to_string(parseError.line) + ": " + parseError.reason + " (column " +
                          std::to_string(parseError.column) + ")";
        return reading;
    }
    if (!parsed->IsObject()) {
        reading.problem = _path + ": not a JSON object";
        return reading;
    }
    for (const auto& [key, value] : parsed->AsObject()) {
        if (!value.IsString()) {
            reading.problem = _path + ": the value of \"" + key + "\" is not a text";
            return reading;
        }
    }
    reading.status = Status::Read;
    reading.entries.reserve(parsed->AsObject().size());
    for (auto& [key, value] : parsed->AsObject())
        reading.entries.emplace_back(std::move(key), value.AsString());
    return reading;
}

std::string PreferenceFile::KeepAside(const DateTime& realNow, std::string& error) const {
    const std::string base =
        _name + preference_file_detail::DAMAGED_INFIX + preference_file_detail::DamagedStamp(realNow);
    for (int copy = 1; copy <= preference_file_detail::MAX_DAMAGED_SUFFIX; ++copy) {
        const std::string name = copy == 1 ? base : base + "-" + std::to_string(copy);
        const std::string path = preference_file_detail::JoinPath(_folder, name);
        if (preference_file_detail::PathTaken(path)) continue;
        if (::rename(_path.c_str(), path.c_str()) != 0) {
            error = "cannot rename " + _path + " to " + name + ": " + preference_file_detail::ErrnoText(errno);
            return {};
        }
        return name;
    }
    error = "cannot keep " + _path + " aside: every name from " + base + " on is taken";
    return {};
}

bool PreferenceFile::WriteTemp(const PreferenceEntries& entries, std::string& error, bool sync) const {
    return preference_file_detail::WriteAndSync(_tempPath, Text(entries), sync, error);
}

bool PreferenceFile::ReplaceWithTemp(std::string& error) const {
    return preference_file_detail::Rename(_tempPath, _path, error);
}

bool PreferenceFile::MoveOver(const PreferenceFile& other, std::string& error) const {
    return preference_file_detail::Rename(_path, other._path, error);
}

std::string PreferenceFile::Text(const PreferenceEntries& entries) {
    JsonValue::Object members;
    members.reserve(entries.size());
    for (const auto& [key, value] : entries)
        members.emplace_back(key, JsonValue(value));
    return JsonValue(std::move(members)).Dump();
}

bool PreferenceFile::SyncFolder(const std::string& folder, std::string& error) {
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return true;
    const int result = ::fsync(fd);
    const int code = errno;
    ::close(fd);
    if (result == 0 || code == EINVAL || code == ENOTSUP || code == EOPNOTSUPP || code == EBADF) return true;
    error = "cannot sync the folder " + folder + ": " + preference_file_detail::ErrnoText(code);
    return false;
}

bool PreferenceFile::EnsureFolder(const std::string& folder, std::string& error) {
    if (folder.empty()) return true;
    std::error_code ec;
    if (std::filesystem::is_directory(folder, ec)) return true;
    std::filesystem::create_directories(folder, ec);
    if (!ec && std::filesystem::is_directory(folder, ec)) return true;
    error = "cannot create the data folder " + folder + ": " + (ec ? ec.message() : "not a folder");
    return false;
}

}  // namespace engine
