#pragma once
#include <cstdint>

#include "Platform/Math.h"

namespace Platform {

enum class ShapeKind : uint8_t { Sphere, Box, HexPrism };

// A collider's shape placed in the world: what every query tests against. Colliders make one
// from their transform (see Collider::WorldShape); the physics system keeps one per collider.
class ColliderShape {
public:
    static ColliderShape Sphere(const Vector3& center, float radius);
    static ColliderShape Box(const Vector3& center, const Quaternion& rotation, const Vector3& halfExtents);
    // Flat-topped: vertices at 0°, 60°, … 300° in the local x–z plane, the prism's axis along local y.
    static ColliderShape HexPrism(const Vector3& center, const Quaternion& rotation, float circumradius,
                                  float halfHeight);

    ShapeKind Kind() const { return kind; }
    const Vector3& Center() const { return center; }
    // Sphere radius or the hexagon's circumradius.
    float Radius() const { return radius; }
    const Vector3& HalfExtents() const { return halfExtents; }
    float HalfHeight() const { return halfExtents.y; }
    // The world axis-aligned box around the shape.
    const Vector3& BoundsMin() const { return boundsMin; }
    const Vector3& BoundsMax() const { return boundsMax; }

    // The first point where the ray (unit direction) meets the surface within maxDistance.
    // As in the engine, a ray that starts inside the shape does not hit it.
    bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, float& distance,
                 Vector3& normal) const;
    // The nearest point of the solid shape; the point itself when it is inside.
    Vector3 ClosestPoint(const Vector3& point) const;
    // Touching counts as overlapping.
    bool OverlapsSphere(const Vector3& sphereCenter, float sphereRadius) const;
    // A sphere of `sphereRadius` moves from `from` along the unit `direction` for `length`: the
    // distance travelled when it first touches the shape (0 when it starts touching).
    bool SweepSphere(const Vector3& from, const Vector3& direction, float length, float sphereRadius,
                     float& distance) const;

private:
    void SetRotation(const Quaternion& q);
    Vector3 ToLocal(const Vector3& world) const;
    Vector3 LocalClosestPoint(const Vector3& local) const;
    void ComputeBounds(const Vector3& localHalf);

    ShapeKind kind = ShapeKind::Sphere;
    bool rotated = false;
    Vector3 center{0.0f};
    Quaternion rotation{1.0f, 0.0f, 0.0f, 0.0f};
    Quaternion inverseRotation{1.0f, 0.0f, 0.0f, 0.0f};
    Vector3 halfExtents{0.0f};  // box: half sizes; hex prism: (circumradius, half height, apothem)
    float radius = 0.0f;
    Vector3 boundsMin{0.0f}, boundsMax{0.0f};
};

}  // namespace Platform
