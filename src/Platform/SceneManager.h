#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Platform {

class GameObject;
class World;

// A loaded scene: its objects are those whose root was created in it.
class Scene {
public:
    const std::string& name() const { return sceneName; }
    int handle() const { return sceneHandle; }
    bool isLoaded() const { return loaded; }
    std::vector<GameObject*> GetRootGameObjects() const;

private:
    friend class SceneManager;
    std::string sceneName;
    int sceneHandle = 0;
    bool loaded = false;
    World* world = nullptr;
};

// A scene load or unload in flight; completes on a later frame.
class AsyncOperation {
public:
    float progress() const { return currentProgress; }
    bool isDone() const { return done; }
    // Runs when the operation completes (at once when it already has).
    void OnCompleted(std::function<void(AsyncOperation&)> callback);

private:
    friend class SceneManager;
    void Complete();
    float currentProgress = 0.0f;
    bool done = false;
    std::vector<std::function<void(AsyncOperation&)>> callbacks;
};
using AsyncOperationPtr = std::shared_ptr<AsyncOperation>;

enum class LoadSceneMode { Single, Additive };

// Scenes are named builder functions registered at start-up. Loads and unloads are asynchronous:
// requested now, they make progress and complete on later frames, at the start of a frame.
class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;
    static constexpr const char* PersistentSceneName = "DontDestroyOnLoad";

    explicit SceneManager(World& world);

    // The static front over the current world.
    static SceneManager& Instance();

    void Register(const std::string& name, Builder builder);
    bool IsRegistered(const std::string& name) const;

    AsyncOperationPtr LoadSceneAsync(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    // Returns none (and logs an error) when no scene of that name is loaded.
    AsyncOperationPtr UnloadSceneAsync(const std::string& name);
    // Builds the scene at once (the first scene at start-up, tests).
    Scene* LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);

    Scene* GetSceneByName(const std::string& name);
    Scene* GetSceneByHandle(int handle);
    Scene* GetActiveScene() { return GetSceneByHandle(activeHandle); }
    bool SetActiveScene(Scene* scene);
    // Loaded scenes, the persistent one not counted.
    int sceneCount() const;
    Scene* GetSceneAt(int index);
    Scene& PersistentScene() { return *scenes.front(); }

    // How many frames a load takes before it activates (at least 1).
    void SetLoadFrames(int frames) { loadFrames = frames < 1 ? 1 : frames; }

    // The scene new root objects go to while a scene builder runs.
    int ConstructionSceneHandle() const { return constructionHandle != 0 ? constructionHandle : activeHandle; }

    // Called by the world at the start of each frame.
    void ProcessOperations();

    // `listener(name)` runs after a scene has been unloaded and its objects are gone: an additive
    // unload, or each scene a single load replaces. Returns a handle for the removal.
    int AddSceneUnloadedListener(std::function<void(const std::string& sceneName)> listener);
    void RemoveSceneUnloadedListener(int handle);

private:
    struct Pending {
        std::string name;
        LoadSceneMode mode;
        bool unload;
        int framesLeft;
        AsyncOperationPtr operation;
    };
    Scene* Activate(const std::string& name, LoadSceneMode mode);
    void Unload(Scene* scene);

    World& world;
    std::vector<std::pair<std::string, Builder>> builders;
    std::vector<std::unique_ptr<Scene>> scenes;  // [0] is the persistent scene
    std::vector<Pending> pending;
    int nextHandle = 1;
    int activeHandle = 0;
    int constructionHandle = 0;
    int loadFrames = 2;

    struct UnloadedListener {
        int handle;
        std::shared_ptr<std::function<void(const std::string&)>> call;
    };
    std::vector<UnloadedListener> unloadedListeners;
    int nextUnloadedHandle = 1;
};

}  // namespace Platform
