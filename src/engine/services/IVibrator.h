#pragma once

#include <vector>

namespace engine {

/// The phone's vibrator. The platform gives one to the engine; the game asks it for short pulses.
class IVibrator {
public:
    virtual ~IVibrator() = default;
    /// Vibrates for `milliseconds`; a device without a vibrator does nothing.
    virtual void Vibrate(int milliseconds) = 0;
};

/// The local vibrator: no device, it only keeps what it was asked, for tests and the runner to inspect.
class RecordingVibrator final : public IVibrator {
public:
    void Vibrate(int milliseconds) override { _pulses.push_back(milliseconds); }
    const std::vector<int>& Pulses() const { return _pulses; }

private:
    std::vector<int> _pulses;
};

}  // namespace engine
