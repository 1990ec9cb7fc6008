#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

/// The preferences as they are kept: each key with its text value, unique keys, in insertion order.
using PreferenceEntries = std::vector<std::pair<std::string, std::string>>;

/// What a medium found when the store opened it.
struct PreferenceLoad {
    PreferenceEntries entries;
    /// The stored preferences could not be read and were kept aside; the store starts empty.
    bool damaged = false;
    /// The name the damaged copy was kept under (a file name, without its folder), when `damaged`.
    std::string damagedFileName;
};

/// One backup a medium keeps apart from the preferences: where it is kept (a file name) and what it holds.
struct PreferenceBackup {
    std::string name;
    PreferenceEntries entries;
};

/// Whether a backup about to be replaced still holds a good copy. One that does not is kept aside as damaged
/// instead of being rotated or written over.
using BackupCheck = std::function<bool(const PreferenceEntries& entries)>;

/// Where a `PreferenceStore` keeps its values durably: a file in the data folder, or memory in tests.
///
/// The store reads the medium once, when it opens, and hands it the whole map at each flush. A medium outlives
/// the stores opened on it, so a test can "restart the game" against the same durable content.
///
/// Beside the preferences a medium keeps two backups, apart from them so that no single damaged copy costs both:
/// the newest one and the one it replaced. Writing a backup rotates them: the newest becomes the older one, and
/// the older one it replaces is dropped. A backup that is damaged, or fails the writer's check, is kept aside
/// before anything else is written, never rotated or overwritten.
class IPreferenceMedium {
public:
    virtual ~IPreferenceMedium() = default;

    /// Reads what the last successful `Store` made durable (nothing, for a fresh medium).
    virtual PreferenceLoad Load() = 0;

    /// Replaces the durable content with `entries`. Returns false, with `error` saying why, when the content could
    /// not be made durable; the previous durable content is then still what `Load` returns.
    virtual bool Store(const PreferenceEntries& entries, std::string& error) = 0;

    /// The backups that read, newest first. A damaged one is kept aside, with a warning, and left out.
    virtual std::vector<PreferenceBackup> LoadBackups() = 0;

    /// Makes `entries` the newest backup, rotating the previous ones; each backup that this replaces is checked
    /// with `stillGood` first (an empty check passes every backup that reads). False, with `error`, when the new
    /// backup could not be made durable; the backups kept before are then still there.
    virtual bool StoreBackup(const PreferenceEntries& entries, const BackupCheck& stillGood, std::string& error) = 0;
};

}  // namespace engine
