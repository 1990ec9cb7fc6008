#pragma once

#include "backends/web/IKeyValueStorage.h"

namespace web {

/// The page's local storage (kept by the browser for the page's origin across visits).
class BrowserStorage final : public IKeyValueStorage {
public:
    bool Get(const std::string& key, std::optional<std::string>& value, std::string& error) override;
    bool Set(const std::string& key, const std::string& value, std::string& error) override;
    void Remove(const std::string& key) override;
};

}  // namespace web
