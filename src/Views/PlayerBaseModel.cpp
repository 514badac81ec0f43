#include "Views/PlayerBaseModel.h"

#include "Platform/GameObject.h"
#include "Platform/Rendering/Materials.h"
#include "Platform/Rendering/MeshRenderer.h"
#include "Platform/Transform.h"
#include "Utils/ModelBuilder.h"
#include "Utils/Palette.h"
#include "Views/FieldHexLook.h"

namespace Hexhold::PlayerBaseModel {

namespace {
constexpr const char* WallsMaterial = "BaseWalls";
constexpr const char* RoofMaterial = "BaseRoof";

void Part(const char* name, Platform::Transform* parent, Platform::PrimitiveMesh mesh, const char* material,
          const Platform::Vector3& position, const Platform::Vector3& scale) {
    Platform::GameObject* go = Platform::GameObject::Create(name, parent);
    go->transform()->SetLocalPosition(position);
    go->transform()->SetLocalScale(scale);
    go->AddComponent<Platform::MeshRenderer>(mesh, material);
}

// The keep's walls in the unit cube (the walls' scale sizes them), crenellated along the top.
Platform::PrimitiveMesh WallsMesh() {
    ModelBuilder b;
    b.Box({0.0f, 0.0f, 0.0f}, Platform::Vector3(1.0f));
    for (float x : {-0.375f, 0.0f, 0.375f})
        for (float z : {-0.42f, 0.42f}) b.Box({x, 0.58f, z}, {0.2f, 0.16f, 0.16f});
    return b.Register("Base walls");
}

// The corner towers, faceted, in the model's frame.
Platform::PrimitiveMesh TowersMesh() {
    ModelBuilder b;
    for (float x : {-0.3f, 0.3f}) b.Prism(6, {x, 0.26f, -0.2f}, {0.2f, 0.52f, 0.2f}, {0.0f, 30.0f, 0.0f});
    return b.Register("Base towers");
}

// The roofs: a hipped one over the keep, pointed ones on the towers, and the gate.
Platform::PrimitiveMesh RoofsMesh() {
    ModelBuilder b;
    b.Prism(4, {0.0f, 0.62f, 0.05f}, {0.74f, 0.3f, 0.66f}, {0.0f, 45.0f, 0.0f}, 0.0f);
    for (float x : {-0.3f, 0.3f}) b.Prism(6, {x, 0.64f, -0.2f}, {0.27f, 0.24f, 0.27f}, {0.0f, 30.0f, 0.0f}, 0.0f);
    b.Box({0.0f, 0.07f, -0.18f}, {0.14f, 0.14f, 0.02f});
    return b.Register("Base roofs");
}
}  // namespace

Platform::Transform* Build(Platform::Transform* base) {
    Platform::Materials& materials = Platform::Materials::Current();
    if (!materials.Has(WallsMaterial)) materials.Define(WallsMaterial, Palette::BaseWalls);
    if (!materials.Has(RoofMaterial)) materials.Define(RoofMaterial, Palette::BaseRoof);

    Platform::GameObject* model = Platform::GameObject::Create("PlayerMesh", base);
    model->transform()->SetLocalPosition(Platform::Vector3(0.0f, FieldHexLook::TopHeight, 0.0f));
    Platform::Transform* root = model->transform();
    // The walls keep the unit cube's frame: their front face is local z = -0.5.
    Part("Walls", root, WallsMesh(), WallsMaterial, {0.0f, 0.2f, 0.05f}, {0.56f, 0.4f, 0.46f});
    Part("Towers", root, TowersMesh(), WallsMaterial, Platform::Vector3(0.0f), Platform::Vector3(1.0f));
    Part("Roofs", root, RoofsMesh(), RoofMaterial, Platform::Vector3(0.0f), Platform::Vector3(1.0f));
    return root;
}

}  // namespace Hexhold::PlayerBaseModel
