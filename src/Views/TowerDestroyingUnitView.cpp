/*
 * An attacking unit that, while walking its path, claims one tower beside it, stops to aim, and
 * destroys it. Update searches on entering each new cell; StartDestroying then switches it from
 * moving to aiming. Two animation events carry the strike: the pointer's event triggers the attack
 * animation, and the unit's own event calls DestroyTower. After a pause FinishDestroying lets it
 * walk on. The tower is tracked by instance id beside the pointer, and its claim in TowersManager
 * is released when the work ends or the unit dies.
 */
#include "Views/TowerDestroyingUnitView.h"

#include "Platform/World.h"
#include "TowerDestroyingIndicatorsPool.h"
#include "Views/UI/TowerDestroyingOffscreenIndicatorView.h"

#include <algorithm>

#include "Managers/HexManager.h"
#include "Managers/TowersManager.h"
#include "Options/Config.h"
#include "Platform/Animator.h"
#include "Platform/Framework/Context.h"
#include "Platform/GameObject.h"
#include "Platform/Time.h"
#include "Platform/Transform.h"
#include "Platform/Tween/Tweens.h"
#include "Views/AnimationEventsCaller.h"
#include "Views/EnemyBarracksView.h"
#include "Views/FieldHex.h"
#include "Views/TowersAndBullets/TowerView.h"

namespace Hexhold {

void TowerDestroyingUnitView::Inject(Platform::Framework::Injector& in) {
    AttackingUnitView::Inject(in);
    in(towersManager);
    in(config);
}

void TowerDestroyingUnitView::Init(const UnitInfo& info, const std::vector<FieldHex*>& path, float hpMultiplier,
                                   EnemyBarracksView* originBarrack) {
    AttackingUnitView::Init(info, path, hpMultiplier, originBarrack);
    // CallDeath unbinds the events, so each Init binds them again; the fields below are reset so
    // that nothing from an earlier run carries over.
    BindShootEvents(true);
    towerDestroyed = false;
    destroyingTowerView = nullptr;
    destroyingTowerId = 0;
    isAiming = false;
    calledDestroyingAnim = false;
    strikeDone = false;
    _lastFieldHex = nullptr;
    towerDestroyingSequence.Kill();
}

void TowerDestroyingUnitView::BindShootEvents(bool bind) {
    // Keeps bind and unbind calls paired, so a repeated Init does not register DestroyTower twice.
    if (bind == shootEventsBound) return;
    shootEventsBound = bind;
    if (bind) {
        if (AnimationEventsCaller != nullptr)
            AnimationEventsCaller->OnShootAnimationEventCalledSignal.AddListener(
                this, &TowerDestroyingUnitView::DestroyTower);
        if (pointerAnimationEventCaller != nullptr)
            pointerAnimationEventCaller->OnShootAnimationEventCalledSignal.AddListener(
                this, &TowerDestroyingUnitView::CallFireAnimation);
        return;
    }
    if (AnimationEventsCaller != nullptr)
        AnimationEventsCaller->OnShootAnimationEventCalledSignal.RemoveListener(this,
                                                                                &TowerDestroyingUnitView::DestroyTower);
    if (pointerAnimationEventCaller != nullptr)
        pointerAnimationEventCaller->OnShootAnimationEventCalledSignal.RemoveListener(
            this, &TowerDestroyingUnitView::CallFireAnimation);
}

// ---- Per frame ----

void TowerDestroyingUnitView::Update() {
    if (ProcessStun()) return;
    // While aiming, the unit neither moves nor searches; isAiming holds until FinishDestroying or
    // death.
    if (isAiming) {
        Aim();
        return;
    }
    Moving();
    if (isDying || towerDestroyed || origin == nullptr || !OriginStillExists()) return;
    // No search on the origin's own cell. _lastFieldHex is left unset there, so the first cell
    // beyond it counts as new.
    if (currentFieldHex == origin->GetFieldHex()) return;
    // One search per cell entered, not per frame.
    if (currentFieldHex != _lastFieldHex) SearchForTower();
    _lastFieldHex = currentFieldHex;
}

void TowerDestroyingUnitView::SearchForTower() {
    if (currentFieldHex == nullptr) return;
    hexesToCheckForTower = hexManager->GetNeighbours(currentFieldHex);
    for (FieldHex* hex : hexesToCheckForTower) {
        if (hex == nullptr || !hex->HasBuildedTower()) continue;
        // The claim refuses a tower some destroyer already works on (and one being merged away).
        TowerView* tower = hex->CurrentTower();
        if (!towersManager->ClaimTowerForDestroy(tower)) continue;
        StartDestroying(tower);
        return;
    }
}

void TowerDestroyingUnitView::StartDestroying(TowerView* tower) {
    if (tower == nullptr) return;
    destroyingTowerView = tower;
    // The id stays usable after the tower is gone, when the pointer must not be followed.
    destroyingTowerId = tower->GetInstanceID();
    isAiming = true;
    destroyingTowerPosition = tower->transform()->position();
    SetAnimatorSpeed(0);
    // A tower taken by hand (not through the search) is claimed here.
    if (std::find(towersManager->TowersTargettedForDestroy.begin(), towersManager->TowersTargettedForDestroy.end(),
                  tower) == towersManager->TowersTargettedForDestroy.end())
        towersManager->ClaimTowerForDestroy(tower);
    const float timeToDestroy = config->BalanceConfig().TimeToDestroyTower;
    // The fire trigger goes off early by the length of the aim clips. If they lasted 2 s of a 5 s
    // destroy time, it would come after 3 s.
    timeToCallDestroyingTower = timeToDestroy - AimClipsDuration;
    calledDestroyingAnim = false;
    strikeDone = false;
    TakeIndicator(tower);
}

void TowerDestroyingUnitView::TakeIndicator(TowerView* tower) {
    ReleaseIndicator(false);
    // A destroyer takes a tower seldom: the level's one pool is looked up then.
    auto* pool = Platform::World::Current().FindObjectOfType<TowerDestroyingIndicatorsPool>();
    if (pool == nullptr || pool->AllIndicators == nullptr) return;
    Platform::GameObject* taken = pool->AllIndicators->Get();
    auto* indicator = taken != nullptr ? taken->GetComponent<TowerDestroyingOffscreenIndicatorView>() : nullptr;
    if (indicator == nullptr) return;
    indicatorObject = taken->GetInstanceID();
    indicator->SetTarget(tower->transform());
    indicator->StartFilling();
}

void TowerDestroyingUnitView::ReleaseIndicator(bool towerFell) {
    if (indicatorObject == 0) return;
    Platform::GameObject* go = Platform::World::Current().FindObject(indicatorObject);
    // Cleared before the lookup, so a second release does nothing even if the indicator is already
    // gone.
    indicatorObject = 0;
    auto* indicator = go != nullptr ? go->GetComponent<TowerDestroyingOffscreenIndicatorView>() : nullptr;
    if (indicator == nullptr) return;
    if (towerFell)
        indicator->StopTracking();
    else
        indicator->ForceStopTracking();
}

void TowerDestroyingUnitView::Aim() {
    if (destroyingTowerView != nullptr) {
        // A tower that has left play is never reached through its pointer again: its object goes.
        if (TargetStillStands())
            destroyingTowerPosition = destroyingTowerView->transform()->position();
        else {
            // The aim goes on at the last known position, and DestroyTower still runs with the
            // stored id.
            destroyingTowerView = nullptr;
            ReleaseIndicator(false);  // merged away or fallen to something else
        }
    }
    // Turned in the ground plane: the tower stands on its cell's top, a little above the unit.
    Platform::Vector3 toTower = destroyingTowerPosition - transform()->position();
    toTower.y = 0.0f;
    const float length = glm::length(toTower);
    // Directly above or below the target there is no direction to normalise; a zero vector avoids
    // dividing by a length near zero.
    TurnTowards(length < 1e-5f ? Platform::Vector3(0.0f) : toTower / length, Platform::Time::deltaTime());

    timeToCallDestroyingTower -= Platform::Time::deltaTime();
    if (timeToCallDestroyingTower <= 0 && !calledDestroyingAnim) {
        if (aimSpriteAnimator != nullptr) aimSpriteAnimator->SetTrigger(FireTrigger);
        calledDestroyingAnim = true;
    }
}

bool TowerDestroyingUnitView::TargetStillStands() const {
    // Looks the tower up by id and only compares the pointers, so a tower that is gone is not
    // touched.
    return destroyingTowerView != nullptr && towersManager->FindLiveTower(destroyingTowerId) == destroyingTowerView;
}

// ---- The animation events ----

void TowerDestroyingUnitView::CallFireAnimation() {
    if (!isAiming || isDying) return;
    if (animator != nullptr) animator->SetTrigger(AttackTrigger);
}

void TowerDestroyingUnitView::DestroyTower() {
    if (!isAiming || strikeDone || isDying) return;
    // The unit is still aiming during the pause that follows, so this flag keeps another animation
    // event from striking again.
    strikeDone = true;
    towerDestroyingSequence = Platform::Tweens::Sequence()
                                  .AppendInterval(AfterDestroyingPause)
                                  .AppendCallback([this] { FinishDestroying(); })
                                  .SetLink(gameObject());
    // A tower merged away in the meantime is gone; whatever stands on its cell now is spared.
    towersManager->DestroyClaimedTower(destroyingTowerId);
    ReleaseIndicator(true);
    if (shootFX != nullptr) shootFX->SetActive(true);
}

void TowerDestroyingUnitView::FinishDestroying() {
    SetAnimatorSpeed(1);
    // Update stops searching from here on: a unit destroys at most one tower until the next Init.
    towerDestroyed = true;
    if (destroyingTowerId != 0) towersManager->ReleaseTowerClaim(destroyingTowerId);
    destroyingTowerView = nullptr;
    destroyingTowerId = 0;
    isAiming = false;
}

// ---- Death ----

void TowerDestroyingUnitView::CallDeath(bool byAttackingBase) {
    AttackingUnitView::CallDeath(byAttackingBase);
    BindShootEvents(false);
    if (shootFX != nullptr) shootFX->SetActive(false);
    // Stops a pending FinishDestroying, which would set the animator running again on a dead unit.
    towerDestroyingSequence.Kill();
    // The tower survives its destroyer.
    ReleaseIndicator(false);
    // Also true between the strike and the end of the pause, so the claim is released here
    // whenever FinishDestroying has not done it.
    if (isAiming) {
        towersManager->ReleaseTowerClaim(destroyingTowerId);
        destroyingTowerView = nullptr;
        destroyingTowerId = 0;
        isAiming = false;
    }
}

void TowerDestroyingUnitView::OnDestroy() {
    // The pending callback captures `this` and must not outlive the unit.
    towerDestroyingSequence.Kill();
    ReleaseIndicator(false);
    AttackingUnitView::OnDestroy();
}

}  // namespace Hexhold
