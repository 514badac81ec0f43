#pragma once
#include <cstdint>
#include <map>
#include <typeindex>
#include <vector>

#include "Platform/Framework/Context.h"
#include "Platform/Math.h"
#include "Types/TowerType.h"
#include "Utils/Signals.h"

namespace Platform {
class Prefab;
}

namespace Hexhold {

class CommonOptions;
class Config;
class FieldHex;
class HexManager;
class ProgressManager;
class SkillsManager;
class TowerView;
class TutorManager;

// Owns the towers of the running level: builds a tower on a hex, counts the towers built of each
// kind (which drives the build price), refreshes the towers when the range skill changes, raises a
// kind's permanent upgrade level, and merges three equal neighbouring towers into the next tier.
//
// A tower is identified by its instance id wherever it may already be gone: a merged tower's
// memory can be reused for the merge product on the same hex, so an address alone could name the
// product. Tower-destroying units therefore destroy through DestroyClaimedTower, which finds the
// claimed tower by id among the live towers and never touches whatever else stands on its hex.
class TowersManager {
public:
    void Inject(Platform::Framework::Injector& in) {
        in(config);
        in(progressManager);
        in(tutorManager);
        in(commonOptions);
        in(onTowerBuildedSignal);
        in(onPlayerSkillAcquiredSignal);
        in(shakeCameraSignal);
        in(hexManager);
        in(skillsManager);
    }

    // Every live tower of the level in build order; a tower leaves it when it dies.
    std::vector<TowerView*> Towers;
    // Towers claimed by a tower-destroying unit.
    std::vector<TowerView*> TowersTargettedForDestroy;
    // Towers of each kind built in this level, merge products included; never lowered.
    std::map<TowerType, int> BuildedTowersCountByType;

    // Once, at start-up.
    void Init();
    // A level's scene has loaded; merges still running for the last level stop.
    void Reset();

    // Builds a tower of the kind on the hex and checks it for a merge. `checkForMerge` changes
    // nothing: every built tower is checked, merge products included, so merges cascade.
    // None when the kind has no template.
    TowerView* SpawnTower(FieldHex* fieldHex, TowerType towerType, bool checkForMerge);

    void OnNewPlayerSkillAcquired(std::type_index basicSkillInfoType);
    // One level up for the kind, saved at once.
    void UpgradeLevelOfTowerType(TowerType towerType);

    int GetBuildedTowersCount(TowerType towerType) const;
    // The coin price of building one more tower of the kind in this level: its price at its saved
    // level plus the surcharge for each tower of the kind built before, less the build discount,
    // truncated.
    int GetBuildPrice(TowerType towerType) const;

    // The hexes whose towers would merge with the tower of `towerType` on `mergeHex`, the merge hex
    // last: exactly three, or none when there is no merge.
    std::vector<FieldHex*> GetMergeGroup(FieldHex* mergeHex, TowerType towerType);
    // The hexes a tower of `towerType` built on the empty `hex` would merge, as GetMergeGroup,
    // where the kind merges at all: what placing a tower shows before the drop.
    std::vector<FieldHex*> MergeGroupOfBuild(FieldHex* hex, TowerType towerType);

    // The tower leaves play (it died); its claim goes with it.
    void RemoveTower(TowerView* tower);
    // The live tower with this instance id; none once it has died or gone.
    TowerView* FindLiveTower(int towerInstanceId) const;
    // A tower-destroying unit takes the tower as its target. False when the tower is not live, is
    // already claimed, or is being merged away.
    bool ClaimTowerForDestroy(TowerView* tower);
    // The unit gives its target up (it died or turned away).
    void ReleaseTowerClaim(int towerInstanceId);
    // The unit has done its work: the claimed tower dies, and the log says so, if it still stands.
    // False, and nothing happens, when it is already gone (merged away or destroyed): the merge
    // product standing on its hex is another tower and stays.
    bool DestroyClaimedTower(int towerInstanceId);

private:
    struct MergeMember {
        TowerView* tower = nullptr;
        int instanceId = 0;
        Platform::Vector3 startPosition{0.0f};
    };
    struct MergeGroup {
        FieldHex* mergeHex = nullptr;
        TowerType towerType{};
        TowerType mergedType{};
        std::vector<FieldHex*> hexes;
        std::vector<MergeMember> members;
    };

    const Platform::Prefab* FindTowerPrefab(TowerType towerType) const;
    // The kind has a merge product and the balance allows merges.
    bool Merges(TowerType towerType) const;
    void CheckForMerge(TowerView* tower);
    void StartMerge(MergeGroup group);
    void MoveMergedTowers(const MergeGroup& group);
    void FinishMerge(const MergeGroup& group);
    bool CanBeMerged(FieldHex* hex, TowerType towerType) const;
    // Towers leave Towers when they die; their claims follow here, before a claim is read.
    void DropClaimsOfGoneTowers();
    bool IsLive(const MergeMember& member) const { return FindLiveTower(member.instanceId) == member.tower; }

    Config* config = nullptr;
    ProgressManager* progressManager = nullptr;
    TutorManager* tutorManager = nullptr;
    CommonOptions* commonOptions = nullptr;
    OnTowerBuildedSignal* onTowerBuildedSignal = nullptr;
    OnPlayerSkillAcquiredSignal* onPlayerSkillAcquiredSignal = nullptr;
    ShakeCameraSignal* shakeCameraSignal = nullptr;
    HexManager* hexManager = nullptr;
    SkillsManager* skillsManager = nullptr;

    bool isInited = false;
    // Counts the levels this manager has served; a sequence started in one level ends in the next.
    uint64_t levelGeneration = 0;
};

}  // namespace Hexhold
