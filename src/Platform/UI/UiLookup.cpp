/*
 * Finds an object by name that a pointer could press, and the screen point at its centre. The
 * search goes through the root canvases in order and each hierarchy parent first, overwriting its
 * result at each match, so the last match wins. It does not test whether another object covers the
 * match.
 */
#include "Platform/UI/UiLookup.h"

#include "Platform/GameObject.h"
#include "Platform/Transform.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/LayoutGroup.h"
#include "Platform/UI/PointerEvents.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Selectable.h"
#include "Platform/UI/UiSystem.h"

namespace Platform {

namespace {
// One enabled Selectable that is not interactable rules out the whole object, even when another
// component handles the press. Disabled components neither supply a handler nor block.
bool Pressable(const GameObject* go) {
    bool handler = false;
    for (const auto& c : go->Components()) {
        if (!c->isActiveAndEnabled()) continue;
        if (const auto* selectable = dynamic_cast<const Selectable*>(c.get());
            selectable != nullptr && !selectable->IsInteractable())
            return false;
        handler = handler || dynamic_cast<const IPointerClickHandler*>(c.get()) != nullptr ||
                  dynamic_cast<const IPointerDownHandler*>(c.get()) != nullptr;
    }
    if (!handler || !CanvasGroup::IsInteractable(go) || !CanvasGroup::BlocksRaycasts(go)) return false;
    const RectTransform* rt = go->GetComponent<RectTransform>();
    if (rt == nullptr) return false;
    const Rect r = rt->WorldRect();
    return r.width > 0.0f && r.height > 0.0f && CanvasGroup::EffectiveAlpha(go) > 0.0f;
}

void Search(GameObject* go, const Canvas* canvas, const std::string& name, GameObject*& found) {
    if (!go->activeInHierarchy() || go->IsDestroyed()) return;
    // The canvas the search started from passes; a different root canvas below it is skipped with
    // its subtree.
    if (const Canvas* own = go->GetComponent<Canvas>(); own != nullptr && own != canvas && own->IsRootCanvas()) return;
    if (go->name == name && Pressable(go)) found = go;  // later ones draw on top
    const std::vector<Transform*> children = go->transform()->Children();
    for (Transform* child : children) Search(child->gameObject(), canvas, name, found);
}
}  // namespace

GameObject* UiLookup::FindPressable(const std::string& name) {
    const UiSystem* system = UiSystem::current();
    if (system == nullptr) return nullptr;
    // Must come before the search, since Pressable rejects rectangles without area and layout can
    // change sizes.
    LayoutGroup::RebuildAll();
    GameObject* found = nullptr;
    for (Canvas* canvas : system->RootCanvasesInOrder()) Search(canvas->gameObject(), canvas, name, found);
    return found;
}

// Leaves screenPoint untouched when it returns false. It does not rebuild the layout groups, so
// the centre follows the rectangles as they stand.
bool UiLookup::ScreenCenter(const GameObject* go, Vector2& screenPoint) {
    const RectTransform* rt = go != nullptr ? go->GetComponent<RectTransform>() : nullptr;
    if (rt == nullptr) return false;
    screenPoint = Canvas::CanvasToScreen(rt->CanvasCenter());
    return true;
}

}  // namespace Platform
