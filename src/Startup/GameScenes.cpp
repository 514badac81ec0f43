/*
 * Populates the game's scenes in code and registers the builders with the scene manager by name.
 * RegisterScenes has to run before a scene is loaded by name, since the builders create the
 * objects and components a scene consists of. Order matters in the main scene, where the context's
 * root comes before the views that need injection. The first scene's and the main scene's builders
 * also make sure that a Debugger exists, whichever of the two is opened first.
 */
#include "Startup/GameScenes.h"

#include "Options/CommonOptions.h"
#include "Options/Config.h"
#include "Options/OptionsRoot.h"
#include "Platform/Animator.h"
#include "Platform/Application.h"
#include "Platform/Camera.h"
#include "Platform/Resources.h"
#include "Platform/SceneManager.h"
#include "Platform/World.h"
#include "Startup/FirstInitializer.h"
#include "Startup/GameLoaderView.h"
#include "Startup/GameScriptCommands.h"
#include "Startup/MainContextRoot.h"
#include "Startup/ScenesLoaderCover.h"
#include "Utils/Constants.h"
#include "Utils/CoroutineExecutor.h"
#include "Utils/Debugger/Debugger.h"
#include "Utils/JsonReader.h"
#include "Views/LevelBuilderView.h"
#include "Views/LevelMapLoader.h"
#include "Views/MapOverviewCameraView.h"

namespace Hexhold {

namespace {
using Platform::GameObject;

// Returns at once when a Debugger is alive, so the settings are not read again while it lives. A
// missing or broken settings file is reported through Application::Fail, and no Debugger object is
// created.
void CreateDebugger() {
    if (Debugger::I != nullptr) return;
    const char* file = "assets/Config/LogsCategorySettings.json";
    std::string text;
    LogsCategorySettings settings;
    JsonReader reader(file);
    nlohmann::json root;
    if (!Platform::Resources::ReadText("Config/LogsCategorySettings.json", text)) {
        Platform::Application::Fail(std::string("Configuration error: ") + file + ": the file is missing");
        return;
    }
    // The || keeps ReadLogsCategorySettings from being given a root that did not parse; whichever
    // of the two steps fails, the message is taken from reader.
    if (!reader.Parse(text, root) || !ReadLogsCategorySettings(reader, root, settings)) {
        Platform::Application::Fail("Configuration error: " + reader.Error());
        return;
    }
    GameObject::Create("Debugger")->AddComponent<Debugger>()->logsCategorySettings = std::move(settings);
}

void BuildFirstInitScene(Platform::Scene&) {
    CreateDebugger();
    GameObject* go = GameObject::Create("FirstInitializer");
    auto* initializer = go->AddComponent<FirstInitializer>();
    // Preload first reads animator after three frame ends, so it can be set after the component is
    // added. It starts disabled, and Preload enables it once the main scene's load has begun.
    initializer->animator = go->AddComponent<Platform::Animator>();
    initializer->animator->SetEnabled(false);
}

void BuildMainScene(Platform::Scene&) {
    CreateDebugger();  // when the main scene is opened directly (tests, tools)
    GameObject::Create("CoroutineExecutor")->AddComponent<CoroutineExecutor>();
    // A cover that is still alive is kept, so loading the main scene again does not make a second
    // one.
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
    // Called once Config and CommonOptions hang below the options root, so that both are there to
    // be collected.
    optionsRoot->CollectOptions();
    root->optionsRoot = optionsRoot;
    // After the context's root, so that both are injected when they wake.
    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->tag = "MainCamera";
    cameraObject->AddComponent<Platform::Camera>();
    cameraObject->AddComponent<MapOverviewCameraView>();
    GameObject::Create("LevelBuilder")->AddComponent<LevelBuilderView>();
}

void BuildLoadingScene(Platform::Scene&) { GameObject::Create("GameLoader")->AddComponent<GameLoaderView>(); }
}  // namespace

void RegisterScenes() {
    LevelMapLoader::Register();
    RegisterGameScriptCommands();
    auto& scenes = Platform::SceneManager::Instance();
    scenes.Register(Constants::FirstInitScene, &BuildFirstInitScene);
    scenes.Register(Constants::MainSceneName, &BuildMainScene);
    scenes.Register(Constants::LoadingSceneName, &BuildLoadingScene);
    // Panel scenes hold one root named after the panel until their views are built.
    for (SceneType type : {SceneType::WinPanel, SceneType::LosePanel, SceneType::PausePanel, SceneType::GamePanel,
                           SceneType::LevelUpPanel, SceneType::LobbyPanel, SceneType::ChestReceivePanel,
                           SceneType::NewTowerPanel, SceneType::UpgradeLobbyPanel}) {
        const std::string name = ToString(type);
        // The lambda copies name because it runs after the loop's string is gone. A name that is
        // registered already keeps its builder, so this empty root does not replace it.
        if (!scenes.IsRegistered(name)) scenes.Register(name, [name](Platform::Scene&) { GameObject::Create(name); });
    }
}

}  // namespace Hexhold
