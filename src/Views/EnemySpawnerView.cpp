/*
 * Turns spawn requests into live units, passes damage on to them and settles their deaths. Start
 * builds one pool for each kind of unit that has a template and begins listening; from then on
 * SpawnEnemy takes a unit from its pool, sets it on its path and enters it both in the enemy
 * manager's list and in a map keyed by instance id. Damage signals find their unit through that
 * map. OnUnitDead pays the rewards, takes the unit out of both collections and returns it to its
 * pool, so the two must be changed together.
 */
#include "Views/EnemySpawnerView.h"

#include <algorithm>
#include <string>
#include <typeindex>

#include "AttackingUnitView.h"
#include "InGameSkills.h"
#include "Managers/CurrencyManager.h"
#include "Managers/EnemiesManager.h"
#include "Managers/PlayerXPManager.h"
#include "Managers/ProgressManager.h"
#include "Managers/SkillsManager.h"
#include "Options/Config.h"
#include "Platform/Framework/Context.h"
#include "Platform/GameObject.h"
#include "Platform/Log.h"
#include "Platform/Transform.h"
#include "Utils/Debugger/Debugger.h"
#include "Utils/HapticFeedback.h"
#include "Views/EnemyBarracksView.h"
#include "Views/FieldHex.h"

namespace Hexhold {

void EnemySpawnerView::Inject(Platform::Framework::Injector& in) {
    in(pathfindingManager);
    in(enemiesManager);
    in(config);
    in(currencyManager);
    in(playerXPManager);
    in(skillsManager);
    in(progressManager);
    in(hexManager);
    in(spawnEnemySignal);
    in(damageUnitSignal);
    in(onEnemyDeadSignal);
}

void EnemySpawnerView::Start() {
    for (UnitType type : AllUnitTypes) {
        const auto row = std::find_if(unitPrefabs.begin(), unitPrefabs.end(),
                                      [type](const EnemiesPrefabsByType& r) { return r.UnitType == type; });
        // The first matching row counts. A kind without a template gets no pool, and SpawnEnemy
        // then refuses each request for it.
        if (row == unitPrefabs.end() || row->Prefab == nullptr) {
            Platform::Log::Error(std::string("EnemySpawnerView: no unit template for ") + ToString(type) +
                                 "; units of this kind cannot be spawned");
            continue;
        }
        unitsPool[type] = std::make_unique<SimplePool<AttackingUnitView>>(row->Prefab, transform());
    }
    spawnEnemySignal->AddListener(this, &EnemySpawnerView::SpawnEnemy);
    damageUnitSignal->AddListener(this, &EnemySpawnerView::OnUnitDamaged);
    levelInfo = progressManager->CurrentLevel();
}

void EnemySpawnerView::OnDestroy() {
    // The signals and managers are the context's: once it has gone there is nothing to leave.
    if (Platform::Framework::Context::Current() == nullptr) return;
    spawnEnemySignal->RemoveAllListeners(this);
    damageUnitSignal->RemoveAllListeners(this);
    // The units go with the spawner: the enemy manager must not keep them.
    std::erase_if(enemiesManager->AttackingUnits, [this](AttackingUnitView* unit) {
        // The id map tells this spawner's units from others in the shared list, so it must still
        // be full here and is cleared afterwards.
        return unitsByInstanceId.count(unit->gameObject()->GetInstanceID()) != 0;
    });
    unitsByInstanceId.clear();
}

void EnemySpawnerView::SpawnEnemy(UnitType type, const std::vector<FieldHex*>& path, float hpMultiplier,
                                  EnemyBarracksView* origin) {
    // The checks for pool, unit info and path come before a unit is taken, so a refused request
    // leaves nothing to give back and is not counted by its barrack.
    const auto pool = unitsPool.find(type);
    if (pool == unitsPool.end()) {
        Platform::Log::Error(std::string("EnemySpawnerView: no unit template for ") + ToString(type));
        return;
    }
    const UnitInfo* info = config->BalanceConfig().GetUnitInfo(type);
    if (info == nullptr) {
        Platform::Log::Error(std::string("EnemySpawnerView: the balance configuration has no unit info for ") +
                             ToString(type));
        return;
    }
    if (path.empty()) {
        Platform::Log::Warning(std::string("EnemySpawnerView: a ") + ToString(type) +
                               " unit has no path to the base; it is not spawned");
        return;
    }
    AttackingUnitView* unit = pool->second->Get();
    if (unit == nullptr) return;
    unit->Init(*info, path, hpMultiplier, origin);
    if (origin != nullptr) origin->ProcessUnitSpawned();
    unit->OnUnitDiedSignal.AddListener(this, &EnemySpawnerView::OnUnitDead);  // once per unit object
    enemiesManager->AttackingUnits.push_back(unit);
    unitsByInstanceId[unit->gameObject()->GetInstanceID()] = unit;
    unit->transform()->SetPosition(path[0]->transform()->position());
}

void EnemySpawnerView::OnUnitDamaged(int instanceId, float damage) {
    // The id leaves the map when a unit dies, so damage that arrives for a unit already dead and
    // not spawned again finds nothing and is ignored.
    if (AttackingUnitView* unit = FindUnit(instanceId)) unit->ApplyDamage(damage);
}

AttackingUnitView* EnemySpawnerView::FindUnit(int instanceId) const {
    const auto it = unitsByInstanceId.find(instanceId);
    return it != unitsByInstanceId.end() ? it->second : nullptr;
}

const SimplePool<AttackingUnitView>* EnemySpawnerView::Pool(UnitType type) const {
    const auto it = unitsPool.find(type);
    return it != unitsPool.end() ? it->second.get() : nullptr;
}

void EnemySpawnerView::OnUnitDead(AttackingUnitView* unit, bool isDeadByAttackingBase) {
    if (unit == nullptr) return;
    const BalanceConfig* balance = config != nullptr ? &config->BalanceConfig() : nullptr;
    if (balance != nullptr) {
        float coins = static_cast<float>(balance->CurrencyFromEnemyDead);
        // Coins are paid for either kind of death, and the cast below drops the fraction: 5 coins
        // raised to 7.5 by skills pay 7.
        coins = skillsManager->ModifyValueBySkillsIfPossible(coins, std::type_index(typeid(ExtraCoinsOnKillInfo)));
        currencyManager->AddCurrency(CurrencyType::Coin, static_cast<int>(coins));
    }
    if (!isDeadByAttackingBase && balance != nullptr) {
        // Experience is for kills alone. The level's multiplier is applied before the skills: 10
        // at x1.5 hands them 15, and the result is not rounded here.
        float xp = levelInfo.EXPMultiplier * static_cast<float>(balance->ExpFromEnemyDead);
        xp = skillsManager->ModifyValueBySkillsIfPossible(xp, std::type_index(typeid(ExtraExpOnKillInfo)));
        playerXPManager->AddXp(xp);
    }
    auto& units = enemiesManager->AttackingUnits;
    if (const auto it = std::find(units.begin(), units.end(), unit); it != units.end()) units.erase(it);
    unitsByInstanceId.erase(unit->gameObject()->GetInstanceID());
    Debugger::Log(std::string(ToString(unit->UnitType())) +
                      (isDeadByAttackingBase ? " unit reached the player base" : " unit killed"),
                  LogsCategory::Log);
    if (const auto pool = unitsPool.find(unit->UnitType()); pool != unitsPool.end())
        pool->second->Release(unit);
    else
        unit->gameObject()->SetActive(false);
    // Sent once the unit is out of both collections and back in its pool, so listeners see the
    // lists without it. The barrack's listener still reads Origin() from it, so releasing a unit
    // must not clear that.
    onEnemyDeadSignal->Dispatch(unit);
    HapticFeedback::Play(HapticFeedback::EnemyUnitDied);
}

}  // namespace Hexhold
