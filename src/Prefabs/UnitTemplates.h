#pragma once
#include <memory>

#include "Platform/Animator.h"
#include "Platform/Math.h"
#include "Platform/Rendering/Meshes.h"
#include "Platform/Resources.h"
#include "Types/UnitType.h"

namespace Hexhold {

// The enemy unit templates, one per kind, each body one low-polygon mesh of its own: a Speedling is
// a small low yellow dart, a Normal an orange faceted capsule, a Brute a broad dark-red block with
// shoulders, a TowerDestroyer a black-purple spiked cone with an aim marker; the
// Elite kinds have their base kind's shape, darker, with a gold ring. Each template is a unit object (tag and layer
// "Enemy", a sphere collider) with its model (the animator with its clips and their events), its shadow, the point and
// effect of a stun and, for the destroyer, the aim marker and the effect of its strike. The spawner pools copies of
// them.
class UnitTemplates {
public:
    // The material name the units' bodies are drawn with; their colours are the renderers' tints.
    static constexpr const char* BodyMaterial = "UnitBody";

    // The body's clips (the animator's states).
    static constexpr const char* WalkState = "Walk";
    static constexpr const char* WoundState = "Wound";
    static constexpr const char* DeathState = "Death";
    static constexpr const char* AttackState = "Attack";
    // The aim marker's clips.
    static constexpr const char* AimIdleState = "Idle";
    static constexpr const char* AimFireState = "Fire";

    // Seconds into the death clip of its first event (the death is reported) and of the event that
    // hides the body; the clip's length.
    static constexpr float DeathReportTime = 0.5f;
    static constexpr float DeathHideMeshesTime = 0.8f;
    static constexpr float DeathLength = 1.0f;
    // Seconds into the aim marker's "fire" clip and the body's "attack" clip of their shoot events;
    // together the aim lead time of TowerDestroyingUnitView.
    static constexpr float AimFireShootTime = 2.5f;
    static constexpr float AttackShootTime = 0.5f;

    // How a kind looks and how large it is.
    struct Look {
        Platform::PrimitiveMesh Mesh = Platform::PrimitiveMesh::Box;  // the kind's body model
        Platform::Vector3 BodyScale{1.0f};                            // the model's scale (it fills the unit cube)
        Platform::Quaternion BodyRotation{1.0f, 0.0f, 0.0f, 0.0f};
        float BodyHeight = 0.5f;  // world height of the body's centre
        Platform::Color Color = Platform::Color::White();
        float ColliderRadius = 0.3f;  // the hit sphere's, centred on the foot point
        float ShadowDiameter = 0.5f;
        bool Elite = false;
        bool TowerDestroyer = false;
    };

    // The template of the kind, built once and shared.
    static std::shared_ptr<Platform::Prefab> Get(UnitType type);
    static Look LookOf(UnitType type);

    // The clips of a unit's body (with "attack" for the destroyer) and of the aim marker.
    static std::shared_ptr<const Platform::AnimatorController> BodyController(bool towerDestroyer);
    static std::shared_ptr<const Platform::AnimatorController> AimMarkerController();

private:
    static void DefineMaterials();
};

}  // namespace Hexhold
