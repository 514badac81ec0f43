/*
 * Gathers a picture of the running level in the constructor, then answers the autoplay player's
 * questions from it. The barracks loop comes first and fills the road and the mean spacing, hit
 * points and file length of the coming units. The cell loop then needs the road to decide where a
 * tower may stand, and the damage ratings need the crowd figures. Distances come from
 * breadth-first walks over neighbouring cells, kept per starting cell. Prices, tower tables and
 * tower counts are asked of the managers at each call, so they follow the game while the gathered
 * lists stay as they were.
 */
#include "Autoplay/AutoplayBoard.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Managers/EnemiesManager.h"
#include "Managers/HexManager.h"
#include "Managers/ProgressManager.h"
#include "Managers/TowersManager.h"
#include "Managers/TutorManager.h"
#include "Managers/WavesManager.h"
#include "Options/Config.h"
#include "PathfindingManager.h"
#include "Platform/Framework/Context.h"
#include "Platform/World.h"
#include "ScriptableObjects/SpawnWave.h"
#include "ScriptableObjects/TowerInfo.h"
#include "ScriptableObjects/UnitInfo.h"
#include "Types/BarrackType.h"
#include "Types/CurrencyType.h"
#include "Views/EnemyBarracksView.h"
#include "Views/FieldHex.h"
#include "Views/PlayerBaseView.h"
#include "Views/TowersAndBullets/IonBeamTowerView.h"
#include "Views/TowersAndBullets/OverHeatTowerView.h"
#include "Views/TowersAndBullets/TowerView.h"

namespace Hexhold {

AutoplayBoard::AutoplayBoard(Platform::Framework::Context& context) : context(context) {
    auto* progress = context.Get<ProgressManager>();
    auto* hexManager = context.Get<HexManager>();
    auto* waves = context.Get<WavesManager>();
    auto* pathfinding = context.Get<PathfindingManager>();
    const BalanceConfig& balance = context.Get<Config>()->BalanceConfig();

    // The stages of the barracks' next waves: each walks as one file, its units the distance
    // they walk between two spawns apart.
    struct Crowd {
        float spacing = 0.0f;  // summed over the units
        float hp = 0.0f;       // summed over the units
        float units = 0.0f;
        float stages = 0.0f;
    } crowd;
    const float speedFactor = progress->CurrentLevel().EnemySpeedMultiplier;
    const float hpFactor = progress->CurrentLevel().HPMultiplier;
    auto addToCrowd = [&](const EnemyBarracksView& barrack, Crowd& into) {
        const std::vector<SpawnWave>& script = barrack.BarrackConfig.SpawnWaves;
        if (script.empty()) return;
        // The index is held inside the script: below 0 it reads the first wave, past the end the
        // last one. With 5 waves, index 7 reads wave 4.
        const size_t next = std::min(static_cast<size_t>(std::max(0, barrack.CurrentWaveIndex())), script.size() - 1);
        for (const EnemyStage& stage : script[next].enemyStages) {
            const UnitInfo* unit = balance.GetUnitInfo(stage.UnitType);
            // A stage without a known unit, rate or amount adds nothing, which also keeps the
            // division by SpawnRate away from zero.
            if (unit == nullptr || stage.SpawnRate <= 0 || stage.AmountToSpawn <= 0) continue;
            const float units = static_cast<float>(stage.AmountToSpawn);
            // Speed over rate is the ground covered between two spawns, weighted by the stage's
            // units. At speed 1.2 and rate 2 the units walk 0.6 apart, so 10 of them add 6.
            into.spacing += units * unit->Speed * speedFactor / stage.SpawnRate;
            into.hp += units * static_cast<float>(unit->HP) * hpFactor;
            into.units += units;
            into.stages += 1.0f;
        }
    };

    tutorial = progress->IsTutorLevel();
    tutorStage = context.Get<TutorManager>()->CurrentStageInfo.StageNum;
    coins = progress->Currencies[CurrencyType::Coin];
    wavesHeld = waves->CurrentWave();
    // Without a current world, or without a base in it, baseHp keeps its 0.
    if (Platform::World::HasCurrent())
        if (const PlayerBaseView* base = Platform::World::Current().FindObjectOfType<PlayerBaseView>())
            baseHp = base->CurrentHp();

    for (EnemyBarracksView* barrack : context.Get<EnemiesManager>()->EnemyBarracks) {
        if (barrack->Type() != BarrackType::EnemyBarack || barrack->IsDead()) continue;
        barracks.push_back(barrack);
        if (barrack->WaveNumberToStart() <= waves->CurrentWave()) awake.push_back(barrack);
        // A barrack that joins the next wave is as near as one sending units now.
        if (barrack->WaveNumberToStart() > waves->CurrentWave() + 1) continue;
        addToCrowd(*barrack, crowd);
        const std::vector<FieldHex*>& path = barrack->PathToPlayerBase;
        // Both ends of the path are left out, the barrack's own cell and the base's. Writing the
        // test as i + 1 < size keeps an empty path from wrapping the unsigned size. A path of 10
        // cells gives i from 1 to 8, and from i = 3 on (6 steps left) the cells weigh double.
        for (size_t i = 1; i + 1 < path.size(); ++i) {
            const int stepsToBase = static_cast<int>(path.size() - 1 - i);
            // A cell on the paths of two barracks is entered twice, so RoadInReach counts both
            // weights.
            road.emplace_back(path[i], stepsToBase <= NearBaseSteps ? 2.0f : 1.0f);
        }
    }

    // Each stage that adds units also adds to the stage count, so neither divisor is zero here.
    // With no units the header's defaults stand. 20 units in 3 stages give a file of 7.
    if (crowd.units > 0) {
        crowdSpacing = crowd.spacing / crowd.units;
        crowdHp = crowd.hp / crowd.units;
        crowdFile = std::max(1, static_cast<int>(std::lround(crowd.units / crowd.stages)));
    }

    // Runs after the barracks loop because IsOnRoad reads the finished road. The path search is
    // asked only for cells on that road; for the others the condition is settled before it.
    for (FieldHex* hex : hexManager->AllHexes) {
        if (hex->VisibilityState() == HexVisibilityState::CanBePurchased &&
            (hex->SpawnHexType() == HexType::Empty || hex->SpawnHexType() == HexType::GoldMine))
            forSale.push_back(hex);
        if (hex->VisibilityState() == HexVisibilityState::CanBePurchased && hex->SpawnHexType() == HexType::Treasure)
            treasuresForSale.push_back(hex);
        // As the build panel offers them: a cell its skill forbids is refused, however often tried.
        if (hex->IsFreeForBuildingTower() && !hex->SkillForbidsBuilding() &&
            (!IsOnRoad(hex) || pathfinding->IsWillBePathFromEnemiesToPlayerBase(hex)))
            toBuildOn.push_back(hex);
    }

    // Walking TowersInUsing rather than OpenedTowers keeps the kinds in the order SlotOf numbers
    // them.
    for (TowerType kind : balance.TowersInUsing)
        if (std::find(progress->OpenedTowers.begin(), progress->OpenedTowers.end(), kind) !=
            progress->OpenedTowers.end())
            kinds.push_back(kind);
}

const std::vector<FieldHex*>& AutoplayBoard::AllCells() const { return context.Get<HexManager>()->AllHexes; }

// The slot is the kind's position in the balance table's list, or -1 for a kind not in it.
int AutoplayBoard::SlotOf(TowerType kind) const {
    const std::vector<TowerType>& inUse = context.Get<Config>()->BalanceConfig().TowersInUsing;
    const auto it = std::find(inUse.begin(), inUse.end(), kind);
    return it == inUse.end() ? -1 : static_cast<int>(it - inUse.begin());
}

int AutoplayBoard::BuildPrice(TowerType kind) const { return context.Get<TowersManager>()->GetBuildPrice(kind); }

// A kind with no entry in TowerLevels is read at level 0.
const TowerInfo& AutoplayBoard::Table(TowerType kind) const {
    const auto& levels = context.Get<ProgressManager>()->TowerLevels;
    const auto level = levels.find(kind);
    return context.Get<Config>()->BalanceConfig().GetTowerInfoByLevel(kind, level != levels.end() ? level->second : 0);
}

// Damage is capped per hit before the multipliers, so a fan or a blast still gains from its
// spread. Damage 40 against units of 25 hit points counts as 25; three bullets make it 25 x 1.6 =
// 40, and 2 shots a second make 80.
float AutoplayBoard::DamagePerSecond(TowerType kind) const {
    const TowerInfo& info = Table(kind);
    // A hit brings down one unit at most: what a heavy shot deals beyond the coming units' hit
    // points is lost on them.
    float perShot = crowdHp > 0.0f ? std::min(info.Damage, crowdHp) : info.Damage;
    // A fan mostly misses a single unit; the outer projectiles find the ones beside it.
    if (info.IsBulletsMoreThanOne()) perShot *= 1.0f + 0.3f * static_cast<float>(info.BulletsToSpawn - 1);
    // The radius itself is the bonus: 1.5 multiplies the shot by 2.5.
    if (info.ExplodeOnHit) perShot *= 1.0f + info.ExplosionRadius;
    // A chain's further strikes spread its damage down the file instead of bringing the lead unit
    // down before it leaks: played, the chain weighed at its full strikes lost the levels the
    // player built it on. They count half.
    if (info.IsTesla() && !info.ExplodeOnHit)
        perShot *= 1.0f + ChainSpreadWeight * (ChainStrikes(info, crowdSpacing, crowdFile) - 1.0f);
    // The table's rate is the reload; an ion beam also waits for its charge, and an overheating
    // gun, once hot, fires only as fast as it cools.
    float rate = info.FireRate;
    if (info.BulletType == BulletType::IonBeam) rate = std::min(rate, 1.0f / IonBeamTowerView::DefaultChargeTime);
    if (info.BulletType == BulletType::Overheat) rate = std::min(rate, OverHeatTowerView::DefaultCooldownRate);
    return perShot * rate;
}

// The falloff is linear, not compounded, and stops at 0. With 3 jumps allowed, a file of 6 and 20
// percent falloff, the strikes are 1 + 0.8 + 0.6 + 0.4 = 2.8, which DamagePerSecond halves beyond
// the first to 1.9. Units spaced wider than the jump radius leave the first strike alone, 1.
float AutoplayBoard::ChainStrikes(const TowerInfo& info, float spacing, int fileLength) {
    const int jumps = spacing <= info.JumpRadius ? std::max(0, std::min(info.MaxTeslaAttacks, fileLength - 1)) : 0;
    float strikes = 0.0f;
    for (int struck = 0; struck <= jumps; ++struck)
        strikes += std::max(0.0f, 1.0f - info.DamageReducingPerEnemyInPercent * static_cast<float>(struck) / 100.0f);
    return strikes;
}

// The price is taken as at least 1, so a free tower does not divide by zero.
float AutoplayBoard::RatingPerCoin(TowerType kind) const {
    return DamagePerSecond(kind) / static_cast<float>(std::max(1, BuildPrice(kind)));
}

// Breadth-first walk where -1 means not reached, both during the walk and in the result. A start
// that is not on the map leaves every entry at -1. The returned reference stays valid when later
// walks are added, as an unordered_map does not move its elements.
const std::vector<int>& AutoplayBoard::StepsFrom(const FieldHex* from) const {
    auto found = stepsFrom.find(from);
    if (found != stepsFrom.end()) return found->second;
    auto* hexManager = context.Get<HexManager>();
    std::vector<int> steps(static_cast<size_t>(hexManager->CellCount()), -1);
    const int start = hexManager->FindCellIndex(from);
    std::vector<int> queue;
    if (start >= 0) {
        steps[static_cast<size_t>(start)] = 0;
        queue.push_back(start);
    }
    // The queue is read by index and never popped. The first number a cell gets is its shortest
    // distance, so a numbered cell is not queued again.
    for (size_t head = 0; head < queue.size(); ++head) {
        const int cell = queue[head];
        for (FieldHex* neighbour : hexManager->GetNeighbours(hexManager->CellAt(cell))) {
            const int next = hexManager->FindCellIndex(neighbour);
            if (next < 0 || steps[static_cast<size_t>(next)] >= 0) continue;
            steps[static_cast<size_t>(next)] = steps[static_cast<size_t>(cell)] + 1;
            queue.push_back(next);
        }
    }
    return stepsFrom.emplace(from, std::move(steps)).first->second;
}

// Unknown or unreachable cells give half the largest int: beyond any real reach, yet with room to
// add to it without overflow.
int AutoplayBoard::Steps(const FieldHex* from, const FieldHex* to) const {
    const int target = context.Get<HexManager>()->FindCellIndex(to);
    if (target < 0) return std::numeric_limits<int>::max() / 2;
    const int steps = StepsFrom(from)[static_cast<size_t>(target)];
    return steps < 0 ? std::numeric_limits<int>::max() / 2 : steps;
}

float AutoplayBoard::RoadInReach(const FieldHex* cell, int range) const {
    float weight = 0.0f;
    for (const auto& [hex, w] : road)
        if (Steps(cell, hex) <= range) weight += w;
    return weight;
}

bool AutoplayBoard::IsOnRoad(const FieldHex* cell) const {
    return std::any_of(road.begin(), road.end(), [cell](const auto& entry) { return entry.first == cell; });
}

bool AutoplayBoard::IsBesideRoad(FieldHex* cell) const {
    const std::vector<FieldHex*>& neighbours = context.Get<HexManager>()->GetNeighbours(cell);
    return std::any_of(neighbours.begin(), neighbours.end(), [this](FieldHex* n) { return IsOnRoad(n); });
}

// Sleeping barracks count only while no barrack is awake.
int AutoplayBoard::StepsToNearestBarrack(const FieldHex* cell) const {
    int best = std::numeric_limits<int>::max() / 2;
    for (const EnemyBarracksView* barrack : awake.empty() ? barracks : awake)
        best = std::min(best, Steps(cell, barrack->GetFieldHex()));
    return best;
}

int AutoplayBoard::TowerCount() const { return static_cast<int>(context.Get<TowersManager>()->Towers.size()); }

// A tower without a cell is not counted, and its cell is tested before the distance is asked.
int AutoplayBoard::TowersReachingABarrack() const {
    int n = 0;
    for (const TowerView* tower : context.Get<TowersManager>()->Towers)
        n += tower->fieldHex != nullptr && StepsToNearestBarrack(tower->fieldHex) <= tower->Range() ? 1 : 0;
    return n;
}

// BaseNOTUSETHIS stands for no merge product, so such kinds are turned down before the group is
// looked up. The group must have exactly 3 members.
bool AutoplayBoard::CompletesMerge(FieldHex* cell, TowerType kind) const {
    if (GetMergeProduct(kind) == TowerType::BaseNOTUSETHIS) return false;
    return context.Get<TowersManager>()->GetMergeGroup(cell, kind).size() == 3;
}

// HasBuildedTower is tested first, so CurrentTower is read only on cells that carry one.
int AutoplayBoard::NeighboursOfKind(FieldHex* cell, TowerType kind) const {
    int n = 0;
    for (FieldHex* neighbour : context.Get<HexManager>()->GetNeighbours(cell))
        n += neighbour->HasBuildedTower() && neighbour->CurrentTower()->towerType == kind ? 1 : 0;
    return n;
}

}  // namespace Hexhold
