#pragma once
#include "Platform/GameObject.h"
#include "Platform/UI/CanvasGroup.h"
#include "Types/SceneType.h"
#include "Views/UI/UiStyle.h"

namespace Hexhold {

// The end of every panel scene's builder: the panels' standard motion on the root and the card,
// and the panel's view on the root with its scene, canvas group and appear effects.
template <class View>
View* FinishPanel(Platform::GameObject* root, Platform::GameObject* card, SceneType type) {
    UiStyle::AddPanelAppear(root, card);
    auto* view = root->AddComponent<View>();
    view->sceneType = type;
    view->canvasGroup = root->GetComponent<Platform::CanvasGroup>();
    view->CollectAppearEffects();
    return view;
}

}  // namespace Hexhold
