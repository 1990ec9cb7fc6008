#include "engine/audio/OneShotLimiter.h"

namespace engine {

void OneShotLimiter::SetLimit(std::string_view clip, double minIntervalSeconds) {
    if (!(minIntervalSeconds > 0.0)) {
        auto found = _limits.find(clip);
        if (found != _limits.end()) _limits.erase(found);
        return;
    }
    auto found = _limits.find(clip);
    if (found == _limits.end()) found = _limits.emplace(std::string(clip), Limit{}).first;
    found->second.intervalSeconds = minIntervalSeconds;
}

bool OneShotLimiter::TryStart(std::string_view clip, double nowSeconds) {
    auto found = _limits.find(clip);
    if (found == _limits.end()) return true;
    Limit& limit = found->second;
    // Frame times are sums of float deltas: five frames of 1/60 s must count as the 80 ms they are meant as.
    constexpr double SLACK_SECONDS = 1e-6;
    const double since = nowSeconds - limit.lastStart;
    if (limit.started && since >= 0.0 && since < limit.intervalSeconds - SLACK_SECONDS) return false;
    limit.started = true;
    limit.lastStart = nowSeconds;
    return true;
}

}  // namespace engine
