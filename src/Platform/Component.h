#pragma once
#include <memory>
#include <string>
#include <type_traits>

#include "Platform/Object.h"
#include "Platform/Routine.h"

namespace Platform {

class GameObject;
class Transform;
class World;

// A behaviour attached to a game object. The world calls the lifecycle hooks in engine order:
// Awake on creation (once the object is active), OnEnable, Start before the first Update, Update,
// LateUpdate, OnDisable, OnDestroy.
class Component : public Object {
public:
    ~Component() override;

    GameObject* gameObject() const { return owner; }
    Transform* transform() const;

    bool enabled() const { return enabledSelf; }
    void SetEnabled(bool value);
    // True while OnEnable has run and OnDisable has not (enabled and in an active hierarchy).
    bool isActiveAndEnabled() const { return enableCalled; }

    template <class T>
    T* GetComponent() const;

    // Routines run on this component's runner stop when the object is deactivated or destroyed.
    RoutineHandle StartCoroutine(Routine routine);
    void StopCoroutine(RoutineHandle handle);
    void StopAllCoroutines();

    // Whether T has an Update (LateUpdate) of its own. Most components have none, and a world of
    // thousands of objects would otherwise call the empty one on each of them every frame. Asked
    // from here, where this class's protected members may be named through T: when T has no
    // override, `&T::Update` is this class's own; an override declared public gives another type,
    // and one declared protected or private in T (or in a class between) cannot be named at all.
    // Either way it counts as an override, so the answer errs only towards calling.
    template <class T>
    static constexpr bool HasOwnUpdate() {
        if constexpr (requires { &T::Update; })
            return !std::is_same_v<decltype(&T::Update), void (Component::*)()>;
        else
            return true;
    }
    template <class T>
    static constexpr bool HasOwnLateUpdate() {
        if constexpr (requires { &T::LateUpdate; })
            return !std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>;
        else
            return true;
    }

protected:
    Component() = default;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // Run in place of Awake and OnDestroy; the framework's views use them to be injected and
    // mediated, and to have their mediator removed.
    virtual void EngineAwake() { Awake(); }
    virtual void EngineDestroy() { OnDestroy(); }

private:
    friend class GameObject;
    friend class World;

    GameObject* owner = nullptr;
    bool enabledSelf = true;
    bool awoken = false;
    bool enableCalled = false;
    bool started = false;
    bool destroyQueued = false;
    // Set by GameObject::AddComponent from the component's class; the world visits a component
    // every frame only for the hooks it has.
    bool hasUpdate = true;
    bool hasLateUpdate = true;
    int updateIndex = -1;      // its place in the world's Update list, if it is in it
    int lateUpdateIndex = -1;  // its place in the world's LateUpdate list, if it is in it
    std::unique_ptr<RoutineRunner> runner;
};

}  // namespace Platform

// Component::GetComponent is defined with GameObject.
#include "Platform/GameObject.h"
