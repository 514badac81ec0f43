#pragma once
#include <any>

#include "Platform/Framework/Context.h"
#include "Platform/Framework/Mediator.h"
#include "Types/SceneInfo.h"
#include "Utils/Signals.h"
#include "Views/Panels/BasePanelView.h"

namespace Hexhold {

// Pairs a panel with the scene loader: the load of the panel's own scene initialises it with the
// scene's data; every other scene's load is ignored. Concrete mediators call OnRegister first and
// OnRemove last.
class BasePanelMediator : public Platform::Framework::Mediator {
public:
    // Subclasses that inject more call this first.
    void Inject(Platform::Framework::Injector& in) override;
    void OnRegister() override;
    void OnRemove() override;

    // The bound view, typed; BasePanelMediatorOf returns its own view.
    virtual BasePanelView* basePanelView() const;
    // Calls the view's Init; override to read the scene data (a TowerType for the new-tower panel).
    virtual void Init(const std::any& sceneData);
    virtual void OnSceneViewLoaded(const SceneInfo* info);
    virtual void OnSceneViewUnloaded(const SceneInfo* info);

protected:
    OnSceneViewLoadedSignal* onSceneViewLoadedSignal = nullptr;
    OnSceneViewUnloadedSignal* onSceneViewUnloadedSignal = nullptr;
};

// A panel mediator that reaches its view as `view`, typed.
template <class V>
class BasePanelMediatorOf : public BasePanelMediator {
public:
    V* view = nullptr;
    void BindView(Platform::Framework::View* v) override {
        BasePanelMediator::BindView(v);
        view = static_cast<V*>(v);
    }
    BasePanelView* basePanelView() const override { return view; }
};

}  // namespace Hexhold
