#include "backends/web/AnimationFramePacer.h"

namespace web {

std::optional<double> AnimationFramePacer::Tick(double nowSeconds, int targetFrameRate) {
    const int rate = targetFrameRate > 0 ? targetFrameRate : DEFAULT_FRAME_RATE;
    const double period = 1.0 / static_cast<double>(rate);
    if (!_last) {
        _last = nowSeconds;
        return period;
    }
    const double elapsed = nowSeconds - *_last;
    // A quarter of a period early still runs: displays refresh a little unevenly.
    if (elapsed < period * 0.75) return std::nullopt;
    _last = nowSeconds;
    return elapsed > _maxDelta ? _maxDelta : elapsed;
}

void AnimationFramePacer::Restart(double nowSeconds) {
    _last = nowSeconds;
}

}  // namespace web
