/*
 * Lets a test end a level by signal and then see which panels were loaded and how input was
 * blocked. SetUp installs the scenes, the tower table and the listeners; PlayLevel chooses the
 * level, Win and Lose dispatch the outcome and let time pass, and the listeners fill the two
 * records that the tests read. The records grow over a whole test, so one that plays several
 * levels has to clear them in between.
 */
#pragma once
// The game's context with the result panels as empty scenes, a tower table whose unlock levels the
// tests read, and records of what the outcome commands did.
#include <map>
#include <vector>

#include "Managers/ScenesLoader.h"
#include "MapManager/MapFixture.h"
#include "Platform/SceneManager.h"
#include "Types/SceneType.h"
#include "Utils/Signals.h"

class OutcomeFixture : public MapFixture {
protected:
    void SetUp() override {
        MapFixture::SetUp();
        for (Hexhold::SceneType panel : {Hexhold::SceneType::WinPanel, Hexhold::SceneType::LosePanel}) {
            const char* name = Hexhold::ToString(panel);
            tw->world.Scenes().Register(name, [name](Platform::Scene&) { Platform::GameObject::Create(name); });
        }
        using Hexhold::TowerType;
        // The order matters, because newly opened towers are expected in table order and not by
        // unlock level. The values 0 and -1 stand for towers that no win opens.
        config->balanceConfig.TowerLevels = {Unlocking(TowerType::Shotgun, 5),   Unlocking(TowerType::Mortar, 3),
                                             Unlocking(TowerType::IonBeam, 2),   Unlocking(TowerType::Tesla, 6),
                                             Unlocking(TowerType::Canon, 0),     Unlocking(TowerType::Sniper, -1),
                                             Unlocking(TowerType::MachineGun, 1)};
        Get<Hexhold::OnSceneViewLoadedSignal>()->AddListener(this, [this](const Hexhold::SceneInfo* info) {
            if (info != nullptr) ++panelsLoaded[info->Type];
        });
        Get<Hexhold::BlockInputSignal>()->AddListener(this, [this](bool blocked) { inputBlocks.push_back(blocked); });
    }

    static Hexhold::TowerConfig Unlocking(Hexhold::TowerType type, int winLevelToUnlock) {
        Hexhold::TowerConfig tower;
        tower.ItemType = type;
        tower.WinLevelToUnlock = winLevelToUnlock;
        tower.LevelsInfo.resize(2);
        return tower;
    }

    void PlayLevel(int chosen, int maxPassed) {
        progress->ChosenLevelNumToPlay = chosen;
        progress->MaxPassedActualLevelNum = maxPassed;
    }
    void Win() {
        Get<Hexhold::WinLevelSignal>()->Dispatch();
        // The panel does not have to be loaded when Dispatch returns; this time lets the load
        // finish and be counted.
        tw->Seconds(0.2);
    }
    void Lose(Hexhold::LoseReason reason = Hexhold::LoseReason::PlayerDied) {
        Get<Hexhold::LoseLevelSignal>()->Dispatch(reason);
        tw->Seconds(0.2);
    }
    // A panel that was never loaded reads as 0, since the map's operator[] inserts a zero for a
    // new key.
    int PanelLoads(Hexhold::SceneType type) { return panelsLoaded[type]; }
    bool SceneLoaded(const char* name) const { return tw->world.Scenes().GetSceneByName(name) != nullptr; }

    std::map<Hexhold::SceneType, int> panelsLoaded;
    std::vector<bool> inputBlocks;
};
