/*
 * Builds world-space boxes and spheres and answers overlap, containment and ray questions about
 * them. The public methods pick a helper by `kind`: box against box uses separating axes, box
 * against sphere the nearest point of the box, and rays use slabs or a quadratic. The builders
 * store sizes as absolute values, and the helpers rely on that and on unit, perpendicular axes.
 * The ray helpers also need a unit direction, so `Raycast` turns a zero one away before calling
 * them.
 */
#include "engine/physics/WorldShape.h"

#include <cmath>

#include "engine/core/Mathf.h"

namespace engine {

namespace world_shape_detail {

// Added to the box-box projections so that near-parallel edge pairs, whose cross product is almost zero,
// never separate two boxes that really overlap.
constexpr float PARALLEL_EPSILON = 1e-6f;

float Component(Vector3 v, int axis) {
    return axis == 0 ? v.x : (axis == 1 ? v.y : v.z);
}

float Clamp(float value, float low, float high) {
    return value < low ? low : (value > high ? high : value);
}

bool BoxOverlapsBox(const WorldShape& a, const WorldShape& b) {
    // Separating axes: the three faces of each box and the nine edge-pair cross products.
    // The face axes use the exact projections, so boxes that only share a face stay apart.
    float r[3][3];
    float absR[3][3];
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            // The cosine between axis i of `a` and axis j of `b`. Together with `t`, the centre
            // offset in a's frame, it lets every later test work without world vectors.
            r[i][j] = Vector3::Dot(a.axes[static_cast<std::size_t>(i)], b.axes[static_cast<std::size_t>(j)]);
            absR[i][j] = std::fabs(r[i][j]);
        }
    }
    const Vector3 d = b.center - a.center;
    const float t[3] = {Vector3::Dot(d, a.axes[0]), Vector3::Dot(d, a.axes[1]), Vector3::Dot(d, a.axes[2])};
    const float ea[3] = {a.halfExtents.x, a.halfExtents.y, a.halfExtents.z};
    const float eb[3] = {b.halfExtents.x, b.halfExtents.y, b.halfExtents.z};

    // Face axes of `a`: `rb` is how far `b` reaches along axis i. Two aligned boxes with half
    // extents 1 and centres 2 apart give 2 >= 2, so they count as apart.
    for (int i = 0; i < 3; ++i) {
        const float rb = eb[0] * absR[i][0] + eb[1] * absR[i][1] + eb[2] * absR[i][2];
        if (std::fabs(t[i]) >= ea[i] + rb) return false;
    }
    // Face axes of `b`: `tj` is the same centre offset turned from a's frame onto b's axis j.
    for (int j = 0; j < 3; ++j) {
        const float ra = ea[0] * absR[0][j] + ea[1] * absR[1][j] + ea[2] * absR[2][j];
        const float tj = t[0] * r[0][j] + t[1] * r[1][j] + t[2] * r[2][j];
        if (std::fabs(tj) >= ra + eb[j]) return false;
    }
    // This must come after the face tests; added earlier, the margin would make boxes that share a
    // face overlap.
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j)
            absR[i][j] += PARALLEL_EPSILON;
    }
    // Edge axes, the cross product of a's axis i and b's axis j. They are not normalised, since
    // both sides of the comparison scale alike. For parallel edges `tl` and the reaches without
    // the margin are all 0, and 0 >= 0 would wrongly report a gap.
    for (int i = 0; i < 3; ++i) {
        const int i1 = (i + 1) % 3;
        const int i2 = (i + 2) % 3;
        for (int j = 0; j < 3; ++j) {
            const int j1 = (j + 1) % 3;
            const int j2 = (j + 2) % 3;
            const float ra = ea[i1] * absR[i2][j] + ea[i2] * absR[i1][j];
            const float rb = eb[j1] * absR[i][j2] + eb[j2] * absR[i][j1];
            const float tl = t[i2] * r[i1][j] - t[i1] * r[i2][j];
            if (std::fabs(tl) >= ra + rb) return false;
        }
    }
    return true;
}

// The point of the box nearest to `point`.
Vector3 ClosestPointOnBox(const WorldShape& box, Vector3 point) {
    const Vector3 d = point - box.center;
    const float e[3] = {box.halfExtents.x, box.halfExtents.y, box.halfExtents.z};
    Vector3 closest = box.center;
    for (std::size_t i = 0; i < 3; ++i) {
        // With half extent 2, a point 5 along the axis is pulled back to 2, while one at 1 stays.
        // A point inside the box therefore comes back as itself, up to rounding.
        const float along = Clamp(Vector3::Dot(d, box.axes[i]), -e[i], e[i]);
        closest += box.axes[i] * along;
    }
    return closest;
}

bool BoxOverlapsSphere(const WorldShape& box, const WorldShape& sphere) {
    const Vector3 gap = sphere.center - ClosestPointOnBox(box, sphere.center);
    // A centre inside the box leaves a gap of about zero, so any ordinary radius overlaps. A zero
    // radius never does, as the comparison is strict.
    return gap.SqrMagnitude() < sphere.radius * sphere.radius;
}

bool RaycastBox(const WorldShape& box, const Ray& ray, float maxDistance, float& distance, Vector3& normal) {
    // Slabs in the box's own frame: the ray enters when it is inside all three at once.
    const Vector3 local = ray.origin - box.center;
    const float e[3] = {box.halfExtents.x, box.halfExtents.y, box.halfExtents.z};
    float enter = -Mathf::INFINITY_VALUE;
    float exit = Mathf::INFINITY_VALUE;
    int enterAxis = -1;
    float enterSign = 0.0f;
    for (int i = 0; i < 3; ++i) {
        const Vector3 axis = box.axes[static_cast<std::size_t>(i)];
        const float origin = Vector3::Dot(local, axis);
        const float direction = Vector3::Dot(ray.direction, axis);
        // The ray runs along this slab, so dividing would blow up. It can only hit if it already
        // lies strictly between the two faces, and then this axis sets no limit on `enter` or
        // `exit`.
        if (std::fabs(direction) < 1e-8f) {
            if (origin <= -e[i] || origin >= e[i]) return false;
            continue;
        }
        float near = (-e[i] - origin) / direction;
        float far = (e[i] - origin) / direction;
        float sign = -1.0f;  // entering through the face on the negative side
        // A ray going down the axis meets the positive face first. From 5 with direction -1 and
        // half extent 1, the divisions give 6 and 4; swapped, it enters at 4 through the positive
        // face.
        if (near > far) {
            const float swap = near;
            near = far;
            far = swap;
            sign = 1.0f;
        }
        if (near > enter) {
            enter = near;
            enterAxis = i;
            enterSign = sign;
        }
        if (far < exit) exit = far;
        // The ray has left one slab before entering another, so it misses.
        if (enter > exit) return false;
    }
    // A negative `enter` means the origin is inside the box or the box is behind. `exit <= enter`
    // drops a ray that only clips an edge, and also means a box with a zero half extent is never
    // hit.
    if (enterAxis < 0 || enter < 0.0f || enter > maxDistance || exit <= enter) return false;
    distance = enter;
    normal = box.axes[static_cast<std::size_t>(enterAxis)] * enterSign;
    return true;
}

bool RaycastSphere(const WorldShape& sphere, const Ray& ray, float maxDistance, float& distance, Vector3& normal) {
    const Vector3 toOrigin = ray.origin - sphere.center;
    // With a unit direction the hit solves t*t + 2*b*t + c = 0. Starting 5 in front of the centre
    // with radius 2 gives c = 21, b = -5, a discriminant of 4 and t = 5 - 2 = 3.
    const float c = toOrigin.SqrMagnitude() - sphere.radius * sphere.radius;
    if (c < 0.0f) return false;  // starts inside
    const float b = Vector3::Dot(toOrigin, ray.direction);
    if (b > 0.0f) return false;  // outside and looking away
    const float discriminant = b * b - c;
    if (discriminant <= 0.0f) return false;  // misses, or only grazes
    // The smaller root is the near side. An origin exactly on the surface and looking inward hits
    // at distance 0.
    const float t = -b - std::sqrt(discriminant);
    if (t < 0.0f || t > maxDistance) return false;
    distance = t;
    normal = (ray.GetPoint(t) - sphere.center).Normalized();
    return true;
}

}  // namespace world_shape_detail

WorldShape WorldShape::Box(Vector3 center, Quaternion rotation, Vector3 halfExtents) {
    WorldShape shape;
    shape.kind = ColliderShape::Box;
    shape.center = center;
    // The order must match `halfExtents` x, y and z, because the tests pair axes and extents by
    // index.
    shape.axes = {rotation * Vector3::Right(), rotation * Vector3::Up(), rotation * Vector3::Forward()};
    shape.halfExtents = {std::fabs(halfExtents.x), std::fabs(halfExtents.y), std::fabs(halfExtents.z)};
    return shape;
}

WorldShape WorldShape::Sphere(Vector3 center, float radius) {
    WorldShape shape;
    shape.kind = ColliderShape::Sphere;
    shape.center = center;
    shape.radius = std::fabs(radius);
    return shape;
}

WorldShape WorldShape::FromAabb(const Aabb& bounds) {
    return Box(bounds.Center(), Quaternion::Identity(), bounds.Extents());
}

Aabb WorldShape::Bounds() const {
    if (kind == ColliderShape::Sphere) {
        const Vector3 r{radius, radius, radius};
        return {center - r, center + r};
    }
    // Each world axis gathers the box's extents projected onto it.
    Vector3 reach;
    // A cube with half extents 1, turned 45 degrees about z, reaches about 0.707 + 0.707 = 1.414
    // along world x.
    for (std::size_t i = 0; i < 3; ++i) {
        const float e = world_shape_detail::Component(halfExtents, static_cast<int>(i));
        reach.x += std::fabs(axes[i].x) * e;
        reach.y += std::fabs(axes[i].y) * e;
        reach.z += std::fabs(axes[i].z) * e;
    }
    return {center - reach, center + reach};
}

bool WorldShape::Overlaps(const WorldShape& other) const {
    if (kind == ColliderShape::Box && other.kind == ColliderShape::Box)
        return world_shape_detail::BoxOverlapsBox(*this, other);
    // The mixed test takes the box first, so the arguments swap when this shape is the sphere.
    if (kind == ColliderShape::Box) return world_shape_detail::BoxOverlapsSphere(*this, other);
    if (other.kind == ColliderShape::Box) return world_shape_detail::BoxOverlapsSphere(other, *this);
    const float reach = radius + other.radius;
    return (other.center - center).SqrMagnitude() < reach * reach;
}

bool WorldShape::Contains(Vector3 point) const {
    const Vector3 d = point - center;
    if (kind == ColliderShape::Sphere) return d.SqrMagnitude() < radius * radius;
    for (std::size_t i = 0; i < 3; ++i) {
        const float e = world_shape_detail::Component(halfExtents, static_cast<int>(i));
        if (std::fabs(Vector3::Dot(d, axes[i])) >= e) return false;
    }
    return true;
}

bool WorldShape::Raycast(const Ray& ray, float maxDistance, float& distance, Vector3& normal) const {
    // Written as a negated comparison so that a NaN distance is refused too. On every false return
    // `distance` and `normal` keep the caller's values.
    if (ray.direction == Vector3::Zero() || !(maxDistance >= 0.0f)) return false;
    if (kind == ColliderShape::Box) return world_shape_detail::RaycastBox(*this, ray, maxDistance, distance, normal);
    return world_shape_detail::RaycastSphere(*this, ray, maxDistance, distance, normal);
}

}  // namespace engine
