#pragma once

// Measures of a rendered sound, for the tests that cannot listen: the peak, the share of energy in the
// highest band (raw waveforms and unfiltered noise put a lot there, heard as buzz and hiss), clicks (steps
// in the wave, which spread energy over every frequency at once), and the longest silence.

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstddef>
#include <limits>
#include <vector>

namespace sound_measures {

constexpr double PI = 3.14159265358979323846;

/// The largest absolute sample, in dB below full scale (0 dBFS is a sample of 1).
inline double PeakDbfs(const std::vector<float>& samples) {
    float peak = 0.0f;
    for (float s : samples)
        peak = std::max(peak, std::fabs(s));
    return peak > 0.0f ? 20.0 * std::log10(static_cast<double>(peak)) : -std::numeric_limits<double>::infinity();
}

/// In-place radix-2 transform; the size must be a power of two.
inline void Fft(std::vector<std::complex<double>>& data) {
    const std::size_t n = data.size();
    for (std::size_t i = 1, j = 0; i < n; ++i) {
        std::size_t bit = n >> 1;
        for (; (j & bit) != 0; bit >>= 1)
            j ^= bit;
        j ^= bit;
        if (i < j) std::swap(data[i], data[j]);
    }
    for (std::size_t len = 2; len <= n; len <<= 1) {
        const double angle = -2.0 * PI / static_cast<double>(len);
        const std::complex<double> step(std::cos(angle), std::sin(angle));
        for (std::size_t i = 0; i < n; i += len) {
            std::complex<double> w(1.0, 0.0);
            for (std::size_t k = 0; k < len / 2; ++k) {
                const std::complex<double> a = data[i + k];
                const std::complex<double> b = data[i + k + len / 2] * w;
                data[i + k] = a + b;
                data[i + k + len / 2] = a - b;
                w *= step;
            }
        }
    }
}

/// The power spectrum averaged over Hann-windowed blocks of 4096 samples that overlap by half; bin k is
/// the frequency k × rate / 4096.
inline std::vector<double> PowerSpectrum(const std::vector<float>& samples) {
    constexpr std::size_t BLOCK = 4096;
    std::vector<double> power(BLOCK / 2 + 1, 0.0);
    std::vector<double> window(BLOCK);
    for (std::size_t i = 0; i < BLOCK; ++i)
        window[i] = 0.5 - 0.5 * std::cos(2.0 * PI * static_cast<double>(i) / static_cast<double>(BLOCK));
    std::vector<std::complex<double>> block(BLOCK);
    for (std::size_t start = 0; start + BLOCK <= samples.size(); start += BLOCK / 2) {
        for (std::size_t i = 0; i < BLOCK; ++i)
            block[i] = std::complex<double>(static_cast<double>(samples[start + i]) * window[i], 0.0);
        Fft(block);
        for (std::size_t k = 0; k < power.size(); ++k)
            power[k] += std::norm(block[k]);
    }
    return power;
}

/// How far the energy at and above `edgeHz` lies below the whole energy, in dB (a negative number; −35
/// means a 3000th of the energy is up there).
inline double HighBandShareDb(const std::vector<float>& samples, int rate, double edgeHz) {
    const std::vector<double> power = PowerSpectrum(samples);
    const double binHz = static_cast<double>(rate) / 4096.0;
    double total = 0.0;
    double high = 0.0;
    for (std::size_t k = 1; k < power.size(); ++k) {
        total += power[k];
        if (static_cast<double>(k) * binHz >= edgeHz) high += power[k];
    }
    if (total <= 0.0) return -std::numeric_limits<double>::infinity();
    return high > 0.0 ? 10.0 * std::log10(high / total) : -std::numeric_limits<double>::infinity();
}

/// The sound above 15.5 kHz alone, by a windowed-sinc high-pass of 101 taps. A sound made of tones kept
/// below about 12 kHz leaves almost nothing here; a step in the wave (a note cut off, a clipped peak, a
/// loop that does not join) leaves a sharp spike.
inline std::vector<float> HighPass(const std::vector<float>& samples, int rate) {
    constexpr std::size_t TAPS = 101;
    constexpr std::size_t HALF = TAPS / 2;
    const double cutoff = 15500.0 / static_cast<double>(rate);  // in cycles a sample
    std::vector<double> taps(TAPS);
    for (std::size_t i = 0; i < TAPS; ++i) {
        const double m = static_cast<double>(i) - static_cast<double>(HALF);
        const double x = static_cast<double>(i) / static_cast<double>(TAPS - 1);
        const double sinc = m == 0.0 ? 2.0 * cutoff : std::sin(2.0 * PI * cutoff * m) / (PI * m);
        const double blackman = 0.42 - 0.5 * std::cos(2.0 * PI * x) + 0.08 * std::cos(4.0 * PI * x);
        taps[i] = -sinc * blackman;
    }
    taps[HALF] += 1.0;
    std::vector<float> out(samples.size(), 0.0f);
    const std::size_t count = samples.size();
    for (std::size_t n = 0; n < count; ++n) {
        double sum = 0.0;
        // Tap i reads sample n + HALF - i; near the ends only the taps that land inside.
        const std::size_t firstTap = n + HALF >= count ? n + HALF - count + 1 : 0;
        const std::size_t lastTap = n + HALF < TAPS - 1 ? n + HALF : TAPS - 1;
        const float* window = samples.data() + (n + HALF - lastTap);  // the sample tap lastTap reads
        for (std::size_t i = firstTap; i <= lastTap; ++i)
            sum += taps[i] * static_cast<double>(window[lastTap - i]);
        out[n] = static_cast<float>(sum);
    }
    return out;
}

/// The samples at either end that the high-pass cannot judge: it would take the start and the end of the
/// recording for steps from silence.
constexpr std::size_t HIGH_PASS_EDGE = 50;

/// The clicks in a sound's high band (`HighPass`): the samples where it jumps above `threshold`, each
/// burst within 5 ms counted once. Returns the sample index of each click.
inline std::vector<std::size_t> ClicksInHighBand(const std::vector<float>& high, int rate, float threshold) {
    const std::size_t gap = static_cast<std::size_t>(rate / 200);
    std::vector<std::size_t> clicks;
    for (std::size_t n = HIGH_PASS_EDGE; n + HIGH_PASS_EDGE < high.size(); ++n) {
        if (std::fabs(high[n]) <= threshold) continue;
        if (clicks.empty() || n > clicks.back() + gap) clicks.push_back(n);
    }
    return clicks;
}

inline std::vector<std::size_t> Clicks(const std::vector<float>& samples, int rate, float threshold) {
    return ClicksInHighBand(HighPass(samples, rate), rate, threshold);
}

/// The largest absolute value of a high band: how loud the sharpest click is.
inline float LargestSpike(const std::vector<float>& high) {
    float largest = 0.0f;
    for (std::size_t n = HIGH_PASS_EDGE; n + HIGH_PASS_EDGE < high.size(); ++n)
        largest = std::max(largest, std::fabs(high[n]));
    return largest;
}

inline float LargestHighBandSpike(const std::vector<float>& samples, int rate) {
    return LargestSpike(HighPass(samples, rate));
}

/// The longest run of samples all quieter than `level` (0.001 is −60 dBFS), in milliseconds.
inline double LongestSilenceMs(const std::vector<float>& samples, int rate, float level = 0.001f) {
    std::size_t longest = 0;
    std::size_t run = 0;
    for (float s : samples) {
        run = std::fabs(s) < level ? run + 1 : 0;
        longest = std::max(longest, run);
    }
    return 1000.0 * static_cast<double>(longest) / static_cast<double>(rate);
}

}  // namespace sound_measures
