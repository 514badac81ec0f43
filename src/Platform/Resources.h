#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Platform {

class GameObject;
class Transform;

// Something loaded by path from the resource folders (assets/).
class Asset {
public:
    virtual ~Asset() = default;
    std::string name;
};

// A text file, such as a JSON configuration or wave script.
class TextAsset : public Asset {
public:
    std::string text;
};

// A template of scene objects: instantiating it builds a fresh copy under a parent.
class Prefab : public Asset {
public:
    std::function<GameObject*(Transform* parent)> build;
    GameObject* Instantiate(Transform* parent = nullptr) const;
};

// An asynchronous load; completes on a later frame.
class ResourceRequest {
public:
    bool isDone() const { return done; }
    std::shared_ptr<Asset> asset() const { return result; }
    void OnCompleted(std::function<void(ResourceRequest&)> callback);

private:
    friend class Resources;
    void Complete(std::shared_ptr<Asset> loaded);
    bool done = false;
    std::shared_ptr<Asset> result;
    std::vector<std::function<void(ResourceRequest&)>> callbacks;
};

// Resources by path under the assets folder. A path names a registered prefab, a file produced
// by a registered provider ("Levels/" → map templates), or a text file with any of the usual
// extensions (".json", ".txt"). Missing resources give none.
class Resources {
public:
    using Provider = std::function<std::shared_ptr<Asset>(const std::string& path)>;

    static void SetRoot(const std::string& assetsDirectory);
    static const std::string& Root();

    static std::shared_ptr<Asset> Load(const std::string& path);
    template <class T>
    static std::shared_ptr<T> Load(const std::string& path) {
        return std::dynamic_pointer_cast<T>(Load(path));
    }
    static std::shared_ptr<ResourceRequest> LoadAsync(const std::string& path);
    // Full path of a file under the root, for readers that need the file itself.
    static std::string FullPath(const std::string& relative);
    // Reads a whole file under the root; false when it is missing.
    static bool ReadText(const std::string& relative, std::string& out);

    static void RegisterPrefab(const std::string& path, std::function<GameObject*(Transform*)> build);
    // Paths starting with `prefix` are asked of `provider` first.
    static void RegisterProvider(const std::string& prefix, Provider provider);
    static void UnloadUnusedAssets();

    // Called by the world's frame loop: completes requests made on earlier frames.
    static void ProcessRequests();
};

}  // namespace Platform
