#include "engine/audio/BandLimitedWave.h"

#include <array>
#include <cmath>
#include <mutex>
#include <vector>

namespace engine {

namespace band_limited_wave_detail {

constexpr double PI = 3.14159265358979323846;
constexpr int SIZE = BandLimitedWave::TABLE_SIZE;

// The harmonic counts tables are made for: every count up to 16, then steps of a quarter, so blending two
// neighbours changes the sound only a little.
std::vector<int> MakeCounts() {
    std::vector<int> counts;
    for (int c = 1; c <= 16; ++c)
        counts.push_back(c);
    double c = 16.0;
    while (c < 1000.0) {
        c *= 1.25;
        counts.push_back(static_cast<int>(std::lround(c)));
    }
    return counts;
}

// Like the tables below, never destroyed: a sound still being made on its own thread while the process
// ends goes on reading them.
const std::vector<int>& Counts() {
    static const std::vector<int>* counts = new std::vector<int>(MakeCounts());
    return *counts;
}

// Harmonic h's amplitude and phase in each wave (the wave's shape at phase 0 is kept: the square starts
// high, the saw and the triangle at their lowest).
std::vector<float> MakeTable(Waveform wave, int count) {
    std::vector<double> sum(SIZE + 1, 0.0);
    std::vector<double> sine(SIZE);
    for (int i = 0; i < SIZE; ++i)
        sine[static_cast<std::size_t>(i)] = std::sin(2.0 * PI * i / SIZE);
    for (int h = 1; h <= count; ++h) {
        // The sigma factor softens the top harmonics, so the wave rings less at its edges.
        const double x = PI * h / (count + 1);
        const double sigma = std::sin(x) / x;
        double amplitude = 0.0;
        int quarter = 0;  // a cosine is a sine a quarter period on
        switch (wave) {
            case Waveform::Square:
                amplitude = h % 2 == 1 ? 4.0 / (PI * h) : 0.0;
                break;
            case Waveform::Saw:
                amplitude = -2.0 / (PI * h);
                break;
            case Waveform::Triangle:
                amplitude = h % 2 == 1 ? -8.0 / (PI * PI * h * h) : 0.0;
                quarter = SIZE / 4;
                break;
            default:
                break;
        }
        if (amplitude == 0.0) continue;
        amplitude *= sigma;
        for (int i = 0; i < SIZE; ++i) {
            const long index = (static_cast<long>(h) * i + quarter) % SIZE;
            sum[static_cast<std::size_t>(i)] += amplitude * sine[static_cast<std::size_t>(index)];
        }
    }
    sum[SIZE] = sum[0];
    return std::vector<float>(sum.begin(), sum.end());
}

struct Tables {
    Tables() {
        for (auto& slot : made)
            slot.resize(Counts().size());
    }
    std::mutex lock;
    // By wave (square, triangle, saw) and then by the index of the count; sized once, so a table, once
    // made, stays where it is.
    std::array<std::vector<std::vector<float>>, 3> made;
};

Tables& Store() {
    static Tables* tables = new Tables();
    return *tables;
}

int WaveSlot(Waveform wave) {
    return wave == Waveform::Square ? 0 : (wave == Waveform::Triangle ? 1 : 2);
}

const float* Table(Waveform wave, std::size_t countIndex) {
    Tables& tables = Store();
    std::lock_guard<std::mutex> guard(tables.lock);
    std::vector<float>& table = tables.made[static_cast<std::size_t>(WaveSlot(wave))][countIndex];
    if (table.empty()) table = MakeTable(wave, Counts()[countIndex]);
    return table.data();
}

double Lookup(const float* table, double phase) {
    const double at = phase * SIZE;
    const auto i = static_cast<int>(at);
    const double frac = at - static_cast<double>(i);
    const int index = i < 0 ? 0 : (i < SIZE ? i : SIZE - 1);
    return table[index] + (table[index + 1] - table[index]) * frac;
}

}  // namespace band_limited_wave_detail

double BandLimitedWave::HarmonicBudget(double hz, int sampleRate) {
    const double top = std::fmin(HIGHEST_HARMONIC_HZ, 0.45 * static_cast<double>(sampleRate));
    const double budget = hz > 0.0 ? top / hz : 1.0;
    return budget < 1.0 ? 1.0 : budget;
}

// The tables of the highest count the budget allows and of the one below it: the budget's place between
// that count and the next sets the blend, so no harmonic above the budget ever sounds.
void BandLimitedWave::Choose(double budget) {
    namespace d = band_limited_wave_detail;
    const std::vector<int>& counts = d::Counts();
    std::size_t upper = 0;
    while (upper + 1 < counts.size() && static_cast<double>(counts[upper + 1]) <= budget)
        ++upper;
    const std::size_t lower = upper > 0 ? upper - 1 : 0;
    _lower = d::Table(_wave, lower);
    _upper = d::Table(_wave, upper);
    _lowCount = static_cast<double>(counts[upper]);
    _highCount = upper + 1 < counts.size() ? static_cast<double>(counts[upper + 1]) : _lowCount + 1.0;
    if (upper == 0) _lower = _upper;
}

double BandLimitedWave::Value(double phase, double hz) {
    namespace d = band_limited_wave_detail;
    if (_wave == Waveform::Sine) return std::sin(2.0 * d::PI * phase);
    if (_wave == Waveform::Noise) return 0.0;
    // The lower table keeps only harmonics allowed, the upper adds the next few in proportion, so the
    // brightness follows the pitch smoothly. A held note works the blend out once.
    if (hz != _hz || _lower == nullptr) {
        _hz = hz;
        const double budget = HarmonicBudget(hz, _sampleRate);
        if (_lower == nullptr || budget < _lowCount || budget >= _highCount) Choose(budget);
        const double t = (budget - _lowCount) / (_highCount - _lowCount);
        _blend = t < 0.0 ? 0.0 : (t > 1.0 ? 1.0 : t);
    }
    const double a = d::Lookup(_lower, phase);
    if (_blend <= 0.0) return a;
    return a + (d::Lookup(_upper, phase) - a) * _blend;
}

}  // namespace engine
