#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

const char* LogLevelName(LogLevel level);

struct LogEntry {
    LogLevel level;
    std::string text;
};

/// Where log lines go. The desktop writes them to stderr; tests and the runner capture them.
class ILogSink {
public:
    virtual ~ILogSink() = default;
    virtual void Write(LogLevel level, std::string_view text) = 0;
};

/// The game's log: three levels and the message text, nothing more.
///
/// Lines go to the innermost `ScopedLogSink` of the calling thread, or to stderr when none is set.
class Log {
public:
    static void Info(std::string_view text) { Write(LogLevel::Info, text); }
    static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
    static void Error(std::string_view text) { Write(LogLevel::Error, text); }
    static void Write(LogLevel level, std::string_view text);
};

/// Writes each line to stderr as "warning: text" (info lines only when verbose).
class StderrLogSink final : public ILogSink {
public:
    explicit StderrLogSink(LogLevel minimum = LogLevel::Info) : _minimum(minimum) {}
    void Write(LogLevel level, std::string_view text) override;

private:
    LogLevel _minimum;
};

/// Keeps every line, optionally passing it on to another sink.
class CapturingLogSink final : public ILogSink {
public:
    explicit CapturingLogSink(ILogSink* forward = nullptr) : _forward(forward) {}
    void Write(LogLevel level, std::string_view text) override;

    const std::vector<LogEntry>& Entries() const { return _entries; }
    bool Contains(LogLevel level, std::string_view text) const;
    std::size_t Count(LogLevel level) const;
    void Clear() { _entries.clear(); }

private:
    ILogSink* _forward;
    std::vector<LogEntry> _entries;
};

/// Routes the thread's log lines to `sink` for the lifetime of this object.
class ScopedLogSink {
public:
    explicit ScopedLogSink(ILogSink& sink);
    ~ScopedLogSink();
    ScopedLogSink(const ScopedLogSink&) = delete;
    ScopedLogSink& operator=(const ScopedLogSink&) = delete;

private:
    ILogSink* _previous;
};

}  // namespace engine
