#pragma once
// The level HUD's read-outs without a map: the managers and signals they talk to, bound in a
// context, with barracks that are only listed in the enemy manager.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Managers/CurrencyManager.h"
#include "Managers/EnemiesManager.h"
#include "Managers/PlayerXPManager.h"
#include "Managers/ProgressManager.h"
#include "Managers/SkillsManager.h"
#include "Managers/TutorStageInfo.h"
#include "Managers/WavesManager.h"
#include "Options/CommonOptions.h"
#include "Options/Config.h"
#include "Platform/Framework/Context.h"
#include "Platform/GameObject.h"
#include "Platform/Input.h"
#include "Platform/Time.h"
#include "Platform/World.h"
#include "ScriptableObjects/LevelsConfig.h"
#include "TestWorld.h"
#include "Utils/Signals.h"
#include "Views/BarrackType.h"
#include "Views/EnemyBarracksView.h"
#include "Views/UI/AliveEnemyBarracksCounterView.h"
#include "Views/UI/CurrencyPanelMediator.h"
#include "Views/UI/CurrencyPanelView.h"
#include "Views/UI/WaveAlertView.h"
#include "Views/UI/WaveTimerView.h"
#include "Views/UI/XpProgressBarView.h"

namespace ReadoutTesting {

// Objects created inside are woken together when it ends, after the test has set their fields,
// as a scene's build does.
struct BuildScope {
    BuildScope() { Platform::World::Current().BeginBuild(); }
    ~BuildScope() { Platform::World::Current().EndBuild(); }
};

struct ReadoutFixture {
    Hexhold::LevelsConfig levels;
    Platform::Framework::Context context;
    // After the context, so that the views go (and stop listening) while its signals still exist.
    TestWorld tw;
    Hexhold::Config* config = nullptr;
    Hexhold::CommonOptions* commonOptions = nullptr;
    Hexhold::ProgressManager* progress = nullptr;
    Hexhold::CurrencyManager* currency = nullptr;
    Hexhold::PlayerXPManager* xp = nullptr;
    Hexhold::EnemiesManager* enemies = nullptr;
    Hexhold::OnPlayerXPUpdatedSignal* xpUpdated = nullptr;
    Hexhold::OnCurrencyAmountUpdatedSignal* currencyUpdated = nullptr;
    Hexhold::EnemyBarrackDiedSignal* barrackDied = nullptr;
    Hexhold::OnTutorStageChangeSignal* tutorStageChange = nullptr;
    Hexhold::StartNewWaveSignal* startNewWave = nullptr;
    std::vector<std::unique_ptr<Hexhold::EnemyBarracksView>> barracks;

    // The tutorial level when `tutorial`; the level's experience thresholds are 10, 25 and 45.
    explicit ReadoutFixture(bool tutorial = false, std::vector<int> waveDelays = {5}) {
        Platform::Input::Reset();
        levels.TutorLevel.DelayToStartWave = waveDelays;
        levels.Levels.resize(1);
        levels.Levels[0].DelayToStartWave = waveDelays;

        Platform::GameObject* options = Platform::GameObject::Create("Options");
        config = options->AddComponent<Hexhold::Config>();
        config->balanceConfig.NeededXpToUpLevel = {10, 25, 45};
        config->MarkLoaded();
        commonOptions = options->AddComponent<Hexhold::CommonOptions>();
        context.BindInstance(config);
        context.BindInstance(commonOptions);

        progress = &context.BindSingleton<Hexhold::ProgressManager>();
        progress->SetLevelsConfig(&levels);
        currency = &context.BindSingleton<Hexhold::CurrencyManager>();
        context.BindSingleton<Hexhold::SkillsManager>();
        xp = &context.BindSingleton<Hexhold::PlayerXPManager>();
        context.BindSingleton<Hexhold::WavesManager>();
        enemies = &context.BindSingleton<Hexhold::EnemiesManager>();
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
        barrackDied = &context.BindSingleton<Hexhold::EnemyBarrackDiedSignal>();
        tutorStageChange = &context.BindSingleton<Hexhold::OnTutorStageChangeSignal>();
        startNewWave = &context.BindSingleton<Hexhold::StartNewWaveSignal>();
        context.BindMediator<Hexhold::CurrencyPanelView, Hexhold::CurrencyPanelMediator>();
        context.BindMediator<Hexhold::XpProgressBarView, Hexhold::XpProgressBarMediator>();
        context.BindMediator<Hexhold::AliveEnemyBarracksCounterView, Hexhold::AliveEnemyBarracksCounterMediator>();
        context.BindMediator<Hexhold::WaveTimerView, Hexhold::WaveTimerMediator>();
        context.BindMediator<Hexhold::WaveAlertView, Hexhold::WaveAlertMediator>();
        EXPECT_TRUE(context.Start());
        progress->MaxPassedActualLevelNum = tutorial ? 0 : 1;
        progress->ChosenLevelNumToPlay = 1;
    }
    ~ReadoutFixture() {
        Platform::Time::SetTimeScale(1.0f);
        Platform::Input::Reset();
    }

    Hexhold::EnemyBarracksView* AddBarrack(Hexhold::BarrackType type = Hexhold::BarrackType::EnemyBarack) {
        barracks.push_back(std::make_unique<Hexhold::EnemyBarracksView>());
        barracks.back()->type = type;
        enemies->EnemyBarracks.push_back(barracks.back().get());
        return barracks.back().get();
    }
    // The barrack is destroyed: it leaves the list, then its death is announced.
    void KillBarrack(Hexhold::EnemyBarracksView* barrack) {
        std::erase(enemies->EnemyBarracks, barrack);
        barrackDied->Dispatch(barrack);
    }
    void ChangeTutorStage(int stage, Hexhold::TutorStageInfo::State state = Hexhold::TutorStageInfo::State::Started,
                          Hexhold::TutorStageInfo::Type type = Hexhold::TutorStageInfo::Type::Main) {
        Hexhold::TutorStageInfo info;
        info.TutorType = type;
        info.CurrentState = state;
        info.StageNum = stage;
        tutorStageChange->Dispatch(&info);
    }

    void Frames(int n) { tw.Frames(n); }
    // Runs whole frames until at least `seconds` of unscaled time have passed.
    void Seconds(double seconds) { tw.Seconds(seconds); }
};

}  // namespace ReadoutTesting
