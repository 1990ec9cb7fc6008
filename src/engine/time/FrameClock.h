#pragma once

#include <cstdint>

namespace engine {

/// The engine's frame clock: what the game reads as the frame's delta, the time scale and the frame number.
///
/// Owned by the `Engine`; advanced once at the start of every frame, loading and unfocused frames included.
/// `time` is scaled game time, `realtimeSinceStartup` the sum of unscaled deltas.
class FrameClock {
public:
    void BeginFrame(double unscaledDeltaTime) {
        ++_frameCount;
        _unscaledDeltaTime = static_cast<float>(unscaledDeltaTime);
        _deltaTime = _unscaledDeltaTime * _timeScale;
        _time += static_cast<double>(_deltaTime);
        _realtimeSinceStartup += unscaledDeltaTime;
    }

    std::int64_t FrameCount() const { return _frameCount; }
    float DeltaTime() const { return _deltaTime; }
    float UnscaledDeltaTime() const { return _unscaledDeltaTime; }
    double Time() const { return _time; }
    double RealtimeSinceStartup() const { return _realtimeSinceStartup; }

    float TimeScale() const { return _timeScale; }
    /// Takes effect from the next frame's delta; negative or non-finite scales are refused.
    void SetTimeScale(float scale) {
        if (scale >= 0.0f && scale < 1e6f) _timeScale = scale;
    }

    // Recorded for the platform: the desktop paces to the target rate, headless only keeps the values.
    int TargetFrameRate() const { return _targetFrameRate; }
    void SetTargetFrameRate(int fps) { _targetFrameRate = fps; }
    int VSyncCount() const { return _vSyncCount; }
    void SetVSyncCount(int count) { _vSyncCount = count; }
    int SleepTimeout() const { return _sleepTimeout; }
    /// -1 keeps the screen awake.
    void SetSleepTimeout(int timeout) { _sleepTimeout = timeout; }

private:
    std::int64_t _frameCount = 0;
    float _deltaTime = 0.0f;
    float _unscaledDeltaTime = 0.0f;
    float _timeScale = 1.0f;
    double _time = 0.0;
    double _realtimeSinceStartup = 0.0;
    int _targetFrameRate = -1;
    int _vSyncCount = 1;
    int _sleepTimeout = 0;
};

}  // namespace engine
