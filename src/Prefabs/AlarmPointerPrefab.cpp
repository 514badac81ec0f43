/*
 * Packages a recipe for a two-part marker: an arrow above and a flat ring below, under one root
 * object and drawn with one glowing material. Template() only wraps the build step in a prefab, so
 * objects and material come into being when the prefab's build function is called with a parent.
 * From then on a component on the arrow rewrites its height on each update, while the ring stays
 * where the build put it.
 */
#include "Prefabs/AlarmPointerPrefab.h"

#include <cmath>

#include "Platform/Component.h"
#include "Platform/GameObject.h"
#include "Platform/Rendering/Materials.h"
#include "Platform/Rendering/MeshRenderer.h"
#include "Platform/Time.h"
#include "Platform/Transform.h"
#include "Utils/Palette.h"

namespace Hexhold {

namespace {
constexpr const char* PointerMaterial = "AlarmPointer";
constexpr float ArrowHeight = 1.7f;
constexpr float BobHeight = 0.25f;
constexpr float BobSpeed = 4.0f;

// Bobs the arrow in real time, so that it draws the eye while the game is paused too.
class PointerBob : public Platform::Component {
protected:
    void Update() override {
        Platform::Vector3 p = transform()->localPosition();
        // The height swings between 1.45 and 1.95 around 1.7. At a speed of 4 radians per second
        // one full bob takes about 1.57 seconds.
        p.y = ArrowHeight + BobHeight * std::sin(Platform::Time::unscaledTime() * BobSpeed);
        transform()->SetLocalPosition(p);
    }
};
}  // namespace

std::shared_ptr<Platform::Prefab> AlarmPointerPrefab::Template() {
    auto prefab = std::make_shared<Platform::Prefab>();
    prefab->name = "AlarmPointer";
    prefab->build = [](Platform::Transform* parent) {
        Platform::Material material{Palette::Danger};
        material.emission = Platform::Color(0.55f, 0.08f, 0.08f);
        // Defined before the two renderers below refer to it by name. Each build defines it again
        // with the same values.
        Platform::Materials::Current().Define(PointerMaterial, material);
        Platform::GameObject* root = Platform::GameObject::Create("AlarmPointer", parent);
        Platform::GameObject* arrow = Platform::GameObject::Create("Arrow", root->transform());
        arrow->transform()->SetLocalPosition(Platform::Vector3(0.0f, ArrowHeight, 0.0f));
        // Half a turn about x turns the cone upside down.
        arrow->transform()->SetLocalEulerAngles(Platform::Vector3(180.0f, 0.0f, 0.0f));
        arrow->transform()->SetLocalScale(Platform::Vector3(0.45f, 0.7f, 0.45f));
        arrow->AddComponent<Platform::MeshRenderer>(Platform::PrimitiveMesh::Cone, PointerMaterial);
        arrow->AddComponent<PointerBob>();
        Platform::GameObject* ring = Platform::GameObject::Create("Ring", root->transform());
        ring->transform()->SetLocalPosition(Platform::Vector3(0.0f, 0.55f, 0.0f));
        ring->transform()->SetLocalScale(Platform::Vector3(0.7f, 0.03f, 0.7f));
        ring->AddComponent<Platform::MeshRenderer>(Platform::PrimitiveMesh::Cylinder, PointerMaterial);
        return root;
    };
    return prefab;
}

}  // namespace Hexhold
