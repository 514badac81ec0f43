/*
 * Drives a tower from its statistics to its shots and its removal. Init and UpdateStats load the
 * level's numbers and rebuild two caches that depend on the range: the cells that can be aimed at
 * and the barracks within them. Update then searches those caches, turns the turret and calls
 * ProcessShoot, which fills one shot model and dispatches it by signal. Since the caches are not
 * recomputed per frame, a change of range or level takes effect on targeting only through
 * UpdateStats. The idle sway and the aiming both write the pivot's rotation, so one is stopped
 * before the other starts.
 */
#include "Views/TowersAndBullets/TowerView.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <typeinfo>
#include <unordered_set>

#include "AttackingUnitView.h"
#include "InGameSkills.h"
#include "Managers/EnemiesManager.h"
#include "Managers/HexManager.h"
#include "Managers/ProgressManager.h"
#include "Managers/SkillsManager.h"
#include "Managers/SoundManager.h"
#include "Managers/TowersManager.h"
#include "Options/Config.h"
#include "Platform/Animator.h"
#include "Platform/Framework/Context.h"
#include "Platform/GameObject.h"
#include "Platform/Log.h"
#include "Platform/Rendering/ParticleEffect.h"
#include "Platform/Time.h"
#include "Platform/Transform.h"
#include "Platform/Tween/Tweens.h"
#include "Platform/World.h"
#include "Types/ShakeType.h"
#include "Utils/HapticFeedback.h"
#include "Views/EnemyBarracksView.h"
#include "Views/FieldHex.h"

namespace Hexhold {

namespace {
const Platform::Vector3 WorldUp(0.0f, 1.0f, 0.0f);
// Below this angle the turret counts as pointing at its target.
constexpr float AimedAngle = 3.0f;
// A flat direction shorter than this counts as none.
constexpr float MinDirection = 1e-5f;
// A tower leaves the map over the second its death takes.
constexpr float DeathDuration = 1.0f;
}  // namespace

// Apart from config, which UpdateStats checks, these pointers are used without a null test, so
// injection has to come before Init.
void TowerView::Inject(Platform::Framework::Injector& in) {
    in(towerShootSignal);
    in(onTowerDestroyedSignal);
    in(shakeCameraSignal);
    in(enemiesManager);
    in(config);
    in(progressManager);
    in(skillsManager);
    in(hexManager);
    in(towersManager);
}

void TowerView::Init(FieldHex* hex) {
    // Set before the statistics, because the cell search in UpdateStats starts from this cell.
    fieldHex = hex;
    UpdateStats();
}

void TowerView::UpdateStats() {
    const std::string& name = gameObject()->name;
    if (config == nullptr) {
        Platform::Log::Error(name + ": the tower's statistics need the configuration");
        return;
    }
    const BalanceConfig& balance = config->BalanceConfig();
    towerConfig = balance.GetTowerConfig(towerType);
    if (towerConfig == nullptr) {
        Platform::Log::Error(std::string("TowerView: no tower_levels entry for ") + ToString(towerType) + " (" + name +
                             "); the tower keeps its statistics");
        return;
    }
    // A merged tower has no level of its own: it takes the level and statistics of its basic type,
    // and its own towerConfig adds only the multipliers used in Range, TimeBetweenShots and
    // ShotDamage.
    const Hexhold::TowerType source = towerConfig->IsMergedTower ? towerConfig->BasicTowerType : towerType;
    // A type with no entry in TowerLevels counts as level 0.
    int level = 0;
    if (auto it = progressManager->TowerLevels.find(source); it != progressManager->TowerLevels.end())
        level = it->second;
    const TowerConfig* sourceConfig = balance.GetTowerConfig(source);
    if (sourceConfig == nullptr || level < 0 || level > sourceConfig->MaxLevel()) {
        Platform::Log::Error(std::string("TowerView: ") + ToString(source) + " has no level " + std::to_string(level) +
                             " in tower_levels (" + name + "); the tower keeps its statistics");
        return;
    }
    towerInfo = balance.GetTowerInfoByLevel(source, level);
    // The order matters: the cell search reads the new towerInfo through Range, and the barrack
    // search reads the table that the cell search builds.
    CacheHexesToAimAt();
    CacheHexDistancesToBases();
}

int TowerView::Range() const {
    float range = static_cast<float>(towerInfo.Range);
    range = skillsManager->ModifyValueBySkillsIfPossible(range, typeid(RangeBoostInfo));
    if (towerConfig != nullptr && towerConfig->IsMergedTower) range *= towerConfig->RadiusMultiplier;
    // The fraction is dropped only after both factors: a range of 3 that no skill changes, with a
    // multiplier of 1.5, gives 4.5 and so 4 steps.
    return static_cast<int>(range);
}

float TowerView::TimeBetweenShots() const {
    float rate = towerInfo.FireRate;
    rate = skillsManager->ModifyValueBySkillsIfPossible(rate, typeid(FireRateBoostInfo));
    if (towerConfig != nullptr && towerConfig->IsMergedTower) rate *= towerConfig->FireRateMultiplier;
    // Skill and merge factor raise the rate, not the pause: 2 shots a second with a multiplier of
    // 1.25 become 2.5, which is 0.4 seconds between shots.
    return 1.0f / rate;
}

float TowerView::ShotDamage() const {
    float damage = towerInfo.Damage;
    if (towerConfig != nullptr && towerConfig->IsMergedTower) damage *= towerConfig->DamageMultiplier;
    return damage;
}

// Breadth-first search from the tower's cell. A cell is marked as visited when it is queued, so it
// enters the list once and with its smallest step count. Without a cell the list stays empty, and
// the table is still rebuilt to match.
void TowerView::CacheHexesToAimAt() {
    fieldHexesUnderAim.clear();
    if (fieldHex != nullptr) {
        const int range = Range();
        std::unordered_set<const FieldHex*> visited{fieldHex};
        std::deque<std::pair<FieldHex*, int>> queue{{fieldHex, 0}};
        while (!queue.empty()) {
            const auto [hex, distance] = queue.front();
            queue.pop_front();
            // Cells one step too far do get queued, but they are dropped here and not expanded,
            // which is what ends the search: at range 1 the neighbours' neighbours arrive with
            // distance 2 and go no further.
            if (distance > range) continue;
            if (hex != fieldHex) fieldHexesUnderAim.emplace_back(hex, distance);
            for (FieldHex* neighbour : hexManager->GetNeighbours(hex))
                if (visited.insert(neighbour).second) queue.emplace_back(neighbour, distance + 1);
        }
    }
    RebuildAimTable();
}

// Turns the cell list into the two lookup forms. Cells numbered 2 and 5 at distances 1 and 2 give
// the table -1, -1, 1, -1, -1, 2 and the sorted list (2, 1), (5, 2).
void TowerView::RebuildAimTable() {
    aimDistanceByCell.clear();
    for (const auto& [hex, distance] : fieldHexesUnderAim) {
        const size_t index = static_cast<size_t>(hexManager->CellIndex(hex));
        if (index >= aimDistanceByCell.size()) aimDistanceByCell.resize(index + 1, -1);
        if (aimDistanceByCell[index] < 0) aimDistanceByCell[index] = distance;
    }
    aimedCells.clear();
    for (size_t cell = 0; cell < aimDistanceByCell.size(); ++cell)
        if (aimDistanceByCell[cell] >= 0) aimedCells.push_back({static_cast<int>(cell), aimDistanceByCell[cell]});
    std::stable_sort(aimedCells.begin(), aimedCells.end(),
                     [](const AimedCell& a, const AimedCell& b) { return a.distance < b.distance; });
    // Cell numbers hold for one grid version only. Storing it lets AimDistance and FindTarget
    // notice a changed grid and renumber the cells; the list of cells itself is not searched again
    // for that.
    aimTableGridVersion = hexManager->GridVersion();
}

// Gives -1 for null, for a cell the map does not know, for one out of range and for the tower's
// own cell, which the search leaves out of the list.
int TowerView::AimDistance(FieldHex* hex) {
    if (hex == nullptr) return -1;
    if (aimTableGridVersion != hexManager->GridVersion()) RebuildAimTable();
    const int index = hexManager->FindCellIndex(hex);
    if (index < 0 || static_cast<size_t>(index) >= aimDistanceByCell.size()) return -1;
    return aimDistanceByCell[static_cast<size_t>(index)];
}

// A snapshot: a barrack that dies later stays in the list and is skipped by FindTarget, while one
// added later is not seen until this runs again.
void TowerView::CacheHexDistancesToBases() {
    hexDistancesAndBasesCache.clear();
    const int range = Range();
    for (EnemyBarracksView* barrack : enemiesManager->EnemyBarracks) {
        if (barrack == nullptr || barrack->IsDead() || barrack->gameObject()->IsDestroyed()) continue;
        if (barrack->GetFieldHex() == nullptr || barrack->Type() == BarrackType::Challenge) continue;
        const int distance = AimDistance(barrack->GetFieldHex());
        if (distance >= 0 && distance <= range) hexDistancesAndBasesCache.emplace_back(barrack, distance);
    }
}

void TowerView::FindTarget() {
    target = nullptr;
    float best = std::numeric_limits<float>::max();
    // The rule reads as a walk down the enemy manager's list: each unit's cell looked up in the aim
    // table, a strictly nearer unit taking over, and the first unit within one step ending the
    // walk (nothing is nearer, and a later equal never wins). So the answer is the first listed
    // unit within one step, else the first listed of the nearest. The cells in range are walked
    // nearest first instead, one ring of equal distance at a time (the first two rings as one),
    // and of the units standing on a ring's cells the one listed first is taken.
    if (aimTableGridVersion != hexManager->GridVersion()) RebuildAimTable();
    UnitsByCell& units = enemiesManager->Units();
    units.Refresh(enemiesManager->AttackingUnits, *hexManager, Platform::Time::frameCount());
    AttackingUnitView* found = nullptr;
    // The highest possible order, so the first living unit met is taken and only one listed
    // earlier can replace it.
    uint32_t foundOrder = std::numeric_limits<uint32_t>::max();
    int foundDistance = 0;
    for (size_t i = 0; i < aimedCells.size() && found == nullptr;) {
        const int ring = std::max(aimedCells[i].distance, 1);
        for (; i < aimedCells.size() && std::max(aimedCells[i].distance, 1) == ring; ++i)
            for (const UnitsByCell::Entry& entry : units.At(aimedCells[i].cell)) {
                // A dying unit stays listed until its death clip reports; it takes no more hits.
                if (entry.order >= foundOrder || entry.unit->IsDying()) continue;
                found = entry.unit;
                foundOrder = entry.order;
                foundDistance = aimedCells[i].distance;
            }
    }
    if (found != nullptr) {
        best = static_cast<float>(foundDistance);
        target = found->transform();
        // A barrack could at best tie with a unit this close, and ties go to the unit, so the
        // barracks need no look.
        if (foundDistance <= 1) return;
    }
    for (const auto& [barrack, distance] : hexDistancesAndBasesCache) {
        // Strictly nearer, so a unit 3 steps away keeps its place against a barrack at 3 but loses
        // it to one at 2. With no unit found, best is still the largest float and any living
        // barrack in the list can win.
        if (barrack->IsDead() || static_cast<float>(distance) >= best) continue;
        best = static_cast<float>(distance);
        target = barrack->transform();
    }
}

float TowerView::AngleBetween(const Platform::Quaternion& a, const Platform::Quaternion& b) {
    // A quaternion and its negative are the same rotation, hence the absolute value. The dot
    // product of unit quaternions is the cosine of half the angle, so 0.5 means 120 degrees.
    const float dot = std::abs(glm::dot(a, b));
    if (dot > 0.999999f) return 0.0f;
    return glm::degrees(2.0f * std::acos(std::min(dot, 1.0f)));
}

// Needs a target. A tower without a pivot counts as aimed at once.
bool TowerView::RotateToTarget() {
    if (rotatePoint == nullptr) return true;
    const Platform::Quaternion current = rotatePoint->rotation();
    // The aim's forward axis is world up and its up axis points from the target to the pivot, so
    // the barrel, along the pivot's local -up, points at the target.
    const Platform::Vector3 up = rotatePoint->position() - target->position();
    // With the target straight above or below the pivot, or at the same point, this direction is
    // parallel to world up or zero and defines no aim, so the turret stays put and counts as
    // aimed.
    if (std::abs(up.x) < MinDirection && std::abs(up.z) < MinDirection) return true;
    const Platform::Quaternion aim = glm::quatLookAtLH(WorldUp, glm::normalize(up));
    // At speed 10 a frame of 0.02 seconds covers 0.2 of the remaining turn, so 90 degrees shrink
    // to 72. The cap at 1 keeps a long frame from turning past the target.
    const float step = std::min(1.0f, Platform::Time::deltaTime() * rotationSpeed);
    const Platform::Quaternion turned = glm::slerp(current, aim, step);
    rotatePoint->SetRotation(turned);
    return AngleBetween(turned, aim) < AimedAngle;
}

void TowerView::Update() {
    if (isDead) return;
    FindTarget();
    // Runs down without a target too, so a tower that has waited long enough fires as soon as it
    // is aimed.
    timeToShoot -= Platform::Time::deltaTime();
    if (target == nullptr) {
        // Started only when no sway is running; restarting it each frame would hold the turret at
        // the beginning of the movement.
        if (!idleSequence.IsActive()) StartIdleRotation();
        return;
    }
    StopIdleRotation();
    // The turn comes first in the condition, so the turret keeps following its target while it
    // reloads. An override of ProcessShoot may refuse the shot; the timer then stays at or below
    // zero and the next aimed frame tries again.
    if (RotateToTarget() && timeToShoot <= 0.0f) ProcessShoot();
}

// Checks neither aim nor reload, which is left to the caller. One call counts as one shot however
// many projectiles it sends, and all of them share its critical and area flags.
void TowerView::ProcessShoot() {
    if (shotParticle != nullptr) shotParticle->Play();
    if (towerAnim != nullptr) towerAnim->SetTrigger(FireTrigger);

    // Raised before the tests, so with N at 3 the shots 3, 6 and 9 qualify. An N of 0 switches the
    // effect off and also keeps the remainder from dividing by zero.
    ++countOfShot;
    bool isCritical = false;
    bool isArea = false;
    if (const auto* crit = skillsManager->GetPlayerSkill<CritEveryNthShotInfo>())
        isCritical = crit->N != 0 && countOfShot % crit->N == 0;
    if (const auto* area = skillsManager->GetPlayerSkill<AoEOnNthShotInfo>())
        isArea = area->N != 0 && countOfShot % area->N == 0;

    const Platform::Vector3 from = shootingPoint != nullptr ? shootingPoint->position() : transform()->position();
    // Without a target the shot ends where it starts: length and direction are zero.
    const Platform::Vector3 to = target != nullptr ? target->position() : from;
    Platform::Vector3 flat = to - from;
    flat.y = 0.0f;
    const float length = glm::length(flat);
    const Platform::Vector3 direction = length > MinDirection ? flat / length : Platform::Vector3(0.0f);

    towerShotModel.BulletType = towerInfo.BulletType;
    // The shot points at this tower's own statistics instead of copying them. They belong to the
    // tower, and the next UpdateStats overwrites them.
    towerShotModel.towerInfo = &towerInfo;
    towerShotModel.Range = Range();
    towerShotModel.Damage = ShotDamage();
    towerShotModel.startPos = Platform::Vector3(from.x, 0.0f, from.z);
    towerShotModel.targetPos = Platform::Vector3(to.x, 0.0f, to.z);
    towerShotModel.isCriticalShot = isCritical;
    towerShotModel.isAOESkillShot = isArea;
    towerShotModel.hexSkill = fieldHex != nullptr ? fieldHex->AcquiredSkill() : nullptr;

    // A single projectile goes exactly to the target. A count of zero sends nothing, yet the
    // reload below still starts.
    const int count = towerInfo.BulletsToSpawn;
    if (count == 1) {
        towerShootSignal->Dispatch(towerShotModel);
    } else {
        const float offset = towerInfo.AngleOfConeOffset;
        for (int i = 0; i < count; ++i) {
            // Spreads the projectiles evenly about the aim: with an offset of 10, three fly at
            // -10, 0 and 10 degrees, and four at -15, -5, 5 and 15.
            const float degrees = offset * static_cast<float>(i) - offset * static_cast<float>(count - 1) * 0.5f;
            const Platform::Vector3 turned = glm::angleAxis(glm::radians(degrees), WorldUp) * direction;
            // Turning the direction and scaling it by the same length keeps every end point as far
            // from the muzzle as the target is.
            towerShotModel.targetPos = towerShotModel.startPos + turned * length;
            towerShootSignal->Dispatch(towerShotModel);
        }
    }

    // Set rather than added, so time waited beyond the reload does not shorten the next one.
    timeToShoot = TimeBetweenShots();
    towerShotModel = TowerShotModel{};
}

void TowerView::StartIdleRotation() {
    StopIdleRotation();
    if (rotatePoint == nullptr) return;
    // The sway is centred on wherever the turret points now, such as its last aim, so it begins
    // without a jump.
    const Platform::Quaternion rest = rotatePoint->rotation();
    const Platform::Quaternion right = glm::angleAxis(glm::radians(maxAngleOffset), WorldUp) * rest;
    const Platform::Quaternion left = glm::angleAxis(glm::radians(-maxAngleOffset), WorldUp) * rest;
    Platform::Transform* pivot = rotatePoint;
    // Builds one movement: a tween from 0 to 1 whose value blends the two rotations. It holds the
    // pivot as a bare pointer, so the sway must be stopped before the pivot goes.
    auto move = [this, pivot](Platform::Quaternion from, Platform::Quaternion to) {
        return Platform::Tweens::Virtual(0.0f, 1.0f, rotateDuration,
                                         [pivot, from, to](float t) { pivot->SetRotation(glm::slerp(from, to, t)); })
            ->SetEase(Platform::Ease::InOutSine);
    };
    // One pass goes from rest to right, to left and to right again, 7.5 seconds with the default
    // times. The endless yoyo plays the next pass backwards, so it ends at rest and the joins are
    // smooth.
    idleSequence = Platform::Tweens::Sequence()
                       ->Append(move(rest, right))
                       ->AppendInterval(pauseDuration)
                       ->Append(move(right, left))
                       ->AppendInterval(pauseDuration)
                       ->Append(move(left, right))
                       ->AppendInterval(pauseDuration)
                       ->SetLoops(-1, Platform::LoopType::Yoyo)
                       ->SetTarget(rotatePoint);
}

void TowerView::StopIdleRotation() {
    idleSequence.Kill();
    idleSequence = Platform::Sequence();
}

void TowerView::Die() {
    if (isDead) return;
    // Set before anything is called, so a listener that calls Die again during the signal returns
    // at once, and Update stops aiming and firing while the tower shrinks.
    isDead = true;
    target = nullptr;
    StopIdleRotation();
    towersManager->RemoveTower(this);
    // A merged tower may already stand on the cell; the cell forgets only this one.
    if (fieldHex != nullptr && fieldHex->CurrentTower() == this) fieldHex->OnTowerRemoved(this);
    HapticFeedback::Play(HapticFeedback::TowerDied);
    SoundManager::Play(SoundType::TowerDestroyed);
    // Sent after the tower has left the manager and its cell but before its object is destroyed,
    // so listeners can still read it.
    onTowerDestroyedSignal->Dispatch(this);
    Platform::GameObject* go = gameObject();
    // With no animator there is no death to show: the object goes at once, without the shake or
    // the shrinking.
    if (towerAnim == nullptr) {
        Platform::Destroy(go);
        return;
    }
    towerAnim->SetTrigger(DeathTrigger);
    shakeCameraSignal->Dispatch(ShakeType::TowerDestroyed);
    Platform::Tweens::Sequence()
        ->Insert(0.0f, Platform::Tweens::DOScale(transform(), 0.0f, DeathDuration)->SetEase(Platform::Ease::InBack))
        ->AppendCallback([go] { Platform::Destroy(go); })
        ->SetLink(go);
}

// Also covers a tower removed without Die. The tweens on the transform and the pivot would
// otherwise go on writing to objects that are going away.
void TowerView::OnDestroy() {
    StopIdleRotation();
    Platform::Tweens::Kill(transform());
    if (rotatePoint != nullptr) Platform::Tweens::Kill(rotatePoint);
}

}  // namespace Hexhold
