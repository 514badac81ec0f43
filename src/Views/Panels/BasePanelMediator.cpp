/*
 * Listens to the scene signals between OnRegister and OnRemove and passes a matching load on to
 * the panel. The data goes from SceneInfo through the virtual Init, so an override receives it;
 * the base Init drops it.
 */
#include "Views/Panels/BasePanelMediator.h"

namespace Hexhold {

void BasePanelMediator::Inject(Platform::Framework::Injector& in) {
    in(onSceneViewLoadedSignal);
    in(onSceneViewUnloadedSignal);
}

void BasePanelMediator::OnRegister() {
    onSceneViewLoadedSignal->AddListener(this, &BasePanelMediator::OnSceneViewLoaded);
    onSceneViewUnloadedSignal->AddListener(this, &BasePanelMediator::OnSceneViewUnloaded);
}

void BasePanelMediator::OnRemove() {
    onSceneViewLoadedSignal->RemoveListener(this, &BasePanelMediator::OnSceneViewLoaded);
    onSceneViewUnloadedSignal->RemoveListener(this, &BasePanelMediator::OnSceneViewUnloaded);
}

// Null when no view is bound or it is not a panel; both callers here check for that.
BasePanelView* BasePanelMediator::basePanelView() const { return dynamic_cast<BasePanelView*>(GetView()); }

void BasePanelMediator::Init(const std::any&) {
    if (BasePanelView* view = basePanelView()) view->Init();
}

void BasePanelMediator::OnSceneViewLoaded(const SceneInfo* info) {
    BasePanelView* view = basePanelView();
    if (info == nullptr || view == nullptr || info->Type != view->Type()) return;
    Init(info->Data);
}

void BasePanelMediator::OnSceneViewUnloaded(const SceneInfo*) {}

}  // namespace Hexhold
