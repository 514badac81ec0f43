/*
 * Keeps alarm markers on the fogged cells where barracks' roads come into view. A barrack's status
 * stores its road in trackedPaths; UpdateBarrack picks the cell from it and files the barrack
 * under that cell in pointerRequests; ShowPointer then moves a marker from pointerPool to
 * activePointers, and HidePointer moves it back. Each change of map visibility repeats the choice
 * for all tracked barracks. Requests and markers are separate lists because a request can outlive
 * an empty pool. ApplyTutorRestriction decides last whether standing markers are visible.
 */
#include "Views/UI/PointerSpawnerView.h"

#include <algorithm>
#include <fmt/format.h>

#include "Managers/EnemiesManager.h"
#include "Managers/ProgressManager.h"
#include "Managers/TutorManager.h"
#include "Platform/Framework/Context.h"
#include "Platform/GameObject.h"
#include "Platform/Transform.h"
#include "Types/HexVisibilityState.h"
#include "Types/TutorStageInfo.h"
#include "Utils/Debugger/Debugger.h"
#include "Views/EnemyBarracksView.h"
#include "Views/FieldHex.h"

namespace Hexhold {

namespace {
constexpr int TutorPointersStage = 4;

// Every state other than Closed counts as out of the fog.
bool Seen(const FieldHex* hex) { return hex->VisibilityState() != HexVisibilityState::Closed; }

// A linear search, since the lists are vectors that keep arrival order. The iterator it returns
// doesn't survive an insertion into or an erasure from the list.
template <class Key, class Value>
auto FindKey(std::vector<std::pair<Key, Value>>& list, const Key& key) {
    return std::find_if(list.begin(), list.end(), [&](const auto& entry) { return entry.first == key; });
}
template <class Key, class Value>
auto FindKey(const std::vector<std::pair<Key, Value>>& list, const Key& key) {
    return std::find_if(list.begin(), list.end(), [&](const auto& entry) { return entry.first == key; });
}
}  // namespace

void PointerSpawnerView::Inject(Platform::Framework::Injector& in) {
    in(progressManager);
    in(enemiesManager);
    in(tutorManager);
    in(setStatusForBarrackAlarmPointerSignal);
    in(mapVisibilityChangedSignal);
    in(onTutorStageChangeSignal);
}

void PointerSpawnerView::Awake() {
    // Without a prefab the pool stays empty: requests are still recorded, but no marker appears.
    for (int i = 0; i < poolSize && pointerPrefab != nullptr; ++i) {
        Platform::GameObject* pointer = pointerPrefab->Instantiate(transform());
        pointer->SetActive(false);
        pointerPool.push_back(pointer);
    }
    setStatusForBarrackAlarmPointerSignal->AddListener(this, &PointerSpawnerView::ProcessBarrackStatus);
    mapVisibilityChangedSignal->AddListener(this, &PointerSpawnerView::ProcessMapVisibilityChanged);
    onTutorStageChangeSignal->AddListener(this, &PointerSpawnerView::ProcessTutorStageChange);
}

void PointerSpawnerView::Start() {
    // The level's barracks were set up before the HUD, and so before these pointers, existed.
    const std::vector<EnemyBarracksView*> barracks = enemiesManager->EnemyBarracks;
    for (EnemyBarracksView* barrack : barracks)
        if (barrack != nullptr) barrack->AnnounceAlarmPointer();
}

void PointerSpawnerView::OnDestroy() {
    setStatusForBarrackAlarmPointerSignal->RemoveAllListeners(this);
    mapVisibilityChangedSignal->RemoveAllListeners(this);
    onTutorStageChangeSignal->RemoveAllListeners(this);
}

// A barrack stands under at most one cell, because UpdateBarrack withdraws the old request before
// filing a new one, so the first match is the answer.
FieldHex* PointerSpawnerView::PointerHexOf(const EnemyBarracksView* barrack) const {
    for (const auto& [hex, barracks] : pointerRequests)
        if (std::find(barracks.begin(), barracks.end(), barrack) != barracks.end()) return hex;
    return nullptr;
}

Platform::GameObject* PointerSpawnerView::PointerAt(const FieldHex* hex) const {
    // The cast only matches the list's key type; the cell is compared by address and not changed.
    auto it = FindKey(activePointers, const_cast<FieldHex*>(hex));
    return it == activePointers.end() ? nullptr : it->second;
}

void PointerSpawnerView::ProcessBarrackStatus(EnemyBarracksView* barrack, bool active) {
    if (barrack == nullptr) return;
    // A destroyed barrack sends no one: its marker goes at once rather than when its cell is seen.
    if (!active) {
        WithdrawRequest(barrack);
        if (auto it = FindKey(trackedPaths, barrack); it != trackedPaths.end()) trackedPaths.erase(it);
        return;
    }
    // A repeated active status replaces the stored road, so a barrack whose path has changed is
    // judged by the new one.
    if (auto it = FindKey(trackedPaths, barrack); it != trackedPaths.end())
        it->second = barrack->PathToPlayerBase;
    else
        trackedPaths.emplace_back(barrack, barrack->PathToPlayerBase);
    UpdateBarrack(barrack);
}

void PointerSpawnerView::UpdateBarrack(EnemyBarracksView* barrack) {
    auto tracked = FindKey(trackedPaths, barrack);
    if (tracked == trackedPaths.end() || tracked->second.empty()) return;
    // This reference points into trackedPaths, so nothing called below may add to or erase from
    // that list.
    const std::vector<FieldHex*>& path = tracked->second;
    // Once the road's first cell is seen, the barrack needs no marker.
    if (Seen(path.front())) {
        WithdrawRequest(barrack);
        return;
    }
    // The last fogged cell before the road comes out of the fog.
    FieldHex* pointerHex = nullptr;
    // On a road A, B, C, D with A and B closed and C seen, i = 0 finds B closed and i = 1 finds C
    // seen, so B is chosen. A road wholly in fog leaves no cell and loses its request. Stopping
    // one short of the end keeps path[i + 1] in range.
    for (size_t i = 0; i + 1 < path.size(); ++i)
        if (Seen(path[i + 1])) {
            pointerHex = path[i];
            break;
        }
    // The same cell as before keeps its request (and its pointer, or its place in the wait).
    if (pointerHex == nullptr || PointerHexOf(barrack) != pointerHex) WithdrawRequest(barrack);
    if (pointerHex != nullptr && PointerHexOf(barrack) == pointerHex) {
        if (PointerAt(pointerHex) == nullptr) ShowPointer(pointerHex);
    } else if (pointerHex != nullptr) {
        auto request = FindKey(pointerRequests, pointerHex);
        // New cells go to the end, which gives earlier requests the first claim on a returned
        // marker.
        if (request == pointerRequests.end()) request = pointerRequests.insert(pointerRequests.end(), {pointerHex, {}});
        request->second.push_back(barrack);
        if (PointerAt(pointerHex) == nullptr) ShowPointer(pointerHex);
    }
    // ShowPointer switches a marker on without regard to the tutorial, so the rule has to be
    // applied again after it.
    ApplyTutorRestriction(tutorManager->CurrentStageInfo);
}

void PointerSpawnerView::WithdrawRequest(EnemyBarracksView* barrack) {
    for (auto it = pointerRequests.begin(); it != pointerRequests.end(); ++it) {
        auto& barracks = it->second;
        auto found = std::find(barracks.begin(), barracks.end(), barrack);
        if (found == barracks.end()) continue;
        barracks.erase(found);
        if (barracks.empty()) {
            // The cell is copied out before the erase invalidates the iterator. Only the last
            // barrack to leave takes the marker away; until then the others keep sharing it.
            FieldHex* hex = it->first;
            pointerRequests.erase(it);
            HidePointer(hex);
        }
        // Must leave the loop here: the erasures above, and the list's change of length, make
        // further walking invalid.
        return;
    }
}

void PointerSpawnerView::ShowPointer(FieldHex* hex) {
    // Takes markers from the front while HidePointer returns them to the back, so they are used in
    // turn.
    if (pointerPool.empty()) return;  // the request stays; a later update of its barrack shows it
    Platform::GameObject* pointer = pointerPool.front();
    pointerPool.erase(pointerPool.begin());
    pointer->transform()->SetPosition(hex->transform()->position());
    pointer->SetActive(true);
    activePointers.emplace_back(hex, pointer);
    Debugger::Log(fmt::format("Alarm pointer on ({0}, {1})", hex->CoordinatesX, hex->CoordinatesY), LogsCategory::Log);
}

void PointerSpawnerView::HidePointer(FieldHex* hex) {
    auto it = FindKey(activePointers, hex);
    if (it == activePointers.end()) return;
    Platform::GameObject* pointer = it->second;
    activePointers.erase(it);
    Debugger::Log(fmt::format("Alarm pointer off ({0}, {1})", hex->CoordinatesX, hex->CoordinatesY), LogsCategory::Log);
    pointer->SetActive(false);
    // The marker has to be back in the pool before the search below, or ShowPointer would find the
    // pool empty. With 10 markers and 11 requested cells, the eleventh gets its marker here.
    pointerPool.push_back(pointer);
    // A cell left without a pointer while the pool was empty gets this one at once.
    for (auto& [waiting, barracks] : pointerRequests)
        if (waiting != hex && !Seen(waiting) && PointerAt(waiting) == nullptr) {
            // ShowPointer leaves pointerRequests alone, so calling it inside this walk is valid.
            // One marker came back, so one waiting cell is served.
            ShowPointer(waiting);
            ApplyTutorRestriction(tutorManager->CurrentStageInfo);
            break;
        }
}

// Hidden markers stay in activePointers and keep their cells, so stage 4 can switch the same ones
// on again. Stages of another type change nothing, and outside the tutorial level only stage 4 has
// an effect.
void PointerSpawnerView::ApplyTutorRestriction(const TutorStageInfo& info) {
    if (info.TutorType != TutorStageInfo::Type::Main) return;
    if (info.StageNum == TutorPointersStage) {
        for (auto& [hex, pointer] : activePointers) pointer->SetActive(true);
    } else if (progressManager->IsTutorLevel()) {
        for (auto& [hex, pointer] : activePointers) pointer->SetActive(false);
    }
}

void PointerSpawnerView::ProcessTutorStageChange(TutorStageInfo* info) {
    if (info != nullptr) ApplyTutorRestriction(*info);
}

void PointerSpawnerView::ProcessMapVisibilityChanged() {
    // Copied: an update never adds a tracked barrack, but keep the walk safe all the same.
    std::vector<EnemyBarracksView*> barracks;
    for (const auto& entry : trackedPaths) barracks.push_back(entry.first);
    for (EnemyBarracksView* barrack : barracks) UpdateBarrack(barrack);
    // UpdateBarrack skips a barrack with an empty road, so its marker may still stand on a cell
    // now seen. The cells are gathered first because HidePointer changes activePointers.
    std::vector<FieldHex*> seen;
    for (const auto& [hex, pointer] : activePointers)
        if (Seen(hex)) seen.push_back(hex);
    for (FieldHex* hex : seen) HidePointer(hex);
}

}  // namespace Hexhold
