#pragma once
#include "Platform/Component.h"
#include "Platform/Physics/ColliderShape.h"
#include "Platform/Physics/Ray.h"
#include "Platform/Physics/RaycastHit.h"

namespace Platform {

class PhysicsSystem;

// A shape the physics queries find. It counts while it is enabled and its object is active in
// the hierarchy, on its object's layer. Its world pose comes from the transform: position,
// rotation and lossyScale. Scale is meant to be uniform; see each kind for how another scale is
// read. Queries read poses once per frame (see Physics).
class Collider : public Component {
public:
    ~Collider() override;

    // A trigger is found by queries like any collider (unless Physics::SetQueriesHitTriggers(false))
    // and is what moving contact tests (Physics::AddTriggerMover) are made with.
    bool isTrigger = false;

    ShapeKind kind() const { return shapeKind; }
    // The shape where the transform puts it now.
    ColliderShape WorldShape() const;
    // The shape for a transform standing at this world pose (position, rotation, lossyScale).
    virtual ColliderShape ShapeAt(const Vector3& position, const Quaternion& rotation,
                                  const Vector3& lossyScale) const = 0;

    // The collider's own numbers that WorldShape is made from, besides the transforms above it.
    // The physics reads a shape again only when these or a transform of its chain have changed.
    struct ShapeParameters {
        Vector3 center{0.0f};
        Vector3 extent{0.0f};
    };
    // False (the default for a kind that does not say) has the shape read every frame.
    virtual bool GetShapeParameters(ShapeParameters& out) const {
        (void)out;
        return false;
    }

    // This collider alone, at its current pose, whatever its layer.
    bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const;
    Vector3 ClosestPoint(const Vector3& position) const { return WorldShape().ClosestPoint(position); }

protected:
    explicit Collider(ShapeKind kind) : shapeKind(kind) {}

    void OnEnable() override;
    void OnDisable() override;

    // The largest of the scale's absolute components: what a uniform scale means for a radius.
    static float UniformScale(const Vector3& lossyScale);
    // Where a local offset of the collider lies in the world. Composed from position, rotation
    // and lossyScale rather than the full matrix: the same point unless a parent is scaled
    // unevenly, and several times cheaper, which matters as every collider is read every frame.
    static Vector3 WorldPoint(const Vector3& position, const Quaternion& rotation, const Vector3& lossyScale,
                              const Vector3& local) {
        return position + rotation * (local * lossyScale);
    }

private:
    friend class PhysicsSystem;
    ShapeKind shapeKind;
    PhysicsSystem* system = nullptr;  // the world's physics this collider has been known to
    int slot = -1;                    // its place in that system while it counts
    bool isMover = false;             // registered with Physics::AddTriggerMover
    int moverIndex = -1;              // where its mover stands in the system's list, while isMover
};

}  // namespace Platform
