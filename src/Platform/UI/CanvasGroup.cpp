/*
 * Works out how the canvas groups on an object and its ancestors affect it. The three queries
 * share one upward walk and differ only in the visitor: alpha multiplies along the whole walk,
 * while the two flag queries end at the first group that says no. A null object meets no group and
 * gets 1 or true.
 */
#include "Platform/UI/CanvasGroup.h"

#include "Platform/GameObject.h"
#include "Platform/Transform.h"

namespace Platform {

namespace {
// Visits the enabled groups from `go` upwards, stopping after one that ignores its parents;
// the visitor returns false to stop early.
template <class Visit>
void ForGroupsAbove(const GameObject* go, Visit&& visit) {
    for (const Transform* t = go != nullptr ? go->transform() : nullptr; t != nullptr; t = t->parent()) {
        bool stop = false;
        for (const CanvasGroup* group : t->gameObject()->GetComponents<CanvasGroup>()) {
            if (!group->enabled()) continue;
            if (!visit(*group)) return;
            stop = stop || group->ignoreParentGroups;
        }
        // Tested after the object's whole component list, so a second group beside the ignoring
        // one still counts.
        if (stop) return;
    }
}
}  // namespace

float CanvasGroup::EffectiveAlpha(const GameObject* go) {
    float alpha = 1.0f;
    ForGroupsAbove(go, [&](const CanvasGroup& g) {
        alpha *= g.alpha;
        return true;
    });
    return alpha;
}

bool CanvasGroup::IsInteractable(const GameObject* go) {
    bool result = true;
    ForGroupsAbove(go, [&](const CanvasGroup& g) { return result = g.interactable; });
    return result;
}

bool CanvasGroup::BlocksRaycasts(const GameObject* go) {
    bool result = true;
    ForGroupsAbove(go, [&](const CanvasGroup& g) { return result = g.blocksRaycasts; });
    return result;
}

}  // namespace Platform
