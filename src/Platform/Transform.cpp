#include "Platform/Transform.h"

#include <algorithm>
#include <cstring>

namespace Platform {

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parentTransform || newParent == this) return;
    if (newParent != nullptr && newParent->IsChildOf(this)) return;  // would make a cycle
    const Vector3 worldPos = position();
    const Quaternion worldRot = rotation();
    const Vector3 worldScale = lossyScale();
    const bool wasActive = gameObject()->activeInHierarchy();
    if (parentTransform != nullptr) std::erase(parentTransform->children, this);
    parentTransform = newParent;
    if (newParent != nullptr) newParent->children.push_back(this);
    gameObject()->OnParentChanged(wasActive);
    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        const Vector3 parentScale = newParent != nullptr ? newParent->lossyScale() : Vector3(1.0f);
        localScale = Vector3(parentScale.x != 0 ? worldScale.x / parentScale.x : worldScale.x,
                             parentScale.y != 0 ? worldScale.y / parentScale.y : worldScale.y,
                             parentScale.z != 0 ? worldScale.z / parentScale.z : worldScale.z);
    }
}

int Transform::GetSiblingIndex() const {
    if (parentTransform == nullptr) return 0;
    const auto& siblings = parentTransform->children;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (parentTransform == nullptr) return;
    auto& siblings = parentTransform->children;
    std::erase(siblings, this);
    index = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + index, this);
}

void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

Transform* Transform::Find(const std::string& name) const {
    for (Transform* child : children) {
        if (child->gameObject()->name == name) return child;
        if (Transform* found = child->Find(name)) return found;
    }
    return nullptr;
}

bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t != nullptr; t = t->parentTransform)
        if (t == ancestor) return true;
    return false;
}

// Translation * rotation * scale written out: the rotation's columns scaled, the position as the
// last column. Multiplying the three matrices gives the same numbers (every other term is a
// product with 0 or 1) at a fraction of the cost, and poses are read all the time.
static Matrix4 LocalMatrix(const Vector3& position, const Quaternion& rotation, const Vector3& scale) {
    const glm::mat3 r = glm::mat3_cast(rotation);
    return Matrix4(Vector4(r[0] * scale.x, 0.0f), Vector4(r[1] * scale.y, 0.0f), Vector4(r[2] * scale.z, 0.0f),
                   Vector4(position, 1.0f));
}

Matrix4 Transform::localToWorldMatrix() const {
    Matrix4 local = LocalMatrix(localPosition, localRotation, localScale);
    return parentTransform != nullptr ? parentTransform->localToWorldMatrix() * local : local;
}

// The inverse of the last matrix inverted, kept with it: every unit walks under the one spawner
// object, and each of its steps would invert the same matrix again. The inverse depends on the
// matrix alone, so equal bits give the very same inverse.
Matrix4 Transform::worldToLocalMatrix() const {
    static Matrix4 lastMatrix{1.0f};
    static Matrix4 lastInverse = glm::inverse(lastMatrix);
    const Matrix4 matrix = localToWorldMatrix();
    if (std::memcmp(&matrix, &lastMatrix, sizeof matrix) != 0) {
        lastMatrix = matrix;
        lastInverse = glm::inverse(matrix);
    }
    return lastInverse;
}

Vector3 Transform::position() const {
    return parentTransform != nullptr ? parentTransform->TransformPoint(localPosition) : localPosition;
}

void Transform::SetPosition(const Vector3& world) {
    localPosition = parentTransform != nullptr ? parentTransform->InverseTransformPoint(world) : world;
}

Quaternion Transform::rotation() const {
    return parentTransform != nullptr ? parentTransform->rotation() * localRotation : localRotation;
}

void Transform::SetRotation(const Quaternion& world) {
    localRotation = parentTransform != nullptr ? glm::inverse(parentTransform->rotation()) * world : world;
}

Vector3 Transform::lossyScale() const {
    return parentTransform != nullptr ? parentTransform->lossyScale() * localScale : localScale;
}

Vector3 Transform::TransformPoint(const Vector3& local) const {
    return Vector3(localToWorldMatrix() * Vector4(local, 1.0f));
}

Vector3 Transform::InverseTransformPoint(const Vector3& world) const {
    return Vector3(worldToLocalMatrix() * Vector4(world, 1.0f));
}

void Transform::LookAt(const Vector3& worldTarget, const Vector3& worldUp) {
    const Vector3 dir = worldTarget - position();
    if (glm::length(dir) < 1e-6f) return;
    SetRotation(glm::quatLookAtLH(glm::normalize(dir), worldUp));
}

}  // namespace Platform
