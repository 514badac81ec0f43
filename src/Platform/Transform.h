#pragma once
#include <string>
#include <vector>

#include "Platform/Component.h"
#include "Platform/Math.h"

namespace Platform {

// Position, rotation and scale relative to the parent; every game object has exactly one.
class Transform final : public Component {
public:
    Transform* parent() const { return parentTransform; }
    // Keeps the world pose when `worldPositionStays`, as the engine does by default.
    void SetParent(Transform* newParent, bool worldPositionStays = true);

    int childCount() const { return static_cast<int>(children.size()); }
    Transform* GetChild(int index) const { return children.at(static_cast<size_t>(index)); }
    const std::vector<Transform*>& Children() const { return children; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    // First descendant (depth first, in child order) whose object has this name.
    Transform* Find(const std::string& name) const;
    bool IsChildOf(const Transform* ancestor) const;

    Vector3 localPosition{0.0f};
    Quaternion localRotation{1.0f, 0.0f, 0.0f, 0.0f};
    Vector3 localScale{1.0f};

    Vector3 position() const;
    void SetPosition(const Vector3& world);
    Quaternion rotation() const;
    void SetRotation(const Quaternion& world);
    Vector3 eulerAngles() const { return ToEulerDegrees(rotation()); }
    void SetEulerAngles(const Vector3& degrees) { SetRotation(EulerDegrees(degrees)); }
    Vector3 localEulerAngles() const { return ToEulerDegrees(localRotation); }
    void SetLocalEulerAngles(const Vector3& degrees) { localRotation = EulerDegrees(degrees); }
    Vector3 lossyScale() const;

    Vector3 forward() const { return rotation() * Vector3(0, 0, 1); }
    Vector3 right() const { return rotation() * Vector3(1, 0, 0); }
    Vector3 up() const { return rotation() * Vector3(0, 1, 0); }

    Matrix4 localToWorldMatrix() const;
    Matrix4 worldToLocalMatrix() const;
    Vector3 TransformPoint(const Vector3& local) const;
    Vector3 InverseTransformPoint(const Vector3& world) const;
    Vector3 TransformDirection(const Vector3& local) const { return rotation() * local; }

    void LookAt(const Vector3& worldTarget, const Vector3& worldUp = Vector3(0, 1, 0));
    void Rotate(const Vector3& eulerDegrees) { localRotation = localRotation * EulerDegrees(eulerDegrees); }
    void Translate(const Vector3& world) { SetPosition(position() + world); }

private:
    friend class GameObject;
    friend class World;
    Transform* parentTransform = nullptr;
    std::vector<Transform*> children;
};

}  // namespace Platform

namespace Platform {
template <class T>
T* GameObject::GetComponentInParent() const {
    for (const Transform* t = transform(); t != nullptr; t = t->parent())
        if (T* c = t->gameObject()->template GetComponent<T>()) return c;
    return nullptr;
}
}  // namespace Platform
