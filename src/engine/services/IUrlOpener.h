#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Opens a web address outside the game (the store page). The caller decides which addresses are allowed.
class IUrlOpener {
public:
    virtual ~IUrlOpener() = default;
    virtual void Open(std::string_view url) = 0;
};

/// The local opener: opens nothing and keeps the addresses it was asked for.
class RecordingUrlOpener final : public IUrlOpener {
public:
    void Open(std::string_view url) override { _opened.emplace_back(url); }
    const std::vector<std::string>& Opened() const { return _opened; }

private:
    std::vector<std::string> _opened;
};

}  // namespace engine
