#pragma once
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

#include "Platform/Framework/Mediator.h"
#include "Platform/Framework/View.h"
#include "Platform/Resources.h"
#include "ScriptableObjects/LevelInfo.h"
#include "SimplePool.h"
#include "Types/UnitType.h"
#include "Utils/Signals.h"

namespace Hexhold {

class AttackingUnitView;
class Config;
class CurrencyManager;
class EnemiesManager;
class HexManager;
class PathfindingManager;
class PlayerXPManager;
class ProgressManager;
class SkillsManager;

// One row of the spawner's designer list: the template built for one kind of unit.
struct EnemiesPrefabsByType {
    Hexhold::UnitType UnitType = Hexhold::UnitType::Speedling;
    std::shared_ptr<Platform::Prefab> Prefab;
};

// Turns every spawn request into a pooled unit of its kind, routes projectile hits to the unit
// they hit, and settles the rewards when a unit dies: coins always, experience unless the unit
// died at the base.
class EnemySpawnerView : public Platform::Framework::View {
public:
    void Inject(Platform::Framework::Injector& in) override;

    // ---- Editor fields ----
    // Every kind needs a row; the first row of a kind is used.
    std::vector<EnemiesPrefabsByType> unitPrefabs;

    // A unit of `type` enters the map at the first point of `path`.
    void SpawnEnemy(UnitType type, const std::vector<FieldHex*>& path, float hpMultiplier, EnemyBarracksView* origin);
    // A projectile hit the object with this instance id; a unit no longer alive is not hit.
    void OnUnitDamaged(int instanceId, float damage);

    // The living unit whose object has this instance id; none when no unit alive has it.
    AttackingUnitView* FindUnit(int instanceId) const;
    // The pool of a kind; none for a kind without a template.
    const SimplePool<AttackingUnitView>* Pool(UnitType type) const;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnUnitDead(AttackingUnitView* unit, bool isDeadByAttackingBase);

    PathfindingManager* pathfindingManager = nullptr;
    EnemiesManager* enemiesManager = nullptr;
    Config* config = nullptr;
    CurrencyManager* currencyManager = nullptr;
    PlayerXPManager* playerXPManager = nullptr;
    SkillsManager* skillsManager = nullptr;
    ProgressManager* progressManager = nullptr;
    HexManager* hexManager = nullptr;
    SpawnEnemySignal* spawnEnemySignal = nullptr;
    DamageUnitSignal* damageUnitSignal = nullptr;
    OnEnemyDeadSignal* onEnemyDeadSignal = nullptr;

    std::map<UnitType, std::unique_ptr<SimplePool<AttackingUnitView>>> unitsPool;
    LevelInfo levelInfo;
    // The living units by the instance id of their objects, so that a hit finds its unit at once
    // (the enemy manager's list is in spawn order, and an id belongs to one living unit at most).
    std::unordered_map<int, AttackingUnitView*> unitsByInstanceId;
};

// The spawner's mediator: the spawner does its work itself.
class EnemySpawnerMediator : public Platform::Framework::MediatorOf<EnemySpawnerView> {};

}  // namespace Hexhold
