#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <type_traits>
#include <utility>

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/tween/TweenBlocks.h"

namespace engine::detail {

/// What a tween moves: the tweener calls `Begin` once when the tween starts (after its delay), then
/// `Apply` with the eased progress on each running step, and `ApplyEnd` once when it completes.
///
/// Owned by the tween's slot in the tweener; destroyed only between steps, so a setter that kills its own
/// tween never destroys the driver it runs in.
class TweenDriver {
public:
    virtual ~TweenDriver() = default;

    // Every tween makes a driver and drops it at its end: drivers live in recycled blocks, so steady play
    // makes them without allocating once warm. The size a driver is dropped with is its own (virtual
    // destructor), the one it was made with.
    static void* operator new(std::size_t size) { return TweenBlocks::Take(size); }
    static void operator delete(void* block, std::size_t size) noexcept { TweenBlocks::Give(block, size); }

    /// Reads whatever the tween starts from (the current value of a "to" tween).
    virtual void Begin() {}
    /// `progress` is the eased progress; an overshooting ease may take it past 0..1.
    virtual void Apply(float progress, bool snapping) = 0;
    /// Puts the value exactly at its end, whatever the ease would give there.
    virtual void ApplyEnd(bool snapping) = 0;
};

/// How a tweenable value type interpolates and snaps to whole numbers.
template <class V>
struct TweenValue;

template <>
struct TweenValue<float> {
    static float Lerp(float a, float b, float t) { return a + (b - a) * t; }
    static float Snap(float v) { return std::round(v); }
};

template <>
struct TweenValue<int> {
    // Through double so that large counts do not lose whole steps to float rounding.
    static int Lerp(int a, int b, float t) {
        const double value = static_cast<double>(a) + (static_cast<double>(b) - static_cast<double>(a)) * t;
        return static_cast<int>(std::llround(value));
    }
    static int Snap(int v) { return v; }
};

template <>
struct TweenValue<Vector2> {
    static Vector2 Lerp(Vector2 a, Vector2 b, float t) { return Vector2::LerpUnclamped(a, b, t); }
    static Vector2 Snap(Vector2 v) { return {std::round(v.x), std::round(v.y)}; }
};

template <>
struct TweenValue<Vector3> {
    static Vector3 Lerp(Vector3 a, Vector3 b, float t) { return Vector3::LerpUnclamped(a, b, t); }
    static Vector3 Snap(Vector3 v) { return {std::round(v.x), std::round(v.y), std::round(v.z)}; }
};

template <>
struct TweenValue<Color> {
    static Color Lerp(Color a, Color b, float t) {
        return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
    }
    // Colour channels are fractions: there is nothing whole to snap to.
    static Color Snap(Color v) { return v; }
};

template <class V, class = void>
struct IsTweenValue : std::false_type {};
template <class V>
struct IsTweenValue<V, std::void_t<decltype(TweenValue<V>::Lerp(std::declval<V>(), std::declval<V>(), 0.0f))>>
    : std::true_type {};

/// A value moved from a start to an end through a setter. Without a getter the start is fixed; with
/// one it is read when the tween starts.
template <class V>
class ValueDriver final : public TweenDriver {
public:
    ValueDriver(std::function<V()> getter, std::function<void(V)> setter, V start, V end)
        : _getter(std::move(getter)), _setter(std::move(setter)), _start(start), _end(end) {}

    void Begin() override {
        if (_getter) _start = _getter();
    }
    void Apply(float progress, bool snapping) override { Set(TweenValue<V>::Lerp(_start, _end, progress), snapping); }
    void ApplyEnd(bool snapping) override { Set(_end, snapping); }

private:
    void Set(V value, bool snapping) {
        if (_setter) _setter(snapping ? TweenValue<V>::Snap(value) : value);
    }

    std::function<V()> _getter;
    std::function<void(V)> _setter;
    V _start;
    V _end;
};

}  // namespace engine::detail
