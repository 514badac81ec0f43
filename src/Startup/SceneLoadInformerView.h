#pragma once
#include "Platform/Framework/Mediator.h"
#include "Platform/Framework/View.h"
#include "Utils/Signals.h"

namespace Hexhold {

// Announces that the upgrade page's scene is up, so the lobby can take its root object in.
class SceneLoadInformerView : public Platform::Framework::View {
public:
    Platform::GameObject* sceneGo = nullptr;
    void Inject(Platform::Framework::Injector& in) override { in(onUpgradeLobbyPageLoadedSignal); }

protected:
    void Start() override { onUpgradeLobbyPageLoadedSignal->Dispatch(sceneGo); }

private:
    OnUpgradeLobbyPageLoadedSignal* onUpgradeLobbyPageLoadedSignal = nullptr;
};

class SceneLoadInformerMediator : public Platform::Framework::MediatorOf<SceneLoadInformerView> {};

}  // namespace Hexhold
