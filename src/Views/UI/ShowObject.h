#pragma once
#include "Platform/Component.h"
#include "Platform/GameObject.h"

namespace Hexhold {

// Shows or hides an optional editor-set object (a layout may leave it out).
inline void ShowObject(Platform::GameObject* go, bool shown) {
    if (go != nullptr) go->SetActive(shown);
}
inline void ShowObject(Platform::Component* component, bool shown) {
    if (component != nullptr) component->gameObject()->SetActive(shown);
}

}  // namespace Hexhold
