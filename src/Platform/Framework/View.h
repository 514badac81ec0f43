#pragma once
#include "Platform/Component.h"

namespace Platform::Framework {

class Injector;
class Mediator;

// A scene object of the game. When created in any scene the live context injects it and attaches
// the mediator paired with its class; when it is destroyed the mediator's removal runs.
class View : public Component {
public:
    virtual void Inject(Injector&) {}
    Mediator* GetMediator() const { return mediator; }

protected:
    void EngineAwake() override;
    void EngineDestroy() override;

private:
    friend class Context;
    Mediator* mediator = nullptr;
    bool registered = false;
};

}  // namespace Platform::Framework
