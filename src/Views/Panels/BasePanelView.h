#pragma once
#include <vector>

#include "Platform/Framework/Context.h"
#include "Platform/Framework/View.h"
#include "Platform/Routine.h"
#include "Types/SceneType.h"
#include "Utils/Signals.h"

namespace Platform {
class CanvasGroup;
}

namespace Hexhold {

class AppearEffect;
class Config;
class ScenesLoader;

// The view on the root of every panel scene. The panel plays its appear effects when it starts;
// Hide() plays them backwards, gives the pause back and, after the longest of them (real time),
// unloads the panel's own scene.
class BasePanelView : public Platform::Framework::View {
public:
    // Subclasses that inject more call this first.
    void Inject(Platform::Framework::Injector& in) override;

    std::vector<AppearEffect*> appearEffects;
    SceneType sceneType = SceneType::WinPanel;
    Platform::CanvasGroup* canvasGroup = nullptr;
    // Set when hiding must leave the game paused (the panel that hid it takes care of the pause).
    bool dontUnpause = false;

    SceneType Type() const { return sceneType; }
    // Replaces the list with every appear effect on this object and below, in hierarchy order.
    void CollectAppearEffects();

    // Called by the mediator when the panel's own scene has loaded; empty here.
    virtual void Init();
    // Not interactable at once; the effects hide, and OnPanelHidden follows after the longest.
    virtual void Hide();
    // Unloads the panel's scene and announces it; subclasses call this first.
    virtual void OnPanelHidden();

protected:
    // Shows the appear effects in list order; subclasses call this first.
    void Start() override;

    ScenesLoader* scenesLoader = nullptr;
    PanelHiddenSignal* panelHiddenSignal = nullptr;
    GamePauseWithDelaySignal* pauseGameSignal = nullptr;
    Config* config = nullptr;

private:
    Platform::Routine HideAfter(float seconds);
    void GivePauseBack();
};

}  // namespace Hexhold
