#pragma once

#include "engine/storage/IPreferenceMedium.h"
#include "engine/time/DateTime.h"

#include <cstdint>
#include <functional>
#include <string>

namespace engine {

/// Keeps the preferences in `prefs.json` in the data folder: one compact UTF-8 JSON object mapping each key to its
/// text value, in insertion order.
///
/// Owned by the app next to the store it serves. A flush writes `prefs.json.tmp`, syncs it, renames it over
/// `prefs.json` and syncs the folder, so a crash at any moment leaves either the old file or the new one; a
/// leftover `.tmp` is never read and the next flush overwrites it. At `Load` a missing file is an empty store; a
/// file over 16 MiB, or one that is not a JSON object whose every value is a text, is damaged: it is renamed to
/// `prefs.json.damaged-YYYYMMDD-HHMMSS` (then `-2`, `-3` … when that name is taken), named from the machine's real
/// clock even when the game runs on a scripted one, a warning names it, and the store starts empty. Nothing is ever
/// deleted: when the damaged file cannot be kept aside, or an existing file cannot be read, every flush is refused
/// so that it is not overwritten.
class FilePreferenceMedium final : public IPreferenceMedium {
public:
    static constexpr std::int64_t MAX_FILE_BYTES = 16 * 1024 * 1024;

    /// `realLocalNow` reads the machine's real local clock (it names damaged files). The folder is created at the
    /// first `Load` or `Store` when it is missing.
    FilePreferenceMedium(std::string dataDir, std::function<DateTime()> realLocalNow);

    PreferenceLoad Load() override;
    bool Store(const PreferenceEntries& entries, std::string& error) override;

    /// The full path of `prefs.json`.
    const std::string& FilePath() const { return _filePath; }

    /// Test-only: called after the new content is written and synced to `prefs.json.tmp`, before the rename, so a
    /// test can kill the process at the worst moment. Empty (the default) does nothing.
    static void SetBeforeRenameHookForTests(std::function<void()> hook);

private:
    bool EnsureFolder(std::string& error) const;
    std::string KeepDamagedFile(std::string& error) const;

    std::string _dataDir;
    std::string _filePath;
    std::string _tempPath;
    std::function<DateTime()> _realLocalNow;
    // Why flushes are refused (a file that could neither be read nor kept aside); empty while flushes are allowed.
    std::string _refuseWrites;
};

}  // namespace engine
