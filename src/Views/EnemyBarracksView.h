#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Framework/Mediator.h"
#include "Platform/Framework/Signal.h"
#include "Platform/Framework/View.h"
#include "Platform/Resources.h"
#include "ScriptableObjects/EnemyBarrackConfig.h"
#include "ScriptableObjects/SpawnWave.h"
#include "Utils/Signals.h"
#include "Views/BarrackType.h"

namespace Hexhold {

class FieldHex;
class EnemiesManager;
class HexManager;
class PathfindingManager;
class ProgressManager;
class WavesManager;

// An enemy structure standing on a map cell, with its wave script and its current path to the
// player's base.
class EnemyBarracksView : public Platform::Framework::View {
public:
    void Inject(Platform::Framework::Injector& in) override;

    // ---- Editor fields, set by the level template ----
    BarrackType type = BarrackType::EnemyBarack;
    std::shared_ptr<Platform::TextAsset> configFile;              // the main wave script
    std::shared_ptr<Platform::TextAsset> reactiveWaveConfigFile;  // optional

    // Raised after every path re-plan.
    Platform::Framework::Signal<> OnPathChangedSignal;

    // Read from configFile by Init; startHp is then the level-multiplied value.
    EnemyBarrackConfig BarrackConfig;
    std::optional<SpawnWave> reactiveWave;
    // From the barrack's cell (first) to the base (last); empty when the base cannot be reached.
    std::vector<FieldHex*> PathToPlayerBase;

    // Set-up once the map has been created: reads the wave scripts, joins the enemy manager's
    // barracks and plans the path. Without a readable script the barrack takes no part.
    void Init();
    // Plans the path to the base on the map as it is now.
    void RebuildPath();

    // The cell the barrack stands on: the cell above it in the scene hierarchy.
    FieldHex* GetFieldHex() const { return fieldHex; }
    BarrackType Type() const { return type; }
    int WaveNumberToStart() const { return BarrackConfig.waveNumberToStart; }

protected:
    FieldHex* fieldHex = nullptr;

private:
    void EnableShowingAlarmPointerOfBarrack();

    EnemiesManager* enemiesManager = nullptr;
    WavesManager* wavesManager = nullptr;
    HexManager* hexManager = nullptr;
    PathfindingManager* pathfindingManager = nullptr;
    ProgressManager* progressManager = nullptr;
    SetStatusForBarrackAlarmPointerSignal* setStatusForBarrackAlarmPointerSignal = nullptr;
    float hp = 0;
};

// The barrack's mediator: the barrack registers its listeners itself.
class EnemyBaseMediator : public Platform::Framework::MediatorOf<EnemyBarracksView> {};

}  // namespace Hexhold
