#include "Views/EnemyBarracksView.h"

#include "Managers/EnemiesManager.h"
#include "Managers/HexManager.h"
#include "Managers/ProgressManager.h"
#include "Managers/WavesManager.h"
#include "PathfindingManager.h"
#include "Platform/Framework/Context.h"
#include "Platform/GameObject.h"
#include "Platform/Log.h"
#include "Platform/Transform.h"
#include "Utils/Debugger/Debugger.h"
#include "Views/FieldHex.h"

namespace Hexhold {

void EnemyBarracksView::Inject(Platform::Framework::Injector& in) {
    in(enemiesManager);
    in(wavesManager);
    in(hexManager);
    in(pathfindingManager);
    in(progressManager);
    in(setStatusForBarrackAlarmPointerSignal);
}

void EnemyBarracksView::Init() {
    const std::string& name = gameObject()->name;
    if (configFile == nullptr) {
        Platform::Log::Error("Missing config file on " + name + " barrack!");
        return;
    }
    if (configFile->text.empty()) {
        Platform::Log::Error(configFile->name + " config file on " + name + " barrack is empty!");
        return;
    }
    Debugger::Log(name + " barrack, attempt to load config file... " + configFile->name, LogsCategory::Log);
    std::string error;
    if (!EnemyBarrackConfig::FromText(configFile->name, configFile->text, BarrackConfig, error)) {
        Platform::Log::Error(error);
        return;
    }
    if (reactiveWaveConfigFile != nullptr) {
        SpawnWave wave;
        if (!SpawnWave::FromText(reactiveWaveConfigFile->name, reactiveWaveConfigFile->text, wave, error)) {
            Platform::Log::Error(error);
            return;
        }
        reactiveWave = std::move(wave);
    }
    Platform::Transform* parent = transform()->parent();
    fieldHex = parent != nullptr ? parent->gameObject()->GetComponentInParent<FieldHex>() : nullptr;
    if (fieldHex == nullptr) {
        Platform::Log::Error(name + " barrack stands on no cell of the map; it takes no part in the level");
        return;
    }
    if (enemiesManager != nullptr) enemiesManager->EnemyBarracks.push_back(this);
    const float hpMultiplier = progressManager != nullptr ? progressManager->CurrentLevel().HPMultiplier : 1.0f;
    hp = BarrackConfig.startHp * hpMultiplier;
    // The hit-point bar measures against the level's value.
    BarrackConfig.startHp = hp;
    RebuildPath();
}

void EnemyBarracksView::RebuildPath() {
    if (pathfindingManager != nullptr && hexManager != nullptr)
        PathToPlayerBase = pathfindingManager->FindPath(fieldHex, hexManager->PlayerBaseHex);
    EnableShowingAlarmPointerOfBarrack();
    OnPathChangedSignal.Dispatch();
}

void EnemyBarracksView::EnableShowingAlarmPointerOfBarrack() {
    if (wavesManager == nullptr || setStatusForBarrackAlarmPointerSignal == nullptr) return;
    if (wavesManager->CurrentWave() >= BarrackConfig.waveNumberToStart && type != BarrackType::Challenge)
        setStatusForBarrackAlarmPointerSignal->Dispatch(this, true);
}

}  // namespace Hexhold
