#pragma once

namespace engine {

/// The named easing functions a tween can use. Each maps linear progress 0..1 to eased progress, with
/// 0 → 0 and 1 → 1; `OutBack` overshoots past 1 before settling.
enum class Ease { Linear, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic, OutBack };

/// Eased progress for linear progress `t`; `t` outside 0..1 is clamped first.
float EvaluateEase(Ease ease, float t);

const char* EaseName(Ease ease);

}  // namespace engine
