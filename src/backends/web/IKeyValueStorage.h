#pragma once

#include <optional>
#include <string>

namespace web {

/// The browser's local storage as the web backend uses it: texts under text keys, each write whole and
/// atomic (the old value stays when a write is refused, as when the page's quota is full).
///
/// Implemented over the page's storage in the browser, and in memory by the tests.
class IKeyValueStorage {
public:
    virtual ~IKeyValueStorage() = default;

    /// Reads `key` into `value` (nothing when the key is absent). False, with `error` saying why, when the
    /// storage cannot be read at all (the browser has it switched off).
    virtual bool Get(const std::string& key, std::optional<std::string>& value, std::string& error) = 0;
    /// Replaces the value of `key`. False, with `error` saying why, when it was refused.
    virtual bool Set(const std::string& key, const std::string& value, std::string& error) = 0;
    virtual void Remove(const std::string& key) = 0;
};

}  // namespace web
