#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Framework/Mediator.h"
#include "Platform/Framework/Signal.h"
#include "Platform/Framework/View.h"
#include "Platform/Resources.h"
#include "Platform/Routine.h"
#include "ScriptableObjects/EnemyBarrackConfig.h"
#include "ScriptableObjects/SpawnWave.h"
#include "Types/BarrackType.h"
#include "Utils/Palette.h"
#include "Utils/Signals.h"
#include "Views/FieldHexLook.h"

namespace Platform {
class Animator;
class GameObject;
class MeshRenderer;
}  // namespace Platform

namespace Hexhold {

class Config;
class CurrencyManager;
class FloatingCoinsTextView;
class SpriteHitpointsBar;
class TipView;
class EnemiesManager;
class EnemyPathShower;
class FieldHex;
class HexManager;
class PathfindingManager;
class PlayerXPManager;
class ProgressManager;
class WavesManager;

// An enemy structure standing on a map cell. A regular barrack plays its wave script on every wave
// it takes part in, sending units along its path to the player's base; it can be attacked (which
// wakes it early and may launch its reactive wave) and destroyed for a coin reward. A challenge
// portal stays quiet until the player buys its cell, then sends all of its waves at once, and once
// its last unit has died pays experience at a steady pace. Either kind keeps its path to the base,
// re-plans it when towers change and shows it while its units are about.
class EnemyBarracksView : public Platform::Framework::View {
public:
    // The animator's triggers.
    static constexpr const char* PortalSpawnTrigger = "portal_spawn";
    static constexpr const char* WoundTrigger = "wound";
    static constexpr const char* DeathTrigger = "death";

    void Inject(Platform::Framework::Injector& in) override;

    // ---- Editor fields, set by the level template ----
    BarrackType type = BarrackType::EnemyBarack;
    std::shared_ptr<Platform::TextAsset> configFile;              // the main wave script
    std::shared_ptr<Platform::TextAsset> reactiveWaveConfigFile;  // optional
    std::string sourceFile;  // the map file that placed the barrack, for its messages; empty in a scene
    // Parts switched on as the barrack is revealed, started or completed; any may be missing.
    Platform::GameObject* towerMesh = nullptr;
    Platform::GameObject* barrackMesh = nullptr;
    Platform::GameObject* challengeMesh = nullptr;
    Platform::GameObject* effects = nullptr;
    Platform::GameObject* endingEffect = nullptr;
    // The look of a revealed regular barrack's cell.
    HexMaterial enemyHexMaterial{"HexBarrack", Palette::Barrack};
    // Shows hp / startHp.
    SpriteHitpointsBar* spriteHitpoints = nullptr;
    // Reward pop-ups: the destroy reward and a portal's experience.
    FloatingCoinsTextView* floatingCoinsText = nullptr;
    FloatingCoinsTextView* floatingXpText = nullptr;
    EnemyPathShower* enemyPathShower = nullptr;
    // A portal's looks: started, then completed. The renderer's material is its first slot and its
    // tint the last one.
    Platform::MeshRenderer* challengeRenderer = nullptr;
    std::string challengeMaterials = "PortalActive";
    Platform::MeshRenderer* statueRenderer = nullptr;
    std::string statueMaterial = "PortalStatueActive";
    std::string completeMaterial = "PortalComplete";
    Platform::Animator* animator = nullptr;
    // A portal's one-time tip, told when the portal first comes into view; may be missing.
    TipView* tip = nullptr;

    // Raised once, when the barrack is destroyed.
    Platform::Framework::Signal<> OnBarrackDestroyedSignal;
    // Raised after every path re-plan; the barrack's units re-join the path.
    Platform::Framework::Signal<> OnPathChangedSignal;

    // Read from configFile by Init; startHp is then the level-multiplied value.
    EnemyBarrackConfig BarrackConfig;
    std::optional<SpawnWave> reactiveWave;
    // A spawning routine of this barrack (a wave, the reactive wave, a portal's challenge) runs.
    bool IsCurrentlySpawningWave = false;
    // From the barrack's cell (first) to the base (last); empty when the base cannot be reached.
    std::vector<FieldHex*> PathToPlayerBase;

    // Set-up once the map has been created: reads the wave scripts, joins the enemy manager's
    // barracks and plans the path. Without a readable script the barrack takes no part.
    void Init();
    // Hit by a projectile. A portal is immune; a regular barrack may wake, launch its reactive
    // wave, and die.
    void TakeDamage(float damage);

    // Plans the path to the base on the map as it is now.
    void RebuildPath();
    void ShowPath(bool animate);
    // Redraws the path when it is on show.
    void UpdateShowingPath(bool animate);
    void UpdateShowingNonAnimatedPath();

    // Tells the alarm pointers again that the barrack is awake, when it is: for pointers made after
    // the barrack (the HUD loads after the level's map).
    void AnnounceAlarmPointer() { EnableShowingAlarmPointerOfBarrack(); }

    // Plays the reactive wave (the first hit on a barrack that has one starts it).
    void StartReactiveWave();
    // A portal still has units to lose before its challenge is complete: units alive, or more to
    // come while its routine spawns.
    bool HasMoreChallengeEnemies() const { return challengeEnemiesLeft > 0 || IsCurrentlySpawningWave; }
    // The spawner made one of this barrack's units: only units made are counted, so a stage
    // skipped or a unit the spawner could not make holds nothing open.
    void ProcessUnitSpawned();
    // One of this barrack's units has died (told by the wave logic): counts a portal's challenge
    // down, and completes it with its last unit once no more are to come.
    void ProcessUnitDeath();
    void EnableEndingChallengeParticle();

    // The cell the barrack stands on: the cell above it in the scene hierarchy.
    FieldHex* GetFieldHex() const { return fieldHex; }
    BarrackType Type() const { return type; }
    int WaveNumberToStart() const { return BarrackConfig.waveNumberToStart; }
    bool IsDead() const { return isDead; }
    bool IsSetUp() const { return isSetUp; }
    float Hp() const { return hp; }
    // hp / startHp, clamped to [0, 1], as the hit-point bar shows it.
    float HitpointsProgress() const { return hitpointsProgress; }
    bool IsPathShown() const { return pathShowed; }
    // Index in SpawnWaves of the next regular wave (past the end once the last wave repeats).
    int CurrentWaveIndex() const { return _currentWaveIndex; }
    float AmountMultiplier() const { return _amountMultiplier; }
    float HpMultiplier() const { return _hpMultiplier; }
    int CurrentlyAliveEnemies() const { return currentlyAliveEnemies; }
    int ChallengeEnemiesLeft() const { return challengeEnemiesLeft; }
    bool IsChallengeCompleted() const { return challengeCompleted; }

protected:
    void Awake() override;
    void OnDestroy() override;

    FieldHex* fieldHex = nullptr;

private:
    void SubscribeToCallbacks(bool subscribe);
    void ListenToCell(bool listen);
    void StopListening();

    void ProcessStartNewWave();
    void ProcessTowerBuilded(TowerView* tower);
    void ProcessTowerDestroyed(TowerView* tower);
    void EnableShowingAlarmPointerOfBarrack();
    void CheckToDisableShowingPath(AttackingUnitView* unit);
    // Once no unit of the barrack is alive and none is to come, the path goes off show.
    void HidePathWhenUnitsAreGone();
    void CompleteChallenge();
    void ProcessHexVisibilityChanged();
    void StartChallenge();
    void Die();

    Platform::Routine WaveRoutine();
    Platform::Routine ReactiveWaveRoutine();
    Platform::Routine ChallengeRoutine();
    Platform::Routine SpawnStage(EnemyStage stage, float amountMultiplier, float hpMultiplier, bool reactive = false);
    Platform::Routine ExperienceRoutine();
    void Pulse(float duration);

    void SetHitpointsProgress(float progress, bool animate);
    void ShowHitpoints(bool shown);
    static void SetShown(Platform::GameObject* part, bool shown);
    // Log lines name the barrack by its object.
    std::string Name() const;
    std::string InFile() const;  // "<map file>: " before a message, or nothing

    Config* config = nullptr;
    PlayerXPManager* playerXPManager = nullptr;
    EnemiesManager* enemiesManager = nullptr;
    CurrencyManager* currencyManager = nullptr;
    WavesManager* wavesManager = nullptr;
    HexManager* hexManager = nullptr;
    PathfindingManager* pathfindingManager = nullptr;
    ProgressManager* progressManager = nullptr;
    EnemyBarrackDiedSignal* enemyBarrackDiedSignal = nullptr;
    OnEnemyDeadSignal* onEnemyDeadSignal = nullptr;
    StartNewWaveSignal* startNewWaveSignal = nullptr;
    SpawnEnemySignal* spawnEnemySignal = nullptr;
    OnTowerBuildedSignal* onTowerBuildedSignal = nullptr;
    OnTowerDestroyedSignal* onTowerDestroyedSignal = nullptr;
    OnWaveEndedSignal* onWaveEndedSignal = nullptr;
    SetStatusForBarrackAlarmPointerSignal* setStatusForBarrackAlarmPointerSignal = nullptr;
    OnChallengeWaveStartedSignal* onChallengeWaveStartedSignal = nullptr;
    MapVisibilityChangedSignal* mapVisibilityChangedSignal = nullptr;

    float hp = 0;
    float hitpointsProgress = 1;
    bool isDead = false;
    bool isSetUp = false;
    int _currentWaveIndex = 0;
    int currentlyAliveEnemies = 0;
    float _amountMultiplier = 1;
    float _hpMultiplier = 1;
    int challengeEnemiesLeft = 0;
    bool challengeStarted = false;
    bool challengeCompleted = false;
    bool pathShowed = false;
    bool reactiveWaveLaunched = false;
    // The wave the last wake-up was logged for: a barrack under fire is hit many times.
    int wakeUpLoggedForWave = -1;
    bool subscribed = false;
    bool listeningToCell = false;
    FieldHex* listenedCell = nullptr;
    // The wave routine (or a portal's challenge), the reactive wave, the experience income.
    Platform::RoutineHandle waveRoutine;
    Platform::RoutineHandle reactiveWaveRoutine;
    Platform::RoutineHandle experienceRoutine;
};

// The barrack's mediator: the barrack registers its listeners itself.
class EnemyBaseMediator : public Platform::Framework::MediatorOf<EnemyBarracksView> {};

}  // namespace Hexhold
