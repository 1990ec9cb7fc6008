#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"

namespace game {

/// The messages of one import: every bad cell, unknown column and short row, each with its place. Each
/// message also goes to the game log as it is added. An import that collected any error must not be
/// written: the caller keeps the previous asset.
///
/// Made by whoever runs an import (the command line, a test) and passed down to the readers.
class SheetImportLog {
public:
    void Error(std::string text);
    void Warning(std::string text);
    void Info(std::string text);

    std::size_t ErrorCount() const { return _errors; }
    std::size_t WarningCount() const { return _warnings; }
    const std::vector<engine::LogEntry>& Entries() const { return _entries; }
    /// Whether some message of `level` contains `text`.
    bool Contains(engine::LogLevel level, std::string_view text) const;

private:
    void Add(engine::LogLevel level, std::string text);

    std::vector<engine::LogEntry> _entries;
    std::size_t _errors = 0;
    std::size_t _warnings = 0;
};

}  // namespace game
