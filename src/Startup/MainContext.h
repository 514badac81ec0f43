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

    // The manager singletons in the game's order, each unless the context binds one already (the
    // configuration must be bound first). Test contexts that stand up part of the game use it too.
    static void BindManagers(Platform::Framework::Context& context);

protected:
    bool MapBindings() override;
    void Launch() override;

private:
    void BindCommands();
    void BindSignals();
    void BindMediators();

    Platform::GameObject* view;
    bool autoStartup;
    OptionsRoot* optionsRoot;
};

}  // namespace Hexhold
