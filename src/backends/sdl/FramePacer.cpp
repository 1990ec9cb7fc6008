/*
 * The wait is worked out from the planned start, the delta from the real one.
 */
#include "backends/sdl/FramePacer.h"

namespace sdl {

void FramePacer::Start(double nowSeconds) {
    _scheduled = nowSeconds;
    _lastStart = nowSeconds;
}

double FramePacer::SecondsToWait(double nowSeconds, int targetFrameRate) {
    const int rate = targetFrameRate > 0 ? targetFrameRate : DEFAULT_FRAME_RATE;
    const double period = 1.0 / static_cast<double>(rate);
    double next = _scheduled + period;
    // At rate 50 after a start planned for 10.00, time 10.03 waits 0 and keeps 10.02 as the plan;
    // 10.05 is past 10.04 and becomes the plan.
    if (nowSeconds > next + period) next = nowSeconds;
    _scheduled = next;
    return next > nowSeconds ? next - nowSeconds : 0.0;
}

double FramePacer::NextFrame(double nowSeconds) {
    double delta = nowSeconds - _lastStart;
    _lastStart = nowSeconds;
    if (!(delta > 0.0)) return 0.0;
    return delta > _maxDelta ? _maxDelta : delta;
}

}  // namespace sdl
