/*
 * Assembles the player's base: model, turret, two bars, floating text, level-up effect and
 * animator, all under one root. Create calls the builders in the Look namespace, which shape and
 * switch off the optional parts, and finally adds the PlayerBaseView and gives it pointers to the
 * pieces it drives. The animator holds the idle, wound and death states, whose triggers are named
 * by that view. The turret borrows its controller and muzzle flash from TowerTemplates, so a
 * change made there reaches the base too.
 */
#include "Prefabs/PlayerBasePrefab.h"

#include <memory>

#include "Components/FloatingCoinsTextView.h"
#include "Components/SpriteHitpointsBar.h"
#include "Platform/Animator.h"
#include "Platform/GameObject.h"
#include "Platform/Rendering/MeshRenderer.h"
#include "Platform/Rendering/ParticleEffect.h"
#include "Platform/Rendering/SpriteRenderer.h"
#include "Platform/Transform.h"
#include "Prefabs/FloatingCoinsTextPrefab.h"
#include "Prefabs/HitpointsBarPrefab.h"
#include "Prefabs/TowerTemplates.h"
#include "Utils/ModelBuilder.h"
#include "Utils/Palette.h"
#include "Views/FieldHexLook.h"
#include "Views/PlayerBaseModel.h"
#include "Views/PlayerBaseView.h"
#include "Views/TowersAndBullets/BaseTowerView.h"

namespace Hexhold {

namespace {
// ---- The base's look ----
namespace Look {
constexpr float HitpointsBarHeight = 1.05f;
// The bars' centres are 0.16 apart, more than their half heights of 0.06 and 0.04 together, so a
// gap of 0.06 stays between them.
constexpr float ShieldBarHeight = 1.21f;
constexpr float FloatingTextHeight = 1.4f;
constexpr Platform::Vector2 BarSize{0.9f, 0.12f};
constexpr Platform::Vector2 ShieldBarSize{0.9f, 0.08f};
constexpr float TurretHeight = 0.86f;  // above the roof's tip
constexpr float LevelUpRingSize = 1.3f;
constexpr float LevelUpRingHeight = 0.02f;  // over the top of the cell
constexpr float WoundClipLength = 0.3f;
constexpr float DeathClipLength = 1.5f;

Platform::GameObject* FlatSprite(const char* name, Platform::Transform* parent, const char* sprite,
                                 Platform::Color color, float size, float height) {
    Platform::GameObject* go = Platform::GameObject::Create(name, parent);
    go->transform()->SetLocalPosition(Platform::Vector3(0.0f, height, 0.0f));
    // Sprites lie in their x–y plane facing −z; this turns the face up.
    go->transform()->SetLocalEulerAngles(Platform::Vector3(90.0f, 0.0f, 0.0f));
    auto* renderer = go->AddComponent<Platform::SpriteRenderer>(sprite);
    renderer->color = color;
    renderer->size = Platform::Vector2(size, size);
    return go;
}

Platform::GameObject* LevelUpEffect(Platform::Transform* parent) {
    // Raised slightly because a sprite lying exactly on the cell's top would share its depth and
    // flicker against it.
    Platform::GameObject* go = FlatSprite("LevelUpEffect", parent, "Ring", Palette::Gold, LevelUpRingSize,
                                          FieldHexLook::TopHeight + LevelUpRingHeight);
    Platform::GameObject* sparks = Platform::GameObject::Create("Sparks", go->transform());
    auto* effect = sparks->AddComponent<Platform::ParticleEffect>();
    effect->settings.kind = "base_level_up";
    effect->settings.count = 24;
    effect->settings.lifetime = 0.8f;
    effect->settings.speed = 1.6f;
    effect->settings.size = 0.12f;
    effect->settings.color = Palette::Gold;
    effect->settings.shape = Platform::ParticleShape::Up;
    // With playOnEnable, switching the ring object on starts the sparks, and looping keeps them
    // going until it is switched off again. It is handed back inactive, so nothing plays at first.
    effect->settings.loop = true;
    effect->playOnEnable = true;
    go->SetActive(false);
    return go;
}

// The base's own turret, kept switched off until the auto-shoot skill arms it: a blue dome on the
// keep with one barrel, in the pose the towers aim from.
Hexhold::BaseTowerView* BaseTurret(Platform::Transform* parent) {
    Platform::GameObject* root = Platform::GameObject::Create("BaseTower", parent);
    root->transform()->SetLocalPosition(Platform::Vector3(0.0f, FieldHexLook::TopHeight + TurretHeight, 0.0f));
    // Switched off before the view and the animator are added, so neither sits on an active object
    // while the view's pointers are still unset.
    root->SetActive(false);
    auto* view = root->AddComponent<Hexhold::BaseTowerView>();
    Platform::GameObject* pivot = Platform::GameObject::Create("Pivot", root->transform());
    // The barrel lies along the pivot's local -y; turned so, it points along +z at rest.
    pivot->transform()->SetLocalRotation(glm::angleAxis(glm::radians(-90.0f), Platform::Vector3(1, 0, 0)));
    Platform::GameObject* dome = Platform::GameObject::Create("Dome", pivot->transform());
    // Scaled on the dome and not on the pivot, whose scale would also shrink the barrel and pull
    // the muzzle in.
    dome->transform()->SetLocalScale(Platform::Vector3(0.22f));
    dome->AddComponent<Platform::MeshRenderer>(ModelBuilder::LowPoly(Platform::PrimitiveMesh::Sphere), "Default")
        ->color = Palette::BaseRoof;
    Platform::GameObject* barrel = Platform::GameObject::Create("Barrel", pivot->transform());
    barrel->transform()->SetLocalPosition(Platform::Vector3(0.0f, -0.16f, 0.0f));
    barrel->transform()->SetLocalScale(Platform::Vector3(0.06f, 0.24f, 0.06f));
    barrel->AddComponent<Platform::MeshRenderer>(ModelBuilder::LowPoly(Platform::PrimitiveMesh::Cylinder), "Default")
        ->color = Palette::BaseWalls;
    Platform::GameObject* muzzle = Platform::GameObject::Create("Muzzle", pivot->transform());
    // In the pivot's space; its -90 degree turn about x takes (0, -0.3, 0) to (0, 0, 0.3), so
    // shots leave from in front of the dome along +z.
    muzzle->transform()->SetLocalPosition(Platform::Vector3(0.0f, -0.3f, 0.0f));
    auto* animator = root->AddComponent<Platform::Animator>();
    animator->SetController(TowerTemplates::Controller());
    view->rotatePoint = pivot->transform();
    view->shootingPoint = muzzle->transform();
    view->shotParticle = muzzle->AddComponent<Platform::ParticleEffect>(TowerTemplates::MuzzleFlash());
    view->towerAnim = animator;
    return view;
}

HitpointsBarStyle HitpointsStyle() {
    HitpointsBarStyle style;
    style.Size = BarSize;
    // Full in the bright positive green: the owned cells around the base are green themselves.
    style.Stages = {{0.0f, Palette::Danger}, {0.5f, Palette::Gold}, {1.0f, Palette::PositiveStat}};
    return style;
}

HitpointsBarStyle ShieldStyle() {
    HitpointsBarStyle style;
    style.Size = ShieldBarSize;
    // Both ends have the same colour, so the shield bar shows its level by length alone.
    style.Stages = {{0.0f, Palette::Meta}, {1.0f, Palette::Meta}};
    return style;
}

std::shared_ptr<const Platform::AnimatorController> BaseController() {
    static const auto controller = [] {
        auto c = std::make_shared<Platform::AnimatorController>();
        c->clips = {{"idle", 1.0f, true, {}, {}, {}},
                    {"wound", WoundClipLength, false, {}, {}, "idle"},
                    {"death", DeathClipLength, false, {}, {}, {}}};
        c->defaultState = "idle";
        // The wound trigger is accepted from idle and from wound: a second hit within the 0.3 s
        // clip enters it again, while a hit during death has no wound transition and cannot bring
        // the base back. Wound names idle as its next clip; death names none and does not loop.
        c->transitions = {{"", PlayerBaseView::DeathTrigger, "death", {}},
                          {"idle", PlayerBaseView::WoundTrigger, "wound", {}},
                          {"wound", PlayerBaseView::WoundTrigger, "wound", {}}};
        return c;
    }();
    return controller;
}
}  // namespace Look
}  // namespace

PlayerBaseView* PlayerBasePrefab::Create(Platform::Transform* parent) {
    Platform::GameObject* root = Platform::GameObject::Create("PlayerBase", parent);
    // The mesh has its own transform under the root, so scaling it leaves the bars, the text and
    // the turret, which hang from the root, at their size.
    Platform::Transform* mesh = PlayerBaseModel::Build(root->transform());
    Hexhold::BaseTowerView* turret = Look::BaseTurret(root->transform());

    SpriteHitpointsBar* hitpoints =
        HitpointsBarPrefab::Create("HitpointsBar", root->transform(), Look::HitpointsStyle());
    hitpoints->transform()->SetLocalPosition(Platform::Vector3(0.0f, Look::HitpointsBarHeight, 0.0f));
    SpriteHitpointsBar* shield = HitpointsBarPrefab::Create("ShieldBar", root->transform(), Look::ShieldStyle());
    shield->transform()->SetLocalPosition(Platform::Vector3(0.0f, Look::ShieldBarHeight, 0.0f));
    shield->gameObject()->SetActive(false);  // until the shield skill

    FloatingCoinsTextView* text =
        FloatingCoinsTextPrefab::Create("FloatingCoinsText", root->transform(), Look::FloatingTextHeight);
    Platform::GameObject* levelUp = Look::LevelUpEffect(root->transform());

    auto* animator = root->AddComponent<Platform::Animator>();
    animator->SetController(Look::BaseController());

    auto* view = root->AddComponent<PlayerBaseView>();
    view->playerMesh = mesh;
    view->spriteHitpoints = hitpoints;
    view->spriteHitpointsShield = shield;
    view->BaseTowerView = turret;
    view->floatingCoinsText = text;
    view->baseAnimator = animator;
    view->levelUpEffectObject = levelUp;
    // Taken from the freshly built model, before anything has animated it, so that the view has
    // the resting scale to return to; read later, it could catch the mesh in the middle of a
    // change.
    view->startScale = mesh->localScale();
    return view;
}

}  // namespace Hexhold
