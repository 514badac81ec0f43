#pragma once
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "Platform/Component.h"
#include "Platform/Object.h"

namespace Platform {

class Scene;
class Transform;

// A node of the scene graph: a name, a tag, a layer, a transform and components.
class GameObject final : public Object {
public:
    // Created in the scene of `parent`, else in the scene being built, else in the active scene.
    static GameObject* Create(const std::string& name = "GameObject", Transform* parent = nullptr);

    std::string name;
    std::string tag = "Untagged";
    // The physics layer its colliders are found on.
    int layer() const { return layerIndex; }
    void SetLayer(int value);

    Transform* transform() const { return transformComponent; }
    Scene* scene() const;

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        static_cast<Component*>(raw)->hasUpdate = Component::HasOwnUpdate<T>();
        static_cast<Component*>(raw)->hasLateUpdate = Component::HasOwnLateUpdate<T>();
        Attach(std::move(component));
        return raw;
    }

    // The last component found is kept with its type: projectiles and towers ask a unit for the
    // same component many times a frame, and each scan casts through every component before it.
    template <class T>
    T* GetComponent() const {
        if (foundType == TypeKey<T>() && !found->destroyQueued) return static_cast<T*>(foundTyped);
        for (const auto& c : components)
            if (auto* typed = dynamic_cast<T*>(c.get()); typed != nullptr && !c->destroyQueued) {
                foundType = TypeKey<T>();
                found = c.get();
                foundTyped = typed;
                return typed;
            }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> result;
        GetComponents(result);
        return result;
    }
    // The same into the caller's list (cleared first), which a warm caller can fill without allocating.
    template <class T>
    void GetComponents(std::vector<T*>& results) const {
        results.clear();
        for (const auto& c : components)
            if (auto* typed = dynamic_cast<T*>(c.get()); typed != nullptr && !c->destroyQueued)
                results.push_back(typed);
    }
    // Depth first from this object; inactive objects only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        T* found = nullptr;
        VisitSubtree(includeInactive, [&](const GameObject& go) {
            if (found == nullptr) found = go.GetComponent<T>();
            return found == nullptr;
        });
        return found;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> result;
        VisitSubtree(includeInactive, [&](const GameObject& go) {
            for (T* c : go.GetComponents<T>()) result.push_back(c);
            return true;
        });
        return result;
    }
    template <class T>
    T* GetComponentInParent() const;

    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    void SetActive(bool value);
    bool activeSelf() const { return active; }
    bool activeInHierarchy() const;
    bool IsDestroyed() const { return destroyQueued; }
    bool CompareTag(const std::string& t) const { return tag == t; }

private:
    friend class World;
    friend class Transform;
    friend class SceneManager;
    GameObject(std::string name, int sceneHandle);

    void Attach(std::unique_ptr<Component> component);
    void OnParentChanged(bool wasActiveInHierarchy);
    // Visits this object and its descendants in order; the visitor returns false to stop.
    void VisitSubtree(bool includeInactive, const std::function<bool(const GameObject&)>& visit) const;

    // One address per component type, to tell the kept look-up's type.
    template <class T>
    static const void* TypeKey() {
        static const char key = 0;
        return &key;
    }

    Transform* transformComponent = nullptr;
    std::vector<std::unique_ptr<Component>> components;
    // GetComponent's last answer: the component and what the cast made of it. A component that
    // leaves the list takes it along (World::DestroyComponentNow); no earlier one can join, since
    // components are only appended.
    mutable const void* foundType = nullptr;
    mutable Component* found = nullptr;
    mutable void* foundTyped = nullptr;
    int layerIndex = 0;
    int sceneHandle = 0;
    size_t orderedIndex = 0;
    bool active = true;
    bool destroyQueued = false;
};

template <class T>
T* Component::GetComponent() const {
    return owner->GetComponent<T>();
}

}  // namespace Platform

// GameObject::GetComponentInParent is defined with Transform.
#include "Platform/Transform.h"
