/*
 * Passes positive durations to the page's `navigator.vibrate`; zero and negative ones stop in C++,
 * and a JavaScript exception is swallowed before it reaches the caller.
 */
#include "backends/web/browser/WebVibrator.h"

#include <emscripten/emscripten.h>

namespace web {

namespace web_vibrator_detail {

// clang-format off
EM_JS(void, BrowserVibrate, (int milliseconds), {
    try {
        if (navigator.vibrate) navigator.vibrate(milliseconds);
    } catch (e) {
    }
});
// clang-format on

}  // namespace web_vibrator_detail

void WebVibrator::Vibrate(int milliseconds) {
    if (milliseconds > 0) web_vibrator_detail::BrowserVibrate(milliseconds);
}

}  // namespace web
