#pragma once
#include <any>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "Managers/PauseManager.h"
#include "Managers/ScenesLoader.h"
#include "Options/Config.h"
#include "Platform/Framework/Context.h"
#include "Platform/GameObject.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/World.h"
#include "TestWorld.h"
#include "Utils/Signals.h"
#include "Views/Panels/BasePanelMediator.h"
#include "Views/Panels/BasePanelView.h"
#include "Views/UI/UiStyle.h"

namespace PanelTests {

// A panel that counts its Init calls and the scene data its mediator was handed.
class ProbePanelView : public Hexhold::BasePanelView {
public:
    int inits = 0;
    int hiddenCalls = 0;
    std::any lastData;
    void Init() override { ++inits; }
    void OnPanelHidden() override {
        BasePanelView::OnPanelHidden();
        ++hiddenCalls;
    }
};

class ProbePanelMediator : public Hexhold::BasePanelMediatorOf<ProbePanelView> {
public:
    void Init(const std::any& sceneData) override {
        view->lastData = sceneData;
        BasePanelMediator::Init(sceneData);
    }
};

// The scene loader, the pause and the configuration rows, with nothing else of the game.
class PanelsContext : public Platform::Framework::Context {
public:
    explicit PanelsContext(Hexhold::Config* config) : config(config) {}

protected:
    bool MapBindings() override {
        BindSingleton<Hexhold::OnSceneViewLoadedSignal>();
        BindSingleton<Hexhold::OnSceneViewUnloadedSignal>();
        BindSingleton<Hexhold::PanelHiddenSignal>();
        BindSingleton<Hexhold::GamePauseWithDelaySignal>();
        BindInstance<Hexhold::Config>(config);
        BindSingleton<Hexhold::ScenesLoader>();
        BindSingleton<Hexhold::PauseManager>();
        BindMediator<ProbePanelView, ProbePanelMediator>();
        return true;
    }
    void Launch() override { Get<Hexhold::PauseManager>()->Init(); }

private:
    Hexhold::Config* config;
};

// How a test panel scene is built: the root's view, plus whatever the test adds to it.
using PanelDecorator = std::function<void(Platform::GameObject* root, ProbePanelView* view)>;

// A fresh world with a main scene, the panels' context and test builders for panel scenes.
class PanelRig {
public:
    // The context outlives the world, so the panels destroyed with the world can still leave their
    // signals.
    std::unique_ptr<PanelsContext> context;
    TestWorld tw;

    PanelRig() {
        tw.world.Scenes().Register("Main", [](Platform::Scene&) {});
        tw.world.Scenes().LoadScene("Main");
        Platform::GameObject* holder = Platform::GameObject::Create("Config");
        config = holder->AddComponent<Hexhold::Config>();
        config->MarkLoaded();
        context = std::make_unique<PanelsContext>(config);
        context->Start();
        Get<Hexhold::PanelHiddenSignal>()->AddListener(this,
                                                       [this](Hexhold::SceneType type) { hidden.push_back(type); });
        Get<Hexhold::GamePauseWithDelaySignal>()->AddListener(this, [this](bool isPause, float delay) {
            pauses.push_back({isPause, delay});
        });
    }
    ~PanelRig() { Platform::Time::SetTimeScale(1.0f); }

    void SetRow(Hexhold::SceneType type, bool pauseOnOpen, float delayAfterClose) {
        config->panelsConfig.PanelsConfigs.push_back({type, pauseOnOpen, delayAfterClose});
    }
    // Registers the scene of `type`: a panel root named after it with a probe view.
    void RegisterPanel(Hexhold::SceneType type, PanelDecorator decorate = {}) {
        tw.world.Scenes().Register(Hexhold::ToString(type), [type, decorate](Platform::Scene&) {
            Platform::GameObject* root = Hexhold::UiStyle::PanelRoot(Hexhold::ToString(type), 10);
            auto* view = root->AddComponent<ProbePanelView>();
            view->sceneType = type;
            view->canvasGroup = root->GetComponent<Platform::CanvasGroup>();
            if (decorate) decorate(root, view);
        });
    }
    // Loads the panel through the scene loader and runs until its scene is there.
    ProbePanelView* Open(Hexhold::SceneType type, std::any data = {}) {
        Get<Hexhold::ScenesLoader>()->LoadScene(type, std::move(data));
        for (int i = 0; i < 10 && !Loaded(type); ++i) tw.Frames(1);
        return View(type);
    }
    bool Loaded(Hexhold::SceneType type) {
        return tw.world.Scenes().GetSceneByName(Hexhold::ToString(type)) != nullptr;
    }
    ProbePanelView* View(Hexhold::SceneType type) {
        for (ProbePanelView* v : tw.world.FindObjectsOfType<ProbePanelView>())
            if (v->sceneType == type) return v;
        return nullptr;
    }
    double Now() const { return tw.world.GetClock().unscaledTime; }

    template <class T>
    T* Get() const {
        return context->Get<T>();
    }

    Hexhold::Config* config = nullptr;
    std::vector<Hexhold::SceneType> hidden;
    std::vector<std::pair<bool, float>> pauses;
};

}  // namespace PanelTests
