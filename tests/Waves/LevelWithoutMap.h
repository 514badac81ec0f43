#pragma once
// A level without its map, for the HUD pieces that follow its waves: the level's countdowns, a
// context for the managers and signals they talk to, barracks that are only listed in the enemy
// manager, and the tutorial's stage announcements.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Managers/EnemiesManager.h"
#include "Managers/ProgressManager.h"
#include "PartialGame.h"
#include "Platform/Framework/Context.h"
#include "ScriptableObjects/LevelsConfig.h"
#include "TestWorld.h"
#include "Types/BarrackType.h"
#include "Types/TutorStageInfo.h"
#include "Utils/Signals.h"
#include "Views/EnemyBarracksView.h"

namespace WaveTesting {

struct LevelWithoutMap {
    Hexhold::LevelsConfig levels;
    Platform::Framework::Context context;
    // After the context, so that the views go (and stop listening) while its signals still exist.
    TestWorld tw;
    Hexhold::ProgressManager* progress = nullptr;
    Hexhold::EnemiesManager* enemies = nullptr;
    Hexhold::EnemyBarrackDiedSignal* barrackDied = nullptr;
    Hexhold::OnTutorStageChangeSignal* tutorStageChange = nullptr;
    // Barracks only stand in the enemy manager's list here: their own life plays no part.
    std::vector<std::unique_ptr<Hexhold::EnemyBarracksView>> barracks;

    // The tutorial level and level 1 both count down `delays`, one per wave. The fixture built on
    // this binds what it needs (the progress manager through BindProgress, the enemy manager, the
    // barrack-died and tutor-stage signals among them) in the game's order, then calls StartLevel.
    explicit LevelWithoutMap(const std::vector<int>& delays) {
        levels.TutorLevel.DelayToStartWave = delays;
        levels.Levels.resize(1);
        levels.Levels[0].DelayToStartWave = delays;
    }

    void BindProgress() {
        progress = &context.BindSingleton<Hexhold::ProgressManager>();
        progress->SetLevelsConfig(&levels);
    }
    // Starts the context and plays level 1, or the tutorial level when `tutorial`.
    void StartLevel(bool tutorial) {
        HexholdTesting::BindTheRestOfTheGame(context);
        EXPECT_TRUE(context.Start());
        enemies = context.Get<Hexhold::EnemiesManager>();
        barrackDied = context.Get<Hexhold::EnemyBarrackDiedSignal>();
        tutorStageChange = context.Get<Hexhold::OnTutorStageChangeSignal>();
        progress->MaxPassedActualLevelNum = tutorial ? 0 : 1;
        progress->ChosenLevelNumToPlay = 1;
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
};

}  // namespace WaveTesting
