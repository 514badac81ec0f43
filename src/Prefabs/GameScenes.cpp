/*
 * Builds the start-up, main and loading scenes in code, and registers their builders, with those
 * of the debugger and the panels, under the names used to open them. A builder ignores its scene
 * argument and makes objects through GameObject::Create, wiring components together by assigning
 * public fields. The main builder does most of the work: shared services first, then the context
 * root with its options, then the views that receive prefab templates, and last the effect pools
 * and tutorial hints. Objects tracked by a static instance pointer are created only while that
 * pointer is null.
 */
#include "Prefabs/GameScenes.h"

#include "DebugConsole/DebuggerWrapperView.h"
#include "DebugConsole/OstrelDebugger.h"
#include "DebugConsole/OstrelDebuggerController.h"
#include "FXLook.h"
#include "FXPool.h"
#include "Options/CommonOptions.h"
#include "Options/Config.h"
#include "Options/OptionsRoot.h"
#include "Platform/Animator.h"
#include "Platform/Application.h"
#include "Platform/Camera.h"
#include "Platform/Resources.h"
#include "Platform/SceneManager.h"
#include "Platform/World.h"
#include "Prefabs/BulletTemplates.h"
#include "Prefabs/CameraRig.h"
#include "Prefabs/ChestReceivePanelScene.h"
#include "Prefabs/GamePanelScene.h"
#include "Prefabs/GoldMinePrefab.h"
#include "Prefabs/HexSkillEffectTemplates.h"
#include "Prefabs/LevelMapLoader.h"
#include "Prefabs/LevelUpPanelScene.h"
#include "Prefabs/LightningStrikePrefab.h"
#include "Prefabs/LobbyPanelScene.h"
#include "Prefabs/OffscreenIndicatorPrefab.h"
#include "Prefabs/ResultPanelScenes.h"
#include "Prefabs/TowerTemplates.h"
#include "Prefabs/TreasurePrefab.h"
#include "Prefabs/TutorTipsPrefab.h"
#include "Prefabs/UnitTemplates.h"
#include "Prefabs/UpgradeLobbyPanelScene.h"
#include "Startup/FirstInitializer.h"
#include "Startup/GameLoaderView.h"
#include "Startup/MainContextRoot.h"
#include "TowerDestroyingIndicatorsPool.h"
#include "Utils/Constants.h"
#include "Utils/CoroutineExecutor.h"
#include "Utils/Debugger/Debugger.h"
#include "Utils/JsonReader.h"
#include "Views/CameraView.h"
#include "Views/EnemySpawnerView.h"
#include "Views/GoldMineView.h"
#include "Views/LevelBuilderView.h"
#include "Views/ScenesLoaderCover.h"
#include "Views/SpecialEffectsView.h"
#include "Views/TowersAndBullets/BulletsSpawnerView.h"
#include "Views/Tutor/TutorTipsView.h"

namespace Hexhold {

namespace {
using Platform::GameObject;

// Both the first scene and the main scene call this, so whichever is built first creates the
// logger and the later call returns at once. The object is made only after the settings have been
// read in full. A missing file, bad JSON or bad settings each end in Application::Fail and leave
// no Debugger behind.
void CreateDebugger() {
    if (Debugger::I != nullptr) return;
    // This longer path serves error messages only; the read below uses the same path without the
    // leading "assets/".
    const char* file = "assets/Config/LogsCategorySettings.json";
    std::string text;
    LogsCategorySettings settings;
    JsonReader reader(file);
    nlohmann::json root;
    if (!Platform::Resources::ReadText("Config/LogsCategorySettings.json", text)) {
        Platform::Application::Fail(std::string("Configuration error: ") + file + ": the file is missing");
        return;
    }
    // The order of the two tests matters: the settings are read from root only when Parse has
    // succeeded. Either failure is reported through the same reader's Error().
    if (!reader.Parse(text, root) || !ReadLogsCategorySettings(reader, root, settings)) {
        Platform::Application::Fail("Configuration error: " + reader.Error());
        return;
    }
    // The settings arrive after AddComponent has returned, so code that runs while the component
    // is being added can't rely on them.
    GameObject::Create("Debugger")->AddComponent<Debugger>()->logsCategorySettings = std::move(settings);
}

void BuildFirstInitScene(Platform::Scene&) {
    CreateDebugger();
    GameObject* go = GameObject::Create("FirstInitializer");
    auto* initializer = go->AddComponent<FirstInitializer>();
    initializer->animator = go->AddComponent<Platform::Animator>();
    // Switched off as soon as it is added, so it drives nothing until something enables it; the
    // initializer holds the pointer.
    initializer->animator->SetEnabled(false);
}

// The level's effect pools, under one holder.
void CreateEffects() {
    GameObject* effects = GameObject::Create("SpecialEffects");
    effects->AddComponent<SpecialEffectsView>();
    GameObject::Create("FXPool", effects->transform())->AddComponent<FXPool>()->fxEntries = FXLook::PoolEntries();
    auto* indicators = GameObject::Create("TowerDestroyingIndicatorsPool", effects->transform())
                           ->AddComponent<TowerDestroyingIndicatorsPool>();
    indicators->prefab = OffscreenIndicatorPrefab::Template();
    HexSkillEffectTemplates::BuildPool(effects->transform());
}

// The order of creation is part of the contract here. The context root must precede the objects
// that are injected from it, and the option objects must exist before their fields are filled
// further down.
void BuildMainScene(Platform::Scene&) {
    CreateDebugger();  // when the main scene is opened directly (tests, tools)
    GameObject::Create("CoroutineExecutor")->AddComponent<CoroutineExecutor>();
    // The debugger and the loading cover are made only when no instance is known, so building the
    // main scene again while they live does not produce a second one. The CoroutineExecutor above
    // has no such test and is created on each build.
    if (OstrelDebugger::I == nullptr) GameObject::Create("OstrelDebugger")->AddComponent<OstrelDebugger>();
    if (ScenesLoaderCover::Instance == nullptr) {
        GameObject* coverRoot = GameObject::Create("ScenesLoaderCover");
        auto* cover = coverRoot->AddComponent<ScenesLoaderCover>();
        cover->animator = coverRoot->AddComponent<Platform::Animator>();
        cover->cover = GameObject::Create("Cover", coverRoot->transform());
    }
    GameObject* rootObject = GameObject::Create("MainContextRoot");
    auto* root = rootObject->AddComponent<MainContextRoot>();
    GameObject* optionsObject = GameObject::Create("OptionsRoot", rootObject->transform());
    auto* optionsRoot = optionsObject->AddComponent<OptionsRoot>();
    GameObject::Create("Config", optionsObject->transform())->AddComponent<Config>();
    GameObject::Create("CommonOptions", optionsObject->transform())->AddComponent<CommonOptions>();
    // Called once Config and CommonOptions both hang under the options root. An option object
    // added below this line would come too late for this call.
    optionsRoot->CollectOptions();
    root->optionsRoot = optionsRoot;
    // After the context's root, so that both are injected when they wake.
    CameraRig::Create();
    GameObject::Create("LevelBuilder")->AddComponent<LevelBuilderView>()->lightningStrikePrefab =
        LightningStrikePrefab::Template();
    auto* spawner = GameObject::Create("EnemySpawner")->AddComponent<EnemySpawnerView>();
    // One entry is made for each member of AllUnitTypes, pairing the type with its template. A new
    // unit type has to be in that list to reach the spawner.
    for (UnitType type : AllUnitTypes) spawner->unitPrefabs.push_back({type, UnitTemplates::Get(type)});
    GameObject::Create("BulletsSpawner")->AddComponent<BulletsSpawnerView>()->bulletPrefabs = BulletTemplates::All();
    // The CommonOptions pointer was not kept when the component was added, so it is looked up
    // among the root's descendants. That object must therefore stay under MainContextRoot and be
    // created earlier in this function.
    rootObject->GetComponentInChildren<CommonOptions>()->TowerPrefabs = TowerTemplates::All();
    rootObject->GetComponentInChildren<CommonOptions>()->GoldMineView = GoldMinePrefab::Template();
    rootObject->GetComponentInChildren<CommonOptions>()->TreasureView = TreasurePrefab::Template();
    CreateEffects();
    // The tutorial's hints, over the HUD; they stay hidden outside the tutorial level.
    TutorTipsPrefab::Build();
    GameObject::Create("DebuggerWrapper")->AddComponent<DebuggerWrapperView>();
}

void BuildLoadingScene(Platform::Scene&) { GameObject::Create("GameLoader")->AddComponent<GameLoaderView>(); }
}  // namespace

// Nothing is built here: the scene manager receives functions to call, each under a name. Panel
// names come from ToString(SceneType), so code that opens a panel must use the same string.
void RegisterScenes() {
    LevelMapLoader::Register();
    auto& scenes = Platform::SceneManager::Instance();
    scenes.Register(Constants::FirstInitScene, &BuildFirstInitScene);
    scenes.Register(Constants::MainSceneName, &BuildMainScene);
    scenes.Register(Constants::LoadingSceneName, &BuildLoadingScene);
    scenes.Register(OstrelDebugger::SceneName, &OstrelDebuggerController::BuildScene);
    scenes.Register(ToString(SceneType::GamePanel), &GamePanelScene::Build);
    scenes.Register(ToString(SceneType::WinPanel), &ResultPanelScenes::BuildWinPanel);
    scenes.Register(ToString(SceneType::LosePanel), &ResultPanelScenes::BuildLosePanel);
    scenes.Register(ToString(SceneType::PausePanel), &ResultPanelScenes::BuildPausePanel);
    scenes.Register(ToString(SceneType::NewTowerPanel), &ResultPanelScenes::BuildNewTowerPanel);
    scenes.Register(ToString(SceneType::LobbyPanel), &LobbyPanelScene::Build);
    scenes.Register(ToString(SceneType::LevelUpPanel), &LevelUpPanelScene::Build);
    scenes.Register(ToString(SceneType::UpgradeLobbyPanel), &UpgradeLobbyPanelScene::Build);
    scenes.Register(ToString(SceneType::ChestReceivePanel), &ChestReceivePanelScene::Build);
    // Panel scenes hold one root named after the panel until their views are built.
    for (SceneType type : {SceneType::WinPanel, SceneType::LosePanel, SceneType::PausePanel, SceneType::GamePanel,
                           SceneType::LevelUpPanel, SceneType::LobbyPanel, SceneType::ChestReceivePanel,
                           SceneType::NewTowerPanel, SceneType::UpgradeLobbyPanel}) {
        const std::string name = ToString(type);
        // The test keeps this placeholder from taking the place of a builder registered above. The
        // lambda copies the name because the local string ends with each pass of the loop, while
        // the stored function can be called later.
        if (!scenes.IsRegistered(name)) scenes.Register(name, [name](Platform::Scene&) { GameObject::Create(name); });
    }
}

}  // namespace Hexhold
