#pragma once

#include "engine/storage/IPreferenceDisk.h"

#include <cstdint>
#include <string>

namespace engine {

/// The machine's files, through the POSIX calls: what the game keeps its preferences in. Holds nothing; `Shared`
/// is the one every preference file uses unless it is handed another disk.
class PosixPreferenceDisk final : public IPreferenceDisk {
public:
    static PosixPreferenceDisk& Shared();

    DiskEntry Look(const std::string& path) override;
    bool Taken(const std::string& path) override;
    bool ReadFile(const std::string& path, std::int64_t cap, std::string& text, std::string& error) override;
    bool WriteAndSync(const std::string& path, const std::string& text, bool sync, std::string& error) override;
    bool Rename(const std::string& from, const std::string& to, std::string& why) override;
    bool SyncFolder(const std::string& folder, std::string& error) override;
    bool EnsureFolder(const std::string& folder, std::string& error) override;
};

}  // namespace engine
