#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

#include "engine/core/Vector2.h"

namespace game {

namespace random_detail {

template <class T>
concept WeightField = requires(const T& item) {
    { item.RandomWeight } -> std::convertible_to<float>;
};
template <class T>
concept WeightMethod = requires(const T& item) {
    { item.RandomWeight() } -> std::convertible_to<float>;
};
template <class T>
concept Dereferenceable = requires(const T& item) {
    static_cast<bool>(item);
    *item;
};

}  // namespace random_detail

/// The game's single random source, with the weighted choice its rules use.
///
/// A static facade over two generators held by the current `game::Context`: the game stream, which alone
/// decides gameplay, and the presentation stream, for looks only (scatter, shake), so that drawing a look
/// never changes what the game does. The session seeds both with `Seed` before anything draws; an unseeded
/// context plays as seed 0. Generation and the mapping of draws to ranges are done here by hand, so every
/// toolchain sees the same numbers for the same seed.
class Random {
public:
    /// One deterministic stream of draws (a 64-bit permuted congruential generator with 32-bit output).
    class Stream {
    public:
        Stream() : Stream(0, 0) {}
        Stream(std::uint64_t seed, std::uint64_t sequence);

        /// The next integer in [0, 2^31 - 1); every other helper draws through this.
        std::uint32_t NextInt31();
        /// The next draw times 2^-31, as a float in [0, 1).
        float Value();
        /// min + (max - min) * Value(). Single-precision rounding of the sum can return max itself for the
        /// very top draws; callers that need max excluded compare for it.
        float Range(float min, float max);
        /// An integer in [min, max), max excluded; an empty range (max <= min) gives min and draws nothing.
        int Range(int min, int max);
        /// A point inside the unit circle, uniform by area: exactly two draws (radius, then angle).
        engine::Vector2 InsideUnitCircle();
        /// A fresh stream seeded from this one (two draws), for a shuffle that must not disturb this stream.
        Stream Fork();

        /// Test and replay hook: the next draws of `NextInt31` come from this list, in order, before the
        /// generator resumes. Values are taken modulo 2^31 - 1.
        void ScriptDraws(std::vector<std::uint32_t> draws);

        /// The default value for an empty list; otherwise `list[Range(0, size)]`.
        template <class C>
        auto RandomValue(const C& collection) -> std::decay_t<decltype(*std::begin(collection))> {
            using Item = std::decay_t<decltype(*std::begin(collection))>;
            const auto count = static_cast<int>(std::distance(std::begin(collection), std::end(collection)));
            if (count <= 0) return Item{};
            auto it = std::begin(collection);
            std::advance(it, Range(0, count));
            return *it;
        }

        /// Weighted choice; -1 for an empty sequence. r = Range(0, sum of weights); walking the items with
        /// the running sum s, the first item whose weight >= r - s is chosen, else the last one.
        /// The comparison is inclusive on purpose: an item whose upper bound equals r wins, so with r
        /// exactly 0 a zero-weight item at the front is chosen, as is the first of all-zero weights.
        template <class C>
        int GetRandomItemIndex(const C& items) {
            std::vector<float> weights;
            for (const auto& item : items)
                weights.push_back(WeightOf(item));
            if (weights.empty()) return -1;
            float sum = 0.0f;
            for (float weight : weights)
                sum += weight;
            const float r = Range(0.0f, sum);
            float s = 0.0f;
            for (std::size_t i = 0; i < weights.size(); ++i) {
                if (weights[i] >= r - s) return static_cast<int>(i);
                s += weights[i];
            }
            return static_cast<int>(weights.size()) - 1;
        }

        /// The item at the weighted index, or the default value for an empty sequence.
        template <class C>
        auto GetRandomItem(const C& items) -> std::decay_t<decltype(*std::begin(items))> {
            using Item = std::decay_t<decltype(*std::begin(items))>;
            const int index = GetRandomItemIndex(items);
            if (index < 0) return Item{};
            auto it = std::begin(items);
            std::advance(it, index);
            return *it;
        }

    private:
        std::uint32_t NextRaw();

        std::uint64_t _state = 0;
        std::uint64_t _increment = 1;
        std::vector<std::uint32_t> _scripted;
        std::size_t _scriptedNext = 0;
    };

    /// Seeds the game stream and, from the same seed, the separate presentation and sound streams.
    static void Seed(std::uint64_t seed);
    static Stream& Game();
    static Stream& Presentation();
    /// The presentation of sound (the small pitch changes of repeated effects): a stream of its own, so a
    /// sound played or muted changes neither what the game does nor how anything looks.
    static Stream& Sound();

    static float Value() { return Game().Value(); }
    static float Range(float min, float max) { return Game().Range(min, max); }
    static int Range(int min, int max) { return Game().Range(min, max); }
    static engine::Vector2 InsideUnitCircle() { return Game().InsideUnitCircle(); }
    /// A fresh generator seeded from the game stream.
    static Stream Fork() { return Game().Fork(); }

    template <class C>
    static auto RandomValue(const C& collection) {
        return Game().RandomValue(collection);
    }
    template <class C>
    static int GetRandomItemIndex(const C& items) {
        return Game().GetRandomItemIndex(items);
    }
    template <class C>
    static auto GetRandomItem(const C& items) {
        return Game().GetRandomItem(items);
    }

    /// The weight of an item of a weighted choice: a number itself, or the item's `RandomWeight` (a field
    /// or a method); an empty pointer weighs 0.
    template <class T>
    static float WeightOf(const T& item) {
        if constexpr (std::is_arithmetic_v<T>) {
            return static_cast<float>(item);
        } else if constexpr (random_detail::WeightField<T>) {
            return static_cast<float>(item.RandomWeight);
        } else if constexpr (random_detail::WeightMethod<T>) {
            return static_cast<float>(item.RandomWeight());
        } else if constexpr (random_detail::Dereferenceable<T>) {
            return item ? WeightOf(*item) : 0.0f;
        } else {
            static_assert(sizeof(T) == 0, "a weighted item needs a RandomWeight");
        }
    }
};

}  // namespace game
