#pragma once

#include <map>
#include <string>
#include <string_view>

namespace engine {

/// Keeps a one-shot from starting more often than a minimum interval: the sound played every frame while
/// the finger is held would otherwise stack up into a buzz.
///
/// Owned by whoever plays the sounds; asked once per wanted start with the current real time (unscaled,
/// so the limit holds at every time scale). Clips without a limit always start. A clock that goes back
/// (a new session on the same limiter) lets the next start through and counts from there.
class OneShotLimiter {
public:
    /// At most one start of `clip` per `minIntervalSeconds`; 0 or less removes the limit.
    void SetLimit(std::string_view clip, double minIntervalSeconds);

    /// Whether `clip` may start at `nowSeconds`; a start that is let through is remembered.
    bool TryStart(std::string_view clip, double nowSeconds);

private:
    struct Limit {
        double intervalSeconds = 0.0;
        double lastStart = 0.0;
        bool started = false;
    };
    std::map<std::string, Limit, std::less<>> _limits;
};

}  // namespace engine
