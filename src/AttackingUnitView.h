#pragma once
#include <cstdint>
#include <vector>

#include "Platform/Framework/Mediator.h"
#include "Platform/Framework/Signal.h"
#include "Platform/Framework/View.h"
#include "Platform/Math.h"
#include "Platform/Tween/Tween.h"
#include "ScriptableObjects/UnitInfo.h"
#include "Types/UnitType.h"
#include "Utils/Signals.h"

namespace Platform {
class Animator;
class GameObject;
class MeshRenderer;
class Transform;
}  // namespace Platform

namespace Hexhold {

class AnimationEventsCaller;
class EnemiesManager;
class EnemyBarracksView;
class FieldHex;
class HexManager;
class PathfindingManager;
class ProgressManager;
class SkillsManager;
class TowerView;

// One enemy unit on the map. It walks cell by cell along its path to the player's base, turning
// towards its heading; it shrinks away while it stands on a cell under fog and grows back when the
// cell is revealed; towers damage it, a skill may stun it; on reaching the last cell of its path it
// deals its damage to the base and dies. Its death plays out through the body's death clip, whose
// events report the death and hide the body.
//
// A unit either belongs to a barrack (its Origin) and re-joins the barrack's path whenever the
// barrack re-plans, or is a free unit (spawned by a cell skill) that plans its own way to the base
// when towers change. The spawner pools unit objects: each life starts with Init.
//
// A unit left without a path (its barrack has none, or no route exists) stays where it stands,
// alive and targetable, until a later re-plan gives it a path again.
class AttackingUnitView : public Platform::Framework::View {
public:
    // The body animator's parameters.
    static constexpr const char* SpeedParameter = "speed";
    static constexpr const char* DeathParameter = "death";
    // Set with the bool: the death clip starts on it, so a walking unit's animator has no condition
    // to test every frame.
    static constexpr const char* DieTrigger = "die";
    static constexpr const char* WoundTrigger = "wound";

    // A unit counts as arrived at a path point within this distance.
    static constexpr float ArrivalDistance = 0.1f;
    // Seconds of the shrink under fog and of the growth back.
    static constexpr float ScaleByVisibilityDuration = 0.3f;
    // Seconds of the hit flash back to the body's own colour.
    static constexpr float DamageFlashDuration = 0.3f;

    AttackingUnitView();
    ~AttackingUnitView() override;

    void Inject(Platform::Framework::Injector& in) override;

    // ---- Template fields ----
    Platform::MeshRenderer* meshRenderer = nullptr;  // the body; its colour flashes red on hits
    float rotateSpeed = 300;                         // degrees per second
    Platform::Animator* animator = nullptr;          // the body's animator
    Platform::Transform* stunFxPoint = nullptr;      // where the stun effect shows
    Platform::GameObject* mesh = nullptr;            // the body…
    Platform::GameObject* shadow = nullptr;          // …and its shadow, hidden late in the death clip
    Hexhold::AnimationEventsCaller* AnimationEventsCaller = nullptr;  // the body's animation events
    // The unit's own stun effect, shown at stunFxPoint while it is stunned: each unit carries one
    // rather than taking one from a shared pool, so it stays with the unit and needs no look-up.
    Platform::GameObject* stunFxTemplate = nullptr;

    // Raised when the death clip reaches its first event; the bool tells a death at the base.
    Platform::Framework::Signal<AttackingUnitView*, bool> OnUnitDiedSignal;

    // Prepares the pooled unit for a new life on `path` (its first point is where it starts).
    virtual void Init(const UnitInfo& info, const std::vector<FieldHex*>& path, float hpMultiplier,
                      EnemyBarracksView* origin);
    // A hit: the skill hooks, the wound, the flash; the unit dies at 0 hit points. A dying unit
    // takes no more hits.
    void ApplyDamage(float damage);
    // Re-joins the origin barrack's path from the cell the unit stands on.
    void RebuildPath();
    // The death clip's first event: the death is reported.
    virtual void ProcessDeath();
    // The death clip's event that hides the body and its shadow.
    virtual void DisableMeshesOnDeathAnimation();

    Hexhold::UnitType UnitType() const { return unitType; }
    EnemyBarracksView* Origin() const { return origin; }
    FieldHex* CurrentFieldHex() const { return currentFieldHex; }
    // Whether the cell the unit stands on is shown to the player (as last computed).
    bool IsVisibleForPlayer() const { return isVisible; }

    float CurrentHP() const { return currentHP; }
    float StartHP() const { return startHP; }
    float CurrentDamage() const { return currentDamage; }
    float CurrentSpeed() const { return currentSpeed; }
    float StunningTime() const { return stunningTime; }
    bool IsStunned() const { return stunningTime > 0; }
    // Between CallDeath and the next Init.
    bool IsDying() const { return isDying; }
    bool DeathByAttackingBase() const { return deathByAttackingBase; }
    // The path being walked (empty: none) and the index of the point being walked to.
    const std::vector<FieldHex*>& CurrentPath() const { return currentPath; }
    int CurrentPoint() const { return currentPoint; }
    float StartLocalScale() const { return startLocalScale; }
    Platform::GameObject* StunFx() const { return stunFx; }

    // Where a unit standing on `current` re-joins `originPath` (index 0: the barrack's cell): to
    // the path point fewest cell steps away, the one nearer the base among equals, by FindPathSafe,
    // then along the barrack's path from that point on, the point appearing once. Empty when the
    // barrack has no path or no point can be reached through the map's cells.
    //
    // The answer depends only on the two arguments and the map, so units of one barrack standing
    // on one cell share one search while the map and the barrack's path stay as they are. The
    // nearest point comes from one breadth-first walk that stops at the first ring holding a point,
    // instead of one walk per point.
    static std::vector<FieldHex*> PlanRejoin(HexManager& hexManager, PathfindingManager& pathfinding, FieldHex* current,
                                             const std::vector<FieldHex*>& originPath);
    // Forgets the shared searches (for measurements that want every search done afresh).
    static void ClearSharedRejoinSearches();

    // The rotation that turns from `from` towards `wanted` by at most `maxDegrees`.
    static Platform::Quaternion RotateTowards(const Platform::Quaternion& from, const Platform::Quaternion& wanted,
                                              float maxDegrees);
    // The unit's local +z points against its travel: the look rotation along -direction.
    static Platform::Quaternion HeadingRotation(const Platform::Vector3& direction);

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    // One frame of walking: step, turn, current cell, fog, arrival.
    virtual void Moving();
    virtual void OnStunStarted();
    virtual void OnStunEnded();
    virtual void CallDeath(bool byAttackingBase);

    // The stun countdown of the frame; true when the unit was stunned at the frame's start, so it
    // does nothing else this frame.
    bool ProcessStun();
    // Turns towards `direction` (zero: no turn) by at most rotateSpeed x `dt` degrees.
    void TurnTowards(const Platform::Vector3& direction, float dt);
    void HideStunFx();
    void SetAnimatorSpeed(float value);
    float AnimatorSpeed() const;
    // The origin's object still stands, so the origin may be reached through its pointer.
    bool OriginStillExists() const;

    PathfindingManager* pathfindingManager = nullptr;
    HexManager* hexManager = nullptr;
    EnemiesManager* enemiesManager = nullptr;  // told when the unit steps onto another cell
    SkillsManager* skillsManager = nullptr;
    ProgressManager* progressManager = nullptr;
    DamagePlayerBaseSignal* damagePlayerBaseSignal = nullptr;
    OnTowerBuildedSignal* onTowerBuildedSignal = nullptr;
    OnTowerDestroyedSignal* onTowerDestroyedSignal = nullptr;

    Hexhold::UnitType unitType = Hexhold::UnitType::Speedling;
    EnemyBarracksView* origin = nullptr;
    FieldHex* currentFieldHex = nullptr;

    Platform::Color originalColor = Platform::Color::White();
    Platform::Tween damageTween;
    int currentPoint = 0;
    float currentHP = 0;
    float startHP = 0;
    float currentDamage = 0;
    float currentSpeed = 0;
    float stunningTime = 0;
    float startLocalScale = 1;
    std::vector<FieldHex*> currentPath;
    bool isVisible = false;
    bool enableSpeedOnEndingStun = false;
    bool deathByAttackingBase = false;
    bool isDying = false;
    Platform::Tween scalingByVisibilityOfHexTween;
    Platform::GameObject* stunFx = nullptr;

private:
    friend class UnitsByCell;

    // Sets currentFieldHex and tells the enemy manager's index of units by cell when it changes.
    void StandOnCell(FieldHex* hex);
    void SetPath(std::vector<FieldHex*> path);
    void ListenToPathSignals(bool listen);
    void ProcessTowerBuilded(TowerView* tower);
    void ProcessTowerDestroyed(TowerView* tower);
    void ReplanFreeUnit();
    void ScaleToVisibility(bool visible, bool animate);

    // The positions of the point being walked to and of the one before it, read when the point
    // changes: cells do not move once the map is baked.
    Platform::Vector3 targetPosition{0.0f};
    Platform::Vector3 previousPosition{0.0f};
    bool hasPrevious = false;
    bool listeningToOrigin = false;
    bool listeningToTowers = false;
    // The origin's object, so that a barrack already gone is never reached through a stale pointer.
    int originObjectId = 0;
    // Where the enemy manager's UnitsByCell keeps the unit, as of its last reading of the list.
    uint64_t indexGeneration = 0;
    uint32_t indexOrder = 0;
    int indexCell = -1;
};

// The unit's mediator in the signal framework; the unit registers its listeners itself.
class AttackingUnitMediator : public Platform::Framework::MediatorOf<AttackingUnitView> {};

}  // namespace Hexhold
