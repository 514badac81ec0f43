#pragma once
#include "Platform/Framework/Context.h"

namespace Platform {
class GameObject;
}

namespace Hexhold {

class OptionsRoot;

// The one context of the game: every manager, signal, command and view–mediator pair.
class MainContext : public Platform::Framework::Context {
public:
    MainContext(Platform::GameObject* view, bool autoStartup, OptionsRoot* optionsRoot)
        : view(view), autoStartup(autoStartup), optionsRoot(optionsRoot) {}

protected:
    bool MapBindings() override;
    void Launch() override;

private:
    void BindManagers();
    void BindCommands();
    void BindSignals();
    void BindMediators();

    Platform::GameObject* view;
    bool autoStartup;
    OptionsRoot* optionsRoot;
};

}  // namespace Hexhold
