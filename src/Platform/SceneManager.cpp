/*
 * Turns registered builder functions into live scenes and takes them down again. Asynchronous
 * requests wait in a queue with a frame countdown; ProcessOperations carries out the due ones
 * through Activate or Unload and then completes their operation, while LoadScene goes straight to
 * Activate. The scene list starts with the persistent scene, and lookup, counting and unloading
 * rely on it staying first.
 */
#include "Platform/SceneManager.h"

#include <algorithm>

#include "Platform/Log.h"
#include "Platform/World.h"

namespace Platform {

// Asks the world afresh on each call, so the result is a snapshot. It needs the world pointer that
// SceneManager sets; a default-made Scene has none.
std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> roots;
    for (GameObject* go : world->FindRoots(sceneHandle)) roots.push_back(go);
    return roots;
}

void AsyncOperation::OnCompleted(std::function<void(AsyncOperation&)> callback) {
    if (done) {
        callback(*this);
        return;
    }
    callbacks.push_back(std::move(callback));
}

// Sets done before running the callbacks, so one that calls OnCompleted again runs its new
// callback at once instead of growing the list being walked. The swap also drops the callbacks,
// with what they captured, once they have run.
void AsyncOperation::Complete() {
    currentProgress = 1.0f;
    done = true;
    std::vector<std::function<void(AsyncOperation&)>> pendingCallbacks;
    pendingCallbacks.swap(callbacks);
    for (auto& cb : pendingCallbacks) cb(*this);
}

// The persistent scene takes handle 1 and does not become active: activeHandle stays 0, meaning
// none, until a scene is activated or set.
SceneManager::SceneManager(World& w) : world(w) {
    auto persistent = std::make_unique<Scene>();
    persistent->sceneName = PersistentSceneName;
    persistent->sceneHandle = nextHandle++;
    persistent->loaded = true;
    persistent->world = &world;
    scenes.push_back(std::move(persistent));
}

SceneManager& SceneManager::Instance() { return World::Current().Scenes(); }

// A second registration replaces the first, so names stay unique. A load already queued uses the
// new builder, since Activate looks it up by name.
void SceneManager::Register(const std::string& name, Builder builder) {
    for (auto& entry : builders)
        if (entry.first == name) {
            entry.second = std::move(builder);
            return;
        }
    builders.emplace_back(name, std::move(builder));
}

bool SceneManager::IsRegistered(const std::string& name) const {
    return std::any_of(builders.begin(), builders.end(), [&](const auto& e) { return e.first == name; });
}

AsyncOperationPtr SceneManager::LoadSceneAsync(const std::string& name, LoadSceneMode mode) {
    if (!IsRegistered(name)) {
        Log::Error("Scene '" + name + "' couldn't be loaded because it has not been registered.");
        return nullptr;
    }
    auto op = std::make_shared<AsyncOperation>();
    // The countdown is fixed here; a later SetLoadFrames does not move this request's completion.
    pending.push_back({name, mode, false, loadFrames, op});
    return op;
}

AsyncOperationPtr SceneManager::UnloadSceneAsync(const std::string& name) {
    Scene* scene = GetSceneByName(name);
    // The persistent scene is refused like an unknown name.
    if (scene == nullptr || scene == scenes.front().get()) {
        Log::Error("Unloading the scene '" + name + "' failed: it is not loaded.");
        return nullptr;
    }
    auto op = std::make_shared<AsyncOperation>();
    // Due at the next ProcessOperations; the mode is not read for an unload.
    pending.push_back({name, LoadSceneMode::Additive, true, 1, op});
    return op;
}

Scene* SceneManager::LoadScene(const std::string& name, LoadSceneMode mode) {
    if (!IsRegistered(name)) {
        Log::Error("Scene '" + name + "' couldn't be loaded because it has not been registered.");
        return nullptr;
    }
    return Activate(name, mode);
}

void SceneManager::ProcessOperations() {
    // Operations requested by completion callbacks wait for the next frame.
    const size_t count = pending.size();
    std::vector<Pending> due;
    std::vector<Pending> keep;
    for (size_t i = 0; i < count; ++i) {
        Pending p = std::move(pending[i]);
        p.framesLeft -= 1;
        if (p.framesLeft <= 0) {
            due.push_back(std::move(p));
        } else {
            // Progress stays at or below 0.9 until Complete sets 1. With loadFrames 2, the first
            // pass gives 0.45 and the second completes the load.
            p.operation->currentProgress =
                std::min(0.9f, p.operation->currentProgress + 0.9f / static_cast<float>(loadFrames));
            keep.push_back(std::move(p));
        }
    }
    std::vector<Pending> later(std::make_move_iterator(pending.begin() + static_cast<long>(count)),
                               std::make_move_iterator(pending.end()));
    // The queue is rebuilt before any due operation runs, so builders, listeners and callbacks can
    // add requests without disturbing the walk over due.
    pending = std::move(keep);
    for (auto& p : later) pending.push_back(std::move(p));

    for (Pending& p : due) {
        if (p.unload) {
            // Looked up again because the scene may have gone since the request; the operation
            // completes either way.
            if (Scene* scene = GetSceneByName(p.name)) Unload(scene);
        } else {
            Activate(p.name, p.mode);
        }
        p.operation->Complete();
    }
}

Scene* SceneManager::Activate(const std::string& name, LoadSceneMode mode) {
    if (mode == LoadSceneMode::Single) {
        while (scenes.size() > 1) Unload(scenes.back().get());
        // Requests in flight for scenes that are gone now still complete, as the engine's do.
    }
    auto scene = std::make_unique<Scene>();
    scene->sceneName = name;
    scene->sceneHandle = nextHandle++;
    scene->loaded = true;
    scene->world = &world;
    Scene* raw = scene.get();
    // Listed before its builder runs, so the builder can already find the scene by name or handle.
    scenes.push_back(std::move(scene));
    if (mode == LoadSceneMode::Single || activeHandle == 0) activeHandle = raw->sceneHandle;

    // Runs a copy, so a builder that calls Register cannot replace the function being executed.
    // Callers check IsRegistered first; an empty builder would throw.
    Builder builder;
    for (auto& entry : builders)
        if (entry.first == name) builder = entry.second;
    // Saved so builders can nest: if scene 2's builder loads scene 3 additively, the handle goes
    // 0, 2, 3, 2, 0.
    const int outer = constructionHandle;
    constructionHandle = raw->sceneHandle;
    world.BeginBuild();
    builder(*raw);
    constructionHandle = outer;
    world.EndBuild();
    return raw;
}

void SceneManager::Unload(Scene* scene) {
    // Copied because the erase below destroys the Scene, while the handle and name are still
    // needed after it.
    const int handle = scene->sceneHandle;
    const std::string name = scene->sceneName;
    for (GameObject* root : world.FindRoots(handle)) world.DestroyImmediate(root);
    scene->loaded = false;
    std::erase_if(scenes, [handle](const auto& s) { return s->sceneHandle == handle; });
    // The oldest remaining ordinary scene takes over: with handles 1, 2 and 5 loaded and 5 active,
    // unloading 5 makes 2 active. With only the persistent scene left it becomes 0.
    if (activeHandle == handle) activeHandle = scenes.size() > 1 ? scenes[1]->sceneHandle : 0;
    // The listeners present now, skipping any that an earlier one removes.
    const std::vector<UnloadedListener> snapshot = unloadedListeners;
    // The snapshot shares each function, so a listener may remove itself while running. One added
    // during this pass first hears of the next unload.
    for (const UnloadedListener& listener : snapshot) {
        const bool present = std::any_of(unloadedListeners.begin(), unloadedListeners.end(),
                                         [&](const UnloadedListener& l) { return l.handle == listener.handle; });
        if (present && *listener.call) (*listener.call)(name);
    }
}

int SceneManager::AddSceneUnloadedListener(std::function<void(const std::string& sceneName)> listener) {
    const int handle = nextUnloadedHandle++;
    unloadedListeners.push_back(
        {handle, std::make_shared<std::function<void(const std::string&)>>(std::move(listener))});
    return handle;
}

void SceneManager::RemoveSceneUnloadedListener(int handle) {
    std::erase_if(unloadedListeners, [handle](const UnloadedListener& l) { return l.handle == handle; });
}

// Among loaded scenes of the same name the earliest wins; the persistent scene is tried last.
Scene* SceneManager::GetSceneByName(const std::string& name) {
    for (size_t i = 1; i < scenes.size(); ++i)
        if (scenes[i]->sceneName == name) return scenes[i].get();
    return name == PersistentSceneName ? scenes.front().get() : nullptr;
}

// Handles start at 1, so 0 finds nothing and GetActiveScene gives null when no scene is active.
Scene* SceneManager::GetSceneByHandle(int handle) {
    for (auto& s : scenes)
        if (s->sceneHandle == handle) return s.get();
    return nullptr;
}

// The pointer must still belong to a listed scene, since Unload destroys the object.
bool SceneManager::SetActiveScene(Scene* scene) {
    if (scene == nullptr || !scene->loaded) return false;
    activeHandle = scene->sceneHandle;
    return true;
}

int SceneManager::sceneCount() const { return static_cast<int>(scenes.size()) - 1; }

// Skips the persistent scene: index 0 is scenes[1], and an index equal to sceneCount() gives null.
Scene* SceneManager::GetSceneAt(int index) {
    const size_t i = static_cast<size_t>(index) + 1;
    return i < scenes.size() ? scenes[i].get() : nullptr;
}

}  // namespace Platform
