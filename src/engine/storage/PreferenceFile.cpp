/*
 * Reads, checks and writes one JSON object of text values, with all file access going through an
 * `IPreferenceDisk`. `Read` runs from the cheap checks to the costly ones and hands out entries
 * only when all of them pass. A save takes two calls, `WriteTemp` and then `ReplaceWithTemp`, and
 * the old file stays whole until the second. `KeepAside` and `MoveOver` rename the file away,
 * which leaves its name free.
 */
#include "engine/storage/PreferenceFile.h"

#include "engine/storage/JsonValue.h"

#include "engine/storage/PosixPreferenceDisk.h"

#include <cstdio>
#include <optional>
#include <utility>

namespace engine {

namespace preference_file_detail {

constexpr const char* TEMP_SUFFIX = ".tmp";
constexpr const char* DAMAGED_INFIX = ".damaged-";
// Far more copies than a player could ever collect in one second; past that the name search gives up.
constexpr int MAX_DAMAGED_SUFFIX = 10000;

std::string JoinPath(const std::string& folder, const std::string& name) {
    // An empty folder must not gain a slash: "prefs" would become "/prefs", a file in the root.
    // "data" and "data/" both give "data/prefs".
    if (folder.empty()) return name;
    if (folder.back() == '/') return folder + name;
    return folder + "/" + name;
}

// "YYYYMMDD-HHMMSS" of a real clock reading; an impossible reading names the file as the first moment instead.
std::string DamagedStamp(const DateTime& now) {
    const DateTime shown = now.IsValid() ? now : DateTime::MinValue();
    char buffer[32];
    // Zero padding keeps the width fixed, so names sort by time: 5 March 2024, 07:08:09 gives
    // "20240305-070809".
    std::snprintf(buffer, sizeof buffer, "%04d%02d%02d-%02d%02d%02d", shown.year, shown.month, shown.day, shown.hour,
                  shown.minute, static_cast<int>(shown.second));
    return buffer;
}

}  // namespace preference_file_detail

PreferenceFile::PreferenceFile(const std::string& dataDir, std::string fileName, IPreferenceDisk* disk)
    : _folder(dataDir), _name(std::move(fileName)), _disk(disk != nullptr ? disk : &PosixPreferenceDisk::Shared()) {
    // Built from `_name`, because `fileName` has already been moved from.
    _path = preference_file_detail::JoinPath(dataDir, _name);
    _tempPath = _path + preference_file_detail::TEMP_SUFFIX;
}

PreferenceFileReading PreferenceFile::Read() const {
    using Status = PreferenceFileReading::Status;
    PreferenceFileReading reading;
    const DiskEntry entry = _disk->Look(_path);
    // `reading` starts out as `Missing`, so it is returned as it stands.
    if (entry.kind == DiskEntry::Kind::Missing) return reading;
    if (entry.kind == DiskEntry::Kind::Unreadable) {
        reading.status = Status::Unreadable;
        reading.problem = entry.error;
        return reading;
    }
    // From here on, an early return means `Damaged` unless it sets another status first.
    reading.status = Status::Damaged;
    if (entry.kind != DiskEntry::Kind::File) {
        reading.problem = _path + ": not a regular file";
        return reading;
    }
    // Checked before reading, so that a huge file is never loaded. Exactly 16777216 bytes still
    // pass.
    if (entry.size > MAX_FILE_BYTES) {
        reading.problem = _path + ": larger than 16 MiB";
        return reading;
    }
    std::string text;
    std::string error;
    // A failed read says nothing about the content, so the file is `Unreadable` and not `Damaged`.
    if (!_disk->ReadFile(_path, MAX_FILE_BYTES, text, error)) {
        reading.status = Status::Unreadable;
        reading.problem = error;
        return reading;
    }
    // Catches a file that grew after `Look`: `ReadFile` succeeds past the cap and leaves this
    // comparison to its caller.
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
    // All values are checked before any entry is moved out, so a damaged reading carries no
    // partial entries.
    for (const auto& [key, value] : parsed->AsObject()) {
        if (!value.IsString()) {
            reading.problem = _path + ": the value of \"" + key + "\" is not a text";
            return reading;
        }
    }
    reading.status = Status::Read;
    reading.entries.reserve(parsed->AsObject().size());
    // `parsed` is dropped on return, so its keys can be moved; the order of the object is kept.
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
        // Renaming onto an existing file would replace it and lose an earlier damaged copy, so a
        // taken name is skipped.
        if (_disk->Taken(path)) continue;
        std::string why;
        // A failed rename ends the search, since only a taken name is a reason to try the next
        // one.
        if (!_disk->Rename(_path, path, why)) {
            error = "cannot rename " + _path + " to " + name + ": " + why;
            return {};
        }
        return name;
    }
    error = "cannot keep " + _path + " aside: every name from " + base + " on is taken";
    return {};
}

bool PreferenceFile::WriteTemp(const PreferenceEntries& entries, std::string& error, bool sync) const {
    return _disk->WriteAndSync(_tempPath, Text(entries), sync, error);
}

bool PreferenceFile::ReplaceWithTemp(std::string& error) const {
    // Call this only after `WriteTemp` returned true; otherwise a partial or older temporary file
    // would replace the good one.
    return Rename(_tempPath, _path, error);
}

bool PreferenceFile::MoveOver(const PreferenceFile& other, std::string& error) const {
    // Both paths are handed to this file's disk, so `other` has to be on the same one. Whatever
    // `other` held is replaced.
    return Rename(_path, other._path, error);
}

bool PreferenceFile::Rename(const std::string& from, const std::string& to, std::string& error) const {
    std::string why;
    if (_disk->Rename(from, to, why)) return true;
    error = "cannot rename " + from + " to " + to + ": " + why;
    return false;
}

std::string PreferenceFile::Text(const PreferenceEntries& entries) {
    JsonValue::Object members;
    members.reserve(entries.size());
    for (const auto& [key, value] : entries)
        members.emplace_back(key, JsonValue(value));
    return JsonValue(std::move(members)).Dump();
}

}  // namespace engine
