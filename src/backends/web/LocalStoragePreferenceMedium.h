#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "backends/web/IKeyValueStorage.h"
#include "engine/storage/IPreferenceMedium.h"
#include "engine/time/DateTime.h"

namespace web {

/// Keeps the preferences in the browser's local storage, under one key: the same compact JSON object of
/// texts the desktop keeps in its file, written whole at each flush (a local storage write is atomic, so
/// there is no temporary copy). The backups live under keys of their own beside it, as the desktop's backup
/// files do: `…prefs.backup.json` (the newest) and `…prefs.backup.1.json` (the one it replaced).
///
/// Owned by the web app next to the store it serves. At `Load` a missing key is an empty store; a text over
/// 16 MiB, or one that is not a JSON object whose every value is a text, is damaged: it is kept under the key
/// `KEY.damaged-YYYYMMDD-HHMMSS` (then `-2`, `-3` … when that key is taken), named from the machine's real
/// clock, a warning names it, and the store starts empty. The damaged text is never deleted: when it cannot
/// be kept aside, or the storage cannot be read, every flush is refused so that it is not overwritten. A
/// damaged backup is kept aside by the same rule and left out.
class LocalStoragePreferenceMedium final : public engine::IPreferenceMedium {
public:
    static constexpr const char* DEFAULT_KEY = "undead-avenue/prefs.json";
    static constexpr std::int64_t MAX_TEXT_BYTES = 16 * 1024 * 1024;

    LocalStoragePreferenceMedium(IKeyValueStorage& storage, std::function<engine::DateTime()> realLocalNow,
                                 std::string key = DEFAULT_KEY);

    engine::PreferenceLoad Load() override;
    bool Store(const engine::PreferenceEntries& entries, std::string& error) override;
    std::vector<engine::PreferenceBackup> LoadBackups() override;
    bool StoreBackup(const engine::PreferenceEntries& entries, const engine::BackupCheck& stillGood,
                     std::string& error) override;

    const std::string& Key() const { return _key; }
    /// The key of the newest backup (0) and of the one before it (1).
    std::string BackupKey(int age) const;

private:
    // Copies `text` of `key` under a free damaged key and removes `key`; the damaged key, or empty with `error`.
    std::string KeepDamagedText(const std::string& key, const std::string& text, std::string& error);

    IKeyValueStorage& _storage;
    std::function<engine::DateTime()> _realLocalNow;
    std::string _key;
    // Why flushes are refused; empty while they are allowed.
    std::string _refuseWrites;
};

}  // namespace web
