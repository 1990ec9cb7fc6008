/*
 * Produces repeatable random numbers from separate streams kept in the current Context. Draws go
 * through NextInt31, which uses up scripted values first and otherwise shortens a NextRaw output;
 * the other helpers only reshape that draw. Adding, removing or reordering a draw on a stream
 * therefore shifts its later results for the same seed.
 */
#include "game/core/Random.h"

#include <cmath>
#include <utility>

#include "game/core/Context.h"

namespace game {

namespace random_detail {

constexpr std::uint64_t MULTIPLIER = 6364136223846793005ULL;
constexpr std::uint32_t INT31_END = 0x7FFFFFFFu;  // draws are below 2^31 - 1
constexpr double TWO_POW_MINUS_31 = 1.0 / 2147483648.0;
constexpr std::uint64_t GAME_SEQUENCE = 0x4d595df4d0f33173ULL;
constexpr std::uint64_t PRESENTATION_SEQUENCE = 0x14057b7ef767814fULL;
constexpr std::uint64_t FORK_SEQUENCE = 0x2545f4914f6cdd1dULL;
constexpr std::uint64_t SOUND_SEQUENCE = 0x6a09e667f3bcc909ULL;

// Spreads a seed over all 64 bits, so that seeds 1 and 2 start far apart.
std::uint64_t MixSeed(std::uint64_t value) {
    // Each step here can be undone, so two different seeds never mix to the same value.
    value += 0x9e3779b97f4a7c15ULL;
    value = (value ^ (value >> 30)) * 0xbf58476d1ce4e5b9ULL;
    value = (value ^ (value >> 27)) * 0x94d049bb133111ebULL;
    return value ^ (value >> 31);
}

// The initial values match what Seed(0) assigns; change both together.
struct RandomState {
    Random::Stream game{0, GAME_SEQUENCE};
    Random::Stream presentation{MixSeed(0), PRESENTATION_SEQUENCE};
    Random::Stream sound{MixSeed(0), SOUND_SEQUENCE};
};

RandomState& State() {
    return Context::Current().Get<RandomState>();
}

}  // namespace random_detail

Random::Stream::Stream(std::uint64_t seed, std::uint64_t sequence) {
    _state = 0;
    // The forced low bit keeps the increment odd, which the generator needs to run through all
    // 2^64 states.
    _increment = (sequence << 1u) | 1u;
    NextRaw();
    _state += seed;
    NextRaw();
}

std::uint32_t Random::Stream::NextRaw() {
    const std::uint64_t old = _state;
    _state = old * random_detail::MULTIPLIER + _increment;
    const auto xorShifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
    const auto rotation = static_cast<std::uint32_t>(old >> 59u);
    // The mask matters when rotation is 0: a shift by 32 would be undefined, while (32 - 0) & 31
    // gives 0 and leaves the value as it is.
    return (xorShifted >> rotation) | (xorShifted << ((32u - rotation) & 31u));
}

std::uint32_t Random::Stream::NextInt31() {
    if (_scriptedNext < _scripted.size()) {
        const std::uint32_t draw = _scripted[_scriptedNext++] % random_detail::INT31_END;
        if (_scriptedNext == _scripted.size()) {
            _scripted.clear();
            _scriptedNext = 0;
        }
        return draw;
    }
    for (;;) {
        // Dropping one bit leaves 0 to 2^31 - 1; the top value is drawn again, so the rest stay
        // equally likely.
        const std::uint32_t draw = NextRaw() >> 1u;
        if (draw != random_detail::INT31_END) return draw;
    }
}

float Random::Stream::Value() {
    const auto value = static_cast<float>(static_cast<double>(NextInt31()) * random_detail::TWO_POW_MINUS_31);
    // The top draws round up to 1 in single precision; the range is half-open, so they stay just below.
    return value < 1.0f ? value : std::nextafter(1.0f, 0.0f);
}

float Random::Stream::Range(float min, float max) {
    return min + (max - min) * Value();
}

int Random::Stream::Range(int min, int max) {
    if (max <= min) return min;
    // Widened before subtracting, since max - min can overflow an int. For Range(1, 7) the span is
    // 6, and a draw of 2^30 gives offset 3, so the result is 4.
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - static_cast<std::int64_t>(min));
    // Multiply and shift: a draw below 2^31 times a span below 2^32 fits in 64 bits, and the result is < span.
    const std::uint64_t offset = (static_cast<std::uint64_t>(NextInt31()) * span) >> 31u;
    return static_cast<int>(static_cast<std::int64_t>(min) + static_cast<std::int64_t>(offset));
}

engine::Vector2 Random::Stream::InsideUnitCircle() {
    // The square root evens out the area: a value of 0.25 gives radius 0.5, and that circle holds
    // a quarter of the area.
    const double radius = std::sqrt(static_cast<double>(Value()));
    const double angle = 2.0 * 3.14159265358979323846 * static_cast<double>(Value());
    return {static_cast<float>(radius * std::cos(angle)), static_cast<float>(radius * std::sin(angle))};
}

Random::Stream Random::Stream::Fork() {
    // Two statements fix which draw becomes the high half; inside one expression the order could
    // differ between compilers.
    const std::uint64_t high = NextInt31();
    const std::uint64_t low = NextInt31();
    return Stream(random_detail::MixSeed((high << 32u) | low), random_detail::FORK_SEQUENCE);
}

void Random::Stream::ScriptDraws(std::vector<std::uint32_t> draws) {
    _scripted = std::move(draws);
    _scriptedNext = 0;
}

void Random::Seed(std::uint64_t seed) {
    random_detail::RandomState& state = random_detail::State();
    // Assigned in place, so references from Game() stay valid, but scripted draws still pending
    // are dropped.
    state.game = Stream(seed, random_detail::GAME_SEQUENCE);
    state.presentation = Stream(random_detail::MixSeed(seed), random_detail::PRESENTATION_SEQUENCE);
    state.sound = Stream(random_detail::MixSeed(seed), random_detail::SOUND_SEQUENCE);
}

Random::Stream& Random::Game() {
    return random_detail::State().game;
}

Random::Stream& Random::Presentation() {
    return random_detail::State().presentation;
}

Random::Stream& Random::Sound() {
    return random_detail::State().sound;
}

}  // namespace game
