/*
 * Loads an engine resource asynchronously and returns a task that a routine can await. LoadAsync
 * wraps the engine's request in a ResourceLoadTask, whose callback casts the loaded asset to T and
 * completes the state it shares with the awaitables. An empty path, a missing request or an asset
 * of another type completes with null, so callers must check the result.
 */
#pragma once
#include <memory>
#include <string>

#include "Platform/Log.h"
#include "Platform/Resources.h"
#include "Utils/TaskBase.h"

namespace Hexhold {

// The engine's name of a resource type, for messages.
template <class T>
constexpr const char* ResourceTypeName() {
    if constexpr (std::is_same_v<T, Platform::Prefab>)
        return "GameObject";
    else if constexpr (std::is_same_v<T, Platform::TextAsset>)
        return "TextAsset";
    else
        return "Object";
}

// Waits for one engine resource request and completes with the asset when it has the right type.
template <class T>
class ResourceLoadTask : public TaskBase<T> {
public:
    explicit ResourceLoadTask(std::shared_ptr<Platform::ResourceRequest> request)
            : _resourceRequest(std::move(request)) {
        if (!_resourceRequest) {
            // Completed at once, so a routine that awaits this task goes straight on with null
            // instead of waiting forever.
            this->OnTaskCompleted(nullptr);
            return;
        }
        // The callback holds the shared state, not `this`: the task object may be destroyed before
        // the request finishes, while its awaitables still wait on that state.
        auto state = this->tcs;
        _resourceRequest->OnCompleted([state](Platform::ResourceRequest& done) {
            auto typed = std::dynamic_pointer_cast<T>(done.asset());
            if (!typed)
                Platform::Log::Error(std::string("[ResourceLoadTask] Failed to load resource of type ") +
                                     ResourceTypeName<T>());
            TaskBase<T>::Complete(state, typed);
        });
    }

private:
    std::shared_ptr<Platform::ResourceRequest> _resourceRequest;
};

class ResourceUtils {
public:
    template <class T>
    static ResourceLoadTask<T> LoadAsync(const std::string& resourcesPath) {
        if (resourcesPath.empty()) {
            Platform::Log::Error("[ResourcesUtils] Resource path is null or empty.");
            return ResourceLoadTask<T>(nullptr);
        }
        return ResourceLoadTask<T>(Platform::Resources::LoadAsync(resourcesPath));
    }
};

}  // namespace Hexhold
