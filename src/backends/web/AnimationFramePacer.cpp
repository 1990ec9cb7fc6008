#include "backends/web/AnimationFramePacer.h"

namespace web {

std::optional<double> AnimationFramePacer::Tick(double nowSeconds, int targetFrameRate) {
    const int rate = targetFrameRate > 0 ? targetFrameRate : DEFAULT_FRAME_RATE;
    const double period = 1.0 / static_cast<double>(rate);
    if (!_last) {
        _last = nowSeconds;
        _due = nowSeconds + period;
        return period;
    }
    // A quarter of a period early still runs: displays refresh a little unevenly.
    if (nowSeconds < _due - period * 0.25) return std::nullopt;
    // Frames are due on a fixed grid, so a display whose refresh does not divide the target's still runs
    // the target's rate on average; a frame more than a period late starts the grid again from now.
    _due += period;
    if (_due <= nowSeconds) _due = nowSeconds + period;
    const double elapsed = nowSeconds - *_last;
    _last = nowSeconds;
    if (!(elapsed > 0.0)) return 0.0;
    return elapsed > _maxDelta ? _maxDelta : elapsed;
}

void AnimationFramePacer::Restart(double nowSeconds) {
    _last = nowSeconds;
    _due = nowSeconds;
}

}  // namespace web
