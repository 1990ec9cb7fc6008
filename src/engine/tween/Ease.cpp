/*
 * Maps linear progress to eased progress with closed formulas and gives each ease a printable
 * name. Input is bounded before the switch, so the formulas only see values strictly between 0 and
 * 1, and the end results are exact for each ease.
 */
#include "engine/tween/Ease.h"

namespace engine {

float EvaluateEase(Ease ease, float t) {
    if (!(t > 0.0f)) return 0.0f;  // NaN lands here too
    if (t >= 1.0f) return 1.0f;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return t * (2.0f - t);
        case Ease::InOutQuad:
            // Two mirrored parabolas that meet at the midpoint: both formulas give 0.5 at t = 0.5,
            // so the value does not jump there.
            if (t < 0.5f) return 2.0f * t * t;
            return 1.0f - 2.0f * (1.0f - t) * (1.0f - t);
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic: {
            const float u = 1.0f - t;
            return 1.0f - u * u * u;
        }
        case Ease::InOutCubic: {
            if (t < 0.5f) return 4.0f * t * t * t;
            const float u = 1.0f - t;
            return 1.0f - 4.0f * u * u * u;
        }
        case Ease::OutBack: {
            // The usual overshoot of about 10 %.
            constexpr float OVERSHOOT = 1.70158f;
            const float u = t - 1.0f;
            // At t = 0, u is -1 and the terms cancel to 0. The peak is about 1.10 near t = 0.58,
            // and the curve then falls back to 1.
            return 1.0f + u * u * ((OVERSHOOT + 1.0f) * u + OVERSHOOT);
        }
    }
    // Reached only by a value that names no enumerator; it is eased linearly.
    return t;
}

const char* EaseName(Ease ease) {
    switch (ease) {
        case Ease::Linear:
            return "Linear";
        case Ease::InQuad:
            return "InQuad";
        case Ease::OutQuad:
            return "OutQuad";
        case Ease::InOutQuad:
            return "InOutQuad";
        case Ease::InCubic:
            return "InCubic";
        case Ease::OutCubic:
            return "OutCubic";
        case Ease::InOutCubic:
            return "InOutCubic";
        case Ease::OutBack:
            return "OutBack";
    }
    return "?";
}

}  // namespace engine
