#include "Startup/MainContextRoot.h"

#include "Platform/Application.h"
#include "Platform/GameObject.h"
#include "Platform/SceneManager.h"
#include "Platform/World.h"
#include "Startup/MainContext.h"

namespace Hexhold {

MainContextRoot* MainContextRoot::Instance = nullptr;

MainContextRoot::MainContextRoot() = default;
MainContextRoot::~MainContextRoot() = default;

void MainContextRoot::Awake() {
    if (Instance != nullptr) {
        Platform::Destroy(gameObject());
        return;
    }
    Platform::Scene* mainScene = gameObject()->scene();
    Platform::DontDestroyOnLoad(gameObject());
    context = std::make_unique<MainContext>(gameObject(), true, optionsRoot);
    Instance = this;
    started = context->Start();
    if (started) return;
    // The first configuration error has been logged; a context without its bindings would only add
    // a failed injection for every view of the scene after it, and those views would wake without
    // their dependencies: they stay asleep.
    context.reset();
    Platform::Application::Fail("Start-up stopped: the game's configuration could not be read.");
    if (mainScene != nullptr)
        for (Platform::GameObject* root : mainScene->GetRootGameObjects()) root->SetActive(false);
}

void MainContextRoot::OnDestroy() {
    // A rejected duplicate ends here too; the test keeps it from clearing the surviving root's
    // Instance.
    if (Instance == this) Instance = nullptr;
    context.reset();
}

}  // namespace Hexhold
