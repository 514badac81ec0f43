/*
 * Keeps an object's components, scene and active state in step with the world. Effective activity
 * is not stored but worked out from the parents, so SetActive and OnParentChanged compare it
 * before and after a change and call the world only when it flips. The transform has to be
 * attached first, because the hierarchy is reached through it.
 */
#include "Platform/GameObject.h"

#include "Platform/SceneManager.h"
#include "Platform/World.h"

namespace Platform {

GameObject::GameObject(std::string objectName, int handle) : name(std::move(objectName)), sceneHandle(handle) {}

GameObject* GameObject::Create(const std::string& name, Transform* parent) {
    return World::Current().CreateObject(name, parent);
}

Scene* GameObject::scene() const { return World::Current().Scenes().GetSceneByHandle(sceneHandle); }

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component* c = component.get();
    c->owner = this;
    components.push_back(std::move(component));
    World& world = World::Current();
    if (auto* t = dynamic_cast<Transform*>(c)) {
        transformComponent = t;
        // A transform counts as awake at once and skips both registration and the wake-up below.
        c->awoken = true;
        return;
    }
    world.Register(c);
    if (world.IsBuilding()) return;  // woken when the build ends
    if (activeInHierarchy()) {
        world.Wake(c);
        // Waking can run code that disables or destroys the component, switches the object off or
        // enables the component already, so each condition is tested again.
        if (c->enabledSelf && !c->destroyQueued && activeInHierarchy() && !c->enableCalled) world.CallEnable(c);
    }
}

void GameObject::SetLayer(int value) {
    layerIndex = value;
    transformComponent->CollidersChanged();
}

bool GameObject::activeInHierarchy() const {
    for (const Transform* t = transformComponent; t != nullptr; t = t->parent())
        if (!t->gameObject()->active) return false;
    return true;
}

void GameObject::SetActive(bool value) {
    if (active == value) return;
    // Under an inactive parent both readings are false: the flag changes, but the world is not
    // called until the parent is activated.
    const bool was = activeInHierarchy();
    active = value;
    const bool now = activeInHierarchy();
    if (!was && now) World::Current().Activate(this);
    if (was && !now) World::Current().Deactivate(this);
}

void GameObject::OnParentChanged(bool wasActiveInHierarchy) {
    World& world = World::Current();
    if (Transform* p = transformComponent->parent()) {
        const int handle = p->gameObject()->sceneHandle;
        if (handle != sceneHandle) {
            std::vector<GameObject*> subtree;
            world.CollectSubtree(this, subtree);
            // Descendants must follow to the new parent's scene too; an object left without a
            // parent keeps its scene.
            for (GameObject* go : subtree) go->sceneHandle = handle;
        }
    }
    // The earlier state comes from the caller, since the old parent can no longer be asked.
    const bool now = activeInHierarchy();
    if (!wasActiveInHierarchy && now) world.Activate(this);
    if (wasActiveInHierarchy && !now) world.Deactivate(this);
}

void GameObject::VisitSubtree(bool includeInactive, const std::function<bool(const GameObject&)>& visit) const {
    if (!includeInactive && !activeInHierarchy()) return;
    std::vector<const GameObject*> stack{this};
    while (!stack.empty()) {
        const GameObject* go = stack.back();
        stack.pop_back();
        if (!visit(*go)) return;
        const auto& kids = go->transformComponent->Children();
        // Pushed in reverse so the first child is popped first: with children B and C, the order
        // is B, B's descendants, then C.
        for (auto it = kids.rbegin(); it != kids.rend(); ++it)
            if (includeInactive || (*it)->gameObject()->active) stack.push_back((*it)->gameObject());
    }
}

}  // namespace Platform
