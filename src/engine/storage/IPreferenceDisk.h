#pragma once

#include <cstdint>
#include <string>

namespace engine {

/// What is found at a path of the data folder.
struct DiskEntry {
    enum class Kind {
        /// Nothing is there.
        Missing,
        /// A regular file of `size` bytes.
        File,
        /// Something that is not a regular file (a folder, a device …).
        Other,
        /// The path could not be looked at; `error` says why.
        Unreadable,
    };
    Kind kind = Kind::Missing;
    std::int64_t size = 0;
    std::string error;
};

/// The few file operations a `PreferenceFile` does in the data folder: look at a path, read a file whole, write a
/// file and sync it, rename, sync the folder, create it. The game and its tests use the machine's files
/// (`PosixPreferenceDisk`); a fuzz target or a test that needs millions of flushes uses `MemoryPreferenceDisk`.
///
/// Each failure is reported in `error` as the text the player's log shows ("cannot write PATH: why"), except a
/// rename's, which is the reason alone: the caller names the file as it wants it read.
class IPreferenceDisk {
public:
    virtual ~IPreferenceDisk() = default;

    /// What is at `path`, following a link.
    virtual DiskEntry Look(const std::string& path) = 0;
    /// Whether a name is taken: anything is there, a dangling link included, or it cannot be told.
    virtual bool Taken(const std::string& path) = 0;
    /// Reads the whole file into `text`, stopping once it holds more than `cap` bytes.
    virtual bool ReadFile(const std::string& path, std::int64_t cap, std::string& text, std::string& error) = 0;
    /// Writes `text` to `path` (created or truncated) and, with `sync`, syncs it to the disk.
    virtual bool WriteAndSync(const std::string& path, const std::string& text, bool sync, std::string& error) = 0;
    /// Renames `from` over `to`; `why` is the reason alone when it cannot ("No such file or directory").
    virtual bool Rename(const std::string& from, const std::string& to, std::string& why) = 0;
    /// Makes the renames in `folder` durable. A platform that cannot open or sync a folder still has the renamed
    /// files; only a real I/O failure is an error.
    virtual bool SyncFolder(const std::string& folder, std::string& error) = 0;
    /// Creates `folder` and its parents when missing.
    virtual bool EnsureFolder(const std::string& folder, std::string& error) = 0;
};

}  // namespace engine
