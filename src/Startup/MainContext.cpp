/*
 * Wires the game together: it fills the dependency context with options, managers, commands,
 * signals and view-mediator pairs, then sets the game going with one signal. MapBindings does the
 * filling in a fixed order, because the managers' bindings read the configuration that the options
 * bring in, and it gives up at the first configuration failure. Launch depends on that work, since
 * it fetches StartSignal from the context and relies on StartCommand being bound to it. Managers
 * that the context holds already are kept, while the commands, signals and mediators are bound
 * without such a check.
 */
#include "Startup/MainContext.h"

#include "AttackingUnitView.h"
#include "ChestView.h"
#include "Commands/GameInitedCommand.h"
#include "Commands/StartCommand.h"
#include "Components/FloatingCoinsTextView.h"
#include "DebugConsole/LoseLevelCommand.h"
#include "DebugConsole/WinLevelCommand.h"
#include "Managers/AnalyticsManager.h"
#include "Managers/CurrencyManager.h"
#include "Managers/EnemiesManager.h"
#include "Managers/HexManager.h"
#include "Managers/ItemsManager.h"
#include "Managers/PauseManager.h"
#include "Managers/PlayerXPManager.h"
#include "Managers/PrefabsManager.h"
#include "Managers/ProgressManager.h"
#include "Managers/ScenesLoader.h"
#include "Managers/SkillsManager.h"
#include "Managers/SoundManager.h"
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
#include "Views/BillboardBehaviorView.h"
#include "Views/CameraView.h"
#include "Views/EnemyBarracksView.h"
#include "Views/EnemySpawnerView.h"
#include "Views/FieldHex.h"
#include "Views/FieldHexMediator.h"
#include "Views/GoldMineView.h"
#include "Views/HexMapView.h"
#include "Views/LevelBuilderView.h"
#include "Views/LightningStrikeSkillView.h"
#include "Views/Panels/ChestReceivePanelView.h"
#include "Views/Panels/GamePanelMediator.h"
#include "Views/Panels/HomeLobbyPageView.h"
#include "Views/Panels/LevelUpPanelView.h"
#include "Views/Panels/LobbyPanelMediator.h"
#include "Views/Panels/LosePanelMediator.h"
#include "Views/Panels/NewTowerPanelMediator.h"
#include "Views/Panels/PausePanelMediator.h"
#include "Views/Panels/WinPanelMediator.h"
#include "Views/PlayerBaseView.h"
#include "Views/SpecialEffectsView.h"
#include "Views/TowerDestroyingUnitView.h"
#include "Views/TowersAndBullets/BaseTowerView.h"
#include "Views/TowersAndBullets/BulletClasterView.h"
#include "Views/TowersAndBullets/BulletView.h"
#include "Views/TowersAndBullets/BulletsSpawnerView.h"
#include "Views/TowersAndBullets/IonBeamTowerView.h"
#include "Views/TowersAndBullets/MortarBulletView.h"
#include "Views/TowersAndBullets/OverHeatTowerView.h"
#include "Views/TowersAndBullets/TeslaBulletView.h"
#include "Views/TowersAndBullets/TowerView.h"
#include "Views/TreasureView.h"
#include "Views/Tutor/TowerBuildingTutorHelperView.h"
#include "Views/Tutor/TutorObjectActivatorView.h"
#include "Views/Tutor/TutorStepCompleterView.h"
#include "Views/Tutor/TutorTipsView.h"
#include "Views/Tutor/TutorialStages.h"
#include "Views/UI/AliveEnemyBarracksCounterView.h"
#include "Views/UI/BaseOffscreenIndicatorView.h"
#include "Views/UI/ChallengeView.h"
#include "Views/UI/CurrencyPanelMediator.h"
#include "Views/UI/CurrencyPanelView.h"
#include "Views/UI/LevelChooserView.h"
#include "Views/UI/PointerSpawnerView.h"
#include "Views/UI/ReceiveItemView.h"
#include "Views/UI/SoundSwitchesView.h"
#include "Views/UI/TipView.h"
#include "Views/UI/TowerDestroyingOffscreenIndicatorView.h"
#include "Views/UI/TowerSlotView.h"
#include "Views/UI/TowersPanelView.h"
#include "Views/UI/WaveAlertView.h"
#include "Views/UI/WaveTimerView.h"
#include "Views/UI/XpProgressBarView.h"
#include "Views/Upgrades/BaseUpgradeWindowView.h"
#include "Views/Upgrades/TowerUpgradeButtonView.h"
#include "Views/Upgrades/TowerUpgradesWindowView.h"
#include "Views/Upgrades/UpgradeLobbyPageView.h"

namespace Hexhold {

// False means that the options or the tutorial's stages could not be set up, and then no manager,
// command, signal or mediator has been bound by this method. The null test comes first in the ||,
// so a context without an options root fails in the same way instead of dereferencing null. Past
// these two checks nothing else here returns false.
bool MainContext::MapBindings() {
    // Options first, so the configuration is bound before anything that reads it.
    if (optionsRoot == nullptr || !optionsRoot->BindOptions(*this)) return false;
    // The tutorial's hints are configuration like the rest: a broken file stops start-up here
    // rather than leaving a tutorial without hints.
    if (!TutorialStages::ReadShipped()) return false;
    BindManagers(*this);
    BindCommands();
    BindSignals();
    BindMediators();
    return true;
}

namespace {
// Gives back the T the context holds, or binds a new singleton when there is none. IsBound is
// asked first, so the pointer from Get is dereferenced only for a type that is bound.
template <class T>
T& BindOnce(Platform::Framework::Context& context) {
    return context.IsBound<T>() ? *context.Get<T>() : context.BindSingleton<T>();
}
}  // namespace

// Works on the context passed in and skips what is bound there already, so it can complete a
// context that was given some managers beforehand, and calling it twice does not bind a manager
// twice. The play-script commands find HexManager, TowersManager and CurrencyManager through these
// bindings and fail the script when one of them is absent.
void MainContext::BindManagers(Platform::Framework::Context& context) {
    // Not a BindOnce, because a newly bound ProgressManager must also be handed its levels, while
    // one that was bound earlier keeps whatever it was given. Config has to be in the context by
    // now: the result of Get is dereferenced unchecked. What is passed is the address of the
    // configuration's own object, not of a copy made here.
    if (!context.IsBound<ProgressManager>())
        context.BindSingleton<ProgressManager>().SetLevelsConfig(&context.Get<Config>()->LevelsConfig());
    BindOnce<AnalyticsManager>(context);
    BindOnce<ScenesLoader>(context);
    BindOnce<PositionsHelper>(context);
    BindOnce<CurrencyManager>(context);
    BindOnce<SoundManager>(context);
    BindOnce<PauseManager>(context);
    BindOnce<PrefabsManager>(context);
    BindOnce<PathfindingManager>(context);
    BindOnce<TouchManager>(context);
    BindOnce<WavesManager>(context);
    BindOnce<TowersManager>(context);
    BindOnce<PlayerXPManager>(context);
    BindOnce<EnemiesManager>(context);
    BindOnce<HexManager>(context);
    BindOnce<SkillsManager>(context);
    BindOnce<ItemsManager>(context);
    BindOnce<TutorManager>(context);
    BindOnce<TreasureManager>(context);
}

// Ties a signal type to the command type that answers it. StartCommand has to be bound before
// Launch dispatches StartSignal, or that dispatch would not reach it.
void MainContext::BindCommands() {
    BindCommand<StartSignal, StartCommand>(true);
    BindCommand<GameInitedSignal, GameInitedCommand>(true);
    BindCommand<WinLevelSignal, WinLevelCommand>();
    BindCommand<LoseLevelSignal, LoseLevelCommand>();
}

// The namespace qualifier is needed: inside the class, a plain BindSignals(*this) would find this
// member, which takes no argument, instead of the free function that does the binding.
void MainContext::BindSignals() { Hexhold::BindSignals(*this); }

// Pairs view types with the mediators that serve them. A mediator's OnRegister can be what sets
// its view going, so leaving out a pair may show up as a view that is created but does nothing,
// with no error from this method.
void MainContext::BindMediators() {
    BindMediator<BillboardBehaviorView, BillboardBehaviorMediator>();
    BindMediator<CameraView, CameraMediator>();
    BindMediator<SpecialEffectsView, SpecialEffectsMediator>();
    BindMediator<WinPanelView, WinPanelMediator>();
    BindMediator<ChestReceivePanelView, ChestReceivePanelMediator>();
    BindMediator<LosePanelView, LosePanelMediator>();
    BindMediator<GamePanelView, GamePanelMediator>();
    BindMediator<PausePanelView, PausePanelMediator>();
    BindMediator<LevelUpPanelView, LevelUpPanelMediator>();
    BindMediator<CurrencyPanelView, CurrencyPanelMediator>();
    BindMediator<EnemySpawnerView, EnemySpawnerMediator>();
    BindMediator<BulletsSpawnerView, BulletsSpawnerMediator>();
    BindMediator<TowersPanelView, TowersPanelMediator>();
    BindMediator<WaveTimerView, WaveTimerMediator>();
    BindMediator<XpProgressBarView, XpProgressBarMediator>();
    BindMediator<TowerSlotView, TowerSlotMediator>();
    BindMediator<LevelBuilderView, LevelBuilderMediator>();
    BindMediator<BulletView, BulletMediator>();
    // The mediator's name does not follow the view's here, so a search for the view's name plus
    // "Mediator" misses it.
    BindMediator<EnemyBarracksView, EnemyBaseMediator>();
    BindMediator<HexMapView, HexMapMediator>();
    BindMediator<GoldMineView, GoldMineMediator>();
    BindMediator<TreasureView, TreasureMediator>();
    BindMediator<TowerView, TowerMediator>();
    BindMediator<PlayerBaseView, PlayerBaseMediator>();
    BindMediator<AttackingUnitView, AttackingUnitMediator>();
    BindMediator<TeslaBulletView, TeslaBulletMediator>();
    BindMediator<LobbyPanelView, LobbyPanelMediator>();
    BindMediator<ChestView, ChestMediator>();
    BindMediator<ReceiveItemView, ReceiveItemMediator>();
    BindMediator<IonBeamTowerView, IonBeamTowerMediator>();
    BindMediator<OverHeatTowerView, OverHeatTowerMediator>();
    BindMediator<MortarBulletView, MortarBulletMediator>();
    BindMediator<BulletClasterView, BulletClasterMediator>();
    BindMediator<AliveEnemyBarracksCounterView, AliveEnemyBarracksCounterMediator>();
    BindMediator<BaseTowerView, BaseTowerMediator>();
    BindMediator<WaveAlertView, WaveAlertMediator>();
    BindMediator<FieldHex, FieldHexMediator>();
    BindMediator<TutorTipsView, TutorTipsMediator>();
    BindMediator<TutorObjectActivatorView, TutorObjectActivatorMediator>();
    BindMediator<TowerBuildingTutorHelperView, TowerBuildingTutorHelperMediator>();
    BindMediator<LevelChooserView, LevelChooserMediator>();
    BindMediator<TowerDestroyingUnitView, TowerDestroyingUnitMediator>();
    BindMediator<TutorStepCompleterView, TutorStepCompleterMediator>();
    BindMediator<NewTowerPanelView, NewTowerPanelMediator>();
    BindMediator<FloatingCoinsTextView, FloatingCoinsTextMediator>();
    // GameLoaderMediator::OnRegister is what calls GameLoaderView::Init. Without this pair the
    // loading scene would open and stay, as neither the load of the main scene nor the reset of
    // the managers would begin.
    BindMediator<GameLoaderView, GameLoaderMediator>();
    BindMediator<HomeLobbyPageView, HomeLobbyPageMediator>();
    BindMediator<SceneLoadInformerView, SceneLoadInformerMediator>();
    BindMediator<LightningStrikeSkillView, LightningStrikeSkillMediator>();
    BindMediator<UpgradeLobbyPageView, UpgradeLobbyPageMediator>();
    BindMediator<TowerUpgradesWindowView, TowerUpgradesWindowMediator>();
    BindMediator<TowerUpgradeButtonView, TowerUpgradeButtonMediator>();
    BindMediator<BaseUpgradeWindowView, BaseUpgradeWindowMediator>();
    BindMediator<PointerSpawnerView, PointerSpawnerMediator>();
    BindMediator<ChallengeView, ChallengeMediator>();
    BindMediator<TipView, TipMediator>();
    BindMediator<SoundSwitchesView, SoundSwitchesMediator>();
    BindMediator<BaseOffscreenIndicatorView, BaseOffscreenIndicatorMediator>();
    BindMediator<TowerDestroyingOffscreenIndicatorView, TowerDestroyingOffscreenIndicatorMediator>();
}

// To be called after MapBindings has succeeded, since the signal is dereferenced without a null
// check. With autoStartup off, the bindings stay in place and nothing is dispatched, so whoever
// set up the context decides when StartSignal goes out.
void MainContext::Launch() {
    if (!autoStartup) return;
    Get<StartSignal>()->Dispatch();
}

}  // namespace Hexhold
