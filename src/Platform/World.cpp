/*
 * Owns the game objects and drives each frame. CreateObject and Register enter objects and
 * components in ordered lists; waking, enabling and starting then happen in that sequence, through
 * Activate or, for built hierarchies, EndBuild, with RunStarts making the Start calls in the next
 * Step. Step runs the systems, updates, routines and late updates in a fixed order and destroys
 * queued objects last. Slots of destroyed entries are set to null rather than removed, so that
 * stored indices and running loops stay valid while callbacks change the world.
 */
#include "Platform/World.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "Platform/Input.h"
#include "Platform/KeyValueStore.h"
#include "Platform/Log.h"
#include "Platform/Physics/PhysicsSystem.h"
#include "Platform/Resources.h"
#include "Platform/SceneManager.h"
#include "Platform/Tween/TweenManager.h"

namespace Platform {

namespace {
World* current = nullptr;
// How far ahead the update loops ask for a component's memory.
constexpr size_t PrefetchAhead = 6;
}  // namespace

// The world becomes current before its services are made, so code in their constructors that asks
// for World::Current gets this one. The scheduler comes before the persistent runner, which is
// built on it.
World::World() : previous(current) {
    current = this;
    routines = std::make_unique<RoutineScheduler>();
    persistentRunner = std::make_unique<RoutineRunner>(*routines);
    scenes = std::make_unique<SceneManager>(*this);
    input = std::make_unique<InputState>();
    ownStore = std::make_unique<KeyValueStore>();
    store = ownStore.get();
}

// Objects go first, while systems, scenes and routines still exist for their callbacks. Worlds
// must end in the reverse of the order they were made in, because this hands current back to
// previous.
World::~World() {
    tearingDown = true;
    // Roots last-created first, so later objects that refer to earlier ones go first.
    for (auto it = orderedObjects.rbegin(); it != orderedObjects.rend(); ++it) {
        GameObject* go = *it;
        if (go != nullptr && go->transform()->parent() == nullptr) DestroyNow(go);
    }
    systems.clear();
    // What the systems release as they go (closures, listeners) finds no tweens and no physics.
    tweens = nullptr;
    physics = nullptr;
    while (!ownedSystems.empty()) ownedSystems.pop_back();
    // The runner was built on the scheduler, so it goes before it.
    persistentRunner.reset();
    scenes.reset();
    routines.reset();
    current = previous;
}

World& World::Current() {
    if (current == nullptr) {
        std::fprintf(stderr, "No world is running: create a Platform::World first.\n");
        std::abort();
    }
    return *current;
}

bool World::HasCurrent() { return current != nullptr; }

// Made on first use. The raw pointer stays usable because AddSystem moves ownership into
// ownedSystems, which is emptied only in the destructor.
TweenDetail::TweenManager& World::Tweens() {
    if (tweens == nullptr) {
        auto made = std::make_unique<TweenDetail::TweenManager>(*this);
        tweens = made.get();
        AddSystem(std::move(made));
    }
    return *tweens;
}

PhysicsSystem& World::Physics() {
    if (physics == nullptr) {
        auto made = std::make_unique<PhysicsSystem>(*this);
        physics = made.get();
        AddSystem(std::move(made));
    }
    return *physics;
}

// The outside store is not owned here, so the caller must keep it alive for as long as it is in
// use.
void World::UseStore(KeyValueStore* outside) { store = outside != nullptr ? outside : ownStore.get(); }

void World::AddSystem(FrameSystem* system) {
    if (std::find(systems.begin(), systems.end(), system) == systems.end()) systems.push_back(system);
}

void World::AddSystem(std::unique_ptr<FrameSystem> system) {
    if (system == nullptr) return;
    AddSystem(system.get());
    ownedSystems.push_back(std::move(system));
}

// Only stops the calls: a system the world owns stays in ownedSystems and lives until the world
// ends.
void World::RemoveSystem(FrameSystem* system) { std::erase(systems, system); }

// A child takes its parent's scene; a root takes the one the scene manager is constructing in. The
// object's place in orderedObjects is stored in orderedIndex, so entries there must never be
// shifted. The Transform is added before the link to the parent, which needs it.
GameObject* World::CreateObject(const std::string& name, Transform* parent) {
    const int handle = parent != nullptr ? parent->gameObject()->sceneHandle : scenes->ConstructionSceneHandle();
    std::unique_ptr<GameObject> owned(new GameObject(name, handle));
    GameObject* go = owned.get();
    go->orderedIndex = orderedObjects.size();
    orderedObjects.push_back(go);
    objects.emplace(go->GetInstanceID(), std::move(owned));
    go->AddComponent<Transform>();
    if (parent != nullptr) {
        go->transformComponent->parentTransform = parent;
        parent->children.push_back(go->transformComponent);
    }
    return go;
}

// Each component remembers its place in the update lists, so that Unregister can clear it without
// a search.
void World::Register(Component* c) {
    if (c->hasUpdate) {
        c->updateIndex = static_cast<int>(updateList.size());
        updateList.push_back(c);
    }
    if (c->hasLateUpdate) {
        c->lateUpdateIndex = static_cast<int>(lateUpdateList.size());
        lateUpdateList.push_back(c);
    }
    // One entry per component, so an object may be listed several times; EndBuild sorts that out.
    if (IsBuilding()) builtObjects.push_back(c->gameObject());
}

// Clears the slot instead of erasing it, because Step may be looping over the list at this moment.
// Setting the index to -1 makes a second call do nothing.
void World::Unregister(Component* c) {
    if (c->updateIndex >= 0) {
        updateList[static_cast<size_t>(c->updateIndex)] = nullptr;
        c->updateIndex = -1;
        ++updateHoles;
    }
    if (c->lateUpdateIndex >= 0) {
        lateUpdateList[static_cast<size_t>(c->lateUpdateIndex)] = nullptr;
        c->lateUpdateIndex = -1;
        ++lateUpdateHoles;
    }
}

void World::UpdateAsNew(GameObject* root) {
    SubtreeLease lease(*this);
    std::vector<GameObject*>& subtree = lease.list;
    CollectSubtree(root, subtree);
    auto moveToEnd = [&](std::vector<Component*>& list, size_t& holes, int Component::*index) {
        // One by one from the lowest place up, so that they keep the order they were added in.
        const int end = static_cast<int>(list.size());
        // Each round picks the subtree's lowest place above the last one moved. With five entries
        // and the subtree at 1 and 3, place 1 moves to 5 and then 3 to 6; end stays 5, so moved
        // entries are not picked again. Components without this update have index -1 and never
        // qualify.
        for (int after = -1;;) {
            Component* next = nullptr;
            for (GameObject* go : subtree)
                for (const auto& c : go->components) {
                    const int at = c.get()->*index;
                    if (at > after && at < end && (next == nullptr || at < next->*index)) next = c.get();
                }
            if (next == nullptr) return;
            after = next->*index;
            list[static_cast<size_t>(after)] = nullptr;
            ++holes;
            next->*index = static_cast<int>(list.size());
            list.push_back(next);
        }
    };
    moveToEnd(updateList, updateHoles, &Component::updateIndex);
    moveToEnd(lateUpdateList, lateUpdateHoles, &Component::lateUpdateIndex);
}

// Compacts only above 64 holes and when more than half the list is holes: 100 holes in 150 entries
// are removed, 100 in 200 are left. Entries shift, so every stored index is rewritten, and this
// must not run while a loop is going over the list.
void World::CompactUpdateList(std::vector<Component*>& list, size_t& holes, int Component::*index) {
    if (holes <= 64 || holes * 2 <= list.size()) return;
    std::erase(list, nullptr);
    for (size_t i = 0; i < list.size(); ++i) list[i]->*index = static_cast<int>(i);
    holes = 0;
}

// Hands out the list for the current depth, making one when the depth is new. The lists sit behind
// pointers, so an outer caller's reference survives when subtreeLists grows. Leases must end in
// reverse order, which scoping ensures.
std::vector<GameObject*>& World::SubtreeLease::Take(World& world) {
    if (world.subtreeDepth == world.subtreeLists.size())
        world.subtreeLists.push_back(std::make_unique<std::vector<GameObject*>>());
    std::vector<GameObject*>& list = *world.subtreeLists[world.subtreeDepth++];
    list.clear();
    return list;
}

void World::BeginBuild() { ++buildDepth; }

void World::EndBuild() {
    // Only the outermost EndBuild wakes anything; a call without a matching BeginBuild is ignored.
    if (buildDepth == 0 || --buildDepth > 0) return;
    std::vector<GameObject*> built;
    // The list is taken away first, so a build started from an Awake below fills a fresh one.
    built.swap(builtObjects);
    // Objects may repeat (one entry per component); each is woken once, in creation order.
    std::vector<GameObject*> unique;
    for (GameObject* go : built)
        if (std::find(unique.begin(), unique.end(), go) == unique.end()) unique.push_back(go);
    std::sort(unique.begin(), unique.end(),
              [](const GameObject* a, const GameObject* b) { return a->orderedIndex < b->orderedIndex; });
    for (GameObject* go : unique) {
        if (go->destroyQueued && objects.find(go->GetInstanceID()) == objects.end()) continue;
        if (!go->activeInHierarchy()) continue;
        // By index with the size read anew, because an Awake may add components to this object.
        for (size_t i = 0; i < go->components.size(); ++i) {
            Component* c = go->components[i].get();
            if (!c->awoken) Wake(c);
        }
    }
    // A second pass, so that the wakes of the whole build come before its OnEnable calls here.
    // Conditions are checked again because an Awake may have disabled, deactivated or queued
    // something for destruction.
    for (GameObject* go : unique) {
        if (!go->activeInHierarchy()) continue;
        for (size_t i = 0; i < go->components.size(); ++i) {
            Component* c = go->components[i].get();
            if (c->awoken && c->enabledSelf && !c->enableCalled && !c->destroyQueued && go->activeInHierarchy())
                CallEnable(c);
        }
    }
}

// The flag is set before the call, so that an Awake which activates its own object does not wake
// the component again.
void World::Wake(Component* c) {
    c->awoken = true;
    c->EngineAwake();
}

// A component disabled and enabled again before its Start is queued twice; RunStarts passes over
// the second entry because started is set by then.
void World::CallEnable(Component* c) {
    c->enableCalled = true;
    c->OnEnable();
    if (!c->started) pendingStart.push_back(c);
}

void World::CallDisable(Component* c) {
    c->enableCalled = false;
    c->OnDisable();
}

// Breadth first, with out serving as the queue while it grows: a root R with children A and B, and
// C under A, gives R, A, B, C. Parents always precede descendants, which DestroyNow relies on when
// it goes backwards.
void World::CollectSubtree(GameObject* go, std::vector<GameObject*>& out) const {
    out.push_back(go);
    for (size_t i = out.size() - 1; i < out.size(); ++i)
        for (Transform* child : out[i]->transform()->Children()) out.push_back(child->gameObject());
}

void World::Activate(GameObject* root) {
    SubtreeLease lease(*this);
    std::vector<GameObject*>& subtree = lease.list;
    CollectSubtree(root, subtree);
    for (GameObject* go : subtree) {
        if (!go->activeInHierarchy()) continue;
        for (size_t i = 0; i < go->components.size(); ++i) {
            Component* c = go->components[i].get();
            if (!c->awoken) {
                // During a build waking is left to EndBuild, when the whole hierarchy exists.
                if (IsBuilding()) continue;
                Wake(c);
            }
            if (c->enabledSelf && !c->enableCalled && !c->destroyQueued && go->activeInHierarchy()) CallEnable(c);
        }
    }
}

// Goes by enableCalled rather than by activity, so OnDisable reaches exactly the components that
// had their OnEnable. Routines stop even on components that were not enabled.
void World::Deactivate(GameObject* root) {
    SubtreeLease lease(*this);
    std::vector<GameObject*>& subtree = lease.list;
    CollectSubtree(root, subtree);
    for (GameObject* go : subtree) {
        for (size_t i = 0; i < go->components.size(); ++i) {
            Component* c = go->components[i].get();
            if (c->enableCalled) CallDisable(c);
            if (c->runner) c->runner->StopAll();
        }
    }
}

void World::RunStarts() {
    // By index, so components enabled from within a Start are started in this same pass. A
    // component that is disabled when its turn comes is dropped, and CallEnable queues it again
    // later.
    for (size_t i = 0; i < pendingStart.size(); ++i) {
        Component* c = pendingStart[i];
        if (c == nullptr || c->started || c->destroyQueued || !c->enableCalled) continue;
        c->started = true;
        c->Start();
    }
    pendingStart.clear();
}

// Time scale affects only deltaTime and time: 0.02 unscaled at a scale of 0.5 advances time by
// 0.01 and unscaledTime by 0.02. The clock and the scheduler's copies are set before any callback
// runs, so the whole frame sees the same values.
void World::Step(float unscaledDt, double realtime) {
    clock.frameCount += 1;
    clock.unscaledDeltaTime = unscaledDt;
    clock.deltaTime = unscaledDt * clock.timeScale;
    clock.time += clock.deltaTime;
    clock.unscaledTime += unscaledDt;
    clock.realtime = realtime < 0 ? clock.unscaledTime : realtime;
    routines->frameCount = clock.frameCount;
    routines->time = clock.time;
    routines->realtime = clock.realtime;

    input->BeginFrame();
    for (size_t i = 0; i < systems.size(); ++i) systems[i]->OnBeginFrame();
    Resources::ProcessRequests();
    scenes->ProcessOperations();
    RunStarts();

    // Only components with an Update of their own are listed, in the order they were added. The
    // components lie all over the heap: the loop asks for the memory of one a few places ahead
    // while it looks at this one.
    const size_t count = updateList.size();
    // The count is fixed beforehand, so components added by an Update, or moved to the end by
    // UpdateAsNew, are not reached through their new places until the next frame. The null check
    // covers those destroyed or moved meanwhile.
    for (size_t i = 0; i < count; ++i) {
        if (i + PrefetchAhead < count) __builtin_prefetch(updateList[i + PrefetchAhead]);
        Component* c = updateList[i];
        if (c != nullptr && c->started && c->enableCalled && !c->destroyQueued) c->Update();
    }
    routines->ResumeFrameWaits(clock.frameCount, clock.time, clock.realtime);
    for (size_t i = 0; i < systems.size(); ++i) systems[i]->OnFrameUpdate();
    const size_t lateCount = lateUpdateList.size();
    for (size_t i = 0; i < lateCount; ++i) {
        if (i + PrefetchAhead < lateCount) __builtin_prefetch(lateUpdateList[i + PrefetchAhead]);
        Component* c = lateUpdateList[i];
        if (c != nullptr && c->started && c->enableCalled && !c->destroyQueued) c->LateUpdate();
    }
    // Waits for the end of the frame resume before the destroy queues are flushed, so objects they
    // destroy still go in this frame.
    routines->ResumeEndOfFrame(clock.frameCount);
    FlushDestroyed();

    // Compact the update lists once they are mostly holes.
    CompactUpdateList(updateList, updateHoles, &Component::updateIndex);
    CompactUpdateList(lateUpdateList, lateUpdateHoles, &Component::lateUpdateIndex);
}

// The flag keeps an object from being queued twice, and already hides it from Find and FindObject.
void World::Destroy(GameObject* go) {
    if (go == nullptr || go->destroyQueued) return;
    go->destroyQueued = true;
    destroyQueue.push_back(go);
}

// A Transform is refused on its own: it goes only with its object, since the hierarchy runs
// through it.
void World::Destroy(Component* c) {
    if (c == nullptr || c->destroyQueued || dynamic_cast<Transform*>(c) != nullptr) return;
    c->destroyQueued = true;
    componentDestroyQueue.push_back(c);
}

void World::DestroyImmediate(GameObject* go) {
    if (go != nullptr) DestroyNow(go);
}

void World::FlushDestroyed() {
    // The queues trade buffers with these, so that a warm world destroys without allocating.
    while (!destroyQueue.empty() || !componentDestroyQueue.empty()) {
        // Components go before objects, because destroying an object frees its components and
        // would leave queued pointers to them. The outer loop repeats because callbacks may queue
        // more.
        flushingComponents.swap(componentDestroyQueue);
        for (Component* c : flushingComponents) DestroyComponentNow(c);
        flushingComponents.clear();
        flushingObjects.swap(destroyQueue);
        for (GameObject* go : flushingObjects) DestroyNow(go);
        flushingObjects.clear();
    }
}

void World::DestroyComponentNow(Component* c) {
    GameObject* go = c->owner;
    if (objects.find(go->GetInstanceID()) == objects.end()) return;
    auto& list = go->components;
    auto it = std::find_if(list.begin(), list.end(), [c](const auto& p) { return p.get() == c; });
    if (it == list.end()) return;
    if (c->enableCalled) CallDisable(c);
    if (c->runner) c->runner->StopAll();
    if (c->awoken) c->EngineDestroy();
    Unregister(c);
    std::replace(pendingStart.begin(), pendingStart.end(), c, static_cast<Component*>(nullptr));
    // Searched again, because the callbacks above may have added or removed components and made
    // the first iterator invalid.
    it = std::find_if(list.begin(), list.end(), [c](const auto& p) { return p.get() == c; });
    if (go->found == c) go->foundType = nullptr;
    list.erase(it);
}

// Works in passes: mark the whole subtree, disable it, tell components and systems, unlink the
// root, then free the memory. Nothing is freed until the callbacks have run, so they can still
// reach the rest of the subtree.
void World::DestroyNow(GameObject* root) {
    auto found = objects.find(root->GetInstanceID());
    if (found == objects.end()) return;
    SubtreeLease lease(*this);
    std::vector<GameObject*>& subtree = lease.list;
    CollectSubtree(root, subtree);
    for (GameObject* go : subtree) go->destroyQueued = true;
    for (GameObject* go : subtree)
        for (size_t i = 0; i < go->components.size(); ++i) {
            Component* c = go->components[i].get();
            if (c->enableCalled) CallDisable(c);
            if (c->runner) c->runner->StopAll();
        }
    // Backwards through the breadth-first list, so descendants hear of the destruction before
    // their parents, and each object's last added component first.
    for (auto it = subtree.rbegin(); it != subtree.rend(); ++it) {
        GameObject* go = *it;
        for (size_t i = go->components.size(); i-- > 0;) {
            Component* c = go->components[i].get();
            c->destroyQueued = true;
            if (c->awoken && dynamic_cast<Transform*>(c) == nullptr) c->EngineDestroy();
        }
        // Systems are told by id while the object still exists; the erase from objects further
        // down is what deletes it.
        for (FrameSystem* s : systems) s->OnObjectDestroyed(go->GetInstanceID());
    }
    if (Transform* parent = root->transform()->parent()) std::erase(parent->children, root->transform());
    // Every list that holds plain pointers to the object or its components is cleared before the
    // owning entry is erased.
    for (auto it = subtree.rbegin(); it != subtree.rend(); ++it) {
        GameObject* go = *it;
        for (const auto& c : go->components) {
            Unregister(c.get());
            std::replace(pendingStart.begin(), pendingStart.end(), c.get(), static_cast<Component*>(nullptr));
        }
        orderedObjects[go->orderedIndex] = nullptr;
        std::replace(builtObjects.begin(), builtObjects.end(), go, static_cast<GameObject*>(nullptr));
        std::erase(builtObjects, nullptr);
        objects.erase(go->GetInstanceID());
    }
}

void World::DontDestroyOnLoad(GameObject* go) {
    if (go == nullptr) return;
    if (go->transform()->parent() != nullptr) {
        Log::Warning("DontDestroyOnLoad only works for root GameObjects or components on root GameObjects.");
        return;
    }
    const int handle = scenes->PersistentScene().handle();
    std::vector<GameObject*> subtree;
    CollectSubtree(go, subtree);
    // The whole subtree takes the persistent scene's handle, because each object carries its own
    // and does not look to its parent.
    for (GameObject* o : subtree) o->sceneHandle = handle;
}

// An object queued for destruction counts as gone, though it exists until the flush.
GameObject* World::FindObject(int instanceId) const {
    auto it = objects.find(instanceId);
    return it == objects.end() || it->second->destroyQueued ? nullptr : it->second.get();
}

// Unlike Find and FindObject, this includes inactive objects and those queued for destruction.
std::vector<GameObject*> World::FindRoots(int sceneHandle) const {
    std::vector<GameObject*> roots;
    for (GameObject* go : orderedObjects)
        if (go != nullptr && go->sceneHandle == sceneHandle && go->transform()->parent() == nullptr)
            roots.push_back(go);
    return roots;
}

// A linear scan in creation order, so of several active objects with the same name the earliest
// created is returned; the cost grows with every object ever made, as null slots stay.
GameObject* World::Find(const std::string& name) const {
    for (GameObject* go : orderedObjects)
        if (go != nullptr && !go->destroyQueued && go->name == name && go->activeInHierarchy()) return go;
    return nullptr;
}

}  // namespace Platform
