#pragma once
#include "Platform/Framework/Mediator.h"
#include "Platform/Framework/View.h"
#include "Platform/Routine.h"
#include "Utils/Signals.h"

namespace Hexhold {

class ScenesLoader;
class HexManager;
class EnemiesManager;
class SkillsManager;
class TowersManager;
class WavesManager;
class ProgressManager;

// The loading scene's view: reloads the main scene between levels, resets the per-level state of
// the managers and decides whether the lobby comes first.
class GameLoaderView : public Platform::Framework::View {
public:
    void Inject(Platform::Framework::Injector& in) override;
    void Init();

private:
    Platform::Routine LoadMainScene();
    void OnMainSceneLoaded();

    ScenesLoader* scenesLoader = nullptr;
    HexManager* hexManager = nullptr;
    EnemiesManager* enemiesManager = nullptr;
    SkillsManager* skillsManager = nullptr;
    TowersManager* towersManager = nullptr;
    WavesManager* wavesManager = nullptr;
    ProgressManager* progressManager = nullptr;
    BlockInputSignal* blockInputSignal = nullptr;
    GamePauseWithDelaySignal* gamePauseWithDelaySignal = nullptr;
};

class GameLoaderMediator : public Platform::Framework::MediatorOf<GameLoaderView> {
public:
    void OnRegister() override { view->Init(); }
};

}  // namespace Hexhold
