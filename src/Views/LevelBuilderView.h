#pragma once
#include <memory>
#include <string>

#include "Platform/Framework/Mediator.h"
#include "Platform/Framework/View.h"
#include "Platform/Resources.h"
#include "Platform/Routine.h"
#include "Utils/ResourceUtils.h"
#include "Utils/Signals.h"

namespace Hexhold {

class ProgressManager;
class ScenesLoader;

// Builds the current level in the game scene: loads the level's map template from "Levels/"
// followed by its map name, creates the map object and loads the in-level HUD. When it starts it
// decides how the level begins: the tutorial level at once, a level after a restart that skips
// the lobby at once (and unpaused), any other level when the lobby's start button is pressed.
class LevelBuilderView : public Platform::Framework::View {
public:
    void Inject(Platform::Framework::Injector& in) override;

    // ---- Editor fields ----
    // Made over every level's map, and gone with it: the lightning skill's view.
    std::shared_ptr<Platform::Prefab> lightningStrikePrefab;

    void SpawnNewLevel();
    // An empty path logs "Prefab path is null or empty." and gives none.
    static ResourceLoadTask<Platform::Prefab> LoadPrefabFromPathAsync(const std::string& prefabPath);

    // The map object of the current level, once it has been created.
    Platform::GameObject* SpawnedMap() const { return spawnedMap; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    Platform::Routine SpawnLevel();

    ProgressManager* progressManager = nullptr;
    ScenesLoader* scenesLoader = nullptr;
    LevelStartedSignal* levelStartedSignal = nullptr;
    GamePauseWithDelaySignal* gamePauseWithDelaySignal = nullptr;
    Platform::GameObject* spawnedMap = nullptr;
};

// The level builder's mediator: the builder does its work itself.
class LevelBuilderMediator : public Platform::Framework::MediatorOf<LevelBuilderView> {};

}  // namespace Hexhold
