#include "Prefabs/TowerTemplates.h"

#include <map>
#include <string>

#include "Platform/Animator.h"
#include "Platform/GameObject.h"
#include "Platform/Rendering/Material.h"
#include "Platform/Rendering/Materials.h"
#include "Platform/Rendering/MeshRenderer.h"
#include "Platform/Rendering/ParticleEffect.h"
#include "Platform/Transform.h"
#include "Utils/Palette.h"
#include "Views/TowersAndBullets/IonBeamTowerView.h"
#include "Views/TowersAndBullets/OverHeatTowerView.h"
#include "Views/TowersAndBullets/TowerView.h"

namespace Hexhold {

namespace {
using Platform::Color;
using Platform::GameObject;
using Platform::PrimitiveMesh;
using Platform::Transform;
using Platform::Vector3;

// ---- Style table (world units; a cell is about 1 across) ----
constexpr float BaseDiameter = 0.62f;
constexpr float BaseHeight = 0.16f;
constexpr float ShadowDiameter = 0.82f;
constexpr float ShadowHeight = 0.01f;
constexpr float PivotHeight = 0.3f;       // turret pivot above the tower's foot
constexpr float TallPivotHeight = 0.62f;  // on a tall post
constexpr float BandHeight = 0.05f;
// The turret follows 30 x frame time of its remaining turn each frame: it keeps within the
// 3 degrees a shot needs of a unit crossing the cells around it, where 10 would trail behind.
constexpr float TurretRotationSpeed = 30.0f;
constexpr float Level2Scale = 1.15f;
constexpr float Level3Scale = 1.3f;
constexpr float BaseShade = 0.7f;  // the base cylinder is the kind's colour, darker
constexpr const char* GlowMaterial = "TowerGlow";
constexpr const char* ShadowMaterial = "TowerShadow";

Color Shade(const Color& c, float factor) { return {c.r * factor, c.g * factor, c.b * factor, c.a}; }

// A tower's look: its colour and how its turret is built.
struct Look {
    Color color;
    bool tallPost = false;
};

Look LookOf(TowerType kind) {
    switch (kind) {
        case TowerType::Shotgun: return {Palette::Shotgun};
        case TowerType::Mortar: return {Palette::Mortar};
        case TowerType::Tesla: return {Palette::Tesla, true};
        case TowerType::Overheat: return {Palette::Overheat};
        case TowerType::Canon: return {Palette::Canon};
        case TowerType::ClusterBomb: return {Palette::ClusterBomb};
        case TowerType::Sniper: return {Palette::Sniper, true};
        case TowerType::Missile: return {Palette::Missile};
        case TowerType::IonBeam: return {Palette::IonBeam};
        default: return {Palette::MachineGun};
    }
}

// The base kind a template is drawn after, and its grade (1 for base kinds).
std::pair<TowerType, int> Family(TowerType kind) {
    switch (kind) {
        case TowerType::MachineGunLVL2: return {TowerType::MachineGun, 2};
        case TowerType::TeslaLVL2: return {TowerType::Tesla, 2};
        case TowerType::MortarLVL2: return {TowerType::Mortar, 2};
        case TowerType::ShotgunLVL2: return {TowerType::Shotgun, 2};
        case TowerType::MachineGunLVL3: return {TowerType::MachineGun, 3};
        case TowerType::TeslaLVL3: return {TowerType::Tesla, 3};
        case TowerType::MortarLVL3: return {TowerType::Mortar, 3};
        case TowerType::ShotgunLVL3: return {TowerType::Shotgun, 3};
        default: return {kind, 1};
    }
}

void DefineMaterials() {
    Platform::Materials& materials = Platform::Materials::Current();
    if (!materials.Has(GlowMaterial)) {
        Platform::Material glow{Color::White()};
        glow.emission = Color(0.6f, 0.6f, 0.6f);
        materials.Define(GlowMaterial, glow);
    }
    if (!materials.Has(ShadowMaterial)) {
        Platform::Material shadow{Palette::BlobShadow};
        shadow.unlit = true;
        shadow.transparent = true;
        materials.Define(ShadowMaterial, shadow);
    }
}

Platform::MeshRenderer* Part(const std::string& name, Transform* parent, PrimitiveMesh mesh, const Vector3& position,
                             const Vector3& scale, const Color& color, const std::string& material = "Default") {
    GameObject* go = GameObject::Create(name, parent);
    go->transform()->localPosition = position;
    go->transform()->localScale = scale;
    auto* renderer = go->AddComponent<Platform::MeshRenderer>(mesh, material);
    renderer->color = color;
    return renderer;
}

// A cylinder along the pivot's barrel axis (local -y), from `start` forward for `length`.
Platform::MeshRenderer* Barrel(const std::string& name, Transform* pivot, const Vector3& start, float diameter,
                               float length, const Color& color) {
    return Part(name, pivot, PrimitiveMesh::Cylinder, start + Vector3(0.0f, -length * 0.5f, 0.0f),
                Vector3(diameter, length, diameter), color);
}

// In the pivot's frame the barrel points along -y and +z is up (the pivot rests turned so that its
// forward axis is world up); `up` lifts a part above the pivot.
Vector3 Up(float up) { return {0.0f, 0.0f, up}; }

// Builds the kind's turret under the pivot and returns the muzzle's place in the pivot's frame.
Vector3 BuildTurret(TowerType kind, Transform* pivot, const Color& color, OverHeatTowerView* overheat,
                    IonBeamTowerView* ion) {
    const Color dark = Shade(color, 0.55f);
    switch (kind) {
        case TowerType::Shotgun: {
            Part("Turret", pivot, PrimitiveMesh::Box, Up(0.0f), {0.32f, 0.28f, 0.2f}, color);
            for (float x : {-0.08f, 0.0f, 0.08f}) Barrel("Barrel", pivot, {x, -0.1f, 0.02f}, 0.07f, 0.22f, dark);
            return {0.0f, -0.34f, 0.02f};
        }
        case TowerType::Mortar: {
            Part("Turret", pivot, PrimitiveMesh::Cylinder, Up(-0.02f), {0.34f, 0.34f, 0.12f}, color);
            // A short tube raised 60 degrees towards the target.
            GameObject* tube = GameObject::Create("Tube", pivot);
            tube->transform()->localRotation = glm::angleAxis(glm::radians(120.0f), Vector3(1, 0, 0));
            Part("Barrel", tube->transform(), PrimitiveMesh::Cylinder, {0.0f, 0.14f, 0.0f}, {0.16f, 0.28f, 0.16f},
                 dark);
            return {0.0f, -0.14f, 0.24f};
        }
        case TowerType::Tesla: {
            Part("Sphere", pivot, PrimitiveMesh::Sphere, Up(0.06f), Vector3(0.3f), color, GlowMaterial);
            return Up(0.06f);
        }
        case TowerType::Overheat: {
            Part("Turret", pivot, PrimitiveMesh::Box, Up(0.0f), {0.34f, 0.3f, 0.24f}, color);
            for (float x : {-0.1f, 0.0f, 0.1f})
                Part("Fin", pivot, PrimitiveMesh::Box, {x, 0.02f, 0.16f}, {0.03f, 0.26f, 0.1f}, dark);
            Platform::MeshRenderer* glow = Barrel("Barrel", pivot, {0.0f, -0.14f, 0.0f}, 0.1f, 0.28f, dark);
            overheat->heatGlow = glow;
            overheat->coolColor = dark;
            overheat->heatColor = Palette::OverheatGlow;
            return {0.0f, -0.42f, 0.0f};
        }
        case TowerType::Canon: {
            Part("Turret", pivot, PrimitiveMesh::Box, Up(0.0f), {0.36f, 0.34f, 0.24f}, color);
            Barrel("Barrel", pivot, {0.0f, -0.14f, 0.0f}, 0.16f, 0.34f, dark);
            return {0.0f, -0.48f, 0.0f};
        }
        case TowerType::ClusterBomb: {
            Part("Turret", pivot, PrimitiveMesh::Box, Up(0.0f), {0.3f, 0.26f, 0.2f}, dark);
            for (float x : {-0.075f, 0.075f})
                for (float z : {-0.04f, 0.11f})
                    Part("Pod", pivot, PrimitiveMesh::Sphere, {x, -0.16f, z}, Vector3(0.15f), color);
            return {0.0f, -0.26f, 0.03f};
        }
        case TowerType::Sniper: {
            Part("Turret", pivot, PrimitiveMesh::Box, Up(0.0f), {0.2f, 0.24f, 0.16f}, color);
            Barrel("Barrel", pivot, {0.0f, -0.12f, 0.0f}, 0.05f, 0.62f, dark);
            return {0.0f, -0.74f, 0.0f};
        }
        case TowerType::Missile: {
            Part("Turret", pivot, PrimitiveMesh::Box, Up(0.0f), {0.34f, 0.26f, 0.26f}, Shade(color, 0.85f));
            for (float x : {-0.06f, 0.06f})
                for (float z : {-0.05f, 0.07f}) {
                    Barrel("Tube", pivot, {x, -0.06f, z}, 0.1f, 0.24f, color);
                    Part("Tip", pivot, PrimitiveMesh::Sphere, {x, -0.3f, z}, Vector3(0.08f), Palette::MissileTip);
                }
            return {0.0f, -0.32f, 0.01f};
        }
        case TowerType::IonBeam: {
            // A cone whose apex points along the barrel, and the ring that fills as it charges.
            GameObject* emitter = GameObject::Create("Emitter", pivot);
            emitter->transform()->localRotation = glm::angleAxis(glm::radians(180.0f), Vector3(1, 0, 0));
            emitter->transform()->localPosition = {0.0f, -0.12f, 0.0f};
            emitter->transform()->localScale = {0.3f, 0.34f, 0.3f};
            emitter->AddComponent<Platform::MeshRenderer>(PrimitiveMesh::Cone, "Default")->color = color;
            GameObject* ring = GameObject::Create("ChargeRing", pivot);
            ring->transform()->localPosition = {0.0f, -0.06f, 0.0f};
            Part("Ring", ring->transform(), PrimitiveMesh::Cylinder, Vector3(0.0f), {0.42f, 0.03f, 0.42f},
                 Palette::Rgb(0xD6C2FF), GlowMaterial);
            ion->chargeRing = ring->transform();
            return {0.0f, -0.3f, 0.0f};
        }
        default: {  // MachineGun
            Part("Turret", pivot, PrimitiveMesh::Box, Up(0.0f), {0.28f, 0.26f, 0.2f}, color);
            Barrel("Barrel", pivot, {0.0f, -0.12f, 0.0f}, 0.06f, 0.34f, dark);
            return {0.0f, -0.46f, 0.0f};
        }
    }
}

TowerView* AddView(GameObject* root, TowerType family) {
    switch (family) {
        case TowerType::IonBeam: return root->AddComponent<IonBeamTowerView>();
        case TowerType::Overheat: return root->AddComponent<OverHeatTowerView>();
        default: return root->AddComponent<TowerView>();
    }
}

GameObject* BuildTower(TowerType kind, Transform* parent) {
    DefineMaterials();
    const auto [family, grade] = Family(kind);
    const Look look = LookOf(family);

    GameObject* root = GameObject::Create(std::string("Tower ") + ToString(kind), parent);
    const float scale = grade == 3 ? Level3Scale : grade == 2 ? Level2Scale : 1.0f;
    root->transform()->localScale = Vector3(scale);
    Transform* t = root->transform();

    Part("BlobShadow", t, PrimitiveMesh::Cylinder, {0.0f, ShadowHeight * 0.5f, 0.0f},
         {ShadowDiameter, ShadowHeight, ShadowDiameter}, Palette::BlobShadow, ShadowMaterial);
    Part("Base", t, PrimitiveMesh::Cylinder, {0.0f, BaseHeight * 0.5f, 0.0f}, {BaseDiameter, BaseHeight, BaseDiameter},
         Shade(look.color, BaseShade));
    if (grade > 1)
        Part("Band", t, PrimitiveMesh::Cylinder, {0.0f, BaseHeight * 0.75f, 0.0f},
             {BaseDiameter * 1.04f, BandHeight, BaseDiameter * 1.04f},
             grade == 3 ? Palette::Level3Band : Palette::Level2Band);
    const float pivotHeight = look.tallPost ? TallPivotHeight : PivotHeight;
    if (look.tallPost)
        Part("Post", t, PrimitiveMesh::Cylinder, {0.0f, (BaseHeight + pivotHeight) * 0.5f, 0.0f},
             {0.12f, pivotHeight - BaseHeight, 0.12f}, Shade(look.color, 0.85f));

    TowerView* view = AddView(root, family);
    view->towerType = kind;
    view->rotationSpeed = TurretRotationSpeed;

    GameObject* pivot = GameObject::Create("Pivot", t);
    pivot->transform()->localPosition = {0.0f, pivotHeight, 0.0f};
    // At rest the pivot's forward axis is world up and its barrel (local -y) points along +z, the
    // pose the aiming rotation keeps.
    pivot->transform()->localRotation = glm::angleAxis(glm::radians(-90.0f), Vector3(1, 0, 0));
    const Vector3 muzzleAt = BuildTurret(family, pivot->transform(), look.color, dynamic_cast<OverHeatTowerView*>(view),
                                         dynamic_cast<IonBeamTowerView*>(view));

    GameObject* muzzle = GameObject::Create("Muzzle", pivot->transform());
    muzzle->transform()->localPosition = muzzleAt;
    auto* particle = muzzle->AddComponent<Platform::ParticleEffect>(TowerTemplates::MuzzleFlash());

    auto* animator = root->AddComponent<Platform::Animator>();
    animator->SetController(TowerTemplates::Controller());

    view->rotatePoint = pivot->transform();
    view->shootingPoint = muzzle->transform();
    view->shotParticle = particle;
    view->towerAnim = animator;
    return root;
}
}  // namespace

Platform::ParticleSettings TowerTemplates::MuzzleFlash() {
    Platform::ParticleSettings flash;
    flash.kind = "muzzle flash";
    flash.count = 6;
    flash.lifetime = 0.12f;
    flash.speed = 1.5f;
    flash.size = 0.08f;
    flash.color = Palette::Gold;
    return flash;
}

std::shared_ptr<const Platform::AnimatorController> TowerTemplates::Controller() {
    static const std::shared_ptr<const Platform::AnimatorController> controller = [] {
        Platform::AnimatorController c;
        c.clips = {{"Idle", 1.0f, true, {}, "", ""},
                   {"Fire", 0.15f, false, {}, "", "Idle"},
                   {"Death", 1.0f, false, {}, "", ""}};
        c.defaultState = "Idle";
        // Death first: nothing leads out of it.
        c.transitions = {{"", TowerView::DeathTrigger, "Death", {}},
                         {"Idle", TowerView::FireTrigger, "Fire", {}},
                         {"Fire", TowerView::FireTrigger, "Fire", {}}};
        return std::make_shared<const Platform::AnimatorController>(std::move(c));
    }();
    return controller;
}

namespace {
std::shared_ptr<TowerPrefab> TemplateOf(TowerType type) {
    if (type == TowerType::BaseNOTUSETHIS) return nullptr;
    static std::map<TowerType, std::shared_ptr<TowerPrefab>> made;
    std::shared_ptr<TowerPrefab>& prefab = made[type];
    if (prefab == nullptr) {
        prefab = std::make_shared<TowerPrefab>();
        prefab->name = ToString(type);
        prefab->towerType = type;
        prefab->build = [type](Transform* parent) { return BuildTower(type, parent); };
    }
    return prefab;
}
}  // namespace

std::shared_ptr<Platform::Prefab> TowerTemplates::Get(TowerType type) { return TemplateOf(type); }

std::vector<std::shared_ptr<TowerPrefab>> TowerTemplates::All() {
    std::vector<std::shared_ptr<TowerPrefab>> all;
    for (TowerType type : AllTowerTypes)
        if (auto prefab = TemplateOf(type)) all.push_back(prefab);
    return all;
}

}  // namespace Hexhold
