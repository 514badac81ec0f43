/*
 * Builds towers, prices them, merges them and lets other units claim and destroy them, all around
 * one list of live towers. A build registers the tower, announces it and then looks for a merge; a
 * merge runs as a timed sequence and ends in another build, which may start the next merge. Work
 * that resumes later first compares the level generation it started in with the current one, and
 * then finds its towers again by instance id, because both the level and the towers may have
 * changed meanwhile.
 */
#include "Managers/TowersManager.h"

#include <algorithm>
#include <string>

#include "FXPool.h"
#include "InGameSkills.h"
#include "Managers/HexManager.h"
#include "Managers/ProgressManager.h"
#include "Managers/SkillsManager.h"
#include "Managers/SoundManager.h"
#include "Managers/TutorManager.h"
#include "Options/CommonOptions.h"
#include "Options/Config.h"
#include "Platform/GameObject.h"
#include "Platform/Log.h"
#include "Platform/Transform.h"
#include "Platform/Tween/Tweens.h"
#include "Platform/World.h"
#include "Types/ShakeType.h"
#include "Utils/Debugger/Debugger.h"
#include "Utils/HapticFeedback.h"
#include "Utils/SaturatingInt.h"
#include "Views/FieldHex.h"
#include "Views/TowersAndBullets/TowerView.h"

namespace Hexhold {

namespace {

constexpr float MergeGatherDelay = 1.0f;   // the three towers stand still, marked, before they move
constexpr float MergeMoveDuration = 0.5f;  // they slide onto the merge hex and die as they arrive
constexpr float PlacementFeedbackDelay = 0.15f;

}  // namespace

void TowersManager::Init() {
    if (isInited) return;
    isInited = true;
    for (TowerType type : AllTowerTypes) BuildedTowersCountByType[type] = 0;
    onPlayerSkillAcquiredSignal->AddListener(this, &TowersManager::OnNewPlayerSkillAcquired);
}

// Raising the generation turns the callbacks still waiting from the last level into no-ops before
// their captured pointers are used. The lists only forget their towers here; nothing is destroyed.
void TowersManager::Reset() {
    ++levelGeneration;
    Towers.clear();
    TowersTargettedForDestroy.clear();
    for (auto& entry : BuildedTowersCountByType) entry.second = 0;
}

const Platform::Prefab* TowersManager::FindTowerPrefab(TowerType towerType) const {
    for (const auto& prefab : commonOptions->TowerPrefabs)
        if (prefab != nullptr && prefab->towerType == towerType) return prefab.get();
    return nullptr;
}

// Returns null on a missing hex, a missing template or a template without a TowerView; each is
// logged, and none of them changes the lists or the counts.
TowerView* TowersManager::SpawnTower(FieldHex* fieldHex, TowerType towerType, bool /*checkForMerge*/) {
    if (fieldHex == nullptr) {
        Platform::Log::Error("TowersManager: a tower was to be built on no hex");
        return nullptr;
    }
    // Comes before the template lookup, so the highlight goes out even when the build then fails.
    hexManager->HighLightHexAvailableForBuilding(false);
    const Platform::Prefab* prefab = FindTowerPrefab(towerType);
    if (prefab == nullptr) {
        Platform::Log::Error(std::string("TowersManager: no tower template for ") + ToString(towerType));
        return nullptr;
    }
    Platform::GameObject* towerObject = prefab->Instantiate(fieldHex->transform());
    TowerView* tower = towerObject != nullptr ? towerObject->GetComponentInChildren<TowerView>(true) : nullptr;
    if (tower == nullptr) {
        Platform::Log::Error(std::string("TowersManager: the template for ") + ToString(towerType) +
                             " builds no tower");
        // The object was already instantiated under the hex, so it has to be removed again or it
        // would stay there without a tower.
        if (towerObject != nullptr) Platform::Destroy(towerObject);
        return nullptr;
    }
    towerObject->transform()->SetRotation(Platform::Quaternion(1.0f, 0.0f, 0.0f, 0.0f));

    // The list and the count are updated before the signal, so a listener that asks for the price
    // already gets the one for the next tower.
    Towers.push_back(tower);
    ++BuildedTowersCountByType[towerType];
    fieldHex->OnTowerBuilt(tower);
    tower->Init(fieldHex);
    onTowerBuildedSignal->Dispatch(tower);
    SoundManager::Play(SoundType::Build);

    const uint64_t level = levelGeneration;
    Platform::Tweens::Sequence()
        .AppendInterval(PlacementFeedbackDelay)
        .AppendCallback([this, level] {
            if (level != levelGeneration) return;
            HapticFeedback::Play(HapticFeedback::TowerPlaced);
            shakeCameraSignal->Dispatch(ShakeType::TowerPlaced);
        })
        .SetLink(fieldHex->gameObject());

    tutorManager->ProcessEvent(TutorEvent::TowerBuilt);

    // Last, because it reads the tower's hex and position and expects the hex to hold this tower
    // as its current one.
    CheckForMerge(tower);
    return tower;
}

void TowersManager::OnNewPlayerSkillAcquired(std::type_index basicSkillInfoType) {
    if (basicSkillInfoType != typeid(RangeBoostInfo)) return;
    // Iterates over a copy, so the loop stays valid even if an update were to change the list.
    const std::vector<TowerView*> towers = Towers;
    for (TowerView* tower : towers) tower->UpdateStats();
}

void TowersManager::UpgradeLevelOfTowerType(TowerType towerType) {
    // A kind with no saved level starts from 0 here, so its first upgrade gives 1. The addition
    // stops at the largest int instead of wrapping round.
    int& level = progressManager->TowerLevels[towerType];
    level = SaturatingAdd(level, 1);
    progressManager->SaveTowersInfo();
}

int TowersManager::GetBuildedTowersCount(TowerType towerType) const {
    const auto it = BuildedTowersCountByType.find(towerType);
    return it != BuildedTowersCountByType.end() ? it->second : 0;
}

int TowersManager::GetBuildPrice(TowerType towerType) const {
    const BalanceConfig& balance = config->BalanceConfig();
    const TowerConfig* tower = balance.GetTowerConfig(towerType);
    if (tower == nullptr) {
        Platform::Log::Error(std::string("TowersManager: no tower configuration for ") + ToString(towerType));
        return 0;
    }
    const auto level = progressManager->TowerLevels.find(towerType);
    const TowerInfo& info =
        balance.GetTowerInfoByLevel(towerType, level != progressManager->TowerLevels.end() ? level->second : 0);
    // The count includes towers that have since died or merged, so losing one does not make the
    // next cheaper. With a price of 50, an increaser of 10 and two built, the base is 70; if the
    // skills turn that into 59.5, the cast gives 59.
    const int base = info.TowerPrice + GetBuildedTowersCount(towerType) * tower->PriceIncreaserForEachTower;
    return static_cast<int>(
        skillsManager->ModifyValueBySkillsIfPossible(static_cast<float>(base), typeid(BuildDiscountInfo)));
}

// The tower is looked up in the live list by address before its fields are read. One that is
// already marked for a merge is refused, so a tower belongs to one merge at a time.
bool TowersManager::CanBeMerged(FieldHex* hex, TowerType towerType) const {
    if (hex == nullptr || !hex->HasBuildedTower()) return false;
    TowerView* tower = hex->CurrentTower();
    // A tower that has died may still stand on its hex through its death animation.
    if (std::find(Towers.begin(), Towers.end(), tower) == Towers.end()) return false;
    return tower->towerType == towerType && !tower->MergeInProgress && !tower->IsDead();
}

// The merge hex itself is not tested, which lets the same search serve a tower already standing
// there and one that is only being placed.
std::vector<FieldHex*> TowersManager::GetMergeGroup(FieldHex* mergeHex, TowerType towerType) {
    std::vector<FieldHex*> group;
    if (mergeHex == nullptr) return group;
    for (FieldHex* neighbour : hexManager->GetNeighbours(mergeHex))
        if (CanBeMerged(neighbour, towerType)) group.push_back(neighbour);
    // Added after the direct neighbours so that the trim from the front cannot remove it:
    // neighbours N1, N2, N3 and merge hex M become N2, N3, M.
    group.push_back(mergeHex);
    auto inGroup = [&group](FieldHex* hex) { return std::find(group.begin(), group.end(), hex) != group.end(); };
    // A pair reaches on through the neighbours of its members: a line of three merges from its end.
    if (group.size() <= 2) {
        // For a line A, B, C merging on C, the group starts as B and C; the search round B skips
        // C, adds A and stops at three. A lone merge hex finds nobody, stays at one and is cleared
        // below.
        for (size_t i = 0; i < group.size() && group.size() < 3; ++i) {
            // A copy: GetNeighbours hands out the cell's cached list, and the group grows meanwhile.
            const std::vector<FieldHex*> neighbours = hexManager->GetNeighbours(group[i]);
            for (FieldHex* neighbour : neighbours) {
                if (inGroup(neighbour) || !CanBeMerged(neighbour, towerType)) continue;
                group.push_back(neighbour);
                if (group.size() == 3) break;
            }
        }
    }
    while (group.size() > 3) group.erase(group.begin());
    if (group.size() != 3) group.clear();
    return group;
}

bool TowersManager::Merges(TowerType towerType) const {
    return GetMergeProduct(towerType) != TowerType::BaseNOTUSETHIS && config->BalanceConfig().MergeAllowed;
}

std::vector<FieldHex*> TowersManager::MergeGroupOfBuild(FieldHex* hex, TowerType towerType) {
    if (hex == nullptr || hex->HasBuildedTower() || !Merges(towerType)) return {};
    return GetMergeGroup(hex, towerType);
}

// Marks the members at once, before the delay, so that during the wait they can neither join
// another merge nor be newly claimed. Each one's id and position are kept to recognise it later
// and to send it back if the merge falls through.
void TowersManager::CheckForMerge(TowerView* tower) {
    const TowerType towerType = tower->towerType;
    const TowerType mergedType = GetMergeProduct(towerType);
    if (!Merges(towerType)) return;
    MergeGroup group;
    group.mergeHex = tower->fieldHex;
    group.towerType = towerType;
    group.mergedType = mergedType;
    group.hexes = GetMergeGroup(group.mergeHex, towerType);
    if (group.hexes.empty()) return;
    for (FieldHex* hex : group.hexes) {
        TowerView* member = hex->CurrentTower();
        member->MergeInProgress = true;
        group.members.push_back({member, member->GetInstanceID(), member->transform()->position()});
    }
    StartMerge(std::move(group));
}

// The towers start to move after 1.0 s and the merge finishes at 1.5 s, just as the 0.5 s slide
// ends. The callbacks hold their own copies of the group, since this call has returned long before
// they run.
void TowersManager::StartMerge(MergeGroup group) {
    const uint64_t level = levelGeneration;
    Platform::GameObject* link = group.mergeHex->gameObject();
    Platform::Tweens::Sequence()
        .AppendInterval(MergeGatherDelay)
        .AppendCallback([this, level, group] {
            if (level == levelGeneration) MoveMergedTowers(group);
        })
        .AppendInterval(MergeMoveDuration)
        .AppendCallback([this, level, group] {
            if (level == levelGeneration) FinishMerge(group);
        })
        .SetLink(link);
}

void TowersManager::MoveMergedTowers(const MergeGroup& group) {
    Platform::Transform* holder =
        group.mergeHex->towerContainer != nullptr ? group.mergeHex->towerContainer : group.mergeHex->transform();
    const Platform::Vector3 target = holder->position();
    // A member destroyed during the gather delay is skipped; the others still move.
    for (const MergeMember& member : group.members)
        if (IsLive(member)) Platform::Tweens::DOMove(member.tower->transform(), target, MergeMoveDuration);
}

// Either calls the merge off, when a tower from outside the group now stands on the merge hex, or
// kills the members and builds the product. A member lost during the wait does not stop the
// product from being built.
void TowersManager::FinishMerge(const MergeGroup& group) {
    TowerView* standing = group.mergeHex->CurrentTower();
    const bool mergeHexTaken =
        standing != nullptr && std::none_of(group.members.begin(), group.members.end(),
                                            [standing](const MergeMember& m) { return m.tower == standing; });
    if (mergeHexTaken) {
        // The merge hex's own tower was destroyed and another one built there meanwhile: the
        // product has no place, so the towers still present go back and stay what they were.
        for (const MergeMember& member : group.members) {
            if (!IsLive(member)) continue;
            // Clearing the mark makes the tower available again for later merges and claims.
            member.tower->MergeInProgress = false;
            Platform::Tweens::DOMove(member.tower->transform(), member.startPosition, MergeMoveDuration);
        }
        return;
    }
    for (const MergeMember& member : group.members)
        if (IsLive(member)) member.tower->Die();
    Debugger::Log(std::string("Towers merged into ") + ToString(group.mergedType) + " on (" +
                      std::to_string(group.mergeHex->CoordinatesX) + ", " +
                      std::to_string(group.mergeHex->CoordinatesY) + ")",
                  LogsCategory::Log);
    // Goes through the normal build, so the product raises its own kind's count and price and is
    // checked for a further merge.
    SpawnTower(group.mergeHex, group.mergedType, false);
    // The merge shows where the product stands; one into the last grade shows an effect of its own.
    SoundManager::Play(SoundType::Merge);
    // A product that has no merge product itself is the last grade.
    const FXType effect =
        GetMergeProduct(group.mergedType) == TowerType::BaseNOTUSETHIS ? FXType::MergeMaxLevel : FXType::Merge;
    if (FXPool* effects = FXPool::Instance) {
        const Platform::Quaternion upright(1.0f, 0.0f, 0.0f, 0.0f);
        if (Platform::GameObject* fx = effects->GetFX(effect, group.mergeHex->transform()->position(), upright))
            effects->ReturnFX(effect, fx);
    }
}

// Takes the tower out of both lists by comparing addresses, without reading the tower; the built
// count stays as it is. Calling it for a tower already gone changes nothing.
void TowersManager::RemoveTower(TowerView* tower) {
    std::erase(Towers, tower);
    std::erase(TowersTargettedForDestroy, tower);
}

TowerView* TowersManager::FindLiveTower(int towerInstanceId) const {
    for (TowerView* tower : Towers)
        if (tower->GetInstanceID() == towerInstanceId) return tower->IsDead() ? nullptr : tower;
    return nullptr;
}

// Compares pointers only, so a claim on a tower whose memory is gone can be dropped without
// touching it.
void TowersManager::DropClaimsOfGoneTowers() {
    std::erase_if(TowersTargettedForDestroy, [this](TowerView* claimed) {
        return std::find(Towers.begin(), Towers.end(), claimed) == Towers.end();
    });
}

// One claim per tower: a second unit asking for the same one gets false and has to look elsewhere.
bool TowersManager::ClaimTowerForDestroy(TowerView* tower) {
    DropClaimsOfGoneTowers();
    if (tower == nullptr || std::find(Towers.begin(), Towers.end(), tower) == Towers.end()) return false;
    if (tower->IsDead() || tower->MergeInProgress) return false;
    if (std::find(TowersTargettedForDestroy.begin(), TowersTargettedForDestroy.end(), tower) !=
        TowersTargettedForDestroy.end())
        return false;
    TowersTargettedForDestroy.push_back(tower);
    return true;
}

void TowersManager::ReleaseTowerClaim(int towerInstanceId) {
    DropClaimsOfGoneTowers();
    TowerView* tower = FindLiveTower(towerInstanceId);
    if (tower == nullptr) return;
    std::erase(TowersTargettedForDestroy, tower);
}

// Looks the tower up again because a claim does not keep it alive: another unit's work or a merge
// may have removed it since, as CanBeMerged pays no attention to claims.
bool TowersManager::DestroyClaimedTower(int towerInstanceId) {
    DropClaimsOfGoneTowers();
    TowerView* tower = FindLiveTower(towerInstanceId);
    if (tower == nullptr) return false;
    std::erase(TowersTargettedForDestroy, tower);
    // Logged before Die, while the tower and its hex can still be read.
    if (const FieldHex* hex = tower->fieldHex)
        Debugger::Log(std::string("Tower ") + ToString(tower->TowerType()) + " on (" +
                          std::to_string(hex->CoordinatesX) + ", " + std::to_string(hex->CoordinatesY) +
                          ") blown up by a sapper",
                      LogsCategory::Log);
    tower->Die();
    RemoveTower(tower);
    return true;
}

}  // namespace Hexhold
