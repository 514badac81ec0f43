/*
 * Builds the visuals for hex skill effects: a card with background, mark and text, and a marker
 * with ground marks, boulders, image and text. Small helpers create one object each, and the two
 * templates combine them and pass the results to an effect component through its fields. BuildPool
 * puts both templates into a pool object. Sprites and materials are looked up by name, so each
 * build function calls DefineLooks before it creates a renderer.
 */
#include "Prefabs/HexSkillEffectTemplates.h"

#include "Components/HexActiveSkillEffectFX.h"
#include "Components/HexPassiveSkillEffectFX.h"
#include "HexSkillFxsPool.h"
#include "Platform/GameObject.h"
#include "Platform/Rendering/Materials.h"
#include "Platform/Rendering/MeshRenderer.h"
#include "Platform/Rendering/SpriteRenderer.h"
#include "Platform/Rendering/Sprites.h"
#include "Platform/Rendering/TextMesh.h"
#include "Platform/Resources.h"
#include "Platform/Transform.h"
#include "Utils/ModelBuilder.h"
#include "Utils/Palette.h"

namespace Hexhold {

namespace {
using Platform::GameObject;
using Platform::Vector2;
using Platform::Vector3;

// World units. The card is a billboard; the marker stands on the cell's top.
constexpr Vector2 CardSize{3.0f, 0.62f};
constexpr float CardMarkSize = 0.4f;
// Places the mark near the card's left end. With a width of 0.4 it spans -1.38 to -0.98, which
// leaves 0.12 to the card's edge at -1.5.
constexpr float CardMarkX = -1.18f;
constexpr float CardTextSize = 3.0f;
constexpr float CardTextX = 0.2f;
constexpr float GroundOffset = 0.01f;  // flat marks just over the cell's top
constexpr float GlowSize = 0.95f;
constexpr float WarningRingSize = 1.05f;
constexpr float MarkerImageHeight = 0.42f;
constexpr float MarkerImageSize = 0.3f;
// Keeps the text clear of the image: that one is centred at 0.42 and 0.3 high, so it ends at 0.57,
// 0.15 below this height.
constexpr float MarkerTextHeight = 0.72f;
constexpr float MarkerTextSize = 2.0f;
constexpr const char* RocksMaterial = "HexSkillRocks";

// Either template may be built first, and each may be built many times, so this must bear repeated
// calls. Sprites already present are left alone, while the material is simply defined again with
// the same colour.
void DefineLooks() {
    Platform::Sprites& sprites = Platform::Sprites::Current();
    if (!sprites.Has(HexSkillEffectTemplates::PositiveMark))
        sprites.Define(HexSkillEffectTemplates::PositiveMark, {Platform::SpriteShape::Triangle, Palette::HexSkillMark});
    if (!sprites.Has(HexSkillEffectTemplates::NegativeMark))
        sprites.Define(HexSkillEffectTemplates::NegativeMark, {Platform::SpriteShape::Cross, Palette::HexSkillMark});
    Platform::Materials::Current().Define(RocksMaterial, Palette::Rocks);
}

Platform::SpriteRenderer* Billboard(const char* name, Platform::Transform* parent, const char* sprite, Vector2 size,
                                    Vector3 at) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform()->SetLocalPosition(at);
    auto* renderer = go->AddComponent<Platform::SpriteRenderer>(sprite);
    renderer->size = size;
    renderer->billboard = true;
    return renderer;
}

// Leaves the string and colour unset; a caller that wants another colour sets it on the returned
// component.
Platform::TextMesh* BillboardText(const char* name, Platform::Transform* parent, float fontSize, Vector3 at) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform()->SetLocalPosition(at);
    auto* text = go->AddComponent<Platform::TextMesh>();
    text->fontSize = fontSize;
    text->bold = true;
    text->billboard = true;
    return text;
}

// A mark lying flat on the cell.
GameObject* Flat(const char* name, Platform::Transform* parent, const char* sprite, Platform::Color color, float size) {
    GameObject* go = GameObject::Create(name, parent);
    // Without the small lift the mark would share a plane with the cell's top, and the two would
    // flicker through each other.
    go->transform()->SetLocalPosition(Vector3(0.0f, GroundOffset, 0.0f));
    // Sprites lie in their x–y plane facing −z; this turns the face up.
    go->transform()->SetLocalEulerAngles(Vector3(90.0f, 0.0f, 0.0f));
    auto* renderer = go->AddComponent<Platform::SpriteRenderer>(sprite);
    renderer->color = color;
    renderer->size = Vector2(size, size);
    return go;
}

// A few boulders where nothing can be built: the cell reads as blocked by its shape alone.
GameObject* Rocks(Platform::Transform* parent) {
    // The boulders share this parent, so the single pointer returned is enough to show or hide the
    // whole group.
    GameObject* rocks = GameObject::Create("BlockedHexMesh", parent);
    struct Boulder {
        Vector3 at;
        Vector3 scale;
    };
    // Half of each y scale slightly exceeds the centre's height, for instance 0.12 against 0.1. A
    // boulder from a mesh one unit tall thus dips 0.02 below the marker's origin and doesn't seem
    // to float.
    const Boulder boulders[] = {{{-0.16f, 0.1f, 0.05f}, {0.34f, 0.24f, 0.3f}},
                                {{0.17f, 0.08f, -0.1f}, {0.28f, 0.2f, 0.26f}},
                                {{0.04f, 0.07f, 0.24f}, {0.22f, 0.16f, 0.2f}}};
    for (const Boulder& b : boulders) {
        GameObject* go = GameObject::Create("Boulder", rocks->transform());
        go->transform()->SetLocalPosition(b.at);
        go->transform()->SetLocalScale(b.scale);
        go->AddComponent<Platform::MeshRenderer>(ModelBuilder::LowPoly(Platform::PrimitiveMesh::Sphere), RocksMaterial);
    }
    return rocks;
}
}  // namespace

std::shared_ptr<Platform::Prefab> HexSkillEffectTemplates::ActiveCard() {
    auto prefab = std::make_shared<Platform::Prefab>();
    prefab->name = "HexActiveSkillEffect";
    prefab->build = [](Platform::Transform* parent) {
        DefineLooks();
        GameObject* root = GameObject::Create("HexActiveSkillEffect", parent);
        auto* fx = root->AddComponent<HexActiveSkillEffectFX>();
        fx->activeEffectBackground =
            Billboard("Background", root->transform(), "RoundedSquare", CardSize, Vector3(0.0f));
        // Starts with the positive mark; the component also gets both sprite names below, so it
        // can change the image without knowing this class.
        fx->activeEffectImage =
            Billboard("Image", root->transform(), PositiveMark, Vector2(CardMarkSize), Vector3(CardMarkX, 0.0f, 0.0f));
        fx->activeEffectText = BillboardText("Text", root->transform(), CardTextSize, Vector3(CardTextX, 0.0f, 0.0f));
        fx->positiveEffectSprite = PositiveMark;
        fx->negativeEffectSprite = NegativeMark;
        return root;
    };
    return prefab;
}

// The glow, the warning ring and the boulders are all created for every marker, and none is
// switched off here. Choosing which of them to show is left to the component.
std::shared_ptr<Platform::Prefab> HexSkillEffectTemplates::PassiveMarker() {
    auto prefab = std::make_shared<Platform::Prefab>();
    prefab->name = "HexPassiveSkillEffect";
    prefab->build = [](Platform::Transform* parent) {
        DefineLooks();
        GameObject* root = GameObject::Create("HexPassiveSkillEffect", parent);
        auto* fx = root->AddComponent<HexPassiveSkillEffectFX>();
        fx->positiveEffectObject =
            Flat("PositiveEffect", root->transform(), "SoftDisc", Palette::HexSkillGlow, GlowSize);
        fx->negativeEffectObject =
            Flat("NegativeEffect", root->transform(), "Ring", Palette::HexSkillWarning, WarningRingSize);
        fx->blockedHexMesh = Rocks(root->transform());
        fx->passiveEffectImage = Billboard("Image", root->transform(), PositiveMark, Vector2(MarkerImageSize),
                                           Vector3(0.0f, MarkerImageHeight, 0.0f));
        fx->passiveEffectText =
            BillboardText("Text", root->transform(), MarkerTextSize, Vector3(0.0f, MarkerTextHeight, 0.0f));
        // Set here because the helper leaves the colour alone; the card's text keeps the default.
        fx->passiveEffectText->color = Palette::HexSkillLabel;
        fx->positiveEffectSprite = PositiveMark;
        fx->negativeEffectSprite = NegativeMark;
        return root;
    };
    return prefab;
}

// Each call makes new templates and a new pool under the given parent. The templates are assigned
// after the component is added, so the pool can't create effects from them while it is being
// added.
HexSkillFxsPool* HexSkillEffectTemplates::BuildPool(Platform::Transform* parent) {
    auto* pool = GameObject::Create("HexSkillFxsPool", parent)->AddComponent<HexSkillFxsPool>();
    pool->hexActiveSkillEffectFXPrefab = ActiveCard();
    pool->HexPassiveSkillFxPrefab = PassiveMarker();
    return pool;
}

}  // namespace Hexhold
