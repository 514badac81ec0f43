#pragma once
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "Platform/FrameSystem.h"
#include "Platform/GameObject.h"
#include "Platform/Routine.h"

namespace Platform {

class Camera;
class InputState;
class KeyValueStore;
class PhysicsSystem;
class SceneManager;
class Scene;
namespace TweenDetail {
class TweenManager;
}

// The running game: every object, the scenes, the clock and every per-run service (input, the
// cameras, tweens, physics, the store). One world is current at a time; the engine's static
// fronts (Time, Input, SceneManager, Physics, Tweens, KeyValueStore::Instance, …) use it. Worlds
// nest: a world made while another runs becomes current until it goes.
class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& Current();
    static bool HasCurrent();
    // The world that was current when this one was made (null for the outermost).
    World* Outer() const { return previous; }

    // Advances one frame: `unscaledDt` seconds of unscaled time; `realtime` is the clock's reading
    // (pass a negative value to let real time follow unscaled time, as the headless clock does).
    void Step(float unscaledDt, double realtime = -1.0);

    SceneManager& Scenes() { return *scenes; }
    RoutineScheduler& Routines() { return *routines; }
    // The runner that belongs to no object and lives as long as the world.
    RoutineRunner& PersistentRunner() { return *persistentRunner; }
    InputState& Inputs() { return *input; }
    // Enabled cameras, in the order they were enabled.
    std::vector<Camera*>& Cameras() { return cameras; }
    // The tweens and the physics are made on first use (and update in the order they were made,
    // among the other systems); the Find forms return null until then.
    TweenDetail::TweenManager& Tweens();
    TweenDetail::TweenManager* FindTweens() const { return tweens; }
    PhysicsSystem& Physics();
    PhysicsSystem* FindPhysics() const { return physics; }
    // The store of this run: one in memory of the world's own, unless one is handed in (the
    // profile's store opened by the application, a test's prepared save). Null hands back the own.
    KeyValueStore& Store() { return *store; }
    void UseStore(KeyValueStore* outside);

    void AddSystem(FrameSystem* system);
    // The world owns this one and deletes it when the world goes, after the world's objects.
    void AddSystem(std::unique_ptr<FrameSystem> system);
    void RemoveSystem(FrameSystem* system);
    template <class T>
    T* FindSystem() const {
        for (FrameSystem* s : systems)
            if (T* typed = dynamic_cast<T*>(s)) return typed;
        return nullptr;
    }

    // Objects created between Begin and End are awoken together at the end, in creation order,
    // so a component's Awake sees every sibling of the built hierarchy.
    void BeginBuild();
    void EndBuild();
    bool IsBuilding() const { return buildDepth > 0; }

    // The updates of the object and its descendants move to the end of the lists, keeping their
    // own order, as if the object were made now: a pool's object made ahead of its first use
    // takes the place in the frame that it would have taken had it been made on that use.
    void UpdateAsNew(GameObject* root);

    // Deferred to the end of the frame.
    void Destroy(GameObject* go);
    void Destroy(Component* component);
    // At once (scene unloads, world teardown).
    void DestroyImmediate(GameObject* go);
    void DontDestroyOnLoad(GameObject* go);

    GameObject* FindObject(int instanceId) const;
    GameObject* Find(const std::string& name) const;  // first active root or descendant by name
    template <class T>
    T* FindObjectOfType() const {
        for (GameObject* go : orderedObjects)
            if (go != nullptr && go->activeInHierarchy())
                if (T* c = go->GetComponent<T>()) return c;
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType() const {
        std::vector<T*> result;
        for (GameObject* go : orderedObjects)
            if (go != nullptr && go->activeInHierarchy())
                for (T* c : go->GetComponents<T>()) result.push_back(c);
        return result;
    }
    size_t ObjectCount() const { return objects.size(); }
    // Root objects of a scene, in creation order.
    std::vector<GameObject*> FindRoots(int sceneHandle) const;

    // Time state (read through Time).
    struct Clock {
        double time = 0, unscaledTime = 0, realtime = 0;
        float deltaTime = 0, unscaledDeltaTime = 0, timeScale = 1;
        int frameCount = 0, targetFrameRate = -1;
    };
    Clock& GetClock() { return clock; }
    const Clock& GetClock() const { return clock; }

private:
    friend class GameObject;
    friend class Component;
    friend class SceneManager;

    GameObject* CreateObject(const std::string& name, Transform* parent);
    void Register(Component* c);
    void Unregister(Component* c);  // leaves the update lists
    static void CompactUpdateList(std::vector<Component*>& list, size_t& holes, int Component::*index);
    void Activate(GameObject* go);    // subtree became active in hierarchy
    void Deactivate(GameObject* go);  // subtree became inactive in hierarchy
    void Wake(Component* c);
    void CallEnable(Component* c);
    void CallDisable(Component* c);
    void RunStarts();
    void FlushDestroyed();
    void DestroyNow(GameObject* go);
    void DestroyComponentNow(Component* c);
    void CollectSubtree(GameObject* go, std::vector<GameObject*>& out) const;

    Clock clock;
    std::unordered_map<int, std::unique_ptr<GameObject>> objects;
    std::vector<GameObject*> orderedObjects;  // creation order; null where destroyed
    // Components with an Update (LateUpdate) of their own, in the order they were added; null
    // where one was destroyed, counted so that compacting needs no search.
    std::vector<Component*> updateList;
    std::vector<Component*> lateUpdateList;
    size_t updateHoles = 0;
    size_t lateUpdateHoles = 0;
    std::vector<Component*> pendingStart;
    std::vector<GameObject*> builtObjects;
    std::vector<GameObject*> destroyQueue;
    std::vector<Component*> componentDestroyQueue;
    std::vector<GameObject*> flushingObjects;
    std::vector<Component*> flushingComponents;
    std::vector<FrameSystem*> systems;
    std::vector<std::unique_ptr<FrameSystem>> ownedSystems;
    // Lists for subtrees, reused so that activating pooled objects allocates nothing; an
    // OnEnable that activates another object takes the next list.
    struct SubtreeLease {
        explicit SubtreeLease(World& w) : world(w), list(Take(w)) {}
        ~SubtreeLease() { --world.subtreeDepth; }
        SubtreeLease(const SubtreeLease&) = delete;
        SubtreeLease& operator=(const SubtreeLease&) = delete;
        static std::vector<GameObject*>& Take(World& world);
        World& world;
        std::vector<GameObject*>& list;
    };
    std::vector<std::unique_ptr<std::vector<GameObject*>>> subtreeLists;
    size_t subtreeDepth = 0;
    int buildDepth = 0;
    bool tearingDown = false;
    std::unique_ptr<RoutineScheduler> routines;
    std::unique_ptr<RoutineRunner> persistentRunner;
    std::unique_ptr<SceneManager> scenes;
    std::unique_ptr<InputState> input;
    std::vector<Camera*> cameras;
    TweenDetail::TweenManager* tweens = nullptr;  // owned among the systems
    PhysicsSystem* physics = nullptr;             // owned among the systems
    std::unique_ptr<KeyValueStore> ownStore;
    KeyValueStore* store = nullptr;
    World* previous = nullptr;
};

// The engine's static object functions.
inline GameObject* Instantiate(const std::function<GameObject*(Transform*)>& builder, Transform* parent = nullptr) {
    World& w = World::Current();
    w.BeginBuild();
    GameObject* go = builder(parent);
    w.EndBuild();
    return go;
}
inline void Destroy(GameObject* go) { World::Current().Destroy(go); }
inline void Destroy(Component* c) { World::Current().Destroy(c); }
inline void DontDestroyOnLoad(GameObject* go) { World::Current().DontDestroyOnLoad(go); }

}  // namespace Platform
