#include "Prefabs/TowerTemplates.h"

#include <map>
#include <optional>
#include <string>

#include "Platform/Animator.h"
#include "Platform/GameObject.h"
#include "Platform/Rendering/BlobShadowRenderer.h"
#include "Platform/Rendering/Material.h"
#include "Platform/Rendering/Materials.h"
#include "Platform/Rendering/MeshRenderer.h"
#include "Platform/Rendering/ParticleEffect.h"
#include "Platform/Transform.h"
#include "Utils/ModelBuilder.h"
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
constexpr float ShadowDiameter = 0.82f;
constexpr float ShadowHeight = 0.005f;
constexpr float PlinthDiameter = 0.66f;  // the hexagonal foot every tower stands on
constexpr float PlinthHeight = 0.12f;
// The turret follows 30 x frame time of its remaining turn each frame: it keeps within the
// 3 degrees a shot needs of a unit crossing the cells around it, where 10 would trail behind.
constexpr float TurretRotationSpeed = 30.0f;
constexpr float Level2Scale = 1.15f;
constexpr float Level3Scale = 1.3f;
constexpr float GradeBodyGrowth = 0.3f;  // each grade above the first makes the body this much taller
constexpr float BaseShade = 0.7f;        // the plinth is the kind's colour, darker
constexpr float BarrelShade = 0.55f;
constexpr const char* GlowMaterial = "TowerGlow";
constexpr const char* BodyMaterial = "Default";

Color Shade(const Color& c, float factor) { return {c.r * factor, c.g * factor, c.b * factor, c.a}; }

void DefineMaterials() {
    Platform::Materials& materials = Platform::Materials::Current();
    if (!materials.Has(GlowMaterial)) {
        Platform::Material glow{Color::White()};
        glow.emission = Color(0.6f, 0.6f, 0.6f);
        materials.Define(GlowMaterial, glow);
    }
}

// A tower's model: the standing parts in the tower's frame (y up) and the turning parts in the
// turret's (x right, y up, z along the aim, the pivot at the origin), one builder per colour.
struct TowerModel {
    ModelBuilder plinth, body, band;      // standing: the kind's colour darker, the colour, the grade's metal
    ModelBuilder turret, barrel, accent;  // turning: the colour, darker, and the kind's own accent
    Color accentColor = Color::White();
    bool accentGlows = false;
    float pivotHeight = 0.3f;
    Vector3 muzzle{0.0f, 0.0f, 0.4f};  // in the turret's frame
    bool chargeRing = false;           // the ion beam's ring, at the turret frame's origin
};

// Pieces along the aim: a prism turned so its axis is the turret frame's z.
void AlongAim(ModelBuilder& b, int sides, const Vector3& from, float diameter, float length, float topScale = 1.0f) {
    b.Prism(sides, from + Vector3(0.0f, 0.0f, length * 0.5f), {diameter, length, diameter}, {90.0f, 0.0f, 0.0f},
            topScale);
}

// Offsets across the aim of `count` side-by-side barrels `spacing` apart.
std::vector<float> Spread(int count, float spacing) {
    std::vector<float> at;
    for (int i = 0; i < count; ++i) at.push_back((float(i) - float(count - 1) * 0.5f) * spacing);
    return at;
}

// The body as a prism from the plinth's top, `height` tall, grown by the grade; the pivot rests
// `above` over its top. Grades above the first ring it with one band each.
void Body(TowerModel& m, int grade, int sides, float diameter, float height, float topScale, float above) {
    const float h = height * (1.0f + GradeBodyGrowth * float(grade - 1));
    m.body.Prism(sides, {0.0f, PlinthHeight + h * 0.5f, 0.0f}, {diameter, h, diameter}, {}, topScale);
    for (int band = 1; band < grade; ++band) {
        const float y = PlinthHeight + h * float(band) / float(grade);
        const float width = diameter * (1.0f - (1.0f - topScale) * float(band) / float(grade)) + 0.05f;
        m.band.Prism(sides, {0.0f, y, 0.0f}, {width, 0.045f, width}, {}, 1.0f);
    }
    m.pivotHeight = PlinthHeight + h + above;
}

TowerModel ModelOf(TowerType family, int grade) {
    TowerModel m;
    m.plinth.Prism(6, {0.0f, PlinthHeight * 0.5f, 0.0f}, {PlinthDiameter, PlinthHeight, PlinthDiameter}, {}, 0.85f);
    switch (family) {
        case TowerType::Shotgun: {  // a squat box with a fan of short barrels
            Body(m, grade, 4, 0.56f, 0.12f, 0.9f, 0.08f);
            m.turret.Box({0.0f, 0.0f, 0.0f}, {0.38f, 0.16f, 0.24f});
            for (float x : Spread(grade + 2, 0.075f)) AlongAim(m.barrel, 3, {x, 0.0f, 0.1f}, 0.07f, 0.18f);
            m.muzzle = {0.0f, 0.0f, 0.3f};
            break;
        }
        case TowerType::Mortar: {  // a low drum with stubby tubes raised towards the target
            Body(m, grade, 8, 0.54f, 0.1f, 0.85f, 0.05f);
            m.turret.Prism(6, {0.0f, 0.0f, 0.0f}, {0.38f, 0.1f, 0.38f});
            for (float x : Spread(grade, 0.15f))
                m.barrel.Prism(6, {x, 0.11f, 0.07f}, {0.15f, 0.28f, 0.15f}, {40.0f, 0.0f, 0.0f}, 1.15f);
            m.muzzle = {0.0f, 0.22f, 0.16f};
            break;
        }
        case TowerType::Tesla: {  // a tall post under a glowing ball
            // Coils round the post would stand one or two pixels tall on a phone, at 16 triangles each.
            Body(m, grade, 6, 0.13f, 0.46f, 0.7f, 0.1f);
            m.accent.Ball({0.0f, 0.0f, 0.0f}, Vector3(0.28f), 6, 3);
            m.accentColor = Palette::Tesla;
            m.accentGlows = true;
            for (int spike = 0; spike < grade - 1; ++spike)  // a crown of prongs on the merged ones
                for (float x : Spread(grade == 3 ? 3 : 2, 0.14f))
                    m.turret.Prism(3, {x, 0.16f, 0.0f}, {0.06f, 0.14f + 0.04f * float(spike), 0.06f}, {}, 0.0f);
            m.muzzle = {0.0f, 0.0f, 0.0f};
            break;
        }
        case TowerType::Overheat: {  // a finned box whose barrel glows with heat
            Body(m, grade, 4, 0.52f, 0.14f, 1.0f, 0.1f);
            m.turret.Box({0.0f, 0.0f, 0.0f}, {0.34f, 0.22f, 0.3f});
            for (float x : Spread(3, 0.1f)) m.accent.Box({x, 0.15f, -0.02f}, {0.03f, 0.1f, 0.26f});
            m.accentColor = Shade(Palette::Overheat, BarrelShade);
            AlongAim(m.barrel, 6, {0.0f, 0.0f, 0.14f}, 0.11f, 0.28f);
            m.muzzle = {0.0f, 0.0f, 0.42f};
            break;
        }
        case TowerType::Canon: {  // a wide tapered drum, a round mantlet and one thick barrel
            // The faceted mantlet and barrel read as round on a phone; a ring round the muzzle, a few
            // pixels, cost as many triangles again.
            Body(m, grade, 8, 0.58f, 0.16f, 0.75f, 0.08f);
            m.turret.Ball({0.0f, 0.0f, 0.0f}, {0.34f, 0.24f, 0.34f}, 6, 3);
            AlongAim(m.barrel, 6, {0.0f, 0.0f, 0.12f}, 0.15f, 0.36f, 0.9f);
            m.muzzle = {0.0f, 0.0f, 0.48f};
            break;
        }
        case TowerType::ClusterBomb: {  // a hexagonal drum carrying a pod of four bombs
            Body(m, grade, 6, 0.5f, 0.16f, 0.85f, 0.1f);
            m.barrel.Box({0.0f, -0.02f, 0.0f}, {0.3f, 0.12f, 0.3f});
            for (float x : {-0.08f, 0.08f})
                for (float y : {0.06f, 0.2f}) m.turret.Ball({x, y - 0.04f, 0.06f}, Vector3(0.15f), 6, 3);
            m.muzzle = {0.0f, 0.1f, 0.16f};
            break;
        }
        case TowerType::Sniper: {  // a tall thin mast with a long barrel and a scope
            Body(m, grade, 4, 0.18f, 0.5f, 0.45f, 0.06f);
            m.turret.Box({0.0f, 0.0f, 0.0f}, {0.14f, 0.14f, 0.24f});
            AlongAim(m.barrel, 4, {0.0f, 0.0f, 0.1f}, 0.05f, 0.62f);
            m.accent.Box({0.0f, 0.1f, 0.04f}, {0.05f, 0.05f, 0.18f});
            m.accentColor = Palette::Level2Band;
            m.muzzle = {0.0f, 0.0f, 0.72f};
            break;
        }
        case TowerType::Missile: {  // a launcher of 2 x 2 tubes with red warheads
            Body(m, grade, 4, 0.5f, 0.12f, 0.9f, 0.16f);
            m.barrel.Box({0.0f, -0.06f, -0.04f}, {0.34f, 0.1f, 0.3f});
            for (float x : {-0.07f, 0.07f})
                for (float y : {0.02f, 0.15f}) {
                    AlongAim(m.turret, 4, {x, y, -0.14f}, 0.12f, 0.3f);
                    AlongAim(m.accent, 4, {x, y, 0.16f}, 0.1f, 0.08f, 0.0f);
                }
            m.accentColor = Palette::MissileTip;
            m.muzzle = {0.0f, 0.08f, 0.26f};
            break;
        }
        case TowerType::IonBeam: {  // a tapering spire with a cone emitter and the charge ring
            Body(m, grade, 6, 0.44f, 0.24f, 0.5f, 0.1f);
            AlongAim(m.turret, 8, {0.0f, 0.0f, -0.08f}, 0.3f, 0.36f, 0.0f);
            m.barrel.Box({0.0f, 0.0f, -0.12f}, {0.12f, 0.12f, 0.12f});
            m.chargeRing = true;
            m.muzzle = {0.0f, 0.0f, 0.3f};
            break;
        }
        default: {  // MachineGun: an octagonal drum, a box turret, one thin barrel per grade
            Body(m, grade, 8, 0.46f, 0.14f, 0.9f, 0.08f);
            m.turret.Box({0.0f, 0.0f, 0.0f}, {0.26f, 0.18f, 0.26f});
            for (float x : Spread(grade, 0.07f)) AlongAim(m.barrel, 4, {x, 0.0f, 0.12f}, 0.06f, 0.34f);
            m.muzzle = {0.0f, 0.0f, 0.46f};
            break;
        }
    }
    // A tower only turns its turret about the up axis, under a camera looking down.
    for (ModelBuilder* part : {&m.plinth, &m.body, &m.band, &m.turret, &m.barrel, &m.accent}) part->HideUndersides();
    // The turret's frame into the pivot's, where the barrel points along -y and +z is up.
    const Platform::Matrix4 toPivot = glm::toMat4(glm::angleAxis(glm::radians(90.0f), Vector3(1, 0, 0)));
    for (ModelBuilder* turning : {&m.turret, &m.barrel, &m.accent}) turning->Transform(toPivot);
    m.muzzle = Vector3(toPivot * glm::vec4(m.muzzle, 1.0f));
    return m;
}

// The colours of a kind's parts.
struct TowerPaints {
    Color plinth, body, band, turret, barrel;
};

TowerPaints PaintsOf(TowerType family, int grade) {
    const Color color = Palette::TowerColor(family);
    return {Shade(color, BaseShade), color, grade == 3 ? Palette::Level3Band : Palette::Level2Band, color,
            family == TowerType::Missile ? Shade(color, 0.8f) : Shade(color, BarrelShade)};
}

// The kind's meshes, registered once: what stands and what turns, each one mesh in its parts'
// colours (one draw among the kind's towers, not one per part). Apart stay the parts drawn in
// another material or tinted as the tower plays: a glowing accent, the overheat's barrel, which
// glows with heat, and the ion beam's charge ring. An empty part gets no renderer.
struct TowerMeshes {
    std::optional<PrimitiveMesh> standing, turning, barrel, accent, ring;
    TowerModel model;
};

const TowerMeshes& MeshesOf(TowerType kind) {
    static std::map<TowerType, TowerMeshes> made;
    auto found = made.find(kind);
    if (found != made.end()) return found->second;
    const auto [family, grade] = GradeOf(kind);
    TowerMeshes meshes;
    meshes.model = ModelOf(family, grade);
    const std::string prefix = std::string("Tower ") + ToString(kind) + " ";
    const auto registered = [&](const ModelBuilder& b, const char* part) -> std::optional<PrimitiveMesh> {
        if (b.Empty()) return std::nullopt;
        return b.Register(prefix + part);
    };
    const TowerModel& m = meshes.model;
    const TowerPaints paints = PaintsOf(family, grade);
    const bool heatedBarrel = family == TowerType::Overheat;
    ModelBuilder standing, turning;
    standing.Merge(m.plinth, paints.plinth).Merge(m.body, paints.body).Merge(m.band, paints.band);
    turning.Merge(m.turret, paints.turret);
    if (!heatedBarrel) turning.Merge(m.barrel, paints.barrel);
    if (!m.accentGlows) turning.Merge(m.accent, m.accentColor);
    meshes.standing = registered(standing, "standing");
    meshes.turning = registered(turning, "turning");
    if (heatedBarrel) meshes.barrel = registered(m.barrel, "barrel");
    if (m.accentGlows) meshes.accent = registered(m.accent, "accent");
    if (m.chargeRing)
        meshes.ring = ModelBuilder().Prism(12, Vector3(0.0f), {0.42f, 0.03f, 0.42f}).Register("Tower charge ring");
    return made.emplace(kind, std::move(meshes)).first->second;
}

Platform::MeshRenderer* Part(const std::string& name, Transform* parent, const std::optional<PrimitiveMesh>& mesh,
                             const Color& color, const std::string& material = BodyMaterial) {
    if (!mesh) return nullptr;
    return ModelBuilder::AddRenderer(GameObject::Create(name, parent), *mesh, material, color);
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
    const auto [family, grade] = GradeOf(kind);
    const TowerMeshes& meshes = MeshesOf(kind);
    const TowerModel& model = meshes.model;

    GameObject* root = GameObject::Create(std::string("Tower ") + ToString(kind), parent);
    const float scale = grade == 3 ? Level3Scale : grade == 2 ? Level2Scale : 1.0f;
    root->transform()->SetLocalScale(Vector3(scale));
    Transform* t = root->transform();

    GameObject* shadow = GameObject::Create("BlobShadow", t);
    shadow->transform()->SetLocalPosition({0.0f, ShadowHeight, 0.0f});
    shadow->AddComponent<Platform::BlobShadowRenderer>(ShadowDiameter, Palette::BlobShadow);
    Part("Body", t, meshes.standing, Color::White());

    TowerView* view = AddView(root, family);
    view->towerType = kind;
    view->rotationSpeed = TurretRotationSpeed;

    GameObject* pivot = GameObject::Create("Pivot", t);
    pivot->transform()->SetLocalPosition({0.0f, model.pivotHeight, 0.0f});
    // At rest the pivot's forward axis is world up and its barrel (local -y) points along +z, the
    // pose the aiming rotation keeps.
    pivot->transform()->SetLocalRotation(glm::angleAxis(glm::radians(-90.0f), Vector3(1, 0, 0)));
    Transform* p = pivot->transform();
    const Color dark = PaintsOf(family, grade).barrel;
    Part("Turret", p, meshes.turning, Color::White());
    Platform::MeshRenderer* barrel = Part("Barrel", p, meshes.barrel, dark);
    Part("Accent", p, meshes.accent, model.accentColor, GlowMaterial);
    if (auto* overheat = dynamic_cast<OverHeatTowerView*>(view)) {
        overheat->heatGlow = barrel;
        overheat->coolColor = dark;
        overheat->heatColor = Palette::OverheatGlow;
    }
    if (auto* ion = dynamic_cast<IonBeamTowerView*>(view)) {
        GameObject* ring = GameObject::Create("ChargeRing", p);
        ring->transform()->SetLocalPosition({0.0f, -0.06f, 0.0f});
        Part("Ring", ring->transform(), meshes.ring, Palette::Rgb(0xD6C2FF), GlowMaterial);
        ion->chargeRing = ring->transform();
    }

    GameObject* muzzle = GameObject::Create("Muzzle", p);
    muzzle->transform()->SetLocalPosition(model.muzzle);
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
