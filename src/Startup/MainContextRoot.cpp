#include "Startup/MainContextRoot.h"

#include "Platform/Application.h"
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
    Platform::DontDestroyOnLoad(gameObject());
    context = std::make_unique<MainContext>(gameObject(), true, optionsRoot);
    Instance = this;
    started = context->Start();
    if (!started) {
        // The first configuration error has been logged; a context without its bindings would only
        // add a failed injection for every view of the scene after it.
        context.reset();
        Platform::Application::Fail("Start-up stopped: the game's configuration could not be read.");
    }
}

void MainContextRoot::OnDestroy() {
    if (Instance == this) Instance = nullptr;
    context.reset();
}

}  // namespace Hexhold
