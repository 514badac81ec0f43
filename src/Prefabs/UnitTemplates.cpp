#include "Prefabs/UnitTemplates.h"

#include <cmath>
#include <string>

#include "AttackingUnitView.h"
#include "Platform/GameObject.h"
#include "Platform/Physics/LayerMask.h"
#include "Platform/Physics/SphereCollider.h"
#include "Platform/Rendering/BlobShadowRenderer.h"
#include "Platform/Rendering/Material.h"
#include "Platform/Rendering/Materials.h"
#include "Platform/Rendering/MeshRenderer.h"
#include "Platform/Rendering/ParticleEffect.h"
#include "Platform/Rendering/SpriteRenderer.h"
#include "Platform/Transform.h"
#include "Utils/Constants.h"
#include "Utils/ModelBuilder.h"
#include "Utils/Palette.h"
#include "Views/AnimationEventsCaller.h"
#include "Views/TowerDestroyingUnitView.h"

namespace Hexhold {

namespace {

using Platform::Color;
using Platform::PrimitiveMesh;
using Platform::Quaternion;
using Platform::Vector3;

// ---- The units' style table ----
constexpr float EliteDarkening = 0.65f;  // an Elite kind's body colour, times its base kind's
constexpr float EliteRingWidth = 1.06f;  // the gold belt's diameter, times the body's width
constexpr float EliteRingThickness = 0.04f;
constexpr float ShadowHeight = 0.005f;
constexpr float StunFxAboveBody = 0.25f;  // the stun effect's height over the body's top
constexpr float AimMarkerAboveBody = 0.4f;
constexpr float AimMarkerDiameter = 0.28f;
constexpr Color StunSparkColor = Palette::PriceAffordable;  // bright yellow stars circling the head
constexpr Color StrikeColor = Palette::ClusterBomb;         // purple sparks of a destroyer's strike
constexpr Color AimMarkerColor = Palette::Danger;

static_assert(UnitTemplates::AimFireShootTime + UnitTemplates::AttackShootTime ==
                  TowerDestroyingUnitView::AimClipsDuration,
              "the destroyer's aim countdown leaves the aim and attack clips exactly their time");

Color Darker(const Color& c, float factor) { return {c.r * factor, c.g * factor, c.b * factor, c.a}; }

UnitType BaseKind(UnitType type) {
    switch (type) {
        case UnitType::SpeedlingElite: return UnitType::Speedling;
        case UnitType::BruteElite: return UnitType::Brute;
        case UnitType::NormalElite: return UnitType::Normal;
        default: return type;
    }
}

Platform::GameObject* Child(const std::string& name, Platform::Transform* parent, const Vector3& localPosition) {
    Platform::GameObject* go = Platform::GameObject::Create(name, parent);
    go->transform()->SetLocalPosition(localPosition);
    return go;
}

Platform::MeshRenderer* AddMesh(Platform::GameObject* go, PrimitiveMesh mesh, const char* material,
                                const Color& color) {
    auto* renderer = go->AddComponent<Platform::MeshRenderer>(mesh, material);
    renderer->color = color;
    return renderer;
}

// A flat round sprite facing up (the aim marker): two triangles, where a polygon as round takes
// many, and an edge that stays smooth at any size.
Platform::GameObject* Disc(const std::string& name, Platform::Transform* parent, float height, float diameter,
                           const Color& color) {
    Platform::GameObject* go = Child(name, parent, Vector3(0.0f, height, 0.0f));
    go->transform()->SetLocalEulerAngles(Vector3(90.0f, 0.0f, 0.0f));  // the quad's face (-z) turned up
    auto* disc = go->AddComponent<Platform::SpriteRenderer>("Disc");
    disc->size = Platform::Vector2(diameter);
    disc->color = color;
    return go;
}

// Each kind's body as one mesh inside the unit cube (the body's scale gives its size), its nose
// towards -z, the unit's heading; 30 triangles or fewer, since hundreds walk at once. Units only turn
// about y, under a camera looking down: their undersides never show.
PrimitiveMesh BodyMesh(UnitType kind) {
    ModelBuilder b;
    switch (kind) {
        case UnitType::Speedling:  // a low dart: a three-sided wedge with a ridge along its back
            b.Prism(3, {0.0f, -0.1f, 0.0f}, {1.0f, 0.8f, 1.0f}, {0.0f, 90.0f, 0.0f}, 0.7f);
            b.Prism(3, {0.0f, 0.4f, 0.12f}, {0.45f, 0.2f, 0.55f}, {0.0f, 90.0f, 0.0f}, 0.3f);
            return b.HideUndersides().Register("Unit Speedling");
        case UnitType::Brute:  // a broad block with a wider bar of shoulders
            // A head on the shoulders would stand a few pixels tall on a phone.
            b.Prism(4, {0.0f, -0.15f, 0.0f}, {1.0f, 0.7f, 1.0f}, {0.0f, 45.0f, 0.0f}, 1.2f);
            b.Box({0.0f, 0.28f, 0.0f}, {1.0f, 0.28f, 0.62f});
            return b.HideUndersides().Register("Unit Brute");
        case UnitType::TowerDestroyer: {  // a spiked cone
            // No hammer beside it: its handle would be a pixel wide on a phone, the head a dark speck.
            b.Prism(6, {0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 1.0f}, {}, 0.0f);
            for (int i = 0; i < 4; ++i) {
                const float angle = glm::radians(45.0f + 90.0f * float(i));
                const Vector3 out(std::cos(angle), 0.0f, std::sin(angle));
                b.Prism(3, out * 0.42f + Vector3(0.0f, -0.12f, 0.0f), {0.2f, 0.42f, 0.2f},
                        {std::sin(angle) * 70.0f, 0.0f, -std::cos(angle) * 70.0f}, 0.0f);
            }
            return b.HideUndersides().Register("Unit TowerDestroyer");
        }
        default:  // Normal: a five-sided capsule, a tapered body under a rounded head
            // The head sits square on the body, which hides the body's top.
            b.Prism(5, {0.0f, -0.18f, 0.0f}, {1.0f, 0.64f, 1.0f}, {0.0f, 90.0f, 0.0f}, 0.85f);
            b.Prism(5, {0.0f, 0.32f, 0.0f}, {0.85f, 0.36f, 0.85f}, {0.0f, 90.0f, 0.0f}, 0.45f);
            return b.HideUndersides().Register("Unit Normal");
    }
}

// A part of the body (ring, spike) given by its pose beside the body, but parented to the body so
// that it hides with it: its local pose undoes the body's turn and scale. The body turns by
// quarter turns only, so the undone scale stays along the part's axes.
Platform::GameObject* BodyPart(const std::string& name, Platform::Transform* body, const Vector3& position,
                               const Quaternion& rotation, const Vector3& scale) {
    const Platform::Matrix4 bodyPose = glm::translate(Platform::Matrix4(1.0f), body->localPosition()) *
                                       glm::toMat4(body->localRotation()) *
                                       glm::scale(Platform::Matrix4(1.0f), body->localScale());
    const Platform::Matrix4 wanted = glm::translate(Platform::Matrix4(1.0f), position) * glm::toMat4(rotation) *
                                     glm::scale(Platform::Matrix4(1.0f), scale);
    const Platform::Matrix4 local = glm::inverse(bodyPose) * wanted;
    Platform::GameObject* go = Platform::GameObject::Create(name, body);
    Vector3 axes[3];
    for (int i = 0; i < 3; ++i) axes[i] = Vector3(local[i]);
    go->transform()->SetLocalScale(Vector3(glm::length(axes[0]), glm::length(axes[1]), glm::length(axes[2])));
    go->transform()->SetLocalRotation(
        glm::quat_cast(glm::mat3(axes[0] / go->transform()->localScale().x, axes[1] / go->transform()->localScale().y,
                                 axes[2] / go->transform()->localScale().z)));
    go->transform()->SetLocalPosition(Vector3(local[3]));
    return go;
}

Platform::ParticleSettings StunSparks() {
    Platform::ParticleSettings s;
    s.kind = "stun";
    s.count = 10;
    s.lifetime = 0.6f;
    s.speed = 0.5f;
    s.size = 0.08f;
    s.endSize = 0.02f;
    s.color = StunSparkColor;
    s.shape = Platform::ParticleShape::Ring;
    s.loop = true;
    return s;
}

Platform::ParticleSettings StrikeSparks() {
    Platform::ParticleSettings s;
    s.kind = "tower_strike";
    s.count = 16;
    s.lifetime = 0.5f;
    s.speed = 2.5f;
    s.size = 0.12f;
    s.color = StrikeColor;
    s.shape = Platform::ParticleShape::Hemisphere;
    s.gravity = 3.0f;
    return s;
}

Platform::ParticleEffect* AddEffect(Platform::GameObject* go, Platform::ParticleSettings settings) {
    auto* effect = go->AddComponent<Platform::ParticleEffect>(std::move(settings));
    effect->playOnEnable = true;
    go->SetActive(false);
    return effect;
}

// Few objects per unit: thousands walk at once, and every object and component costs the frame.
Platform::GameObject* Build(UnitType type, Platform::Transform* parent) {
    const UnitTemplates::Look look = UnitTemplates::LookOf(type);
    const float bodyTop = look.BodyHeight + look.BodyScale.y * 0.5f;

    Platform::GameObject* root = Platform::GameObject::Create(std::string("Unit ") + ToString(type), parent);
    root->tag = Constants::EnemyTag;
    root->SetLayer(Platform::LayerMask::NameToLayer("Enemy"));
    // Tower shots fly level at ground height, so the hit sphere sits on the unit's foot point: the
    // ground cuts it through its widest circle and a shot passing anywhere across the body strikes.
    // Raised to the body's centre, the sphere would meet those shots only with its bottom cap.
    auto* collider = root->AddComponent<Platform::SphereCollider>();
    collider->SetRadius(look.ColliderRadius);
    collider->SetCenter(Vector3(0.0f));
    // The animator and its events sit on the unit itself, so they play on while the body is hidden
    // and the death clip reaches its end.
    auto* animator = root->AddComponent<Platform::Animator>();
    animator->SetController(UnitTemplates::BodyController(look.TowerDestroyer));
    auto* events = root->AddComponent<AnimationEventsCaller>();

    Platform::GameObject* body = Child("Body", root->transform(), Vector3(0.0f, look.BodyHeight, 0.0f));
    body->transform()->SetLocalRotation(look.BodyRotation);
    body->transform()->SetLocalScale(look.BodyScale);
    Platform::MeshRenderer* bodyRenderer = AddMesh(body, look.Mesh, UnitTemplates::BodyMaterial, look.Color);
    if (look.Elite) {
        const float ring = std::max(look.BodyScale.x, look.BodyScale.z) * EliteRingWidth;
        AddMesh(BodyPart("EliteRing", body->transform(), Vector3(0.0f, look.BodyHeight, 0.0f), Quaternion(1, 0, 0, 0),
                         Vector3(ring, EliteRingThickness, ring)),
                ModelBuilder().Prism(6, Vector3(0.0f), Vector3(1.0f)).HideUndersides().Register("Unit elite ring"),
                UnitTemplates::BodyMaterial, Palette::EliteRing);
    }

    Platform::GameObject* shadow = Child("Shadow", root->transform(), Vector3(0.0f, ShadowHeight, 0.0f));
    shadow->AddComponent<Platform::BlobShadowRenderer>(look.ShadowDiameter, Palette::BlobShadow);

    // The stun effect is its own point: it shows where it stands.
    Platform::GameObject* stunFx = Child("StunFx", root->transform(), Vector3(0.0f, bodyTop + StunFxAboveBody, 0.0f));
    AddEffect(stunFx, StunSparks());

    AttackingUnitView* view = nullptr;
    if (look.TowerDestroyer) {
        auto* destroyer = root->AddComponent<TowerDestroyingUnitView>();
        Platform::GameObject* marker =
            Disc("AimMarker", root->transform(), bodyTop + AimMarkerAboveBody, AimMarkerDiameter, AimMarkerColor);
        auto* markerAnimator = marker->AddComponent<Platform::Animator>();
        markerAnimator->SetController(UnitTemplates::AimMarkerController());
        destroyer->aimSpriteAnimator = markerAnimator;
        destroyer->pointerAnimationEventCaller = marker->AddComponent<AnimationEventsCaller>();
        Platform::GameObject* strike = Child("ShootFx", root->transform(), Vector3(0.0f, look.BodyHeight, 0.0f));
        AddEffect(strike, StrikeSparks());
        destroyer->shootFX = strike;
        view = destroyer;
    } else {
        view = root->AddComponent<AttackingUnitView>();
    }
    view->meshRenderer = bodyRenderer;
    view->animator = animator;
    view->stunFxPoint = stunFx->transform();
    view->mesh = body;
    view->shadow = shadow;
    view->AnimationEventsCaller = events;
    view->stunFxTemplate = stunFx;
    return root;
}

}  // namespace

UnitTemplates::Look UnitTemplates::LookOf(UnitType type) {
    Look look;
    switch (BaseKind(type)) {
        case UnitType::Speedling:  // small and low
            look.BodyScale = Vector3(0.3f, 0.16f, 0.42f);
            look.BodyHeight = 0.1f;
            look.Color = Palette::Speedling;
            look.ColliderRadius = 0.22f;
            look.ShadowDiameter = 0.4f;
            break;
        case UnitType::Brute:  // large and broad
            look.BodyScale = Vector3(0.64f, 0.5f, 0.56f);
            look.BodyHeight = 0.25f;
            look.Color = Palette::Brute;
            look.ColliderRadius = 0.38f;
            look.ShadowDiameter = 0.8f;
            break;
        case UnitType::TowerDestroyer:
            look.BodyScale = Vector3(0.42f, 0.6f, 0.42f);
            look.BodyHeight = 0.3f;
            look.Color = Palette::TowerDestroyer;
            look.ColliderRadius = 0.3f;
            look.ShadowDiameter = 0.55f;
            look.TowerDestroyer = true;
            break;
        case UnitType::Normal:
        default:
            look.BodyScale = Vector3(0.34f, 0.56f, 0.34f);
            look.BodyHeight = 0.28f;
            look.Color = Palette::NormalUnit;
            look.ColliderRadius = 0.28f;
            look.ShadowDiameter = 0.45f;
            break;
    }
    look.Mesh = BodyMesh(BaseKind(type));
    if (BaseKind(type) != type) {
        look.Elite = true;
        look.Color = Darker(look.Color, EliteDarkening);
    }
    return look;
}

std::shared_ptr<Platform::Prefab> UnitTemplates::Get(UnitType type) {
    static std::shared_ptr<Platform::Prefab> templates[std::size(AllUnitTypes)];
    const auto index = static_cast<size_t>(type);
    if (index >= std::size(templates)) return nullptr;
    if (templates[index] == nullptr) {
        auto prefab = std::make_shared<Platform::Prefab>();
        prefab->name = std::string("Unit ") + ToString(type);
        prefab->build = [type](Platform::Transform* parent) {
            DefineMaterials();
            return Build(type, parent);
        };
        templates[index] = std::move(prefab);
    }
    return templates[index];
}

void UnitTemplates::DefineMaterials() {
    Platform::Materials& materials = Platform::Materials::Current();
    if (!materials.Has(BodyMaterial)) materials.Define(BodyMaterial, Platform::Material{});
}

std::shared_ptr<const Platform::AnimatorController> UnitTemplates::BodyController(bool towerDestroyer) {
    static std::shared_ptr<const Platform::AnimatorController> controllers[2];
    auto& slot = controllers[towerDestroyer ? 1 : 0];
    if (slot != nullptr) return slot;

    using Platform::AnimatorCondition;
    Platform::AnimatorController c;
    c.clips.push_back({WalkState, 0.6f, true, {}, AttackingUnitView::SpeedParameter, ""});
    c.clips.push_back({WoundState, 0.25f, false, {}, "", WalkState});
    c.clips.push_back({DeathState,
                       DeathLength,
                       false,
                       {{AnimationEventsCaller::FirstEvent, DeathReportTime},
                        {AnimationEventsCaller::DisableMeshesInDeathEvent, DeathHideMeshesTime}},
                       "",
                       ""});
    c.defaultState = WalkState;
    c.transitions.push_back({"",
                             AttackingUnitView::DieTrigger,
                             DeathState,
                             {AnimatorCondition::IsTrue(AttackingUnitView::DeathParameter)}});
    // A wound flinches a walking unit; it never cuts the attack short, whose event brings the tower
    // down, nor the death.
    c.transitions.push_back({WalkState, AttackingUnitView::WoundTrigger, WoundState, {}});
    c.transitions.push_back({WoundState, AttackingUnitView::WoundTrigger, WoundState, {}});
    if (towerDestroyer) {
        c.clips.push_back(
            {AttackState, 0.8f, false, {{AnimationEventsCaller::ShootEvent, AttackShootTime}}, "", WalkState});
        c.transitions.push_back({"",
                                 TowerDestroyingUnitView::AttackTrigger,
                                 AttackState,
                                 {AnimatorCondition::IsFalse(AttackingUnitView::DeathParameter)}});
    }
    c.defaultBools[AttackingUnitView::DeathParameter] = false;
    c.defaultFloats[AttackingUnitView::SpeedParameter] = 1.0f;
    slot = std::make_shared<const Platform::AnimatorController>(std::move(c));
    return slot;
}

std::shared_ptr<const Platform::AnimatorController> UnitTemplates::AimMarkerController() {
    static std::shared_ptr<const Platform::AnimatorController> controller;
    if (controller != nullptr) return controller;
    Platform::AnimatorController c;
    c.clips.push_back({AimIdleState, 1.0f, true, {}, "", ""});
    c.clips.push_back({AimFireState,
                       AimFireShootTime,
                       false,
                       {{AnimationEventsCaller::ShootEvent, AimFireShootTime}},
                       "",
                       AimIdleState});
    c.defaultState = AimIdleState;
    c.transitions.push_back({"", TowerDestroyingUnitView::FireTrigger, AimFireState, {}});
    controller = std::make_shared<const Platform::AnimatorController>(std::move(c));
    return controller;
}

}  // namespace Hexhold
