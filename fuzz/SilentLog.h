#pragma once

#include <string_view>

#include "engine/core/Log.h"

namespace fuzz_kit {

/// Drops every log line while it lives: a fuzz input that the game refuses logs why, and millions of those
/// lines would only slow the run down.
class SilentLog {
public:
    SilentLog() = default;
    SilentLog(const SilentLog&) = delete;
    SilentLog& operator=(const SilentLog&) = delete;

private:
    class Sink final : public engine::ILogSink {
    public:
        void Write(engine::LogLevel, std::string_view) override {}
    };
    Sink _sink;
    engine::ScopedLogSink _scope{_sink};
};

}  // namespace fuzz_kit
