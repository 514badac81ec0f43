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
//
// Its numbers are written through setters, as the transform's are, so that the physics reads a
// shape again only when something it is made from has changed: a setter here, the object's layer,
// or its transform or one above it (which tells it where it bumps its pose version).
class Collider : public Component {
public:
    ~Collider() override;

    // A trigger is found by queries like any collider (unless Physics::SetQueriesHitTriggers(false))
    // and is what moving contact tests (Physics::AddTriggerMover) are made with.
    bool isTrigger() const { return trigger; }
    void SetIsTrigger(bool value);
    // Where the shape sits in the transform's own frame.
    const Vector3& center() const { return localCenter; }
    void SetCenter(const Vector3& value);

    ShapeKind kind() const { return shapeKind; }
    // The shape where the transform puts it now.
    ColliderShape WorldShape() const;
    // The shape for a transform standing at this world pose (position, rotation, lossyScale).
    virtual ColliderShape ShapeAt(const Vector3& position, const Quaternion& rotation,
                                  const Vector3& lossyScale) const = 0;

    // This collider alone, at its current pose, whatever its layer.
    bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const;
    Vector3 ClosestPoint(const Vector3& position) const { return WorldShape().ClosestPoint(position); }

protected:
    explicit Collider(ShapeKind kind) : shapeKind(kind) {}

    // Something the shape is made from has been written: the next sync reads it again.
    void Changed();

    void OnEnable() override;
    void OnDisable() override;

    // The largest of the scale's absolute components: what a uniform scale means for a radius.
    static float UniformScale(const Vector3& lossyScale);
    // Where a local offset of the collider lies in the world. Composed from position, rotation
    // and lossyScale rather than the full matrix: the same point unless a parent is scaled
    // unevenly, and several times cheaper, which matters as every moving collider is read every frame.
    static Vector3 WorldPoint(const Vector3& position, const Quaternion& rotation, const Vector3& lossyScale,
                              const Vector3& local) {
        return position + rotation * (local * lossyScale);
    }

private:
    friend class PhysicsSystem;
    friend class Transform;

    Vector3 localCenter{0.0f};
    bool trigger = false;
    ShapeKind shapeKind;
    PhysicsSystem* system = nullptr;  // the world's physics this collider has been known to
    int slot = -1;                    // its place in that system while it counts
    bool isMover = false;             // registered with Physics::AddTriggerMover
    int moverIndex = -1;              // where its mover stands in the system's list, while isMover
    // While it counts, it is in its transform's list of counting colliders (Transform::colliders),
    // which tells it of pose changes. The transform is kept here: a collider may outlive it.
    Transform* listedOn = nullptr;
    Collider* nextListed = nullptr;
};

}  // namespace Platform
