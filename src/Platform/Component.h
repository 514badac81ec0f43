#pragma once
#include <memory>
#include <string>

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
    int behaviourIndex = -1;
    std::unique_ptr<RoutineRunner> runner;
};

}  // namespace Platform

// Component::GetComponent is defined with GameObject.
#include "Platform/GameObject.h"
