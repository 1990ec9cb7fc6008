/*
 * Keeps the messages of an import in order, sends each one on to the engine log, and counts errors
 * and warnings so a caller can compare the counts before and after a step.
 */
#include "game/numbers/SheetImportLog.h"

#include <utility>

namespace game {

void SheetImportLog::Error(std::string text) {
    ++_errors;
    Add(engine::LogLevel::Error, std::move(text));
}

void SheetImportLog::Warning(std::string text) {
    ++_warnings;
    Add(engine::LogLevel::Warning, std::move(text));
}

void SheetImportLog::Info(std::string text) {
    Add(engine::LogLevel::Info, std::move(text));
}

void SheetImportLog::Add(engine::LogLevel level, std::string text) {
    // Written before the next line moves `text` into the entry.
    engine::Log::Write(level, text);
    _entries.push_back(engine::LogEntry{level, std::move(text)});
}

bool SheetImportLog::Contains(engine::LogLevel level, std::string_view text) const {
    for (const engine::LogEntry& entry : _entries) {
        // A plain, case-sensitive substring test.
        if (entry.level == level && entry.text.find(text) != std::string::npos) return true;
    }
    return false;
}

}  // namespace game
