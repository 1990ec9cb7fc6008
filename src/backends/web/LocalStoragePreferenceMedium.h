#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "backends/web/IKeyValueStorage.h"
#include "engine/storage/IPreferenceMedium.h"
#include "engine/time/DateTime.h"

namespace web {

/// Keeps the preferences in the browser's local storage, under one key: the same compact JSON object of
/// texts the desktop keeps in its file, written whole at each flush (a local storage write is atomic, so
/// there is no temporary copy and no backup).
///
/// Owned by the web app next to the store it serves. At `Load` a missing key is an empty store; a text over
/// 16 MiB, or one that is not a JSON object whose every value is a text, is damaged: it is kept under the key
/// `KEY.damaged-YYYYMMDD-HHMMSS` (then `-2`, `-3` … when that key is taken), named from the machine's real
/// clock, a warning names it, and the store starts empty. The damaged text is never deleted: when it cannot
/// be kept aside, or the storage cannot be read, every flush is refused so that it is not overwritten.
class LocalStoragePreferenceMedium final : public engine::IPreferenceMedium {
public:
    static constexpr const char* DEFAULT_KEY = "undead-avenue/prefs.json";
    static constexpr std::int64_t MAX_TEXT_BYTES = 16 * 1024 * 1024;

    LocalStoragePreferenceMedium(IKeyValueStorage& storage, std::function<engine::DateTime()> realLocalNow,
                                 std::string key = DEFAULT_KEY);

    engine::PreferenceLoad Load() override;
    bool Store(const engine::PreferenceEntries& entries, std::string& error) override;

    const std::string& Key() const { return _key; }

private:
    std::string KeepDamagedText(const std::string& text, std::string& error);

    IKeyValueStorage& _storage;
    std::function<engine::DateTime()> _realLocalNow;
    std::string _key;
    // Why flushes are refused; empty while they are allowed.
    std::string _refuseWrites;
};

}  // namespace web
