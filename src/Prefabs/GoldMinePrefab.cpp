/*
 * Makes the prefab for a gold mine as a build function that creates a fresh hierarchy under the
 * parent it is given. The build defines the materials, places the pieces in their dull colours,
 * then hands the renderers, the text and the names of the owned materials to GoldMineView. The
 * swap from dull to owned is left to that view.
 */
#include "Prefabs/GoldMinePrefab.h"

#include "Components/FloatingCoinsTextView.h"
#include "Platform/GameObject.h"
#include "Platform/Rendering/Materials.h"
#include "Platform/Rendering/MeshRenderer.h"
#include "Platform/Resources.h"
#include "Platform/Transform.h"
#include "Prefabs/FloatingCoinsTextPrefab.h"
#include "Utils/ModelBuilder.h"
#include "Utils/Palette.h"
#include "Views/GoldMineView.h"

namespace Hexhold {

namespace {
// ---- The mine's look: a rock with a vein of gold and a heap of spoil beside it, dull grey until
// the cell is bought, then in the colours of gold ----
namespace Look {
constexpr float GroundHeight = 0.1f;  // the top of the cell's prism
constexpr float FloatingTextHeight = 1.0f;
constexpr const char* RockDull = "GoldMineRock";
constexpr const char* VeinDull = "GoldMineVein";
constexpr const char* CrapDull = "GoldMineCrap";
constexpr const char* RockOwned = "GoldMineRockOwned";
constexpr const char* VeinOwned = "GoldMineVeinOwned";
constexpr const char* CrapOwned = "GoldMineCrapOwned";

// Dull and owned materials are defined together, so the owned names given to the view already
// exist when it needs them.
void DefineMaterials() {
    Platform::Materials& materials = Platform::Materials::Current();
    materials.Define(RockDull, Palette::Rgb(0x6E7586));
    materials.Define(VeinDull, Palette::Rgb(0x9AA2B3));
    materials.Define(CrapDull, Palette::Rgb(0x5C6273));
    materials.Define(RockOwned, Palette::Rgb(0x7A5A3A));
    Platform::Material vein{Palette::Gold};
    vein.emission = Palette::Rgb(0x4A3508);  // the gold glints a little even in shade
    materials.Define(VeinOwned, vein);
    materials.Define(CrapOwned, Palette::Rgb(0xD9A42E));
}

Platform::MeshRenderer* Part(const char* name, Platform::Transform* parent, Platform::PrimitiveMesh mesh,
                             const char* material, Platform::Vector3 position, Platform::Vector3 scale) {
    return ModelBuilder::AddPiece(name, parent, ModelBuilder::LowPoly(mesh), material, position, scale);
}
}  // namespace Look
}  // namespace

std::shared_ptr<Platform::Prefab> GoldMinePrefab::Template() {
    auto prefab = std::make_shared<Platform::Prefab>();
    prefab->name = "GoldMine";
    prefab->build = [](Platform::Transform* parent) {
        // Done inside the build function, so the materials go to the set that is current when a
        // mine is built, not when the template is made. Repeated builds define the same names with
        // the same values.
        Look::DefineMaterials();
        using Platform::PrimitiveMesh;
        Platform::GameObject* root = Platform::GameObject::Create("GoldMine", parent);
        Platform::MeshRenderer* rock = Look::Part("Rock", root->transform(), PrimitiveMesh::Sphere, Look::RockDull,
                                                  {0.08f, Look::GroundHeight + 0.17f, 0.05f}, {0.6f, 0.4f, 0.55f});
        // The vein is a child of the rock, so it moves and scales with it, and its numbers are in
        // the rock's scaled space. Its height of 0.45 becomes 0.45 * 0.4 = 0.18 above the rock's
        // centre at 0.27, which is 0.45 above the root.
        Look::Part("Vein", rock->transform(), PrimitiveMesh::Cone, Look::VeinDull, {-0.15f, 0.45f, -0.1f},
                   {0.45f, 0.6f, 0.45f});
        Platform::MeshRenderer* crap = Look::Part("Crap", root->transform(), PrimitiveMesh::Cylinder, Look::CrapDull,
                                                  {-0.28f, Look::GroundHeight + 0.03f, -0.24f}, {0.3f, 0.06f, 0.3f});
        FloatingCoinsTextView* text =
            FloatingCoinsTextPrefab::Create("FloatingCoinsText", root->transform(), Look::FloatingTextHeight);
        auto* view = root->AddComponent<GoldMineView>();
        view->goldMine = rock;
        view->goldCrap = crap;
        view->floatingCoinsText = text;
        // The order follows the pieces: the rock's material first, then the vein's.
        view->goldmineMaterials = {Look::RockOwned, Look::VeinOwned};
        view->goldCrapMaterial = Look::CrapOwned;
        // Read back from the placed rock, so the view's reference scale follows any change to the
        // numbers above.
        view->startScale = rock->transform()->localScale();
        return root;
    };
    return prefab;
}

}  // namespace Hexhold
