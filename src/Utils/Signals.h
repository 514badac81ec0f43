#pragma once
// Every signal of the game. Each is bound once in the context and shared by all its dispatchers
// and listeners; payload values arrive in the order listed.
#include <string>
#include <typeindex>
#include <vector>

#include "Platform/Framework/Signal.h"
#include "Platform/Math.h"
#include "Types/CurrencyType.h"
#include "Types/LoseReason.h"
#include "Types/SceneInfo.h"

namespace Platform {
class GameObject;
namespace Framework {
class Context;
}
}  // namespace Platform

namespace Hexhold {

class FieldHex;
class BasicSkillInfo;
class EnemyBarracksView;
class AttackingUnitView;
class TowerView;
struct TowerShotModel;
struct TutorStageInfo;
enum class UnitType : int;
enum class ShakeType : int;

template <class... Args>
using Signal = Platform::Framework::Signal<Args...>;

// Flow, scenes and pause
class StartSignal : public Signal<> {};
class GameInitedSignal : public Signal<> {};
class SavesLoadedSignal : public Signal<> {};
class LevelStartedSignal : public Signal<> {};
class WinLevelSignal : public Signal<> {};
class LoseLevelSignal : public Signal<LoseReason> {};
class ReviveSignal : public Signal<> {};
class LevelPassedSignal : public Signal<> {};
class TutorLevelFinishedSignal : public Signal<> {};
// The scene info is none after the loading scene loads.
class OnSceneViewLoadedSignal : public Signal<const SceneInfo*> {};
class OnSceneViewUnloadedSignal : public Signal<const SceneInfo*> {};
class PanelHiddenSignal : public Signal<SceneType> {};
class GamePauseWithDelaySignal : public Signal<bool, float> {};
class BlockInputSignal : public Signal<bool> {};
class OnUpgradeLobbyPageLoadedSignal : public Signal<Platform::GameObject*> {};
class UpdateLevelChooserButtonsSignal : public Signal<> {};

// Input and camera
class OnTouchBeganSignal : public Signal<> {};
class OnTouchMovedSignal : public Signal<> {};
class OnTouchEndSignal : public Signal<> {};
class ShakeCameraSignal : public Signal<ShakeType> {};

// Map
class OnMapCreatedSignal : public Signal<> {};
class MapVisibilityChangedSignal : public Signal<> {};
class OnHexSkillAcquiredSignal : public Signal<BasicSkillInfo*, FieldHex*> {};
class BuyHexSignal : public Signal<FieldHex*> {};  // declared, never bound

// Enemies, waves and the base
// Unit type, path, health multiplier, origin barrack (none for units spawned from a cell).
class SpawnEnemySignal : public Signal<UnitType, const std::vector<FieldHex*>&, float, EnemyBarracksView*> {};
class StartEnemySpawningSignal : public Signal<> {};
class StartNewWaveSignal : public Signal<> {};
class OnWaveEndedSignal : public Signal<> {};
class OnEnemyDeadSignal : public Signal<AttackingUnitView*> {};
class EnemyBarrackDiedSignal : public Signal<EnemyBarracksView*> {};
class OnAllFreeUnitsKilledSignal : public Signal<> {};
class OnChallengeWaveStartedSignal : public Signal<EnemyBarracksView*> {};
class OnChallengeWaveCompletedSignal : public Signal<EnemyBarracksView*> {};
class SetStatusForBarrackAlarmPointerSignal : public Signal<EnemyBarracksView*, bool> {};
class DamagePlayerBaseSignal : public Signal<float> {};
class PlayerBaseDestroyedSignal : public Signal<> {};

// Towers and shots
class OnTowerBuildedSignal : public Signal<TowerView*> {};
class OnTowerDestroyedSignal : public Signal<TowerView*> {};
class TowerShootSignal : public Signal<const TowerShotModel&> {};
// Target object's instance id, damage.
class DamageUnitSignal : public Signal<int, float> {};
class SpawnEffectSignal : public Signal<std::string, Platform::Vector3> {};

// Experience and skills
class OnPlayerXPUpdatedSignal : public Signal<> {};
class PlayLevelUpEffectSignal : public Signal<> {};
// The class of the acquired skill's info.
class OnPlayerSkillAcquiredSignal : public Signal<std::type_index> {};

// Economy and meta
class OnCurrencyAmountUpdatedSignal : public Signal<> {};
class CurrencyAddedSignal : public Signal<CurrencyType, int> {};
class CurrencyRemovedSignal : public Signal<CurrencyType, int> {};
class OnItemAmountUpdatedSignal : public Signal<> {};
class ChestTimerEndedSignal : public Signal<> {};
class OnChestRewardReceivedSignal : public Signal<> {};
class OnBaseUpgradedSignal : public Signal<> {};

// Tutorial
class OnTutorStageChangeSignal : public Signal<TutorStageInfo*> {};
class TutorialStageCompletedSignal : public Signal<int> {};

template <class... Signals>
struct SignalList {};

// The signals the context binds as singletons, in the order it binds them. The four that run
// commands (start, game inited, win, lose) are bound with their commands; BuyHexSignal is never bound.
using BoundSignals = SignalList<
    OnTouchBeganSignal, OnTouchMovedSignal, OnTouchEndSignal, OnSceneViewLoadedSignal, OnSceneViewUnloadedSignal,
    PanelHiddenSignal, ShakeCameraSignal, SavesLoadedSignal, OnCurrencyAmountUpdatedSignal, GamePauseWithDelaySignal,
    BlockInputSignal, ReviveSignal, SpawnEnemySignal, StartEnemySpawningSignal, TowerShootSignal, DamageUnitSignal,
    SpawnEffectSignal, OnPlayerXPUpdatedSignal, OnTowerBuildedSignal, OnPlayerSkillAcquiredSignal, OnEnemyDeadSignal,
    DamagePlayerBaseSignal, OnChestRewardReceivedSignal, OnBaseUpgradedSignal, OnMapCreatedSignal, StartNewWaveSignal,
    OnWaveEndedSignal, MapVisibilityChangedSignal, SetStatusForBarrackAlarmPointerSignal, EnemyBarrackDiedSignal,
    LevelStartedSignal, OnChallengeWaveStartedSignal, OnChallengeWaveCompletedSignal, OnHexSkillAcquiredSignal,
    OnTutorStageChangeSignal, OnItemAmountUpdatedSignal, OnAllFreeUnitsKilledSignal, OnTowerDestroyedSignal,
    PlayLevelUpEffectSignal, PlayerBaseDestroyedSignal, UpdateLevelChooserButtonsSignal, ChestTimerEndedSignal,
    OnUpgradeLobbyPageLoadedSignal, LevelPassedSignal, CurrencyAddedSignal, CurrencyRemovedSignal,
    TutorLevelFinishedSignal, TutorialStageCompletedSignal>;

// Binds every signal of BoundSignals that is not bound yet.
void BindSignals(Platform::Framework::Context& context);

}  // namespace Hexhold
