#include "Startup/MainContext.h"

#include "Commands/GameInitedCommand.h"
#include "Commands/StartCommand.h"
#include "Managers/CurrencyManager.h"
#include "Managers/EnemiesManager.h"
#include "Managers/HexManager.h"
#include "Managers/PauseManager.h"
#include "Managers/PrefabsManager.h"
#include "Managers/ProgressManager.h"
#include "Managers/ScenesLoader.h"
#include "Managers/SkillsManager.h"
#include "Managers/TouchManager.h"
#include "Managers/TowersManager.h"
#include "Managers/TreasureManager.h"
#include "Managers/TutorManager.h"
#include "Managers/WavesManager.h"
#include "Options/Config.h"
#include "Options/OptionsRoot.h"
#include "PathfindingManager.h"
#include "Startup/GameLoaderView.h"
#include "Startup/SceneLoadInformerView.h"
#include "Utils/PositionsHelper.h"
#include "Utils/Signals.h"
#include "Views/FieldHex.h"
#include "Views/EnemyBarracksView.h"
#include "Views/FieldHexMediator.h"
#include "Views/HexMapView.h"
#include "Views/LevelBuilderView.h"
#include "Views/PlayerBaseView.h"
#include "Views/UI/WaveAlertView.h"
#include "Views/UI/WaveTimerView.h"

namespace Hexhold {

bool MainContext::MapBindings() {
    // Options first, so the configuration is bound before anything that reads it.
    if (optionsRoot == nullptr || !optionsRoot->BindOptions(*this)) return false;
    BindManagers();
    BindCommands();
    BindSignals();
    BindMediators();
    return true;
}

void MainContext::BindManagers() {
    BindSingleton<ProgressManager>().SetLevelsConfig(&Get<Config>()->LevelsConfig());
    BindSingleton<ScenesLoader>();
    BindSingleton<PositionsHelper>();
    BindSingleton<CurrencyManager>();
    BindSingleton<PauseManager>();
    BindSingleton<PrefabsManager>();
    BindSingleton<PathfindingManager>();
    BindSingleton<TouchManager>();
    BindSingleton<WavesManager>();
    BindSingleton<TowersManager>();
    BindSingleton<EnemiesManager>();
    BindSingleton<HexManager>();
    BindSingleton<SkillsManager>();
    BindSingleton<TutorManager>();
    BindSingleton<TreasureManager>();
}

void MainContext::BindCommands() {
    BindCommand<StartSignal, StartCommand>(true);
    BindCommand<GameInitedSignal, GameInitedCommand>(true);
}

void MainContext::BindSignals() {
    BindSingleton<OnTouchBeganSignal>();
    BindSingleton<OnTouchMovedSignal>();
    BindSingleton<OnTouchEndSignal>();
    BindSingleton<OnSceneViewLoadedSignal>();
    BindSingleton<OnSceneViewUnloadedSignal>();
    BindSingleton<PanelHiddenSignal>();
    BindSingleton<ShakeCameraSignal>();
    BindSingleton<SavesLoadedSignal>();
    BindSingleton<OnCurrencyAmountUpdatedSignal>();
    BindSingleton<GamePauseWithDelaySignal>();
    BindSingleton<BlockInputSignal>();
    BindSingleton<ReviveSignal>();
    BindSingleton<SpawnEnemySignal>();
    BindSingleton<StartEnemySpawningSignal>();
    BindSingleton<TowerShootSignal>();
    BindSingleton<DamageUnitSignal>();
    BindSingleton<SpawnEffectSignal>();
    BindSingleton<OnPlayerXPUpdatedSignal>();
    BindSingleton<OnTowerBuildedSignal>();
    BindSingleton<OnPlayerSkillAcquiredSignal>();
    BindSingleton<OnEnemyDeadSignal>();
    BindSingleton<DamagePlayerBaseSignal>();
    BindSingleton<OnChestRewardReceivedSignal>();
    BindSingleton<OnBaseUpgradedSignal>();
    BindSingleton<OnMapCreatedSignal>();
    BindSingleton<StartNewWaveSignal>();
    BindSingleton<OnWaveEndedSignal>();
    BindSingleton<MapVisibilityChangedSignal>();
    BindSingleton<SetStatusForBarrackAlarmPointerSignal>();
    BindSingleton<EnemyBarrackDiedSignal>();
    BindSingleton<LevelStartedSignal>();
    BindSingleton<OnChallengeWaveStartedSignal>();
    BindSingleton<OnChallengeWaveCompletedSignal>();
    BindSingleton<OnHexSkillAcquiredSignal>();
    BindSingleton<OnTutorStageChangeSignal>();
    BindSingleton<OnItemAmountUpdatedSignal>();
    BindSingleton<OnAllFreeUnitsKilledSignal>();
    BindSingleton<OnTowerDestroyedSignal>();
    BindSingleton<PlayLevelUpEffectSignal>();
    BindSingleton<PlayerBaseDestroyedSignal>();
    BindSingleton<UpdateLevelChooserButtonsSignal>();
    BindSingleton<ChestTimerEndedSignal>();
    BindSingleton<OnUpgradeLobbyPageLoadedSignal>();
    BindSingleton<LevelPassedSignal>();
    BindSingleton<CurrencyAddedSignal>();
    BindSingleton<CurrencyRemovedSignal>();
    BindSingleton<TutorLevelFinishedSignal>();
    BindSingleton<TutorialStageCompletedSignal>();
}

void MainContext::BindMediators() {
    BindMediator<WaveTimerView, WaveTimerMediator>();
    BindMediator<LevelBuilderView, LevelBuilderMediator>();
    BindMediator<EnemyBarracksView, EnemyBaseMediator>();
    BindMediator<HexMapView, HexMapMediator>();
    BindMediator<PlayerBaseView, PlayerBaseMediator>();
    BindMediator<WaveAlertView, WaveAlertMediator>();
    BindMediator<FieldHex, FieldHexMediator>();
    BindMediator<GameLoaderView, GameLoaderMediator>();
    BindMediator<SceneLoadInformerView, SceneLoadInformerMediator>();
}

void MainContext::Launch() {
    if (!autoStartup) return;
    Get<StartSignal>()->Dispatch();
}

}  // namespace Hexhold
