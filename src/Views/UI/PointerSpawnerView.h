#pragma once
#include <memory>
#include <utility>
#include <vector>

#include "Platform/Framework/Mediator.h"
#include "Platform/Framework/View.h"
#include "Platform/Resources.h"
#include "Utils/Signals.h"

namespace Platform {
class GameObject;
}

namespace Hexhold {

class EnemiesManager;
class EnemyBarracksView;
class FieldHex;
class ProgressManager;
class TutorManager;

// Alarm pointers: for every awake barrack still hidden in the fog, a marker on the cell where its
// road to the base comes out of the fog, so the player sees where enemies will appear. Barracks
// whose roads come out at the same cell share one marker. The markers come from a fixed pool; a
// cell that finds the pool empty keeps its request and gets the next marker given back.
class PointerSpawnerView : public Platform::Framework::View {
public:
    void Inject(Platform::Framework::Injector& in) override;

    // ---- Editor fields ----
    std::shared_ptr<Platform::Prefab> pointerPrefab;
    int poolSize = 10;

    // The cell whose marker stands (or is asked for) on behalf of the barrack; none without one.
    FieldHex* PointerHexOf(const EnemyBarracksView* barrack) const;
    // The marker standing on a cell, or none.
    Platform::GameObject* PointerAt(const FieldHex* hex) const;
    int FreePointers() const { return static_cast<int>(pointerPool.size()); }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void ProcessBarrackStatus(EnemyBarracksView* barrack, bool active);
    void ProcessMapVisibilityChanged();
    void ProcessTutorStageChange(TutorStageInfo* info);
    void UpdateBarrack(EnemyBarracksView* barrack);
    void WithdrawRequest(EnemyBarracksView* barrack);
    void ShowPointer(FieldHex* hex);
    void HidePointer(FieldHex* hex);
    // The tutorial level shows the markers only while its stage 4 runs.
    void ApplyTutorRestriction(const TutorStageInfo& info);

    ProgressManager* progressManager = nullptr;
    EnemiesManager* enemiesManager = nullptr;
    TutorManager* tutorManager = nullptr;
    SetStatusForBarrackAlarmPointerSignal* setStatusForBarrackAlarmPointerSignal = nullptr;
    MapVisibilityChangedSignal* mapVisibilityChangedSignal = nullptr;
    OnTutorStageChangeSignal* onTutorStageChangeSignal = nullptr;

    // Kept in the order they came, so that an empty pool serves the same cells on every run.
    std::vector<Platform::GameObject*> pointerPool;
    std::vector<std::pair<EnemyBarracksView*, std::vector<FieldHex*>>> trackedPaths;
    std::vector<std::pair<FieldHex*, std::vector<EnemyBarracksView*>>> pointerRequests;
    std::vector<std::pair<FieldHex*, Platform::GameObject*>> activePointers;
};

class PointerSpawnerMediator : public Platform::Framework::MediatorOf<PointerSpawnerView> {};

}  // namespace Hexhold
