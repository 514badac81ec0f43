#pragma once
// A level's HUD without its map: the managers and signals the wave countdown and the wave alert
// talk to, bound in a context, with barracks that are only listed in the enemy manager.
#include <vector>

#include "Managers/WavesManager.h"
#include "Platform/GameObject.h"
#include "Platform/Time.h"
#include "Utils/Signals.h"
#include "Views/UI/WaveAlertView.h"
#include "Views/UI/WaveTimerView.h"
#include "Waves/LevelWithoutMap.h"

namespace WaveTesting {

// Remembers the frame of every wave start.
struct WaveStarts {
    std::vector<int> frames;
    void OnWaveStarted() { frames.push_back(Platform::Time::frameCount()); }
    int Count() const { return int(frames.size()); }
};

struct WaveFixture : LevelWithoutMap {
    Hexhold::WavesManager* waves = nullptr;
    Hexhold::StartNewWaveSignal* startNewWave = nullptr;
    Hexhold::OnWaveEndedSignal* waveEnded = nullptr;
    WaveStarts starts;

    // `delays`: the level's countdown per wave; the tutorial level when `tutorial`.
    explicit WaveFixture(std::vector<int> delays, bool tutorial = false) : LevelWithoutMap(delays) {
        BindProgress();
        waves = &context.BindSingleton<Hexhold::WavesManager>();
        context.BindSingleton<Hexhold::EnemiesManager>();
        context.BindSingleton<Hexhold::LevelPassedSignal>();
        context.BindSingleton<Hexhold::TutorLevelFinishedSignal>();
        startNewWave = &context.BindSingleton<Hexhold::StartNewWaveSignal>();
        waveEnded = &context.BindSingleton<Hexhold::OnWaveEndedSignal>();
        context.BindSingleton<Hexhold::EnemyBarrackDiedSignal>();
        context.BindSingleton<Hexhold::OnTutorStageChangeSignal>();
        context.BindMediator<Hexhold::WaveTimerView, Hexhold::WaveTimerMediator>();
        context.BindMediator<Hexhold::WaveAlertView, Hexhold::WaveAlertMediator>();
        StartLevel(tutorial);
        startNewWave->AddListener(&starts, &WaveStarts::OnWaveStarted);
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
};

}  // namespace WaveTesting
