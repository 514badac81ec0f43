#include "Platform/Transform.h"

#include <algorithm>
#include <cstring>

#include "Platform/Physics/Collider.h"

namespace Platform {

namespace {

// A value written again as it stands leaves the world pose as it is.
template <class T>
bool SameBits(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

}  // namespace

Transform::~Transform() {
    // A collider may outlive its transform (the object's components go in the order they came).
    for (Collider* c = colliders; c != nullptr; c = c->nextListed) c->listedOn = nullptr;
}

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
    Invalidate();
    gameObject()->OnParentChanged(wasActive);
    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        const Vector3 parentScale = newParent != nullptr ? newParent->lossyScale() : Vector3(1.0f);
        SetLocalScale(Vector3(parentScale.x != 0 ? worldScale.x / parentScale.x : worldScale.x,
                              parentScale.y != 0 ? worldScale.y / parentScale.y : worldScale.y,
                              parentScale.z != 0 ? worldScale.z / parentScale.z : worldScale.z));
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
    // Removing first makes the index count places among the other siblings: in A, B, C, moving A
    // to 1 gives B, A, C. The clamp must follow, since the list is now one shorter.
    std::erase(siblings, this);
    index = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + index, this);
}

// Far above a real child count, so the clamp turns it into the end of the list.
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

void Transform::SetLocalPosition(const Vector3& value) {
    if (SameBits(value, localPose.position)) return;
    localPose.position = value;
    Invalidate();
}

void Transform::SetLocalRotation(const Quaternion& value) {
    if (SameBits(value, localPose.rotation)) return;
    localPose.rotation = value;
    Invalidate();
}

void Transform::SetLocalScale(const Vector3& value) {
    if (SameBits(value, localPose.scale)) return;
    localPose.scale = value;
    Invalidate();
}

void Transform::Invalidate() {
    if (stale == AllStale) return;  // and so is everything below
    stale = AllStale;
    ++version;
    CollidersChanged();
    if (childrenStale) return;
    childrenStale = true;
    // The children lie apart on the heap: asked for all at once, they arrive together.
    for (const Transform* child : children) __builtin_prefetch(&child->stale);
    for (Transform* child : children) child->Invalidate();
}

void Transform::CollidersChanged() {
    for (Collider* c = colliders; c != nullptr; c = c->nextListed) c->Changed();
}

uint32_t Transform::FreshVersion() const {
    Fresh(PoseStale);
    return version;
}

// Each part by the formula of the whole computation from the root, applied to the parent's parts
// (kept, or computed now), so a kept part has the very bits a fresh computation gives: the
// position is the parent's matrix applied to the local position (not the matrix's last column,
// which sums the same terms in another order), the rotation and scale products down the chain.
void Transform::Compute(uint8_t part) const {
    if (part == InverseStale) {
        const Matrix4 inverse = glm::inverse(localToWorldMatrix());
        if (world.inverse == nullptr)
            world.inverse = std::make_unique<Matrix4>(inverse);
        else
            *world.inverse = inverse;
        stale &= static_cast<uint8_t>(~InverseStale);
        return;
    }
    if (parentTransform != nullptr) parentTransform->childrenStale = false;
    if (part == PoseStale) {
        if (parentTransform != nullptr) {
            world.position = Vector3(parentTransform->localToWorldMatrix() * Vector4(localPose.position, 1.0f));
            world.rotation = parentTransform->rotation() * localPose.rotation;
            world.scale = parentTransform->lossyScale() * localPose.scale;
        } else {
            world.position = localPose.position;
            world.rotation = localPose.rotation;
            world.scale = localPose.scale;
        }
        stale &= static_cast<uint8_t>(~PoseStale);
        return;
    }
    const Matrix4 own = LocalMatrix(localPose.position, localPose.rotation, localPose.scale);
    world.matrix = parentTransform != nullptr ? parentTransform->localToWorldMatrix() * own : own;
    stale &= static_cast<uint8_t>(~MatrixStale);
}

void Transform::SetPosition(const Vector3& world) {
    SetLocalPosition(parentTransform != nullptr ? parentTransform->InverseTransformPoint(world) : world);
}

void Transform::SetRotation(const Quaternion& world) {
    SetLocalRotation(parentTransform != nullptr ? glm::inverse(parentTransform->rotation()) * world : world);
}

Vector3 Transform::TransformPoint(const Vector3& point) const {
    return Vector3(localToWorldMatrix() * Vector4(point, 1.0f));
}

Vector3 Transform::InverseTransformPoint(const Vector3& point) const {
    return Vector3(worldToLocalMatrix() * Vector4(point, 1.0f));
}

void Transform::LookAt(const Vector3& worldTarget, const Vector3& worldUp) {
    const Vector3 dir = worldTarget - position();
    // A target at the transform's own position gives no direction, and normalizing a zero vector
    // would put NaN into the rotation.
    if (glm::length(dir) < 1e-6f) return;
    SetRotation(glm::quatLookAtLH(glm::normalize(dir), worldUp));
}

}  // namespace Platform
