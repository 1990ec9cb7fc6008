#include "engine/render/SceneRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Matrix4x4.h"
#include "engine/core/Vector2.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ScreenProjection.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"

namespace engine {

namespace scene_renderer_detail {
// How far a triangle's own depth moves it inside its object's place in the order.
constexpr float WITHIN_OBJECT = 1.0e-3f;

// True when every corner of the box lies beyond one edge of the screen or outside the depth range.
bool OffScreen(const ScreenProjection& view, const Matrix4x4& toWorld, const MeshBounds& bounds, Vector2 screen,
               float nearPlane, float farPlane) {
    bool left = true, right = true, below = true, above = true, nearer = true, farther = true;
    for (int corner = 0; corner < 8; ++corner) {
        const Vector3 local{(corner & 1) != 0 ? bounds.Max.x : bounds.Min.x,
                            (corner & 2) != 0 ? bounds.Max.y : bounds.Min.y,
                            (corner & 4) != 0 ? bounds.Max.z : bounds.Min.z};
        const Vector3 p = view.WorldToScreenPoint(toWorld.MultiplyPoint3x4(local));
        left = left && p.x < 0.0f;
        right = right && p.x > screen.x;
        below = below && p.y < 0.0f;
        above = above && p.y > screen.y;
        nearer = nearer && p.z < nearPlane;
        farther = farther && p.z > farPlane;
    }
    return left || right || below || above || nearer || farther;
}

Vector2 Flat(Vector3 screenPoint) {
    return {screenPoint.x, screenPoint.y};
}

// A quarter turn to the left, on the screen.
Vector2 Across(Vector2 direction) {
    return {-direction.y, direction.x};
}

// The direction of a screen vector, or `fallback` for one too short to have a direction.
Vector2 DirectionOr(Vector2 v, Vector2 fallback) {
    const float length = v.Magnitude();
    return length > 1.0e-3f ? v * (1.0f / length) : fallback;
}

// True when a shape around `centre` reaching `reach` pixels lies wholly off the screen.
bool OffTheScreen(Vector2 centre, float reach, Vector2 screen) {
    return centre.x + reach < 0.0f || centre.x - reach > screen.x || centre.y + reach < 0.0f ||
           centre.y - reach > screen.y;
}

// The colour a piece of an effect is drawn in at `progress` through its life: it fades out as it ages.
Color Faded(Color color, float progress) {
    const float t = progress < 0.0f ? 0.0f : (progress > 1.0f ? 1.0f : progress);
    return {color.r, color.g, color.b, color.a * (1.0f - t)};
}
}  // namespace scene_renderer_detail

Color SceneRenderer::Shade(Color color, Vector3 normal) const {
    const float facing = std::max(0.0f, -Vector3::Dot(normal, _options.lightDirection));
    const float light = _options.ambient + (1.0f - _options.ambient) * facing;
    return {color.r * light, color.g * light, color.b * light, color.a};
}

void SceneRenderer::Draw(const Scene& scene, const Camera& camera, DrawList& list) {
    _drawn = 0;
    _culled = 0;
    _particles = 0;
    _trailSegments = 0;
    Collect(scene);
    const ScreenProjection view(camera);
    DrawMeshes(camera, view, list);
    DrawParticles(camera, view, list);
    DrawTrails(camera, view, list);
}

void SceneRenderer::Collect(const Scene& scene) {
    _meshes.clear();
    _particleSystems.clear();
    _trailRenderers.clear();
    for (const GameObject* root : scene.Roots()) {
        if (root->ActiveInHierarchy()) CollectFrom(*root);
    }
}

void SceneRenderer::CollectFrom(const GameObject& object) {
    // The object's mesh filter is its first component that is one, as `GetComponent` finds it.
    const MeshFilter* filter = nullptr;
    const std::size_t firstMesh = _meshes.size();
    for (int i = 0; i < object.ComponentCount(); ++i) {
        const Component* component = object.GetComponentAt(i);
        if (component == nullptr) continue;
        const unsigned kinds = _kinds.Of(*component);
        if (kinds == 0) continue;
        if (const auto* renderer = Kinds::As<MeshRenderer>(*component, kinds)) _meshes.push_back({renderer});
        if (filter == nullptr) filter = Kinds::As<MeshFilter>(*component, kinds);
        if (const auto* system = Kinds::As<ParticleSystem>(*component, kinds)) _particleSystems.push_back(system);
        if (const auto* trail = Kinds::As<TrailRenderer>(*component, kinds)) _trailRenderers.push_back(trail);
    }
    for (std::size_t i = firstMesh; i < _meshes.size(); ++i)
        _meshes[i].filter = filter;
    // Inactive children and everything under them are not drawn.
    const Transform& transform = object.Transform();
    for (int i = 0; i < transform.ChildCount(); ++i) {
        const GameObject& child = transform.GetChild(i)->GameObject();
        if (child.ActiveSelf()) CollectFrom(child);
    }
}

void SceneRenderer::DrawMeshes(const Camera& camera, const ScreenProjection& view, DrawList& list) {
    const Vector2 screen = view.ScreenSize();
    const float nearPlane = camera.NearClipPlane();
    const float farPlane = camera.FarClipPlane();
    for (const MeshEntry& entry : _meshes) {
        const MeshRenderer* renderer = entry.renderer;
        if (!renderer->IsActiveAndEnabled()) continue;
        const MeshFilter* filter = entry.filter;
        if (filter == nullptr || !filter->GetMesh()) continue;
        const Mesh& mesh = *filter->GetMesh();
        const Matrix4x4& toWorld = renderer->Transform().LocalToWorldMatrix();
        // Whole objects off the screen (most of a long street, a crowd far ahead) are skipped on their
        // bounds' corners before any triangle is projected.
        if (!mesh.Bounds.IsEmpty() &&
            scene_renderer_detail::OffScreen(view, toWorld, mesh.Bounds, screen, nearPlane, farPlane)) {
            _culled += mesh.TriangleCount();
            continue;
        }
        // Objects are ordered by their centres and triangles only within their object: a long road tile's
        // triangles reach nearer the camera than the car standing on it, and ordering them one by one would
        // draw the road over the car.
        const float objectDepth = view.WorldToScreenPoint(toWorld.MultiplyPoint3x4(mesh.Bounds.Center())).z;
        for (std::size_t t = 0; t < mesh.TriangleCount(); ++t) {
            Vector3 corner[3];
            bool visible = true;
            for (std::size_t k = 0; k < 3; ++k) {
                corner[k] = view.WorldToScreenPoint(toWorld.MultiplyPoint3x4(mesh.Positions[3 * t + k]));
                if (corner[k].z < nearPlane || corner[k].z > farPlane) visible = false;
            }
            // Off the screen as a whole, or seen from behind: corners run clockwise seen from the front, and
            // the screen's y grows upwards, so a front face has a negative signed area on the screen.
            const float minX = std::min({corner[0].x, corner[1].x, corner[2].x});
            const float maxX = std::max({corner[0].x, corner[1].x, corner[2].x});
            const float minY = std::min({corner[0].y, corner[1].y, corner[2].y});
            const float maxY = std::max({corner[0].y, corner[1].y, corner[2].y});
            if (maxX < 0.0f || minX > screen.x || maxY < 0.0f || minY > screen.y) visible = false;
            const float area = (corner[1].x - corner[0].x) * (corner[2].y - corner[0].y) -
                               (corner[2].x - corner[0].x) * (corner[1].y - corner[0].y);
            if (!visible || area >= 0.0f) {
                ++_culled;
                continue;
            }
            const Vector3 normal = toWorld.MultiplyVector(mesh.Normals[t]).Normalized();
            const Color color = Shade(renderer->ColorFor(mesh.Slots[t], &mesh), normal);
            const float triangleDepth = (corner[0].z + corner[1].z + corner[2].z) / 3.0f;
            const float depth = objectDepth + scene_renderer_detail::WITHIN_OBJECT * (triangleDepth - objectDepth);
            const Vector2 shift = _options.screenOffset;
            list.AddTriangle({corner[0].x + shift.x, corner[0].y + shift.y},
                             {corner[1].x + shift.x, corner[1].y + shift.y},
                             {corner[2].x + shift.x, corner[2].y + shift.y}, color,
                             {_options.layer + renderer->SortingOrder, depth});
            ++_drawn;
        }
    }
}

void SceneRenderer::DrawParticles(const Camera& camera, const ScreenProjection& view, DrawList& list) {
    namespace detail = scene_renderer_detail;
    const Vector2 screen = view.ScreenSize();
    const float nearPlane = camera.NearClipPlane();
    const float farPlane = camera.FarClipPlane();
    // Camera-facing: a particle's size is measured along the camera's own right axis.
    const Vector3 cameraRight = camera.Transform().Right();
    const Vector2 shift = _options.screenOffset;
    for (const ParticleSystem* system : _particleSystems) {
        if (!system->IsActiveAndEnabled() || !system->IsPlaying()) continue;
        for (const Particle& particle : system->Particles()) {
            const Vector3 centre = view.WorldToScreenPoint(particle.Position);
            if (centre.z < nearPlane || centre.z > farPlane) continue;
            const Vector2 middle = detail::Flat(centre);
            const float half =
                (detail::Flat(view.WorldToScreenPoint(particle.Position + cameraRight * (0.5f * particle.Size))) -
                 middle)
                    .Magnitude();
            const Vector2 tail = detail::Flat(view.WorldToScreenPoint(
                                     particle.Position - particle.Velocity * _options.particleStreakSeconds)) -
                                 middle;
            const float tailLength = tail.Magnitude();
            if (!(half > 0.0f) || detail::OffTheScreen(middle, half + tailLength, screen)) continue;
            // Long axis along the flight, pointing back to where the particle came from.
            const Vector2 back = detail::DirectionOr(tail, {0.0f, -1.0f});
            const Vector2 side = detail::Across(back) * half;
            const Vector2 head = middle - back * half + shift;
            const Vector2 rear = middle + back * (half + tailLength) + shift;
            const Vector2 left = middle + side + shift;
            const Vector2 right = middle - side + shift;
            const Color color = detail::Faded(particle.Tint, ParticleSystem::Progress(particle));
            const DrawOrder order{_options.layer, centre.z};
            list.AddTriangle(head, left, rear, color, order);
            list.AddTriangle(head, rear, right, color, order);
            _drawn += 2;
            ++_particles;
        }
    }
}

void SceneRenderer::DrawTrails(const Camera& camera, const ScreenProjection& view, DrawList& list) {
    namespace detail = scene_renderer_detail;
    const Vector2 screen = view.ScreenSize();
    const float nearPlane = camera.NearClipPlane();
    const float farPlane = camera.FarClipPlane();
    const Vector3 cameraRight = camera.Transform().Right();
    const Vector2 shift = _options.screenOffset;
    for (const TrailRenderer* trail : _trailRenderers) {
        if (!trail->IsActiveAndEnabled()) continue;
        const std::span<const TrailPoint> points = trail->Points();
        if (points.size() < 2) continue;
        _trailScreen.clear();
        for (const TrailPoint& point : points)
            _trailScreen.push_back(view.WorldToScreenPoint(point.Position));
        // Each point's edge pair lies across the line through its neighbours, so the strip bends without
        // gaps; the half-width is the point's width measured along the camera's right axis.
        Vector2 previousLeft, previousRight;
        Color previousColor;
        Vector2 lastDirection{0.0f, 1.0f};
        for (std::size_t i = 0; i < points.size(); ++i) {
            const Vector2 here = detail::Flat(_trailScreen[i]);
            const Vector2 before = detail::Flat(_trailScreen[i > 0 ? i - 1 : i]);
            const Vector2 after = detail::Flat(_trailScreen[i + 1 < points.size() ? i + 1 : i]);
            lastDirection = detail::DirectionOr(after - before, lastDirection);
            const float progress = trail->Progress(points[i]);
            const float half = 0.5f * trail->WidthAt(progress);
            const float halfPixels =
                (detail::Flat(view.WorldToScreenPoint(points[i].Position + cameraRight * half)) - here).Magnitude();
            const Vector2 side = detail::Across(lastDirection) * halfPixels;
            const Vector2 left = here + side + shift;
            const Vector2 right = here - side + shift;
            const Color color = detail::Faded(trail->ColorAt(progress), progress);
            if (i > 0) {
                const Vector3 from = _trailScreen[i - 1];
                const Vector3 to = _trailScreen[i];
                const bool inDepth = from.z >= nearPlane && to.z >= nearPlane && from.z <= farPlane && to.z <= farPlane;
                const Vector2 middle = (detail::Flat(from) + detail::Flat(to)) * 0.5f;
                const float reach = 0.5f * (detail::Flat(to) - detail::Flat(from)).Magnitude() + halfPixels +
                                    (previousLeft - previousRight).Magnitude();
                if (inDepth && !detail::OffTheScreen(middle, reach, screen)) {
                    const DrawVertex quad[6] = {
                        {previousLeft, previousColor, {}}, {left, color, {}},  {right, color, {}},
                        {previousLeft, previousColor, {}}, {right, color, {}}, {previousRight, previousColor, {}},
                    };
                    list.AddTriangles(quad, {_options.layer, 0.5f * (from.z + to.z)});
                    _drawn += 2;
                    ++_trailSegments;
                }
            }
            previousLeft = left;
            previousRight = right;
            previousColor = color;
        }
    }
}

}  // namespace engine
