/*
 * Puts together the smallest level in which the HUD read-outs work: the constructor fills a config
 * by hand, binds managers, signals and view mediators in the context, and starts the level last. A
 * test creates the fixture first, then builds its views, usually inside a BuildScope, so that
 * their mediators find everything bound. After that it changes the progress or dispatches signals
 * through the kept pointers and advances time with Frames or Seconds.
 */
#pragma once
// The level HUD's read-outs without a map: the managers and signals they talk to, bound in a
// context, with barracks that are only listed in the enemy manager.
#include <vector>

#include "Managers/CurrencyManager.h"
#include "Managers/PlayerXPManager.h"
#include "Managers/ScenesLoader.h"
#include "Managers/SkillsManager.h"
#include "Managers/WavesManager.h"
#include "Options/CommonOptions.h"
#include "Options/Config.h"
#include "Platform/GameObject.h"
#include "Platform/Input.h"
#include "Platform/Time.h"
#include "Platform/World.h"
#include "Utils/Signals.h"
#include "Views/UI/AliveEnemyBarracksCounterView.h"
#include "Views/UI/CurrencyPanelMediator.h"
#include "Views/UI/CurrencyPanelView.h"
#include "Views/UI/WaveAlertView.h"
#include "Views/UI/WaveTimerView.h"
#include "Views/UI/XpProgressBarView.h"
#include "Waves/LevelWithoutMap.h"

namespace ReadoutTesting {

// Objects created inside are woken together when it ends, after the test has set their fields,
// as a scene's build does.
struct BuildScope {
    // The build is closed by the destructor, so a helper that returns its view from inside the
    // scope wakes the objects on the way out, with their fields already set.
    BuildScope() { Platform::World::Current().BeginBuild(); }
    ~BuildScope() { Platform::World::Current().EndBuild(); }
};

// A plain object and not a gtest fixture class, so a test can choose the constructor's arguments
// and a loop over cases can make a fresh level for each. The pointers are filled by the
// constructor and do not own what they point to.
struct ReadoutFixture : WaveTesting::LevelWithoutMap {
    Hexhold::Config* config = nullptr;
    Hexhold::CommonOptions* commonOptions = nullptr;
    Hexhold::CurrencyManager* currency = nullptr;
    Hexhold::PlayerXPManager* xp = nullptr;
    Hexhold::OnPlayerXPUpdatedSignal* xpUpdated = nullptr;
    Hexhold::OnCurrencyAmountUpdatedSignal* currencyUpdated = nullptr;
    Hexhold::StartNewWaveSignal* startNewWave = nullptr;

    // The tutorial level when `tutorial`; the level's experience thresholds are 10, 25 and 45.
    explicit ReadoutFixture(bool tutorial = false, std::vector<int> waveDelays = {5}) : LevelWithoutMap(waveDelays) {
        Platform::GameObject* options = Platform::GameObject::Create("Options");
        config = options->AddComponent<Hexhold::Config>();
        // Thresholds are running totals, not sizes: level 1 spans 10 to 25, so 17.5 XP fills half
        // of it. The XP bar tests' expected fills rest on these numbers, and changing one shifts
        // them.
        config->balanceConfig.NeededXpToUpLevel = {10, 25, 45};
        config->MarkLoaded();
        commonOptions = options->AddComponent<Hexhold::CommonOptions>();
        context.BindInstance(config);
        context.BindInstance(commonOptions);

        BindProgress();
        // BindSingleton returns the bound instance, and a pointer is kept for those that tests
        // drive directly; the others are bound for the managers and mediators to use.
        currency = &context.BindSingleton<Hexhold::CurrencyManager>();
        context.BindSingleton<Hexhold::SkillsManager>();
        xp = &context.BindSingleton<Hexhold::PlayerXPManager>();
        context.BindSingleton<Hexhold::ScenesLoader>();
        context.BindSingleton<Hexhold::PlayLevelUpEffectSignal>();
        context.BindSingleton<Hexhold::WavesManager>();
        context.BindSingleton<Hexhold::EnemiesManager>();
        context.BindSingleton<Hexhold::LevelPassedSignal>();
        context.BindSingleton<Hexhold::TutorLevelFinishedSignal>();
        context.BindSingleton<Hexhold::SavesLoadedSignal>();
        context.BindSingleton<Hexhold::OnPlayerSkillAcquiredSignal>();
        context.BindSingleton<Hexhold::OnHexSkillAcquiredSignal>();
        context.BindSingleton<Hexhold::CurrencyAddedSignal>();
        context.BindSingleton<Hexhold::CurrencyRemovedSignal>();
        context.BindSingleton<Hexhold::WinLevelSignal>();
        context.BindSingleton<Hexhold::OnChallengeWaveCompletedSignal>();
        context.BindSingleton<Hexhold::OnAllFreeUnitsKilledSignal>();
        context.BindSingleton<Hexhold::OnWaveEndedSignal>();
        context.BindSingleton<Hexhold::OnEnemyDeadSignal>();
        xpUpdated = &context.BindSingleton<Hexhold::OnPlayerXPUpdatedSignal>();
        currencyUpdated = &context.BindSingleton<Hexhold::OnCurrencyAmountUpdatedSignal>();
        context.BindSingleton<Hexhold::EnemyBarrackDiedSignal>();
        context.BindSingleton<Hexhold::OnTutorStageChangeSignal>();
        startNewWave = &context.BindSingleton<Hexhold::StartNewWaveSignal>();
        // A view gets its mediator from these pairs, so a new read-out needs its own line here
        // before a test can build it.
        context.BindMediator<Hexhold::CurrencyPanelView, Hexhold::CurrencyPanelMediator>();
        context.BindMediator<Hexhold::XpProgressBarView, Hexhold::XpProgressBarMediator>();
        context.BindMediator<Hexhold::AliveEnemyBarracksCounterView, Hexhold::AliveEnemyBarracksCounterMediator>();
        context.BindMediator<Hexhold::WaveTimerView, Hexhold::WaveTimerMediator>();
        context.BindMediator<Hexhold::WaveAlertView, Hexhold::WaveAlertMediator>();
        // Comes last so that the level starts with every binding above in place.
        StartLevel(tutorial);
    }
    // The time scale is global and outlives the fixture; without the reset, a test that pauses the
    // game would leave the next one paused.
    ~ReadoutFixture() { Platform::Time::SetTimeScale(1.0f); }

    // Counts frames whatever the time scale. Seconds goes by unscaled time, so it also ends while
    // the game is paused.
    void Frames(int n) { tw.Frames(n); }
    // Runs whole frames until at least `seconds` of unscaled time have passed.
    void Seconds(double seconds) { tw.Seconds(seconds); }
};

}  // namespace ReadoutTesting
