#pragma once
#include <vector>

#include "AttackingUnitView.h"
#include "Platform/Framework/Mediator.h"
#include "Platform/Math.h"
#include "Platform/Tween/Sequence.h"

namespace Hexhold {

class Config;
class TowersManager;
class TowerDestroyingOffscreenIndicatorView;

// An enemy unit that, on its way to the base, stops beside the first tower it passes, aims at it,
// destroys it and walks on. It destroys at most one tower in its life, and never a tower another
// destroyer is already working on.
//
// The destruction is a chain of animation events: once the aim countdown has run, the aim marker
// plays "fire", whose shoot event makes the body play "attack", whose shoot event brings the tower
// down; the countdown leaves those clips AimClipsDuration seconds, so that the tower falls when the
// balance's TimeToDestroyTower has passed since the unit stopped.
//
// A tower that leaves play while the unit aims at it (merged away) is not replaced by whatever
// stands on its cell next: the unit finishes its aim at the empty spot, its strike brings nothing
// down, and it walks on as one that has had its tower.
//
// A destroyer without a barrack (spawned by a cell skill) looks for no tower: it walks like any
// other unit.
class TowerDestroyingUnitView : public AttackingUnitView {
public:
    // The body's trigger for the attack, and the aim marker's for the shot.
    static constexpr const char* AttackTrigger = "attack";
    static constexpr const char* FireTrigger = "fire";
    // Seconds the aim marker's "fire" clip and the body's "attack" clip take up to their events.
    static constexpr float AimClipsDuration = 3.0f;
    // Seconds the unit stays after the tower falls before it walks on.
    static constexpr float AfterDestroyingPause = 1.0f;

    void Inject(Platform::Framework::Injector& in) override;

    // ---- Template fields ----
    Platform::GameObject* shootFX = nullptr;                                // switched on when the tower falls
    Platform::Animator* aimSpriteAnimator = nullptr;                        // the aim marker; trigger "fire"
    Hexhold::AnimationEventsCaller* pointerAnimationEventCaller = nullptr;  // the aim marker's events

    void Init(const UnitInfo& info, const std::vector<FieldHex*>& path, float hpMultiplier,
              EnemyBarracksView* origin) override;

    // Takes the tower as the target: the unit stands and aims at it.
    void StartDestroying(TowerView* tower);
    // The aim marker's shoot event: the body attacks.
    void CallFireAnimation();
    // The body's shoot event: the target falls, and the unit walks on a moment later.
    void DestroyTower();

    // The tower being aimed at; none once it has gone (merged away, say), though the unit still
    // finishes its aim.
    TowerView* DestroyingTowerView() const { return destroyingTowerView; }
    // Standing beside a tower it took: from StartDestroying to the end of the pause after the strike.
    bool IsAiming() const { return isAiming; }
    bool TowerDestroyed() const { return towerDestroyed; }
    float TimeToCallDestroyingTower() const { return timeToCallDestroyingTower; }
    bool CalledDestroyingAnim() const { return calledDestroyingAnim; }
    // The neighbours of the cell last searched for a tower.
    const std::vector<FieldHex*>& HexesToCheckForTower() const { return hexesToCheckForTower; }

protected:
    void Update() override;
    void OnDestroy() override;
    void CallDeath(bool byAttackingBase) override;

private:
    void BindShootEvents(bool bind);
    void SearchForTower();
    // Turns towards the target, counts the aim down and, when it has run, fires the aim marker.
    void Aim();
    // The target still stands as the tower the unit took: it has not died or been merged away.
    bool TargetStillStands() const;
    void FinishDestroying();
    // The off-screen indicator of the tower under attack, from the level's pool, while it lasts.
    void TakeIndicator(TowerView* tower);
    void ReleaseIndicator(bool towerFell);

    TowersManager* towersManager = nullptr;
    Hexhold::Config* config = nullptr;

    std::vector<FieldHex*> hexesToCheckForTower;
    FieldHex* _lastFieldHex = nullptr;
    TowerView* destroyingTowerView = nullptr;
    bool towerDestroyed = false;
    float timeToCallDestroyingTower = 0;
    bool calledDestroyingAnim = false;
    Platform::Sequence towerDestroyingSequence;

    // The target by instance id, so that a tower gone (and its memory reused) is never taken for it.
    int destroyingTowerId = 0;
    Platform::Vector3 destroyingTowerPosition{0.0f};
    bool isAiming = false;
    // The body's shoot event has come: the tower fell (or was already gone) and the pause runs.
    bool strikeDone = false;
    bool shootEventsBound = false;
    // By its object's id: at the level's end the indicator may go before the unit.
    int indicatorObject = 0;
};

// The destroyer's mediator; the unit registers its listeners itself.
class TowerDestroyingUnitMediator : public Platform::Framework::MediatorOf<TowerDestroyingUnitView> {};

}  // namespace Hexhold
