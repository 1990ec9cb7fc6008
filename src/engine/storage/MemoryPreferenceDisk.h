#pragma once

#include "engine/storage/IPreferenceDisk.h"

#include <cstdint>
#include <map>
#include <set>
#include <string>

namespace engine {

/// A data folder held in memory: files by path, and the folders made. Reads, writes and renames behave as the
/// machine's files do for what a preference file asks (a file is written only in a folder that exists, a rename
/// needs its source, a folder is never read as a file), and every sync succeeds at once, so a flush costs
/// microseconds. Paths are taken as they are written, without resolving `.`, `..` or repeated slashes. Folders are
/// made, never renamed or removed: a folder found where a preference file should be cannot be kept aside here,
/// where the machine would rename it.
///
/// Owned by a fuzz target or a test and shared by every medium opened on it in turn.
class MemoryPreferenceDisk final : public IPreferenceDisk {
public:
    DiskEntry Look(const std::string& path) override;
    bool Taken(const std::string& path) override;
    bool ReadFile(const std::string& path, std::int64_t cap, std::string& text, std::string& error) override;
    bool WriteAndSync(const std::string& path, const std::string& text, bool sync, std::string& error) override;
    bool Rename(const std::string& from, const std::string& to, std::string& why) override;
    bool SyncFolder(const std::string& folder, std::string& error) override;
    bool EnsureFolder(const std::string& folder, std::string& error) override;

    /// Puts a file there, as found on a disk: its folder is made when missing.
    void Put(const std::string& path, std::string bytes);
    /// The file at `path`, or null when there is none.
    const std::string* Find(const std::string& path) const;
    /// Every file, by path.
    const std::map<std::string, std::string>& Files() const { return _files; }

private:
    bool IsFolder(const std::string& path) const;

    std::map<std::string, std::string> _files;
    std::set<std::string> _folders;
};

}  // namespace engine
