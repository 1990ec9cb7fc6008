#pragma once

#include "engine/storage/IPreferenceMedium.h"

namespace engine {

/// A preference medium held in memory, with the same flush semantics as the file: values become durable only when
/// the store flushes, so dropping a store without a flush is a crash that loses its unsaved changes.
///
/// Owned by the test (or the runner) and shared by every store opened on it in turn.
class MemoryPreferenceMedium final : public IPreferenceMedium {
public:
    MemoryPreferenceMedium() = default;
    explicit MemoryPreferenceMedium(PreferenceEntries durable) : _durable(std::move(durable)) {}

    PreferenceLoad Load() override {
        PreferenceLoad load;
        load.entries = _durable;
        return load;
    }

    bool Store(const PreferenceEntries& entries, std::string& error) override {
        if (_failWrites) {
            error = "the preference medium refused the write";
            return false;
        }
        _durable = entries;
        ++_storeCount;
        return true;
    }

    /// Makes every later flush fail, as a full disk would.
    void SetFailWrites(bool fail) { _failWrites = fail; }

    const PreferenceEntries& Durable() const { return _durable; }
    int StoreCount() const { return _storeCount; }

private:
    PreferenceEntries _durable;
    bool _failWrites = false;
    int _storeCount = 0;
};

}  // namespace engine
