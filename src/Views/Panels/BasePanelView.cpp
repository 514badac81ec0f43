#include "Views/Panels/BasePanelView.h"

#include <algorithm>

#include "Managers/ScenesLoader.h"
#include "Options/Config.h"
#include "Platform/GameObject.h"
#include "Platform/UI/CanvasGroup.h"
#include "Views/Panels/AppearEffects/AppearEffect.h"

namespace Hexhold {

void BasePanelView::Inject(Platform::Framework::Injector& in) {
    in(scenesLoader);
    in(panelHiddenSignal);
    in(pauseGameSignal);
    in(config);
}

void BasePanelView::CollectAppearEffects() {
    appearEffects = gameObject()->GetComponentsInChildren<AppearEffect>(true);
}

void BasePanelView::Start() {
    for (AppearEffect* effect : appearEffects)
        if (effect != nullptr) effect->Show();
}

void BasePanelView::Init() {}

void BasePanelView::Hide() {
    // At once, so that no button of the panel can be pressed a second time while it goes.
    if (canvasGroup != nullptr) canvasGroup->interactable = false;
    float longest = 0.0f;
    for (AppearEffect* effect : appearEffects)
        if (effect != nullptr) longest = std::max(longest, effect->Hide());
    StartCoroutine(HideAfter(longest));
    // The unpause delay counts from the start of the hide, not from the unload.
    if (!dontUnpause) GivePauseBack();
}

Platform::Routine BasePanelView::HideAfter(float seconds) {
    co_await Platform::WaitForSecondsRealtime(seconds);
    OnPanelHidden();
}

void BasePanelView::GivePauseBack() {
    for (const PanelConfig& row : config->PanelsConfig().PanelsConfigs) {
        if (row.SceneType != sceneType) continue;
        if (row.PauseOnOpen) pauseGameSignal->Dispatch(false, row.DelayAfterClose);
        return;
    }
}

void BasePanelView::OnPanelHidden() {
    scenesLoader->UnloadScene(sceneType, {});
    panelHiddenSignal->Dispatch(sceneType);
}

}  // namespace Hexhold
