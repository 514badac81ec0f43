#pragma once
#include <string>

#include "Platform/Math.h"

namespace Platform {

class GameObject;

// Finding interface objects the way a player sees them (the play scripts' `press`).
class UiLookup {
public:
    UiLookup() = delete;

    // The active object called `name` carrying a Button (or any pointer-click or pointer-down
    // handler) that is interactable and visible (effective alpha above 0), on an active canvas;
    // null when there is none. Of several, the top-most one.
    static GameObject* FindPressable(const std::string& name);
    // The screen pixel at the centre of the object's rectangle; false when it has none.
    static bool ScreenCenter(const GameObject* go, Vector2& screenPoint);
};

}  // namespace Platform
