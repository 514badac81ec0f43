#pragma once
#include "Platform/Component.h"

namespace Platform {

class GameObject;

// Opacity and interaction of a whole subtree: the alphas of nested groups multiply, and any group
// that is not interactable (or does not block raycasts) switches that off for all below it, up to
// a group that ignores its parents. Disabled groups count for nothing.
class CanvasGroup : public Component {
public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    static float EffectiveAlpha(const GameObject* go);
    static bool IsInteractable(const GameObject* go);
    static bool BlocksRaycasts(const GameObject* go);
};

}  // namespace Platform
