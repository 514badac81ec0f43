/*
 * Supplies one shared prefab per projectile kind, made when it is first asked for and kept in a
 * static map. A prefab's build function calls BuildBullet, which looks up the kind's style,
 * attaches the view class that fits the kind, and then hangs the body, contact sphere, trail and
 * impact effect on the same root. The view is created early because the later steps store pointers
 * to their parts in it. All() goes through Get(), so both hand out the same prefabs.
 */
#include "Prefabs/BulletTemplates.h"

#include <map>
#include <string>

#include "Platform/GameObject.h"
#include "Platform/Physics/SphereCollider.h"
#include "Platform/Rendering/Material.h"
#include "Platform/Rendering/Materials.h"
#include "Platform/Rendering/MeshRenderer.h"
#include "Platform/Rendering/ParticleEffect.h"
#include "Platform/Rendering/TrailRenderer.h"
#include "Platform/Transform.h"
#include "Utils/ModelBuilder.h"
#include "Utils/Palette.h"
#include "Views/TowersAndBullets/BulletClasterView.h"
#include "Views/TowersAndBullets/BulletView.h"
#include "Views/TowersAndBullets/MortarBulletView.h"
#include "Views/TowersAndBullets/TeslaBulletView.h"

namespace Hexhold {

namespace {
using Platform::Color;
using Platform::GameObject;
using Platform::PrimitiveMesh;
using Platform::Vector3;

constexpr const char* ProjectileMaterial = "Projectile";

// ---- Style table: each kind's shape, size (world units) and colour ----
struct Look {
    PrimitiveMesh mesh;
    Vector3 size;  // along the flight (z) last
    Color color;
    float trailTime;
};

// Moves a colour 35% of the way to white. A channel at 0.2 becomes 0.2 + 0.35 * 0.8 = 0.48, and
// one already at 1 stays there.
Color Bright(const Color& c) { return Platform::Lerp(c, Color::White(), 0.35f); }

// Kinds without a case of their own fall to the default row, so a newly added kind still gets a
// small gold sphere until it is given a row here.
Look LookOf(BulletType kind) {
    switch (kind) {
        case BulletType::Shotgun: return {PrimitiveMesh::Sphere, Vector3(0.08f), Bright(Palette::Shotgun), 0.1f};
        case BulletType::Mortar: return {PrimitiveMesh::Sphere, Vector3(0.18f), Bright(Palette::Mortar), 0.25f};
        case BulletType::Tesla: return {PrimitiveMesh::Box, {0.05f, 0.05f, 0.22f}, Bright(Palette::Tesla), 0.2f};
        case BulletType::Overheat: return {PrimitiveMesh::Capsule, {0.07f, 0.07f, 0.08f}, Palette::OverheatGlow, 0.1f};
        case BulletType::Canon: return {PrimitiveMesh::Sphere, Vector3(0.16f), Bright(Palette::Canon), 0.15f};
        case BulletType::ClusterBomb: return {PrimitiveMesh::Sphere, Vector3(0.2f), Bright(Palette::ClusterBomb), 0.2f};
        case BulletType::Sniper: return {PrimitiveMesh::Capsule, {0.04f, 0.04f, 0.14f}, Color::White(), 0.25f};
        case BulletType::Missile: return {PrimitiveMesh::Capsule, {0.08f, 0.08f, 0.1f}, Palette::Missile, 0.3f};
        case BulletType::IonBeam: return {PrimitiveMesh::Box, {0.06f, 0.06f, 0.4f}, Bright(Palette::IonBeam), 0.15f};
        case BulletType::Shell: return {PrimitiveMesh::Sphere, Vector3(0.1f), Bright(Palette::ClusterBomb), 0.1f};
        case BulletType::Base: return {PrimitiveMesh::Sphere, Vector3(0.1f), Bright(Palette::BaseRoof), 0.12f};
        default: return {PrimitiveMesh::Sphere, Vector3(0.07f), Palette::Gold, 0.1f};  // MachineGun
    }
}

// Registers the shared material once. The check asks the current Materials rather than a local
// flag, so if that set is replaced the material is defined again in the new one.
void DefineMaterial() {
    Platform::Materials& materials = Platform::Materials::Current();
    if (materials.Has(ProjectileMaterial)) return;
    // Unlit, so projectiles stay bright whatever the light.
    Platform::Material bright{Color::White()};
    bright.unlit = true;
    materials.Define(ProjectileMaterial, bright);
}

// Picks the view class for the kind and returns it as the base type, so that BuildBullet can fill
// the common fields without knowing which one it got. Settings that belong to one class, such as
// the arc or the cluster radius, have to be made here, while the exact type is still at hand.
BulletView* AddView(GameObject* root, BulletType kind) {
    switch (kind) {
        case BulletType::Mortar: {
            auto* shell = root->AddComponent<MortarBulletView>();
            // A parabola over t from 0 to 1, zero at both ends. At t = 0.5 it gives 4 * 1.6 * 0.25
            // = 1.6, the full height, and at t = 0.25 it gives 1.2.
            shell->arcCurve = [](float t) { return 4.0f * BulletTemplates::ShellArcHeight * t * (1.0f - t); };
            return shell;
        }
        case BulletType::Tesla: return root->AddComponent<TeslaBulletView>();
        case BulletType::ClusterBomb: {
            auto* bomb = root->AddComponent<BulletClasterView>();
            bomb->radius = BulletTemplates::ClusterRadius;
            return bomb;
        }
        default: return root->AddComponent<BulletView>();
    }
}

GameObject* BuildBullet(BulletType kind, Platform::Transform* parent) {
    DefineMaterial();
    const Look look = LookOf(kind);
    GameObject* root = GameObject::Create(std::string("Bullet ") + ToString(kind), parent);
    BulletView* view = AddView(root, kind);
    // The plain view serves several kinds, so the class alone does not tell them apart.
    view->BulletType = kind;

    GameObject* body = GameObject::Create("Body", root->transform());
    body->transform()->SetLocalScale(look.size);
    if (look.mesh == PrimitiveMesh::Capsule)  // the capsule's long axis is y; the flight is along z
        body->transform()->SetLocalRotation(glm::angleAxis(glm::radians(90.0f), Vector3(1, 0, 0)));
    // All kinds share one white material, so the colour is set on the renderer. Changing the
    // material instead would recolour every projectile.
    body->AddComponent<Platform::MeshRenderer>(ModelBuilder::LowPoly(look.mesh), ProjectileMaterial)->color =
        look.color;
    if (kind == BulletType::Missile) {
        GameObject* tip = GameObject::Create("Tip", root->transform());
        tip->transform()->SetLocalPosition({0.0f, 0.0f, 0.1f});
        tip->transform()->SetLocalScale(Vector3(0.07f));
        tip->AddComponent<Platform::MeshRenderer>(ModelBuilder::LowPoly(PrimitiveMesh::Sphere), ProjectileMaterial)
            ->color = Palette::MissileTip;
    }

    // The arcing shell meets nothing on its way, so it has no contact sphere.
    if (kind != BulletType::Mortar) {
        // The sphere sits on the unscaled root, not on the body, so its radius stays the same for
        // each kind that has one, however large the body is drawn.
        auto* trigger = root->AddComponent<Platform::SphereCollider>();
        trigger->SetRadius(BulletTemplates::TriggerRadius);
        trigger->SetIsTrigger(true);
        view->trigger = trigger;
    }

    GameObject* trailObject = GameObject::Create("Trail", root->transform());
    auto* trail = trailObject->AddComponent<Platform::TrailRenderer>();
    trail->time = look.trailTime;
    // The trail starts at 80% of the body's width scale: 0.16 for the cluster bomb's 0.2.
    trail->startWidth = look.size.x * 0.8f;
    trail->startColor = look.color;
    // The same colour at zero alpha, so the trail thins out to nothing without changing hue.
    trail->endColor = Color(look.color.r, look.color.g, look.color.b, 0.0f);
    view->trailRenderer = trail;

    GameObject* effectPoint = GameObject::Create("EffectPoint", root->transform());
    view->posForParticle = effectPoint->transform();
    Platform::ParticleSettings burst;
    burst.kind = "impact";
    burst.count = 10;
    burst.lifetime = 0.3f;
    burst.speed = 2.5f;
    burst.size = 0.07f;
    burst.color = look.color;
    GameObject* impact = GameObject::Create("Impact", root->transform());
    view->damageParticle = impact->AddComponent<Platform::ParticleEffect>(burst);
    return root;
}
}  // namespace

std::shared_ptr<BulletPrefab> BulletTemplates::Get(BulletType type) {
    static std::map<BulletType, std::shared_ptr<BulletPrefab>> made;
    // Indexing the map inserts a null pointer for a kind not seen before. Holding the entry by
    // reference lets the assignment below fill the map itself, so the next call finds the prefab.
    std::shared_ptr<BulletPrefab>& prefab = made[type];
    if (prefab == nullptr) {
        prefab = std::make_shared<BulletPrefab>();
        prefab->name = ToString(type);
        prefab->BulletType = type;
        // The kind is captured by value because the function is kept in the prefab and runs long
        // after this call has returned.
        prefab->build = [type](Platform::Transform* parent) { return BuildBullet(type, parent); };
    }
    return prefab;
}

std::vector<std::shared_ptr<BulletPrefab>> BulletTemplates::All() {
    std::vector<std::shared_ptr<BulletPrefab>> all;
    for (BulletType type : AllBulletTypes) all.push_back(Get(type));
    return all;
}

}  // namespace Hexhold
