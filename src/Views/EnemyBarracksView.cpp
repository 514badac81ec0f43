/*
 * Turns wave scripts into timed spawn requests and keeps count of what comes of them. Init is the
 * gate: until it has read the scripts and found the cell, wave starts, damage and path planning
 * are ignored. After that, wave starts, hits and cell visibility start coroutines that spawn
 * through SpawnStage and raise IsCurrentlySpawningWave while they run. The spawner answers through
 * ProcessUnitSpawned, and deaths come back through CheckToDisableShowingPath and ProcessUnitDeath.
 * That flag and the two unit counts together decide when the path is hidden and when a portal's
 * challenge is complete.
 */
#include "Views/EnemyBarracksView.h"

#include <algorithm>
#include <cmath>

#include "AttackingUnitView.h"
#include "Components/FloatingCoinsTextView.h"
#include "Components/SpriteHitpointsBar.h"
#include "EnemyPathShower.h"
#include "Managers/CurrencyManager.h"
#include "Managers/EnemiesManager.h"
#include "Managers/HexManager.h"
#include "Managers/PlayerXPManager.h"
#include "Managers/ProgressManager.h"
#include "Managers/SoundManager.h"
#include "Managers/WavesManager.h"
#include "Options/Config.h"
#include "PathfindingManager.h"
#include "Platform/Animator.h"
#include "Platform/Framework/Context.h"
#include "Platform/GameObject.h"
#include "Platform/Log.h"
#include "Platform/Rendering/MeshRenderer.h"
#include "Platform/Transform.h"
#include "Platform/Tween/Tweens.h"
#include "Utils/Debugger/Debugger.h"
#include "Utils/HapticFeedback.h"
#include "Views/FieldHex.h"
#include "Views/TowersAndBullets/TowerView.h"
#include "Views/UI/TipView.h"

namespace Hexhold {

namespace {
// std::to_string writes six decimals, so the trailing zeros are cut back to the decimal point and
// then a bare point too: 1.5 goes from 1.500000 to 1.5, and 2 from 2.000000 through 2. to 2. The
// point also stops the trimming, so 10 keeps its own zero.
std::string Number(float value) {
    std::string text = std::to_string(value);
    text.erase(text.find_last_not_of('0') + 1);
    if (!text.empty() && text.back() == '.') text.pop_back();
    return text;
}
}  // namespace

// Has to run before Awake: SubscribeToCallbacks passes over a signal that is still null but marks
// the barrack as subscribed all the same, so a later call with true would not pick it up.
void EnemyBarracksView::Inject(Platform::Framework::Injector& in) {
    in(config);
    in(playerXPManager);
    in(enemiesManager);
    in(currencyManager);
    in(wavesManager);
    in(hexManager);
    in(pathfindingManager);
    in(progressManager);
    in(enemyBarrackDiedSignal);
    in(onEnemyDeadSignal);
    in(startNewWaveSignal);
    in(spawnEnemySignal);
    in(onTowerBuildedSignal);
    in(onTowerDestroyedSignal);
    in(onWaveEndedSignal);
    in(setStatusForBarrackAlarmPointerSignal);
    in(onChallengeWaveStartedSignal);
    in(mapVisibilityChangedSignal);
}

// The barrack's kind is set by the level template after the object is created, so the wave-end
// listener is taken by every barrack and a portal ignores it.
void EnemyBarracksView::Awake() { SubscribeToCallbacks(true); }

void EnemyBarracksView::OnDestroy() {
    // The cell's signal belongs to the cell and not to the context, so this listener is removed
    // before the context check below can return.
    ListenToCell(false);
    if (challengeRenderer != nullptr) Platform::Tweens::Kill(challengeRenderer, true);
    Platform::Tweens::Kill(transform(), true);
    // The signals and managers are the context's: once it has gone there is nothing to leave.
    if (Platform::Framework::Context::Current() == nullptr) return;
    SubscribeToCallbacks(false);
    // The lists must not keep a barrack whose object is gone.
    std::erase(enemiesManager->EnemyBarracks, this);
}

void EnemyBarracksView::SubscribeToCallbacks(bool subscribe) {
    // Die, a finished portal and OnDestroy can each unsubscribe, and the flag turns the repeats
    // into no-ops.
    if (subscribe == subscribed) return;
    subscribed = subscribe;
    if (subscribe) {
        if (onEnemyDeadSignal) onEnemyDeadSignal->AddListener(this, &EnemyBarracksView::CheckToDisableShowingPath);
        if (mapVisibilityChangedSignal)
            mapVisibilityChangedSignal->AddListener(this, &EnemyBarracksView::UpdateShowingNonAnimatedPath);
        if (startNewWaveSignal) startNewWaveSignal->AddListener(this, &EnemyBarracksView::ProcessStartNewWave);
        if (onTowerBuildedSignal) onTowerBuildedSignal->AddListener(this, &EnemyBarracksView::ProcessTowerBuilded);
        if (onTowerDestroyedSignal)
            onTowerDestroyedSignal->AddListener(this, &EnemyBarracksView::ProcessTowerDestroyed);
        if (onWaveEndedSignal)
            onWaveEndedSignal->AddListener(this, &EnemyBarracksView::EnableShowingAlarmPointerOfBarrack);
    } else {
        if (onEnemyDeadSignal) onEnemyDeadSignal->RemoveAllListeners(this);
        if (mapVisibilityChangedSignal) mapVisibilityChangedSignal->RemoveAllListeners(this);
        if (startNewWaveSignal) startNewWaveSignal->RemoveAllListeners(this);
        if (onTowerBuildedSignal) onTowerBuildedSignal->RemoveAllListeners(this);
        if (onTowerDestroyedSignal) onTowerDestroyedSignal->RemoveAllListeners(this);
        if (onWaveEndedSignal) onWaveEndedSignal->RemoveAllListeners(this);
    }
}

void EnemyBarracksView::ListenToCell(bool listen) {
    if (listen == listeningToCell) return;
    listeningToCell = listen;
    if (listen) {
        // Remembered so that removal goes to the same cell. fieldHex is used unchecked here, which
        // is why Init calls this after it has found the cell.
        listenedCell = fieldHex;
        listenedCell->OnVisibilityStateChangedSignal.AddListener(this, &EnemyBarracksView::ProcessHexVisibilityChanged);
    } else if (listenedCell != nullptr) {
        listenedCell->OnVisibilityStateChangedSignal.RemoveAllListeners(this);
        listenedCell = nullptr;
    }
}

void EnemyBarracksView::StopListening() {
    SubscribeToCallbacks(false);
    ListenToCell(false);
}

std::string EnemyBarracksView::Name() const { return gameObject() != nullptr ? gameObject()->name : "?"; }

std::string EnemyBarracksView::InFile() const { return sourceFile.empty() ? "" : sourceFile + ": "; }

// ---- Set-up ----

void EnemyBarracksView::Init() {
    // A second run would multiply startHp by the level's factor again and list the barrack twice
    // with the enemy manager.
    if (isSetUp) return;
    const std::string name = Name();
    if (configFile == nullptr) {
        Platform::Log::Error(InFile() + "Missing config file on " + name + " barrack!");
        return;
    }
    if (configFile->text.empty()) {
        Platform::Log::Error(InFile() + configFile->name + " config file on " + name + " barrack is empty!");
        return;
    }
    Debugger::Log(name + " barrack, attempt to load config file... " + configFile->name, LogsCategory::Log);
    std::string error;
    EnemyBarrackConfig barrackConfig;
    // Scripts are read into locals and reach the members once the checks below have passed, so a
    // failure leaves BarrackConfig as it was. An unreadable reactive script also keeps the whole
    // barrack out, though having none is fine.
    if (!EnemyBarrackConfig::FromText(configFile->name, configFile->text, barrackConfig, error)) {
        Platform::Log::Error(error);
        return;
    }
    std::optional<SpawnWave> reactive;
    if (reactiveWaveConfigFile != nullptr) {
        SpawnWave wave;
        if (!SpawnWave::FromText(reactiveWaveConfigFile->name, reactiveWaveConfigFile->text, wave, error)) {
            Platform::Log::Error(error);
            return;
        }
        reactive = std::move(wave);
    }
    Platform::Transform* parent = transform()->parent();
    fieldHex = parent != nullptr ? parent->gameObject()->GetComponentInParent<FieldHex>() : nullptr;
    if (fieldHex == nullptr) {
        Platform::Log::Error(name + " barrack stands on no cell of the map; it takes no part in the level");
        return;
    }
    BarrackConfig = std::move(barrackConfig);
    reactiveWave = std::move(reactive);
    // Set before the calls below, because RebuildPath returns at once while it is false and the
    // barrack would start without a path.
    isSetUp = true;
    ListenToCell(true);
    enemiesManager->EnemyBarracks.push_back(this);
    const float hpMultiplier = progressManager->CurrentLevel().HPMultiplier;
    // With startHp 100 and a level multiplier of 1.5, hp becomes 150 and is written back to
    // startHp, so a later hit of 30 shows 120 / 150 = 0.8 on the bar.
    hp = BarrackConfig.startHp * hpMultiplier;
    // The hit-point bar measures against the level's value.
    BarrackConfig.startHp = hp;
    SetHitpointsProgress(1, false);
    RebuildPath();
    // The base's ring opens before the barracks are set up: a barrack already in view looks it.
    if (fieldHex->VisibilityState() != HexVisibilityState::Closed) ProcessHexVisibilityChanged();
}

// ---- Path ----

void EnemyBarracksView::RebuildPath() {
    if (!isSetUp) return;
    PathToPlayerBase = pathfindingManager->FindPath(fieldHex, hexManager->PlayerBaseHex);
    EnableShowingAlarmPointerOfBarrack();
    UpdateShowingNonAnimatedPath();
    OnPathChangedSignal.Dispatch();
}

void EnemyBarracksView::ShowPath(bool animate) {
    pathShowed = true;
    if (enemyPathShower != nullptr) enemyPathShower->ShowPath(PathToPlayerBase, animate);
}

void EnemyBarracksView::UpdateShowingPath(bool animate) {
    if (pathShowed) ShowPath(animate);
}

void EnemyBarracksView::UpdateShowingNonAnimatedPath() { UpdateShowingPath(false); }

void EnemyBarracksView::ProcessTowerBuilded(TowerView* tower) {
    if (tower == nullptr || !isSetUp) return;
    // A tower off the current path does not block it, so no new search is made. An empty path
    // contains no cell and is therefore not planned again here.
    if (std::find(PathToPlayerBase.begin(), PathToPlayerBase.end(), tower->fieldHex) != PathToPlayerBase.end())
        RebuildPath();
}

// The tower is not compared with the path, because a cell freed elsewhere may open a better way,
// or the first one where there was none.
void EnemyBarracksView::ProcessTowerDestroyed(TowerView*) { RebuildPath(); }

void EnemyBarracksView::EnableShowingAlarmPointerOfBarrack() {
    // Sends the switch-on alone; Die sends the switch-off. A barrack due at wave 3 says nothing
    // while CurrentWave is 2 and announces itself from 3 on, again with each re-plan and wave end,
    // so a receiver must accept repeats.
    if (!isSetUp || isDead || type == BarrackType::Challenge) return;
    if (wavesManager->CurrentWave() >= BarrackConfig.waveNumberToStart)
        setStatusForBarrackAlarmPointerSignal->Dispatch(this, true);
}

void EnemyBarracksView::CheckToDisableShowingPath(AttackingUnitView* unit) {
    if (unit == nullptr || unit->Origin() != this) return;
    --currentlyAliveEnemies;
    HidePathWhenUnitsAreGone();
}

void EnemyBarracksView::HidePathWhenUnitsAreGone() {
    // Both conditions are needed: the units sent so far may all be dead while the routine still
    // waits to send the next. That is why this is called after a death and again at the end of a
    // wave.
    if (currentlyAliveEnemies > 0 || IsCurrentlySpawningWave) return;
    if (enemyPathShower != nullptr) enemyPathShower->HidePathAnimated();
    pathShowed = false;
    // A portal's work is done once its units are: it has nothing more to hear.
    if (type == BarrackType::Challenge) StopListening();
}

// ---- Reveal and the challenge ----

void EnemyBarracksView::ProcessHexVisibilityChanged() {
    if (fieldHex == nullptr) return;
    const HexVisibilityState state = fieldHex->VisibilityState();
    if (type == BarrackType::EnemyBarack) {
        if (state == HexVisibilityState::Visible || state == HexVisibilityState::CanBePurchased) {
            fieldHex->MeshRenderer.Material = enemyHexMaterial;
            SetShown(towerMesh, true);
            SetShown(barrackMesh, true);
            ShowHitpoints(true);
        }
        return;
    }
    if (state == HexVisibilityState::Visible) {
        SetShown(towerMesh, true);
        SetShown(challengeMesh, true);
        ShowHitpoints(false);
        fieldHex->SetChallengePricePosition();
        if (tip != nullptr) tip->OnBecomeVisible();
    } else if (state == HexVisibilityState::Purchased) {
        StartChallenge();
    }
}

void EnemyBarracksView::StartChallenge() {
    if (challengeStarted) return;
    challengeStarted = true;
    SetShown(effects, true);
    if (challengeRenderer != nullptr) challengeRenderer->material = challengeMaterials;
    if (statueRenderer != nullptr) statueRenderer->material = statueMaterial;
    int planned = 0;
    for (const SpawnWave& wave : BarrackConfig.SpawnWaves)
        for (const EnemyStage& stage : wave.enemyStages) planned += stage.AmountToSpawn;
    Debugger::Log(Name() + " challenge started: " + std::to_string(planned) + " units", LogsCategory::Log);
    waveRoutine = StartCoroutine(ChallengeRoutine());
    onChallengeWaveStartedSignal->Dispatch(this);
}

void EnemyBarracksView::ProcessUnitSpawned() {
    ++currentlyAliveEnemies;
    if (type == BarrackType::Challenge) ++challengeEnemiesLeft;
}

void EnemyBarracksView::ProcessUnitDeath() {
    if (type != BarrackType::Challenge || challengeEnemiesLeft <= 0) return;
    --challengeEnemiesLeft;
    // With the count at 0 but the routine still spawning, HasMoreChallengeEnemies stays true and
    // nothing completes here; ChallengeRoutine then does it at its end if no further unit is
    // alive.
    if (!HasMoreChallengeEnemies()) CompleteChallenge();
}

void EnemyBarracksView::CompleteChallenge() {
    // Reached from the last death or from the end of ChallengeRoutine; the flag keeps a second
    // income routine from starting and doubling the experience.
    if (challengeCompleted) return;
    challengeCompleted = true;
    if (challengeRenderer != nullptr) challengeRenderer->material = completeMaterial;
    Debugger::Log(Name() + " challenge completed", LogsCategory::Log);
    experienceRoutine = StartCoroutine(ExperienceRoutine());
}

void EnemyBarracksView::EnableEndingChallengeParticle() { SetShown(endingEffect, true); }

// The routine stops with the barrack's object, so the income lasts while the portal is enabled.
Platform::Routine EnemyBarracksView::ExperienceRoutine() {
    const float cooldown = config->BalanceConfig().ChallengeCooldown;
    const float income = config->BalanceConfig().ChallengeXpIncome;
    float total = 0;
    bool shownOnce = false;
    while (true) {
        co_await Platform::WaitForSeconds(cooldown);
        // Fractions are carried over. With an income of 0.75 the total runs 0.75 (no payment), 1.5
        // (pays 1, keeps 0.5), 1.25 (pays 1, keeps 0.25), 1.0 (pays 1), which makes 3 in four
        // rounds.
        total += income;
        const int whole = static_cast<int>(total);
        if (whole <= 0) continue;
        total -= static_cast<float>(whole);
        playerXPManager->AddXp(static_cast<float>(whole));
        // The first pop-up plays by switching its object on.
        if (floatingXpText != nullptr) floatingXpText->Play(whole, !shownOnce);
        shownOnce = true;
        // The pulse goes out and back, taking twice this duration, so half the cooldown is the
        // most that fits before the next payment: a cooldown of 0.4 gives 0.2, and one of 2 is
        // held to 0.3.
        Pulse(std::min(cooldown * 0.5f, 0.3f));
    }
}

void EnemyBarracksView::Pulse(float duration) {
    Platform::Transform* t = transform();
    if (challengeRenderer != nullptr) {
        Platform::Tweens::Kill(challengeRenderer, true);
        Platform::Tweens::DOColor(challengeRenderer, Platform::Color(1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f),
                                  duration)
            .SetLoops(2, Platform::LoopType::Yoyo);
    }
    Platform::Tweens::Kill(t, true);
    Platform::Tweens::DOScale(t, t->localScale() * 1.05f, duration).SetLoops(2, Platform::LoopType::Yoyo);
}

// ---- Waves ----

void EnemyBarracksView::ProcessStartNewWave() {
    if (!isSetUp || isDead || type != BarrackType::EnemyBarack) return;
    if (BarrackConfig.waveNumberToStart > wavesManager->CurrentWave()) return;
    waveRoutine = StartCoroutine(WaveRoutine());
}

Platform::Routine EnemyBarracksView::WaveRoutine() {
    if (BarrackConfig.SpawnWaves.empty()) co_return;
    ShowPath(true);
    IsCurrentlySpawningWave = true;
    // With 3 scripted waves the indexes 0 to 2 play them in turn; the index then stays at 3 and
    // each further wave repeats the last one. An empty script has returned above, so back() has an
    // element.
    const bool repetition = _currentWaveIndex >= static_cast<int>(BarrackConfig.SpawnWaves.size());
    // A copy: the routine plays the wave as it was when the wave began.
    const SpawnWave wave =
        repetition ? BarrackConfig.SpawnWaves.back() : BarrackConfig.SpawnWaves[static_cast<size_t>(_currentWaveIndex)];
    // Growth is applied after a repetition, not before it: with a factor of 1.5 the repeats run at
    // x1, x1.5, x2.25. Scripted waves stay at x1.
    const float amountMultiplier = repetition ? _amountMultiplier : 1.0f;
    const float hpMultiplier = repetition ? _hpMultiplier : 1.0f;
    if (repetition)
        Debugger::Log(Name() + " repeats its last wave (amount x" + Number(amountMultiplier) + ", hp x" +
                          Number(hpMultiplier) + ")",
                      LogsCategory::Log);
    else
        Debugger::Log(Name() + " plays its wave " + std::to_string(_currentWaveIndex), LogsCategory::Log);
    for (const EnemyStage& stage : wave.enemyStages) co_await SpawnStage(stage, amountMultiplier, hpMultiplier);
    if (repetition) {
        _amountMultiplier *= BarrackConfig.lastWaveEnemiesAmountMultiplier;
        _hpMultiplier *= BarrackConfig.lastWaveEnemiesHPMultiplier;
    } else {
        ++_currentWaveIndex;
    }
    // Cleared before the two calls below: HidePathWhenUnitsAreGone reads it and would leave the
    // path on show for a wave whose units have all died already.
    IsCurrentlySpawningWave = false;
    HidePathWhenUnitsAreGone();
    wavesManager->CheckForEndOfWave();
}

Platform::Routine EnemyBarracksView::SpawnStage(EnemyStage stage, float amountMultiplier, float hpMultiplier,
                                                bool reactive) {
    if (stage.StartDelay > 0) co_await Platform::WaitForSeconds(stage.StartDelay);
    // Rounded up, so a fraction adds a whole unit: 5 units at x1.5 make 7.5 and thus 8. An amount
    // of 0 stays 0 and ends the stage after its start delay.
    const int count = static_cast<int>(std::ceil(amountMultiplier * static_cast<float>(stage.AmountToSpawn)));
    if (count > 0 && stage.SpawnRate <= 0) {
        // A rate of 0 would wait forever after the first unit: the designer must give one.
        const auto& script = reactive ? reactiveWaveConfigFile : configFile;
        Platform::Log::Error(InFile() + "wave script " + (script != nullptr ? script->name : "?") + ": " + Name() +
                             " barrack: a stage of " + ToString(stage.UnitType) + " units has no spawn rate (" +
                             Number(stage.SpawnRate) + "); the stage is skipped");
        co_return;
    }
    // SpawnRate is units per second: 2 gives a wait of 0.5. The count is tested because a stage of
    // 0 units may come here with a rate of 0, which must not be divided by.
    const float interval = count > 0 ? 1.0f / stage.SpawnRate : 0.0f;
    for (int i = 0; i < count; ++i) {
        // The path is read anew for each unit, so those sent after a re-plan take the new one.
        // Passing this barrack as origin is what lets the spawner and the death handler count the
        // unit for it.
        spawnEnemySignal->Dispatch(stage.UnitType, PathToPlayerBase, hpMultiplier, this);
        if (type == BarrackType::Challenge && animator != nullptr) animator->SetTrigger(PortalSpawnTrigger);
        // The wait follows the last unit too: 4 units at a rate of 2 take 2 seconds, and the next
        // stage begins a full interval after the fourth.
        co_await Platform::WaitForSeconds(interval);
    }
}

void EnemyBarracksView::StartReactiveWave() {
    if (!reactiveWave) return;
    reactiveWaveRoutine = StartCoroutine(ReactiveWaveRoutine());
}

Platform::Routine EnemyBarracksView::ReactiveWaveRoutine() {
    ShowPath(true);
    IsCurrentlySpawningWave = true;
    Debugger::Log(Name() + " launches its reactive wave", LogsCategory::Log);
    const SpawnWave wave = *reactiveWave;
    for (const EnemyStage& stage : wave.enemyStages) co_await SpawnStage(stage, 1.0f, 1.0f, true);
    IsCurrentlySpawningWave = false;
}

Platform::Routine EnemyBarracksView::ChallengeRoutine() {
    if (BarrackConfig.SpawnWaves.empty()) co_return;
    ShowPath(true);
    IsCurrentlySpawningWave = true;
    const std::vector<SpawnWave> waves = BarrackConfig.SpawnWaves;
    // The waves run straight on from one another: no wave start is awaited between them, just the
    // stages' own delays and intervals.
    for (const SpawnWave& wave : waves)
        for (const EnemyStage& stage : wave.enemyStages) co_await SpawnStage(stage, 1.0f, 1.0f);
    IsCurrentlySpawningWave = false;
    // Its last units died before the last wait ended, or none could be made: nothing is to come.
    if (challengeEnemiesLeft > 0) co_return;
    CompleteChallenge();
    HidePathWhenUnitsAreGone();
    wavesManager->CheckForChallengeCompletion(this);
}

// ---- Damage and death ----

void EnemyBarracksView::TakeDamage(float damage) {
    if (type == BarrackType::Challenge || isDead || !isSetUp) return;
    if (reactiveWave && !reactiveWaveLaunched) {
        // Set before the launch so that later hits do not start it again. A first hit that kills
        // launches the wave too, but Die stops its routine in the same call.
        reactiveWaveLaunched = true;
        StartReactiveWave();
    }
    hp -= damage;
    SetHitpointsProgress(BarrackConfig.startHp > 0 ? hp / BarrackConfig.startHp : 0.0f, true);
    if (animator != nullptr) animator->SetTrigger(WoundTrigger);
    // A barrack due at wave 5 and hit while wave 2 is running gets 2 and spawns now; hit when
    // CurrentWave is 2 but no wave is running, it gets 3. In the first case later hits no longer
    // pass this test, so they do not start the wave again.
    if (wavesManager->CurrentWave() < BarrackConfig.waveNumberToStart) {
        const bool going = wavesManager->IsWaveCurrentlyGoing();
        // Joins the running wave at once, or else the next one.
        BarrackConfig.waveNumberToStart = going ? wavesManager->CurrentWave() : wavesManager->CurrentWave() + 1;
        if (BarrackConfig.waveNumberToStart != wakeUpLoggedForWave) {
            wakeUpLoggedForWave = BarrackConfig.waveNumberToStart;
            Debugger::Log(Name() + " wakes up and joins wave " + std::to_string(wakeUpLoggedForWave),
                          LogsCategory::Log);
        }
        if (going) ProcessStartNewWave();
    }
    // Comes last, so that StopCoroutine in Die also catches a routine this same hit has started.
    if (hp <= 0) Die();
}

void EnemyBarracksView::Die() {
    if (type == BarrackType::Challenge || isDead) return;
    // Listening ends first, so that the cell change and the signals sent below do not come back to
    // this barrack's own handlers.
    StopListening();
    isDead = true;
    fieldHex->SetSpawnHexType(HexType::Empty);
    Debugger::Log(Name() + " destroyed", LogsCategory::Log);
    OnBarrackDestroyedSignal.Dispatch();
    const int reward = BarrackConfig.destroyReward;
    currencyManager->AddCurrency(CurrencyType::Coin, reward);
    enemiesManager->OnEnemyBarrackDestroyed(this);
    enemyBarrackDiedSignal->Dispatch(this);
    if (animator != nullptr) animator->SetTrigger(DeathTrigger);
    ShowHitpoints(false);
    if (floatingCoinsText != nullptr) {
        floatingCoinsText->Play(reward, false);
        // The pop-up outlives the barrack.
        floatingCoinsText->transform()->SetParent(nullptr, true);
    }
    setStatusForBarrackAlarmPointerSignal->Dispatch(this, false);
    HapticFeedback::Play(HapticFeedback::BarrackDestroyed);
    SoundManager::Play(SoundType::Explosion);
    // A stopped routine does not reach its own closing lines, so the flag it raised has to be
    // lowered by hand below.
    StopCoroutine(waveRoutine);
    StopCoroutine(reactiveWaveRoutine);
    // Nothing spawns from a destroyed barrack any more, and its path is not shown again.
    IsCurrentlySpawningWave = false;
    // After StopListening the deaths of units still alive are no longer counted here, so
    // HidePathWhenUnitsAreGone would not come to hide the path.
    if (pathShowed && enemyPathShower != nullptr) enemyPathShower->HidePathAnimated();
    pathShowed = false;
}

// ---- Presentation ----

void EnemyBarracksView::SetHitpointsProgress(float progress, bool animate) {
    hitpointsProgress = std::clamp(progress, 0.0f, 1.0f);
    if (spriteHitpoints != nullptr) spriteHitpoints->SetProgress(hitpointsProgress, animate);
}

void EnemyBarracksView::ShowHitpoints(bool shown) {
    if (spriteHitpoints != nullptr) SetShown(spriteHitpoints->gameObject(), shown);
}

void EnemyBarracksView::SetShown(Platform::GameObject* part, bool shown) {
    if (part != nullptr) part->SetActive(shown);
}

}  // namespace Hexhold
