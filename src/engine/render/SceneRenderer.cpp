#include "engine/render/SceneRenderer.h"

#include <algorithm>

#include "engine/core/Matrix4x4.h"
#include "engine/core/Vector2.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"

namespace engine {

namespace scene_renderer_detail {
// How far a triangle's own depth moves it inside its object's place in the order.
constexpr float WITHIN_OBJECT = 1.0e-3f;

// True when every corner of the box lies beyond one edge of the screen or outside the depth range.
bool OffScreen(const Camera& camera, const Matrix4x4& toWorld, const MeshBounds& bounds, Vector2 screen,
               float nearPlane, float farPlane) {
    bool left = true, right = true, below = true, above = true, nearer = true, farther = true;
    for (int corner = 0; corner < 8; ++corner) {
        const Vector3 local{(corner & 1) != 0 ? bounds.Max.x : bounds.Min.x,
                            (corner & 2) != 0 ? bounds.Max.y : bounds.Min.y,
                            (corner & 4) != 0 ? bounds.Max.z : bounds.Min.z};
        const Vector3 p = camera.WorldToScreenPoint(toWorld.MultiplyPoint3x4(local));
        left = left && p.x < 0.0f;
        right = right && p.x > screen.x;
        below = below && p.y < 0.0f;
        above = above && p.y > screen.y;
        nearer = nearer && p.z < nearPlane;
        farther = farther && p.z > farPlane;
    }
    return left || right || below || above || nearer || farther;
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
    scene.FindObjectsOfType<MeshRenderer>(_renderers);
    const Vector2 screen = camera.ScreenSize();
    const float nearPlane = camera.NearClipPlane();
    const float farPlane = camera.FarClipPlane();
    for (const MeshRenderer* renderer : _renderers) {
        if (!renderer->IsActiveAndEnabled()) continue;
        const MeshFilter* filter = renderer->GameObject().GetComponent<MeshFilter>();
        if (filter == nullptr || !filter->GetMesh()) continue;
        const Mesh& mesh = *filter->GetMesh();
        const Matrix4x4& toWorld = renderer->Transform().LocalToWorldMatrix();
        // Whole objects off the screen (most of a long street, a crowd far ahead) are skipped on their
        // bounds' corners before any triangle is projected.
        if (!mesh.Bounds.IsEmpty() &&
            scene_renderer_detail::OffScreen(camera, toWorld, mesh.Bounds, screen, nearPlane, farPlane)) {
            _culled += mesh.TriangleCount();
            continue;
        }
        // Objects are ordered by their centres and triangles only within their object: a long road tile's
        // triangles reach nearer the camera than the car standing on it, and ordering them one by one would
        // draw the road over the car.
        const float objectDepth = camera.WorldToScreenPoint(toWorld.MultiplyPoint3x4(mesh.Bounds.Center())).z;
        for (std::size_t t = 0; t < mesh.TriangleCount(); ++t) {
            Vector3 corner[3];
            bool visible = true;
            for (std::size_t k = 0; k < 3; ++k) {
                corner[k] = camera.WorldToScreenPoint(toWorld.MultiplyPoint3x4(mesh.Positions[3 * t + k]));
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
            list.AddTriangle({corner[0].x, corner[0].y}, {corner[1].x, corner[1].y}, {corner[2].x, corner[2].y}, color,
                             {_options.layer + renderer->SortingOrder, depth});
            ++_drawn;
        }
    }
}

}  // namespace engine
