/*
 * Creates a new object for each collider, gives it its layer and position first, then adds the
 * collider and sets its size through the setters. A test can thus describe its scene in a few
 * lines and still change the returned collider later.
 */
#pragma once
// Small builders for physics tests: one object per collider, placed and sized in one call.
#include <string>

#include "Platform/GameObject.h"
#include "Platform/Physics/BoxCollider.h"
#include "Platform/Physics/HexPrismCollider.h"
#include "Platform/Physics/SphereCollider.h"
#include "Platform/Transform.h"

namespace PhysicsTesting {

using namespace Platform;

// The position is a local one, which equals the world position here because the object is created
// without a parent.
inline GameObject* Place(const std::string& name, const Vector3& position, int layer) {
    GameObject* go = GameObject::Create(name);
    go->SetLayer(layer);
    go->transform()->SetLocalPosition(position);
    return go;
}

inline SphereCollider* MakeSphere(const Vector3& position, float radius, int layer = 0,
                                  const std::string& name = "Sphere") {
    auto* c = Place(name, position, layer)->AddComponent<SphereCollider>();
    c->SetRadius(radius);
    return c;
}

inline BoxCollider* MakeBox(const Vector3& position, const Vector3& size, int layer = 0,
                            const std::string& name = "Box") {
    auto* c = Place(name, position, layer)->AddComponent<BoxCollider>();
    c->SetSize(size);
    return c;
}

// The circumradius reaches to the vertices; the flat sides are nearer, at 0.866 of it.
inline HexPrismCollider* MakeHex(const Vector3& position, float circumradius, float height, int layer = 0,
                                 const std::string& name = "Hex") {
    auto* c = Place(name, position, layer)->AddComponent<HexPrismCollider>();
    c->SetCircumradius(circumradius);
    c->SetHeight(height);
    return c;
}

// A unit vector in the ground plane, turning from +x towards +z: 0 gives (1, 0, 0) and 90 gives
// (0, 0, 1), up to rounding.
inline Vector3 Direction(float degreesInXZ) {
    const float r = glm::radians(degreesInXZ);
    return {std::cos(r), 0.0f, std::sin(r)};
}

}  // namespace PhysicsTesting
