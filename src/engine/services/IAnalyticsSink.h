#pragma once

#include "engine/storage/JsonValue.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

/// The parameters of one analytics event, in the order the game gives them (dashboards match the names exactly).
using AnalyticsParameters = std::vector<std::pair<std::string, JsonValue>>;

/// An analytics service: events with ordered parameters, buffered until a flush.
class IAnalyticsSink {
public:
    virtual ~IAnalyticsSink() = default;
    virtual void Report(std::string_view eventName, const AnalyticsParameters& parameters) = 0;
    /// Sends whatever is buffered.
    virtual void Flush() = 0;
};

/// The local sink for tests: keeps every event and counts the flushes.
class RecordingAnalyticsSink final : public IAnalyticsSink {
public:
    struct ReportedEvent {
        std::string name;
        AnalyticsParameters parameters;
    };

    void Report(std::string_view eventName, const AnalyticsParameters& parameters) override {
        _events.push_back(ReportedEvent{std::string(eventName), parameters});
    }
    void Flush() override { ++_flushCount; }

    const std::vector<ReportedEvent>& Events() const { return _events; }
    int FlushCount() const { return _flushCount; }

private:
    std::vector<ReportedEvent> _events;
    int _flushCount = 0;
};

}  // namespace engine
