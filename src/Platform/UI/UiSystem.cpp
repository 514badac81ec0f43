/*
 * Keeps the list of canvases for the current world and walks their graphics in draw order.
 * VisitGraphics takes the sorted root canvases, seeds the group state from the objects above each,
 * and Walk descends depth first, folding in canvas groups, running layouts and handing each
 * enabled graphic to the visitor. Parents are visited before their children, so later visits lie
 * on top.
 */
#include "Platform/UI/UiSystem.h"

#include <algorithm>
#include <memory>

#include "Platform/GameObject.h"
#include "Platform/Transform.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/Graphic.h"
#include "Platform/UI/LayoutGroup.h"
#include "Platform/World.h"

namespace Platform {

UiSystem* UiSystem::current() { return World::HasCurrent() ? World::Current().FindSystem<UiSystem>() : nullptr; }

// Returns the system already in the world or adds one that the world then owns. A world must be
// running, because World::Current aborts without one.
UiSystem& UiSystem::Install() {
    if (UiSystem* found = current()) return *found;
    auto made = std::make_unique<UiSystem>();
    UiSystem* system = made.get();
    World::Current().AddSystem(std::move(made));
    return *system;
}

void UiSystem::AddCanvas(Canvas* canvas) {
    if (std::find(canvases.begin(), canvases.end(), canvas) == canvases.end()) canvases.push_back(canvas);
}

void UiSystem::RemoveCanvas(Canvas* canvas) { std::erase(canvases, canvas); }

// Builds a new list on each call, so a visitor that enables or disables a canvas does not disturb
// a walk in progress.
std::vector<Canvas*> UiSystem::RootCanvasesInOrder() const {
    std::vector<Canvas*> roots;
    for (Canvas* c : canvases)
        if (c->isActiveAndEnabled() && c->IsRootCanvas()) roots.push_back(c);
    std::stable_sort(roots.begin(), roots.end(), [](const Canvas* a, const Canvas* b) {
        if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
        return a->CreationSerial() < b->CreationSerial();
    });
    return roots;
}

namespace {

struct GroupState {
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
};

// State is taken by value, so a group affects its own object and descendants but not its siblings.
// Alphas multiply down the tree: 0.5 above 0.5 gives 0.25, while one false flag holds for
// everything below.
void Walk(const GameObject* go, const Canvas* canvas, GroupState state, bool layout,
          const std::function<void(const UiSystem::VisitedGraphic&)>& visit) {
    if (!go->activeInHierarchy()) return;
    // A nested root canvas gets a walk of its own from VisitGraphics; descending into it here
    // would visit its graphics twice.
    if (const Canvas* own = go->GetComponent<Canvas>(); own != nullptr && own != canvas && own->IsRootCanvas()) return;
    for (const CanvasGroup* group : go->GetComponents<CanvasGroup>()) {
        if (!group->enabled()) continue;
        // The reset drops everything gathered so far, including earlier groups on this same
        // object, before this group's own values apply.
        if (group->ignoreParentGroups) state = GroupState{};
        state.alpha *= group->alpha;
        state.interactable = state.interactable && group->interactable;
        state.blocksRaycasts = state.blocksRaycasts && group->blocksRaycasts;
    }
    // Layout runs before this object's graphics and children are visited, so outer groups arrange
    // their contents before inner ones do.
    if (layout)
        for (LayoutGroup* group : go->GetComponents<LayoutGroup>())
            if (group->isActiveAndEnabled()) group->SetLayout();
    for (const auto& c : go->Components())
        if (auto* graphic = dynamic_cast<Graphic*>(c.get());
            graphic != nullptr && graphic->isActiveAndEnabled() && !go->IsDestroyed())
            visit({graphic, canvas, state.alpha, state.interactable, state.blocksRaycasts});
    // A copy: a visitor may reorder or add children.
    const std::vector<Transform*> children = go->transform()->Children();
    for (const Transform* child : children) Walk(child->gameObject(), canvas, state, layout, visit);
}

}  // namespace

void UiSystem::VisitGraphics(const std::function<void(const VisitedGraphic&)>& visit, bool layout) {
    const UiSystem* system = current();
    if (system == nullptr) return;
    for (const Canvas* canvas : system->RootCanvasesInOrder()) {
        // The groups above a nested canvas that draws on its own still count for it.
        GroupState state;
        const GameObject* go = canvas->gameObject();
        if (const Transform* parent = go->transform()->parent()) {
            state.alpha = CanvasGroup::EffectiveAlpha(parent->gameObject());
            state.interactable = CanvasGroup::IsInteractable(parent->gameObject());
            state.blocksRaycasts = CanvasGroup::BlocksRaycasts(parent->gameObject());
        }
        Walk(go, canvas, state, layout, visit);
    }
}

}  // namespace Platform
