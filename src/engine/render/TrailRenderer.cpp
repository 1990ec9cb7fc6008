/*
 * Update only collects frame time; LateUpdate hands it to Step, which ages and trims the points
 * before sampling the position, so a new point starts at age zero.
 */
#include "engine/render/TrailRenderer.h"

#include "engine/scene/Transform.h"

namespace engine {

TrailRenderer::TrailRenderer() {
    WantUpdate(true);
    WantLateUpdate(true);
}

void TrailRenderer::Step(float deltaSeconds, Vector3 worldPosition) {
    Age(deltaSeconds);
    Sample(worldPosition);
}

void TrailRenderer::Update(float deltaTime) {
    _pendingAge += deltaTime;
}

void TrailRenderer::LateUpdate() {
    const float age = _pendingAge;
    _pendingAge = 0.0f;
    Step(age, Transform().Position());
}

void TrailRenderer::Age(float deltaSeconds) {
    if (deltaSeconds > 0.0f) {
        for (TrailPoint& point : _points)
            point.Age += deltaSeconds;
    }
    // Points are kept newest first, so the expired ones are a tail.
    std::size_t keep = _points.size();
    // A point exactly `Time` old stays; the negated test also drops one whose age is not a number.
    while (keep > 0 && !(_points[keep - 1].Age <= Time))
        --keep;
    _points.resize(keep);
}

void TrailRenderer::Sample(Vector3 worldPosition) {
    if (!Emitting || !(Time > 0.0f)) return;
    if (!_points.empty()) {
        const Vector3 offset = worldPosition - _points.front().Position;
        // Compares squares to spare a root: a distance of 0.05 becomes 0.0025.
        if (offset.SqrMagnitude() < MinVertexDistance * MinVertexDistance) return;
    }
    // Inserting at the front keeps ages rising along the vector, which the trimming in Age relies
    // on.
    _points.insert(_points.begin(), TrailPoint{worldPosition, 0.0f});
}

float TrailRenderer::Progress(const TrailPoint& point) const {
    // Guards the division below.
    if (!(Time > 0.0f)) return 1.0f;
    const float t = point.Age / Time;
    return t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
}

float TrailRenderer::WidthAt(float progress) const {
    const float t = progress < 0.0f ? 0.0f : (progress > 1.0f ? 1.0f : progress);
    return StartWidth + (EndWidth - StartWidth) * t;
}

Color TrailRenderer::ColorAt(float progress) const {
    return Color::Lerp(StartColor, EndColor, progress);
}

}  // namespace engine
