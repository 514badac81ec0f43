#pragma once
// A level's HUD without its map: the managers and signals the wave countdown and the wave alert
// talk to, bound in a context, with barracks that are only listed in the enemy manager.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Managers/EnemiesManager.h"
#include "Managers/ProgressManager.h"
#include "Managers/TutorStageInfo.h"
#include "Managers/WavesManager.h"
#include "Platform/Framework/Context.h"
#include "Platform/GameObject.h"
#include "Platform/Time.h"
#include "ScriptableObjects/LevelsConfig.h"
#include "TestWorld.h"
#include "Utils/Signals.h"
#include "Views/BarrackType.h"
#include "Views/EnemyBarracksView.h"
#include "Views/UI/WaveAlertView.h"
#include "Views/UI/WaveTimerView.h"

namespace WaveTesting {

// Remembers the frame of every wave start.
struct WaveStarts {
    std::vector<int> frames;
    void OnWaveStarted() { frames.push_back(Platform::Time::frameCount()); }
    int Count() const { return int(frames.size()); }
};

struct WaveFixture {
    Hexhold::LevelsConfig levels;
    Platform::Framework::Context context;
    // After the context, so that the views go (and stop listening) while its signals still exist.
    TestWorld tw;
    Hexhold::ProgressManager* progress = nullptr;
    Hexhold::WavesManager* waves = nullptr;
    Hexhold::EnemiesManager* enemies = nullptr;
    Hexhold::StartNewWaveSignal* startNewWave = nullptr;
    Hexhold::OnWaveEndedSignal* waveEnded = nullptr;
    Hexhold::EnemyBarrackDiedSignal* barrackDied = nullptr;
    Hexhold::OnTutorStageChangeSignal* tutorStageChange = nullptr;
    WaveStarts starts;
    // Barracks only stand in the enemy manager's list here: their own life plays no part.
    std::vector<std::unique_ptr<Hexhold::EnemyBarracksView>> barracks;

    // `delays`: the level's countdown per wave; the tutorial level when `tutorial`.
    explicit WaveFixture(std::vector<int> delays, bool tutorial = false) {
        levels.TutorLevel.DelayToStartWave = delays;
        levels.Levels.resize(1);
        levels.Levels[0].DelayToStartWave = delays;
        progress = &context.BindSingleton<Hexhold::ProgressManager>();
        progress->SetLevelsConfig(&levels);
        waves = &context.BindSingleton<Hexhold::WavesManager>();
        enemies = &context.BindSingleton<Hexhold::EnemiesManager>();
        context.BindSingleton<Hexhold::LevelPassedSignal>();
        context.BindSingleton<Hexhold::TutorLevelFinishedSignal>();
        startNewWave = &context.BindSingleton<Hexhold::StartNewWaveSignal>();
        waveEnded = &context.BindSingleton<Hexhold::OnWaveEndedSignal>();
        barrackDied = &context.BindSingleton<Hexhold::EnemyBarrackDiedSignal>();
        tutorStageChange = &context.BindSingleton<Hexhold::OnTutorStageChangeSignal>();
        context.BindMediator<Hexhold::WaveTimerView, Hexhold::WaveTimerMediator>();
        context.BindMediator<Hexhold::WaveAlertView, Hexhold::WaveAlertMediator>();
        EXPECT_TRUE(context.Start());
        progress->MaxPassedActualLevelNum = tutorial ? 0 : 1;
        progress->ChosenLevelNumToPlay = 1;
        startNewWave->AddListener(&starts, &WaveStarts::OnWaveStarted);
    }

    Hexhold::EnemyBarracksView* AddBarrack(Hexhold::BarrackType type) {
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

    // The HUD's countdown, with its text object as a child; it starts on the next frame.
    Hexhold::WaveTimerView* AddTimer() {
        Platform::GameObject* go = Platform::GameObject::Create("WaveTimer");
        auto* timer = go->AddComponent<Hexhold::WaveTimerView>();
        timer->timerObject = Platform::GameObject::Create("TimerText", go->transform());
        return timer;
    }
    Hexhold::WaveAlertView* AddAlert() {
        Platform::GameObject* go = Platform::GameObject::Create("WaveAlert");
        auto* alert = go->AddComponent<Hexhold::WaveAlertView>();
        alert->alertObject = Platform::GameObject::Create("Banner", go->transform());
        return alert;
    }

    void Step(float seconds) { tw.world.Step(seconds); }
    int Frame() const { return Platform::Time::frameCount(); }

    void ChangeTutorStage(int stage, Hexhold::TutorStageInfo::State state = Hexhold::TutorStageInfo::State::Started,
                          Hexhold::TutorStageInfo::Type type = Hexhold::TutorStageInfo::Type::Main) {
        Hexhold::TutorStageInfo info;
        info.TutorType = type;
        info.CurrentState = state;
        info.StageNum = stage;
        tutorStageChange->Dispatch(&info);
    }
};

}  // namespace WaveTesting
