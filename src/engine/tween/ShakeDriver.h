#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/tween/TweenDriver.h"
#include "engine/tween/TweenRandom.h"

namespace engine::detail {

/// The shape of a shake: offsets from the start value that the value visits at equal time steps, the
/// last one zero so the shake ends where it began.
///
/// `vibrato` is the number of vibrations per second (at least two points in all); `randomness` (0..180
/// degrees) turns each swing away from straight back-and-forth; `fadeOut` shrinks the swings linearly to
/// nothing. A planar path stays in the x-y plane; otherwise each swing also tilts out of it by up to the
/// randomness.
class ShakePath {
public:
    ShakePath() = default;
    static ShakePath Make(TweenRandom& random, float duration, float strength, int vibrato, float randomness,
                          bool fadeOut, bool planar);

    /// The offset at linear progress `progress` (clamped to 0..1).
    Vector3 OffsetAt(float progress) const;
    /// Offsets from the start; the first and the last are zero.
    const std::vector<Vector3>& Points() const { return _points; }

private:
    std::vector<Vector3> _points;
};

/// Shakes a Vector2 or Vector3 value around the value it has when the tween starts.
template <class V>
class ShakeDriver final : public TweenDriver {
    static_assert(std::is_same_v<V, Vector2> || std::is_same_v<V, Vector3>, "a shake moves a Vector2 or a Vector3");

public:
    ShakeDriver(std::function<V()> getter, std::function<void(V)> setter, ShakePath path)
        : _getter(std::move(getter)), _setter(std::move(setter)), _path(std::move(path)) {}

    void Begin() override {
        if (_getter) _start = _getter();
    }
    void Apply(float progress, bool snapping) override {
        const Vector3 offset = _path.OffsetAt(progress);
        V value = _start;
        value.x += offset.x;
        value.y += offset.y;
        if constexpr (std::is_same_v<V, Vector3>) value.z += offset.z;
        Set(value, snapping);
    }
    void ApplyEnd(bool snapping) override { Set(_start, snapping); }

private:
    void Set(V value, bool snapping) {
        if (_setter) _setter(snapping ? TweenValue<V>::Snap(value) : value);
    }

    std::function<V()> _getter;
    std::function<void(V)> _setter;
    ShakePath _path;
    V _start{};
};

}  // namespace engine::detail
