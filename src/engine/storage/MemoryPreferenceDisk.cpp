/*
 * Files live in a map from path to bytes and folders in a set of paths, and every call is answered
 * from those two containers. `Find` tells whether a path is a file and `IsFolder` whether it is a
 * folder; the other methods combine the two and word their failures as the system does.
 * `EnsureFolder` alone adds folders, so a write or rename to any folder but the working one and
 * the root needs it, or `Put`, to have run first.
 */
#include "engine/storage/MemoryPreferenceDisk.h"

#include <cstddef>
#include <utility>

namespace engine {

namespace memory_preference_disk_detail {

constexpr const char* NO_SUCH_FILE = "No such file or directory";
constexpr const char* IS_A_FOLDER = "Is a directory";

// The folder holding `path`: empty for a bare name (the working folder, which is always there).
std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return {};
    // A slash at position 0 is the root itself and has to be kept: "/prefs" gives "/", while
    // "data/prefs" gives "data".
    return slash == 0 ? std::string("/") : path.substr(0, slash);
}

}  // namespace memory_preference_disk_detail

using memory_preference_disk_detail::FolderOf;
using memory_preference_disk_detail::IS_A_FOLDER;
using memory_preference_disk_detail::NO_SUCH_FILE;

bool MemoryPreferenceDisk::IsFolder(const std::string& path) const {
    // The working folder and the root count as folders without an entry in `_folders`, which is
    // why the walks in `EnsureFolder` can stop at them.
    return path.empty() || path == "/" || _folders.count(path) != 0;
}

DiskEntry MemoryPreferenceDisk::Look(const std::string& path) {
    DiskEntry entry;
    if (const std::string* file = Find(path)) {
        entry.kind = DiskEntry::Kind::File;
        entry.size = static_cast<std::int64_t>(file->size());
    } else if (IsFolder(path)) {
        entry.kind = DiskEntry::Kind::Other;
    }
    return entry;
}

bool MemoryPreferenceDisk::Taken(const std::string& path) {
    return Find(path) != nullptr || IsFolder(path);
}

bool MemoryPreferenceDisk::ReadFile(const std::string& path, std::int64_t cap, std::string& text, std::string& error) {
    const std::string* file = Find(path);
    if (file == nullptr) {
        error = "cannot open " + path + ": " + (IsFolder(path) ? IS_A_FOLDER : NO_SUCH_FILE);
        return false;
    }
    // As a read of the real file stops once it holds more than the cap.
    const std::size_t limit = cap < 0 ? 0 : static_cast<std::size_t>(cap) + 1;
    // A cap of 10 gives a limit of 11, so a file of 11 bytes or more leaves 11 in `text` and the
    // caller can tell that the cap was passed. A shorter file is copied whole.
    text.assign(*file, 0, limit);
    return true;
}

bool MemoryPreferenceDisk::WriteAndSync(const std::string& path, const std::string& text, bool, std::string& error) {
    if (IsFolder(path)) {
        error = "cannot write " + path + ": " + IS_A_FOLDER;
        return false;
    }
    if (!IsFolder(FolderOf(path))) {
        error = "cannot write " + path + ": " + NO_SUCH_FILE;
        return false;
    }
    _files[path] = text;
    return true;
}

bool MemoryPreferenceDisk::Rename(const std::string& from, const std::string& to, std::string& why) {
    auto found = _files.find(from);
    if (found == _files.end()) {
        why = IsFolder(from) ? IS_A_FOLDER : NO_SUCH_FILE;
        return false;
    }
    if (IsFolder(to)) {
        why = IS_A_FOLDER;
        return false;
    }
    if (!IsFolder(FolderOf(to))) {
        why = NO_SUCH_FILE;
        return false;
    }
    // Placed after the checks, so renaming a missing file to itself still fails.
    if (from == to) return true;
    // The bytes leave the element before `erase` destroys it; the assignment below then replaces
    // any file already at `to`.
    std::string bytes = std::move(found->second);
    _files.erase(found);
    _files[to] = std::move(bytes);
    return true;
}

bool MemoryPreferenceDisk::SyncFolder(const std::string&, std::string&) {
    return true;
}

bool MemoryPreferenceDisk::EnsureFolder(const std::string& folder, std::string& error) {
    // The folder and each of its parents, as `mkdir -p` makes them; a file in the way stops it.
    for (std::string path = folder; !path.empty() && path != "/"; path = FolderOf(path)) {
        if (Find(path) != nullptr) {
            error = "cannot create the data folder " + folder + ": not a folder";
            return false;
        }
    }
    // A second walk, begun once the whole chain is clear, so a refusal adds no folder. With a file
    // at "a", asking for "a/b/c" checks "a/b/c", "a/b" and "a", then fails with `_folders`
    // unchanged.
    for (std::string path = folder; !path.empty() && path != "/"; path = FolderOf(path))
        _folders.insert(path);
    return true;
}

void MemoryPreferenceDisk::Put(const std::string& path, std::string bytes) {
    std::string ignored;
    EnsureFolder(FolderOf(path), ignored);
    _files[path] = std::move(bytes);
}

const std::string* MemoryPreferenceDisk::Find(const std::string& path) const {
    auto found = _files.find(path);
    // The pointer stays good while other files come and go, because map elements do not move; it
    // dies when this file is renamed away.
    return found == _files.end() ? nullptr : &found->second;
}

}  // namespace engine
