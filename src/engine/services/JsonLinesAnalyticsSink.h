#pragma once

#include "engine/services/IAnalyticsSink.h"

#include <string>
#include <vector>

namespace engine {

/// The local analytics sink of the desktop and web games: each event becomes one JSON line,
/// `{"event":NAME,"parameters":{...}}`, appended to a file the player can read.
///
/// Owned by the app. Events are buffered by `Report` and appended at `Flush` (and when the sink is destroyed); the
/// file is only ever appended to. An append that fails logs an error and keeps the unwritten lines for the next
/// flush.
class JsonLinesAnalyticsSink final : public IAnalyticsSink {
public:
    explicit JsonLinesAnalyticsSink(std::string filePath) : _filePath(std::move(filePath)) {}
    ~JsonLinesAnalyticsSink() override;
    JsonLinesAnalyticsSink(const JsonLinesAnalyticsSink&) = delete;
    JsonLinesAnalyticsSink& operator=(const JsonLinesAnalyticsSink&) = delete;

    void Report(std::string_view eventName, const AnalyticsParameters& parameters) override;
    void Flush() override;

    const std::string& FilePath() const { return _filePath; }

private:
    std::string _filePath;
    std::string _buffered;
};

}  // namespace engine
