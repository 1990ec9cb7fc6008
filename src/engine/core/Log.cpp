/*
 * Sends each log line to the calling thread's current sink, or to a temporary stderr sink when
 * there is none. Each scope saves the sink it replaces and puts it back when destroyed, so nested
 * scopes must end in reverse order, on the thread that created them.
 */
#include "engine/core/Log.h"

#include <cstdio>

namespace engine {

namespace {
thread_local ILogSink* currentSink = nullptr;
}

const char* LogLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "info";
}

void Log::Write(LogLevel level, std::string_view text) {
    if (currentSink != nullptr) {
        currentSink->Write(level, text);
        return;
    }
    StderrLogSink fallback;
    fallback.Write(level, text);
}

void StderrLogSink::Write(LogLevel level, std::string_view text) {
    // Relies on the levels being declared in rising severity: with a minimum of Warning (1), Info
    // (0) is dropped and Error (2) is printed.
    if (static_cast<int>(level) < static_cast<int>(_minimum)) return;
    // A view need not end in a null, so the precision limits how much is read.
    std::fprintf(stderr, "%s: %.*s\n", LogLevelName(level), static_cast<int>(text.size()), text.data());
}

void CapturingLogSink::Write(LogLevel level, std::string_view text) {
    _entries.push_back(LogEntry{level, std::string(text)});
    if (_forward != nullptr) _forward->Write(level, text);
}

bool CapturingLogSink::Contains(LogLevel level, std::string_view text) const {
    for (const LogEntry& e : _entries) {
        if (e.level == level && e.text == text) return true;
    }
    return false;
}

std::size_t CapturingLogSink::Count(LogLevel level) const {
    std::size_t n = 0;
    for (const LogEntry& e : _entries)
        n += e.level == level ? 1 : 0;
    return n;
}

ScopedLogSink::ScopedLogSink(ILogSink& sink) : _previous(currentSink) {
    currentSink = &sink;
}
ScopedLogSink::~ScopedLogSink() {
    currentSink = _previous;
}

}  // namespace engine
