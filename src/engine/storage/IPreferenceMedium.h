#pragma once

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

/// Where a `PreferenceStore` keeps its values durably: a file in the data folder, or memory in tests.
///
/// The store reads the medium once, when it opens, and hands it the whole map at each flush. A medium outlives
/// the stores opened on it, so a test can "restart the game" against the same durable content.
class IPreferenceMedium {
public:
    virtual ~IPreferenceMedium() = default;

    /// Reads what the last successful `Store` made durable (nothing, for a fresh medium).
    virtual PreferenceLoad Load() = 0;

    /// Replaces the durable content with `entries`. Returns false, with `error` saying why, when the content could
    /// not be made durable; the previous durable content is then still what `Load` returns.
    virtual bool Store(const PreferenceEntries& entries, std::string& error) = 0;
};

}  // namespace engine
