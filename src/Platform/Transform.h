#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Component.h"
#include "Platform/Math.h"

namespace Platform {

class Collider;

// Position, rotation and scale relative to the parent; every game object has exactly one.
//
// The local pose is written only through the setters, so a transform knows when its world pose
// goes stale: a write marks it and everything under it, and the world pose (position, rotation,
// lossyScale, then the matrix and its inverse, each when first asked for) is computed again from
// the parent's on the next read. The numbers are those the full computation from the root gives.
class Transform final : public Component {
public:
    ~Transform() override;

    Transform* parent() const { return parentTransform; }
    // Keeps the world pose when `worldPositionStays`, as the engine does by default.
    void SetParent(Transform* newParent, bool worldPositionStays = true);

    int childCount() const { return static_cast<int>(children.size()); }
    // Throws std::out_of_range on a bad index; a negative one wraps to a huge size_t and throws
    // too.
    Transform* GetChild(int index) const { return children.at(static_cast<size_t>(index)); }
    // This is the live list: reparenting or reordering a child while looping over it invalidates
    // the iterators, so copy it first.
    const std::vector<Transform*>& Children() const { return children; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    // First descendant (depth first, in child order) whose object has this name.
    Transform* Find(const std::string& name) const;
    // A transform counts as a child of itself, which SetParent's cycle check relies on; a null
    // ancestor gives false.
    bool IsChildOf(const Transform* ancestor) const;

    const Vector3& localPosition() const { return localPose.position; }
    const Quaternion& localRotation() const { return localPose.rotation; }
    const Vector3& localScale() const { return localPose.scale; }
    void SetLocalPosition(const Vector3& value);
    void SetLocalRotation(const Quaternion& value);
    void SetLocalScale(const Vector3& value);

    Vector3 position() const { return Fresh(PoseStale).position; }
    void SetPosition(const Vector3& world);
    Quaternion rotation() const { return Fresh(PoseStale).rotation; }
    void SetRotation(const Quaternion& world);
    Vector3 eulerAngles() const { return ToEulerDegrees(rotation()); }
    void SetEulerAngles(const Vector3& degrees) { SetRotation(EulerDegrees(degrees)); }
    Vector3 localEulerAngles() const { return ToEulerDegrees(localPose.rotation); }
    void SetLocalEulerAngles(const Vector3& degrees) { SetLocalRotation(EulerDegrees(degrees)); }
    Vector3 lossyScale() const { return Fresh(PoseStale).scale; }

    Vector3 forward() const { return rotation() * Vector3(0, 0, 1); }
    Vector3 right() const { return rotation() * Vector3(1, 0, 0); }
    Vector3 up() const { return rotation() * Vector3(0, 1, 0); }

    const Matrix4& localToWorldMatrix() const { return Fresh(MatrixStale).matrix; }
    const Matrix4& worldToLocalMatrix() const { return *Fresh(InverseStale).inverse; }
    Vector3 TransformPoint(const Vector3& point) const;
    Vector3 InverseTransformPoint(const Vector3& point) const;
    Vector3 TransformDirection(const Vector3& local) const { return rotation() * local; }

    void LookAt(const Vector3& worldTarget, const Vector3& worldUp = Vector3(0, 1, 0));
    void Rotate(const Vector3& eulerDegrees) { SetLocalRotation(localPose.rotation * EulerDegrees(eulerDegrees)); }
    void Translate(const Vector3& world) { SetPosition(position() + world); }

    // A number that differs from every earlier one read once the world pose may have changed
    // since (this transform's local pose, an ancestor's, or the parent chain itself). What is
    // computed from the world pose can be kept while it stays the same.
    uint32_t poseVersion() const { return (stale & PoseStale) != 0 ? FreshVersion() : version; }

private:
    friend class GameObject;
    friend class World;
    friend class PhysicsSystem;

    struct LocalPose {
        Vector3 position{0.0f};
        Quaternion rotation{1.0f, 0.0f, 0.0f, 0.0f};
        Vector3 scale{1.0f};
    };
    struct WorldPose {
        Vector3 position{0.0f};
        Quaternion rotation{1.0f, 0.0f, 0.0f, 0.0f};
        Vector3 scale{1.0f};
        Matrix4 matrix{1.0f};
        // Made on first use: few transforms are ever inverted (the parents of what is placed in
        // world terms), and the rest stay small.
        std::unique_ptr<Matrix4> inverse;
    };
    // Which parts of the world pose are to be computed again. A transform with all of them stale
    // has every descendant all stale too: nothing below is computed without the matrix above.
    enum : uint8_t { PoseStale = 1, MatrixStale = 2, InverseStale = 4, AllStale = 7 };

    const WorldPose& Fresh(uint8_t part) const {
        if ((stale & part) != 0) Compute(part);
        return world;
    }
    void Compute(uint8_t part) const;
    uint32_t FreshVersion() const;
    // The world pose of this transform and all under it is stale.
    void Invalidate();
    // Something the shapes of this object's counting colliders are made from has changed.
    void CollidersChanged();

    // First, beside the object's header, with the colliders below: a write reads them all.
    mutable uint8_t stale = AllStale;
    // Every child is all stale: none has been read since this transform last marked them, so a
    // write need not visit them again (the parts of a unit that no one draws, headless).
    mutable bool childrenStale = true;
    uint32_t version = 0;
    // The colliders of this object that count in a physics system, linked through the colliders;
    // each is told when the pose version changes (PhysicsSystem keeps the list).
    Collider* colliders = nullptr;
    LocalPose localPose;
    Transform* parentTransform = nullptr;
    std::vector<Transform*> children;
    mutable WorldPose world;
};

}  // namespace Platform

namespace Platform {
// The search starts at this object itself and returns the nearest match going up, or null past the
// root. It is defined here because the loop needs the complete Transform type.
template <class T>
T* GameObject::GetComponentInParent() const {
    for (const Transform* t = transform(); t != nullptr; t = t->parent())
        if (T* c = t->gameObject()->template GetComponent<T>()) return c;
    return nullptr;
}
}  // namespace Platform
