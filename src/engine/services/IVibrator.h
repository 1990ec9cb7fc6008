#pragma once

#include <cstddef>
#include <cstdint>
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
/// It keeps the latest `KEPT` pulses and counts every one, so a long headless run stays flat in memory.
class RecordingVibrator final : public IVibrator {
public:
    static constexpr std::size_t KEPT = 256;

    void Vibrate(int milliseconds) override {
        if (_pulses.size() == KEPT) _pulses.erase(_pulses.begin());
        _pulses.push_back(milliseconds);
        ++_count;
    }
    /// The latest pulses, oldest first.
    const std::vector<int>& Pulses() const { return _pulses; }
    /// Every pulse asked for since the start.
    std::int64_t Count() const { return _count; }

private:
    std::vector<int> _pulses;
    std::int64_t _count = 0;
};

}  // namespace engine
