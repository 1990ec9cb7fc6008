#pragma once

#include <cstdint>

namespace engine::detail {

/// The tweener's own presentation random stream (shake directions): a splitmix64 generator.
///
/// Owned by the tweener and seeded through it, so a shake is the same for the same seed and the same
/// order of calls, on every toolchain; gameplay randomness never draws from it.
class TweenRandom {
public:
    static constexpr std::uint64_t DEFAULT_SEED = 0x5EEDu;

    explicit TweenRandom(std::uint64_t seed = DEFAULT_SEED) : _state(seed) {}
    void SetSeed(std::uint64_t seed) { _state = seed; }

    std::uint64_t Next() {
        std::uint64_t z = (_state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    /// Uniform in [0, 1), from the top 24 bits so every value is exact in a float.
    float Value() { return static_cast<float>(Next() >> 40) * (1.0f / 16777216.0f); }
    /// Uniform in [min, max).
    float Range(float min, float max) { return min + (max - min) * Value(); }

private:
    std::uint64_t _state;
};

}  // namespace engine::detail
