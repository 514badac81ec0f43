/*
 * Turns the first touch of each frame into press, drag, release and click calls on UI components.
 * OnBeginFrame picks the step from the touch phase; PointerBegan chooses the target objects, and
 * the later steps deliver to those same objects wherever the finger goes. `pointer`, `pointerDown`
 * and `clickTarget` hold the press until Clear. Handlers are looked up again at each delivery, and
 * OnObjectDestroyed empties the stored targets, because a handler may disable or destroy objects
 * between steps. The added raycasters only help to answer IsPointerOverUI and receive no events.
 */
#include "Platform/EventSystem.h"

#include <algorithm>
#include <memory>

#include "Platform/GameObject.h"
#include "Platform/Input.h"
#include "Platform/Transform.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/Graphic.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/UiSystem.h"
#include "Platform/World.h"

namespace Platform {

namespace {
// The first enabled component implementing H on `go` or above it; its object goes to `owner`.
template <class H>
H* FindHandler(GameObject* go, GameObject** owner = nullptr) {
    // Disabled handlers are passed over and the climb goes on, but a destroyed object ends it.
    // `owner` is written only on success, so callers set it to null beforehand.
    for (Transform* t = go != nullptr ? go->transform() : nullptr; t != nullptr; t = t->parent()) {
        GameObject* at = t->gameObject();
        if (at->IsDestroyed()) return nullptr;
        for (const auto& c : at->Components())
            if (H* h = dynamic_cast<H*>(c.get()); h != nullptr && c->isActiveAndEnabled()) {
                if (owner != nullptr) *owner = at;
                return h;
            }
    }
    return nullptr;
}

// Only on `go` itself: the events after the press go to the object that took it.
template <class H>
H* HandlerOn(GameObject* go) {
    if (go == nullptr || go->IsDestroyed()) return nullptr;
    for (const auto& c : go->Components())
        if (H* h = dynamic_cast<H*>(c.get()); h != nullptr && c->isActiveAndEnabled()) return h;
    return nullptr;
}

// The n-th handler on `go` itself, in component order.
template <class H>
H* NthHandlerOn(GameObject* go, size_t n) {
    if (go == nullptr || go->IsDestroyed()) return nullptr;
    // The count drops only for enabled handlers of H, because the conditions before it must hold
    // first. Searching afresh for each n keeps no iterator across a handler call, which could
    // change the component list.
    for (const auto& c : go->Components())
        if (H* h = dynamic_cast<H*>(c.get()); h != nullptr && c->isActiveAndEnabled() && n-- == 0) return h;
    return nullptr;
}
}  // namespace

EventSystem* EventSystem::current() {
    return World::HasCurrent() ? World::Current().FindSystem<EventSystem>() : nullptr;
}

EventSystem& EventSystem::Install() {
    // Calling this again in the same world returns the system already there. A current world is
    // needed to create one.
    if (EventSystem* found = current()) return *found;
    auto made = std::make_unique<EventSystem>();
    EventSystem* system = made.get();
    World::Current().AddSystem(std::move(made));
    return *system;
}

bool EventSystem::IsPointerOverUI(Vector2 screenPoint) {
    const EventSystem* system = current();
    // Without an event system the answer is false, even with a graphic under the point. The
    // raycasters are asked only when no graphic is hit.
    return system != nullptr && (RaycastTop(screenPoint) != nullptr || system->RaycastAll(screenPoint));
}

GameObject* EventSystem::RaycastTop(Vector2 screenPoint) {
    const Vector2 point = Canvas::ScreenToCanvas(screenPoint);
    GameObject* top = nullptr;
    // The walk goes in draw order, so the last graphic holding the point is the top-most.
    UiSystem::VisitGraphics([&](const UiSystem::VisitedGraphic& v) {
        // Such a graphic is skipped without clearing `top`, so the touch falls through to whatever
        // lies beneath it.
        if (!v.graphic->raycastTarget || !v.blocksRaycasts) return;
        const RectTransform* rt = v.graphic->rectTransform();
        if (rt != nullptr && rt->WorldRect().Contains(point)) top = v.graphic->gameObject();
    });
    return top;
}

int EventSystem::AddRaycaster(Raycaster raycaster) {
    // Numbers only go up, so a removed raycaster's handle is not given to a later one.
    const int handle = nextHandle++;
    raycasters.push_back({handle, std::move(raycaster)});
    return handle;
}

void EventSystem::RemoveRaycaster(int handle) {
    std::erase_if(raycasters, [handle](const Entry& e) { return e.handle == handle; });
}

bool EventSystem::RaycastAll(Vector2 screenPoint) const {
    // A copy, so that a raycaster may add or remove raycasters while it answers.
    const std::vector<Entry> snapshot = raycasters;
    // Stops at the first raycaster that says yes, so later ones may not be called. Empty functions
    // are skipped.
    return std::any_of(snapshot.begin(), snapshot.end(),
                       [&](const Entry& e) { return e.raycaster && e.raycaster(screenPoint); });
}

void EventSystem::OnBeginFrame() {
    if (Input::touchCount() == 0) {
        // The touch vanished without an end phase, so the press is closed as canceled at its last
        // known position and no click follows.
        if (pointerDown) PointerEnded(pointer.position, true);
        return;
    }
    const Touch touch = Input::GetTouch(0);
    switch (touch.phase) {
        case TouchPhase::Began:
            // A new touch while a press is still open cancels the old one first, so its handlers
            // get their release before the next press starts.
            if (pointerDown) PointerEnded(pointer.position, true);
            PointerBegan(touch.position);
            break;
        case TouchPhase::Moved:
            if (pointerDown) PointerMoved(touch.position, touch.deltaPosition);
            break;
        case TouchPhase::Stationary: break;
        case TouchPhase::Ended:
        case TouchPhase::Canceled:
            if (!pointerDown) break;
            // Delivers the last stretch of movement before the release. It can still pass the drag
            // threshold, and then the release ends a drag instead of clicking.
            if (touch.position != pointer.position) PointerMoved(touch.position, touch.position - pointer.position);
            if (pointerDown) PointerEnded(touch.position, touch.phase == TouchPhase::Canceled);
            break;
    }
}

void EventSystem::PointerBegan(Vector2 position) {
    Clear();
    pointerDown = true;
    pointer.position = pointer.pressPosition = position;
    GameObject* hit = RaycastTop(position);
    pointer.pointerCurrentRaycast = hit;
    // The press stays open without targets, so its later moves and release reach no handler, even
    // if the finger slides onto a button.
    if (hit == nullptr) return;

    GameObject* downOwner = nullptr;
    GameObject* clickOwner = nullptr;
    // Press, click and drag are searched for separately and may land on different ancestors. For a
    // button inside a scrolling list, the click can go to the button and the drag to the list.
    IPointerDownHandler* down = FindHandler<IPointerDownHandler>(hit, &downOwner);
    FindHandler<IPointerClickHandler>(hit, &clickOwner);
    GameObject* dragOwner = nullptr;
    // An object that handles the start of a drag is preferred, even when one closer to the hit
    // handles only the drag itself.
    if (FindHandler<IBeginDragHandler>(hit, &dragOwner) == nullptr) FindHandler<IDragHandler>(hit, &dragOwner);
    pointer.pointerPress = downOwner != nullptr ? downOwner : clickOwner;
    pointer.pointerDrag = dragOwner;
    clickTarget = clickOwner;
    // Called after all the targets are stored, so if the handler destroys one of them,
    // OnObjectDestroyed can still clear it.
    if (down != nullptr) down->OnPointerDown(pointer);
}

void EventSystem::PointerMoved(Vector2 position, Vector2 delta) {
    pointer.position = position;
    pointer.delta = delta;
    // Distance is measured from the press position, not from the last frame, so slow movement adds
    // up. Once begun, the drag goes on even if the finger returns.
    if (!pointer.dragging && pointer.pointerDrag != nullptr &&
        glm::length(position - pointer.pressPosition) > DragThreshold) {
        pointer.dragging = true;
        if (auto* begin = HandlerOn<IBeginDragHandler>(pointer.pointerDrag)) begin->OnBeginDrag(pointer);
    }
    if (pointer.dragging)
        if (auto* drag = HandlerOn<IDragHandler>(pointer.pointerDrag)) drag->OnDrag(pointer);
}

void EventSystem::PointerEnded(Vector2 position, bool canceled) {
    pointer.position = position;
    // A canceled press has no release target and so cannot click, but the release and end-of-drag
    // calls below are still made so that handlers can leave their pressed state.
    GameObject* releaseHit = canceled ? nullptr : RaycastTop(position);
    pointer.pointerCurrentRaycast = releaseHit;
    if (auto* up = HandlerOn<IPointerUpHandler>(pointer.pointerPress)) up->OnPointerUp(pointer);
    if (!canceled && !pointer.dragging && clickTarget != nullptr && releaseHit != nullptr) {
        GameObject* releaseClickOwner = nullptr;
        // The owners are compared, not the graphics hit: pressing a button's label and releasing
        // on its icon still counts as a click on the button.
        FindHandler<IPointerClickHandler>(releaseHit, &releaseClickOwner);
        // Every click handler on the object hears the click, in component order (a button and
        // the haptic beside it); one that destroys the object ends the round.
        if (releaseClickOwner == clickTarget)
            for (size_t n = 0; clickTarget != nullptr; ++n) {
                IPointerClickHandler* click = NthHandlerOn<IPointerClickHandler>(clickTarget, n);
                if (click == nullptr) break;
                click->OnPointerClick(pointer);
            }
    }
    if (pointer.dragging)
        if (auto* end = HandlerOn<IEndDragHandler>(pointer.pointerDrag)) end->OnEndDrag(pointer);
    // Comes last because the handlers above are passed `pointer` and need its position and
    // targets.
    Clear();
}

void EventSystem::Clear() {
    pointer = PointerEventData{};
    pointerDown = false;
    clickTarget = nullptr;
}

// Compares by instance id and empties every stored pointer to that object. The press itself stays
// open: `pointerDown` and `dragging` are kept, and deliveries to an emptied target are skipped.
// The click loop also relies on this to stop.
void EventSystem::OnObjectDestroyed(int gameObjectInstanceId) {
    const auto drop = [gameObjectInstanceId](GameObject*& go) {
        if (go != nullptr && go->GetInstanceID() == gameObjectInstanceId) go = nullptr;
    };
    drop(pointer.pointerPress);
    drop(pointer.pointerDrag);
    drop(pointer.pointerCurrentRaycast);
    drop(clickTarget);
}

}  // namespace Platform
