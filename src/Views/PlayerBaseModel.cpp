/*
 * Builds the player's base out of primitive meshes: a walled block with a roof and two roofed
 * towers, all under one "PlayerMesh" object whose transform is returned. The two materials are
 * defined by name on first use and shared by the parts.
 */
#include "Views/PlayerBaseModel.h"

#include "Platform/GameObject.h"
#include "Platform/Rendering/Materials.h"
#include "Platform/Rendering/MeshRenderer.h"
#include "Platform/Transform.h"
#include "Utils/Palette.h"
#include "Views/FieldHexLook.h"

namespace Hexhold::PlayerBaseModel {

namespace {
constexpr const char* WallsMaterial = "BaseWalls";
constexpr const char* RoofMaterial = "BaseRoof";

void Part(const char* name, Platform::Transform* parent, Platform::PrimitiveMesh mesh, const char* material,
          const Platform::Vector3& position, const Platform::Vector3& scale) {
    Platform::GameObject* go = Platform::GameObject::Create(name, parent);
    go->transform()->localPosition = position;
    go->transform()->localScale = scale;
    go->AddComponent<Platform::MeshRenderer>(mesh, material);
}
}  // namespace

Platform::Transform* Build(Platform::Transform* base) {
    Platform::Materials& materials = Platform::Materials::Current();
    // An existing definition is kept, so building again changes no colours.
    if (!materials.Has(WallsMaterial)) materials.Define(WallsMaterial, Palette::BaseWalls);
    if (!materials.Has(RoofMaterial)) materials.Define(RoofMaterial, Palette::BaseRoof);

    Platform::GameObject* model = Platform::GameObject::Create("PlayerMesh", base);
    // Lifts the model to the hex's top, so heights below count from there.
    model->transform()->localPosition = Platform::Vector3(0.0f, FieldHexLook::TopHeight, 0.0f);
    Platform::Transform* root = model->transform();
    // For unit meshes centred on their origin, walls 0.4 high at 0.2 span 0 to 0.4, and the roof
    // starts at 0.58 - 0.18 = 0.4.
    Part("Walls", root, Platform::PrimitiveMesh::Box, WallsMaterial, {0.0f, 0.2f, 0.05f}, {0.56f, 0.4f, 0.46f});
    Part("Roof", root, Platform::PrimitiveMesh::Cone, RoofMaterial, {0.0f, 0.58f, 0.05f}, {0.72f, 0.36f, 0.62f});
    // Mirrored about the centre; each tower ends at 0.52, where its roof begins.
    for (float x : {-0.3f, 0.3f}) {
        Part("Tower", root, Platform::PrimitiveMesh::Cylinder, WallsMaterial, {x, 0.26f, -0.2f}, {0.18f, 0.52f, 0.18f});
        Part("TowerRoof", root, Platform::PrimitiveMesh::Cone, RoofMaterial, {x, 0.62f, -0.2f}, {0.24f, 0.2f, 0.24f});
    }
    return root;
}

}  // namespace Hexhold::PlayerBaseModel
