/*
 * Maps between window pixels and the fixed reference canvas, finds the canvas an object belongs
 * to, and keeps enabled canvases registered with the UiSystem. Awake installs the event and
 * interface systems.
 */
#include "Platform/UI/Canvas.h"

#include <algorithm>

#include "Platform/EventSystem.h"
#include "Platform/GameObject.h"
#include "Platform/Input.h"
#include "Platform/Transform.h"
#include "Platform/UI/UiSystem.h"
#include "Platform/World.h"

namespace Platform {

float Canvas::ScaleFactor() {
    const float w = static_cast<float>(Input::screenWidth()), h = static_cast<float>(Input::screenHeight());
    // A window without area yields 1, so ScreenToCanvas never divides by zero.
    if (w <= 0.0f || h <= 0.0f) return 1.0f;
    return std::min(w / ReferenceWidth, h / ReferenceHeight);
}

// A 540×1200 window has scale 0.5, so the offset is (0, 120).
Vector2 Canvas::LetterboxOffset() {
    const float s = ScaleFactor();
    const Vector2 screen(static_cast<float>(Input::screenWidth()), static_cast<float>(Input::screenHeight()));
    return glm::max((screen - Vector2(ReferenceWidth, ReferenceHeight) * s) * 0.5f, Vector2(0.0f));
}

Vector2 Canvas::ScreenToCanvas(Vector2 screenPx) { return (screenPx - LetterboxOffset()) / ScaleFactor(); }
Vector2 Canvas::CanvasToScreen(Vector2 canvas) { return canvas * ScaleFactor() + LetterboxOffset(); }

Canvas* Canvas::FindParentCanvas(const GameObject* go) {
    Canvas* outermost = nullptr;
    for (const Transform* t = go != nullptr ? go->transform() : nullptr; t != nullptr; t = t->parent()) {
        if (Canvas* c = t->gameObject()->GetComponent<Canvas>()) {
            // The nearest overriding canvas ends the search; otherwise the last one found, the
            // outermost, wins.
            if (c->overrideSorting) return c;
            outermost = c;
        }
    }
    return outermost;
}

bool Canvas::IsRootCanvas() const {
    if (overrideSorting) return true;
    for (const Transform* t = transform()->parent(); t != nullptr; t = t->parent())
        if (t->gameObject()->GetComponent<Canvas>() != nullptr) return false;
    return true;
}

void Canvas::Awake() {
    EventSystem::Install();
    UiSystem::Install();
}

void Canvas::OnEnable() { UiSystem::Install().AddCanvas(this); }

void Canvas::OnDisable() {
    // Looks the system up without installing it, so disabling a canvas when none exists does
    // nothing.
    if (UiSystem* system = UiSystem::current()) system->RemoveCanvas(this);
}

}  // namespace Platform
