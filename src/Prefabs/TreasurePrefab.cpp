/*
 * Builds the treasure chest's objects afresh for each instance. Template returns a prefab whose
 * build function first defines the chest's materials by name, then makes the box, the hinged lid
 * with its lock and five hidden reward lines, and wires them into the TreasureView on the root.
 * Parts refer to materials by name, so the names in Look tie the definitions, the pieces and the
 * view together. The chest hangs under a scaled Model object, while the tip and the reward lines
 * hang from the root and escape that scale.
 */
#include "Prefabs/TreasurePrefab.h"

#include "Platform/GameObject.h"
#include "Platform/Rendering/Materials.h"
#include "Platform/Rendering/MeshRenderer.h"
#include "Platform/Rendering/SpriteRenderer.h"
#include "Platform/Rendering/TextMesh.h"
#include "Platform/Resources.h"
#include "Platform/Transform.h"
#include "Utils/ModelBuilder.h"
#include "Utils/Palette.h"
#include "Views/TreasureView.h"
#include "Views/UI/ReceiveItemView.h"
#include "Views/UI/TipView.h"

namespace Hexhold {

namespace {
// ---- The treasure's look: a small chest on the cell, its lid on a hinge at the back ----
namespace Look {
constexpr float GroundHeight = 0.1f;  // the top of the cell's prism
constexpr float LineTextSize = 6.0f;
constexpr float LineIconSize = 0.5f;
constexpr float ModelScale = 1.3f;
constexpr const char* Box = "TreasureBox";
constexpr const char* LidClosed = "TreasureLid";
constexpr const char* BoxOpened = "TreasureBoxOpened";
constexpr const char* LidOpened = "TreasureLidOpened";
constexpr const char* Lock = "TreasureLock";

// Runs at the start of each build, before any part names a material. No part wears the opened pair
// at first; the view gets those two names for later.
void DefineMaterials() {
    Platform::Materials& materials = Platform::Materials::Current();
    materials.Define(Box, Palette::ChestWooden);
    materials.Define(LidClosed, Palette::ChestWooden);
    Platform::Material lock{Palette::Gold};
    lock.emission = Palette::GoldGlint;
    materials.Define(Lock, lock);
    // Once open, the chest glows from inside.
    Platform::Material opened{Palette::ChestGolden};
    opened.emission = Palette::OpenedTreasureGlow;
    materials.Define(BoxOpened, opened);
    materials.Define(LidOpened, opened);
}

Platform::MeshRenderer* Part(const char* name, Platform::Transform* parent, const char* material,
                             Platform::Vector3 position, Platform::Vector3 scale) {
    return ModelBuilder::AddPiece(name, parent, Platform::PrimitiveMesh::Box, material, position, scale);
}

// A reward line: the icon of its kind to the left of its "+amount".
TreasureReward Line(const char* name, Platform::Transform* parent, const ItemData& kind) {
    TreasureReward line;
    line.root = Platform::GameObject::Create(name, parent);
    Platform::GameObject* textObject = Platform::GameObject::Create("Text", line.root->transform());
    // Text and icon sit on either side of the line's origin: the icon, 0.5 wide and centred at
    // -0.55, spans -0.8 to -0.3.
    textObject->transform()->SetLocalPosition({0.25f, 0.0f, 0.0f});
    line.text = textObject->AddComponent<Platform::TextMesh>();
    line.text->fontSize = LineTextSize;
    line.text->bold = true;
    line.text->billboard = true;
    const ReceiveItemView::IconLook look = ReceiveItemView::LookOf(kind);
    line.text->color = look.color;
    Platform::GameObject* icon = Platform::GameObject::Create("Icon", line.root->transform());
    icon->transform()->SetLocalPosition({-0.55f, 0.0f, 0.0f});
    auto* sprite = icon->AddComponent<Platform::SpriteRenderer>(Platform::SpriteShapeName(look.shape));
    sprite->color = look.color;
    sprite->size = {LineIconSize, LineIconSize};
    sprite->billboard = true;
    // The line is handed over switched off, with colour and icon chosen but no amount written.
    line.root->SetActive(false);
    return line;
}
}  // namespace Look
}  // namespace

// Each call makes a new Prefab. The build function captures nothing, so it can run repeatedly,
// each run making its own objects.
std::shared_ptr<Platform::Prefab> TreasurePrefab::Template() {
    auto prefab = std::make_shared<Platform::Prefab>();
    prefab->name = "Treasure";
    prefab->build = [](Platform::Transform* parent) {
        Look::DefineMaterials();
        Platform::GameObject* root = Platform::GameObject::Create("Treasure", parent);
        Platform::GameObject* model = Platform::GameObject::Create("Model", root->transform());
        // The parts below are in model units: the closed lid's top, at 0.28 + 0.12 = 0.4, ends up
        // 0.1 + 0.4 * 1.3 = 0.62 above the root.
        model->transform()->SetLocalPosition({0.0f, Look::GroundHeight, 0.0f});
        model->transform()->SetLocalScale({Look::ModelScale, Look::ModelScale, Look::ModelScale});
        Platform::MeshRenderer* box =
            Look::Part("Bottom", model->transform(), Look::Box, {0.0f, 0.14f, 0.0f}, {0.5f, 0.28f, 0.34f});
        // The hinge runs along the box's back top edge; the lid hangs forward from it.
        Platform::GameObject* hinge = Platform::GameObject::Create("Hinge", model->transform());
        // Follows from the box: 0.28 high with its centre at 0.14, and 0.34 deep, so the edge lies
        // at y 0.28, z 0.17. Resizing the box means moving this point and the lid's offset too.
        hinge->transform()->SetLocalPosition({0.0f, 0.28f, 0.17f});
        Platform::MeshRenderer* top =
            Look::Part("Top", hinge->transform(), Look::LidClosed, {0.0f, 0.06f, -0.17f}, {0.54f, 0.12f, 0.36f});
        // Measured in fractions of the lid, whose scale its child inherits: 0.8 * 0.12 is about
        // 0.1 high, and -0.55 sets the centre just ahead of the lid's front face at -0.5.
        Look::Part("Lock", top->transform(), Look::Lock, {0.0f, -0.3f, -0.55f}, {0.2f, 0.8f, 0.12f});

        auto* view = root->AddComponent<TreasureView>();
        view->model = model->transform();
        // The hinge rather than the Top piece, so that a turn swings lid and lock together about
        // the back edge.
        view->lid = hinge->transform();
        view->bottomRenderer = box;
        view->topRenderer = top;
        view->bottomMaterials = Look::BoxOpened;
        view->topMaterials = Look::LidOpened;
        view->tip = TipView::Create(root->transform(), TipType::Treasure, 1.6f);
        // Makes a sample item just to pick a line's look; the calls below leave the data at its
        // default, so only the type differs.
        auto kind = [](ItemType type, ItemDataValue data = {}) {
            ItemData item;
            item.Type = type;
            item.Data = data;
            return item;
        };
        Platform::Transform* lines = root->transform();
        view->TreasureRewardCoins = Look::Line("TreasureRewardCoins", lines, kind(ItemType::Coin));
        view->TreasureRewardMeta = Look::Line("TreasureRewardMeta", lines, kind(ItemType::Meta));
        view->TreasureRewardParts = Look::Line("TreasureRewardParts", lines, kind(ItemType::BaseParts));
        view->TreasureRewardTowerParts = Look::Line("TreasureRewardTowerParts", lines, kind(ItemType::TowerParts));
        view->TreasureRewardChest = Look::Line("TreasureRewardChest", lines, kind(ItemType::Chest));
        return root;
    };
    return prefab;
}

}  // namespace Hexhold
