#pragma once

#include <span>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Component.h"

namespace engine {

/// One sampled point of a trail: where its object was, and how long ago.
struct TrailPoint {
    Vector3 Position;
    float Age = 0.0f;
};

/// A streak behind a moving object (a bullet, the finger's swipe): world points sampled from its
/// transform every frame while `Emitting`, each dropped once it is older than `Time` seconds. The renderer
/// draws them as a strip tapering from `StartWidth`/`StartColor` at the newest point to `EndWidth`/
/// `EndColor` at the oldest.
///
/// Owned by its `GameObject`. Opts in to the per-frame callbacks: the update adds the frame's (scaled)
/// time to every point's age, and the late update, after everything has moved, samples the object's
/// position. Switching it off or deactivating its object clears it, so a pooled bullet or a swipe that
/// jumps never draws a streak across the jump. Visual data only; the points keep their storage, so no
/// allocation happens per frame once the trail has reached its length.
class TrailRenderer : public ComponentOf<TrailRenderer> {
public:
    TrailRenderer();

    /// Seconds a point lives.
    float Time = 0.25f;
    float StartWidth = 0.1f;
    float EndWidth = 0.0f;
    Color StartColor = Color::White();
    Color EndColor = Color::White();
    /// While false no point is added; the existing ones keep ageing out.
    bool Emitting = true;
    /// A new point is added only once the object has moved this far from the newest one.
    float MinVertexDistance = 0.05f;

    /// Newest first.
    std::span<const TrailPoint> Points() const { return _points; }
    /// Forgets every point.
    void Clear() { _points.clear(); }

    /// Ages the points by `deltaSeconds`, drops those older than `Time`, then samples `worldPosition`
    /// when emitting. The engine callbacks do this with the object's position; tests call it directly.
    void Step(float deltaSeconds, Vector3 worldPosition);

    /// 0 at the newest end of the trail, 1 at the oldest (a point's age over `Time`, clamped).
    float Progress(const TrailPoint& point) const;
    float WidthAt(float progress) const;
    Color ColorAt(float progress) const;

protected:
    void Update(float deltaTime) override;
    void LateUpdate() override;
    void OnDisable() override { Clear(); }

private:
    void Age(float deltaSeconds);
    void Sample(Vector3 worldPosition);

    std::vector<TrailPoint> _points;  // newest first
    float _pendingAge = 0.0f;         // frame time not yet applied to the points
};

}  // namespace engine
