#include "Platform/Physics/ColliderShape.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Platform {

namespace {

constexpr float Sqrt3Over2 = 0.866025403784438647f;
constexpr float Infinity = std::numeric_limits<float>::infinity();

// A slab is the space between two parallel planes: |normal · p| <= half. Boxes are three slabs
// and hexagonal prisms four, so one ray routine serves both.
struct Slab {
    Vector3 normal;
    float half;
};

// Normals of the hexagon's three pairs of sides; the sides sit between the vertices at 0°, 60°, …
const Vector3 HexSideNormals[3] = {{Sqrt3Over2, 0.0f, 0.5f}, {0.0f, 0.0f, 1.0f}, {-Sqrt3Over2, 0.0f, 0.5f}};

bool RaySlabs(const Slab* slabs, int count, const Vector3& origin, const Vector3& direction, float maxDistance,
              float& distance, Vector3& normal) {
    float enter = -Infinity, exit = Infinity;
    float nearOf[4];
    Vector3 nearNormal[4];
    for (int i = 0; i < count; ++i) {
        const float dn = glm::dot(slabs[i].normal, direction);
        const float on = glm::dot(slabs[i].normal, origin);
        if (std::abs(dn) < 1e-12f) {
            if (std::abs(on) > slabs[i].half) return false;  // parallel and outside
            nearOf[i] = -Infinity;
            continue;
        }
        const float t1 = (-slabs[i].half - on) / dn;
        const float t2 = (slabs[i].half - on) / dn;
        nearOf[i] = std::min(t1, t2);
        nearNormal[i] = dn > 0.0f ? -slabs[i].normal : slabs[i].normal;
        enter = std::max(enter, nearOf[i]);
        exit = std::min(exit, std::max(t1, t2));
    }
    if (!(enter <= exit) || enter < 0.0f || enter > maxDistance) return false;
    // Through an edge or a vertex several faces are entered at once: the normal is their mean,
    // so a ray into a hexagon's vertex gets the vertex's outward direction, not one side's.
    const float tolerance = 1e-5f * std::max(1.0f, enter);
    Vector3 sum(0.0f);
    for (int i = 0; i < count; ++i)
        if (nearOf[i] >= enter - tolerance) sum += nearNormal[i];
    distance = enter;
    normal = glm::normalize(sum);
    return true;
}

// Closest point of a flat-topped hexagon (circumradius r, apothem a) in its plane.
Vector2 HexagonClosestPoint(float x, float z, float r, float a) {
    const float ax = std::abs(x), az = std::abs(z);
    if (az <= a && Sqrt3Over2 * ax + 0.5f * az <= a) return {x, z};
    // The hexagon is symmetric about both axes, so the nearest point lies in the point's quadrant,
    // on the top side from (0, a) to (r/2, a) or the slanted side from (r/2, a) to (r, 0).
    const Vector2 p(ax, az);
    const Vector2 top(std::min(ax, 0.5f * r), a);
    const Vector2 corner(0.5f * r, a), edge(0.5f * r, -a);
    const float t = std::clamp(glm::dot(p - corner, edge) / glm::dot(edge, edge), 0.0f, 1.0f);
    const Vector2 slanted = corner + edge * t;
    const Vector2 best = glm::dot(p - top, p - top) <= glm::dot(p - slanted, p - slanted) ? top : slanted;
    return {std::copysign(best.x, x), std::copysign(best.y, z)};
}

}  // namespace

ColliderShape ColliderShape::Sphere(const Vector3& center, float radius) {
    ColliderShape s;
    s.kind = ShapeKind::Sphere;
    s.center = center;
    s.radius = std::max(0.0f, radius);
    s.boundsMin = center - Vector3(s.radius);
    s.boundsMax = center + Vector3(s.radius);
    return s;
}

ColliderShape ColliderShape::Box(const Vector3& center, const Quaternion& rotation, const Vector3& halfExtents) {
    ColliderShape s;
    s.kind = ShapeKind::Box;
    s.center = center;
    s.SetRotation(rotation);
    s.halfExtents = glm::max(halfExtents, Vector3(0.0f));
    s.ComputeBounds(s.halfExtents);
    return s;
}

ColliderShape ColliderShape::HexPrism(const Vector3& center, const Quaternion& rotation, float circumradius,
                                      float halfHeight) {
    ColliderShape s;
    s.kind = ShapeKind::HexPrism;
    s.center = center;
    s.SetRotation(rotation);
    s.radius = std::max(0.0f, circumradius);
    s.halfExtents = Vector3(s.radius, std::max(0.0f, halfHeight), s.radius * Sqrt3Over2);
    s.ComputeBounds(Vector3(s.radius, s.halfExtents.y, s.halfExtents.z));
    return s;
}

void ColliderShape::SetRotation(const Quaternion& q) {
    rotated = q != Quaternion(1.0f, 0.0f, 0.0f, 0.0f);
    if (!rotated) return;
    rotation = glm::normalize(q);
    inverseRotation = glm::conjugate(rotation);
}

void ColliderShape::ComputeBounds(const Vector3& localHalf) {
    Vector3 half = localHalf;
    if (rotated) {
        const glm::mat3 m = glm::mat3_cast(rotation);
        half = Vector3(0.0f);
        for (int column = 0; column < 3; ++column) half += glm::abs(m[column]) * localHalf[column];
    }
    boundsMin = center - half;
    boundsMax = center + half;
}

Vector3 ColliderShape::ToLocal(const Vector3& world) const {
    const Vector3 offset = world - center;
    return rotated ? inverseRotation * offset : offset;
}

bool ColliderShape::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, float& distance,
                            Vector3& normal) const {
    if (!(maxDistance >= 0.0f)) return false;
    if (kind == ShapeKind::Sphere) {
        const Vector3 m = origin - center;
        const float b = glm::dot(m, direction);
        const float c = glm::dot(m, m) - radius * radius;
        if (c < 0.0f || (c > 0.0f && b > 0.0f)) return false;  // inside, or outside and heading away
        const float discriminant = b * b - c;
        if (discriminant < 0.0f) return false;
        const float t = std::max(0.0f, -b - std::sqrt(discriminant));
        if (t > maxDistance) return false;
        distance = t;
        const Vector3 outward = origin + direction * t - center;
        const float length = glm::length(outward);
        normal = length > 0.0f ? outward / length : -direction;
        return true;
    }
    const Vector3 localOrigin = ToLocal(origin);
    const Vector3 localDirection = rotated ? inverseRotation * direction : direction;
    Slab slabs[4];
    int count = 0;
    if (kind == ShapeKind::Box) {
        slabs[0] = {{1, 0, 0}, halfExtents.x};
        slabs[1] = {{0, 1, 0}, halfExtents.y};
        slabs[2] = {{0, 0, 1}, halfExtents.z};
        count = 3;
    } else {
        slabs[0] = {{0, 1, 0}, halfExtents.y};
        for (int i = 0; i < 3; ++i) slabs[1 + i] = {HexSideNormals[i], halfExtents.z};
        count = 4;
    }
    Vector3 localNormal;
    if (!RaySlabs(slabs, count, localOrigin, localDirection, maxDistance, distance, localNormal)) return false;
    normal = rotated ? rotation * localNormal : localNormal;
    return true;
}

Vector3 ColliderShape::LocalClosestPoint(const Vector3& local) const {
    if (kind == ShapeKind::Box) return glm::clamp(local, -halfExtents, halfExtents);
    const Vector2 flat = HexagonClosestPoint(local.x, local.z, halfExtents.x, halfExtents.z);
    return {flat.x, std::clamp(local.y, -halfExtents.y, halfExtents.y), flat.y};
}

Vector3 ColliderShape::ClosestPoint(const Vector3& point) const {
    if (kind == ShapeKind::Sphere) {
        const Vector3 offset = point - center;
        const float length = glm::length(offset);
        return length <= radius ? point : center + offset * (radius / length);
    }
    const Vector3 local = LocalClosestPoint(ToLocal(point));
    return center + (rotated ? rotation * local : local);
}

bool ColliderShape::OverlapsSphere(const Vector3& sphereCenter, float sphereRadius) const {
    if (kind == ShapeKind::Sphere) {
        const float reach = radius + sphereRadius;
        const Vector3 offset = sphereCenter - center;
        return glm::dot(offset, offset) <= reach * reach;
    }
    const Vector3 local = ToLocal(sphereCenter);
    const Vector3 gap = local - LocalClosestPoint(local);
    return glm::dot(gap, gap) <= sphereRadius * sphereRadius;
}

bool ColliderShape::SweepSphere(const Vector3& from, const Vector3& direction, float length, float sphereRadius,
                                float& distance) const {
    if (kind == ShapeKind::Sphere) {
        // Exact: the moving centre against the sphere grown by the mover's radius.
        const float reach = radius + sphereRadius;
        const Vector3 m = from - center;
        const float c = glm::dot(m, m) - reach * reach;
        if (c <= 0.0f) {
            distance = 0.0f;
            return true;
        }
        const float b = glm::dot(m, direction);
        if (b >= 0.0f || length <= 0.0f) return false;
        const float discriminant = b * b - c;
        if (discriminant < 0.0f) return false;
        const float t = -b - std::sqrt(discriminant);
        if (t > length) return false;
        distance = std::max(0.0f, t);
        return true;
    }
    // Boxes and prisms are convex, so the gap between the moving centre and the solid is a convex
    // function of the distance travelled: its minimum and its first zero are found by bisection.
    const Vector3 localFrom = ToLocal(from);
    const Vector3 localDirection = rotated ? inverseRotation * direction : direction;
    Vector3 away;
    auto gap = [&](float s) {
        const Vector3 p = localFrom + localDirection * s;
        away = p - LocalClosestPoint(p);
        return glm::length(away) - sphereRadius;
    };
    if (gap(0.0f) <= 0.0f) {
        distance = 0.0f;
        return true;
    }
    if (length <= 0.0f || glm::dot(away, localDirection) >= 0.0f) return false;  // not closing in
    float outside = 0.0f, touching = length;
    if (gap(length) > 0.0f) {
        if (glm::dot(away, localDirection) <= 0.0f) return false;  // still closing in at the end, never touched
        float lo = 0.0f, hi = length;
        bool found = false;
        for (int i = 0; i < 64 && !found; ++i) {
            const float mid = 0.5f * (lo + hi);
            if (mid <= lo || mid >= hi) break;
            if (gap(mid) <= 0.0f) {
                touching = mid;
                found = true;
            } else if (glm::dot(away, localDirection) < 0.0f) {
                lo = mid;
            } else {
                hi = mid;
            }
        }
        if (!found) return false;
        outside = lo;
    }
    for (int i = 0; i < 64; ++i) {
        const float mid = 0.5f * (outside + touching);
        if (mid <= outside || mid >= touching) break;
        (gap(mid) <= 0.0f ? touching : outside) = mid;
    }
    distance = touching;
    return true;
}

}  // namespace Platform
