/*
 * Finds assets by path and returns them as shared pointers, null when nothing fits. Load tries an
 * exact prefab path, then matching providers, then a .wav clip, then text files, and keeps no
 * cache of its own. LoadAsync only queues the path; ProcessRequests later runs the same Load on
 * its caller's thread and completes the request. Registrations, root and queue share the one state
 * behind S().
 */
#include "Platform/Resources.h"

#include <fstream>
#include <sstream>
#include <unordered_map>
#include <vector>

#include "Platform/Audio/AudioClip.h"
#include "Platform/Log.h"
#include "Platform/World.h"

namespace Platform {

namespace {
struct ResourceState {
    std::string root = HEXHOLD_ASSETS_DIR;
    std::unordered_map<std::string, std::function<GameObject*(Transform*)>> prefabs;
    std::vector<std::pair<std::string, Resources::Provider>> providers;
    std::vector<std::pair<std::shared_ptr<ResourceRequest>, std::string>> requests;
};
// Built on first use, so other files can register prefabs and providers even during static
// initialisation.
ResourceState& S() {
    static ResourceState state;
    return state;
}
std::string FileName(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}
}  // namespace

GameObject* Prefab::Instantiate(Transform* parent) const { return Platform::Instantiate(build, parent); }

void ResourceRequest::OnCompleted(std::function<void(ResourceRequest&)> callback) {
    if (done) {
        callback(*this);
        return;
    }
    callbacks.push_back(std::move(callback));
}

// Completes at most once. A failed load also completes, with a null asset, so callbacks must check
// for it.
void ResourceRequest::Complete(std::shared_ptr<Asset> loaded) {
    if (done) return;
    done = true;
    result = std::move(loaded);
    // `done` and `result` are already set, so a callback that calls OnCompleted again is run at
    // once instead of joining the list being walked.
    auto pending = std::move(callbacks);
    callbacks.clear();
    for (auto& cb : pending) cb(*this);
}

void Resources::SetRoot(const std::string& assetsDirectory) { S().root = assetsDirectory; }
const std::string& Resources::Root() { return S().root; }

std::string Resources::FullPath(const std::string& relative) { return S().root + "/" + relative; }

bool Resources::ReadText(const std::string& relative, std::string& out) {
    // Binary mode keeps the bytes as they are, which WAV data needs; `out` is untouched when the
    // file cannot be opened.
    std::ifstream in(FullPath(relative), std::ios::binary);
    if (!in) return false;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    out = buffer.str();
    return true;
}

std::shared_ptr<Asset> Resources::Load(const std::string& path) {
    if (path.empty()) return nullptr;
    ResourceState& s = S();
    if (auto it = s.prefabs.find(path); it != s.prefabs.end()) {
        auto prefab = std::make_shared<Prefab>();
        prefab->name = FileName(path);
        prefab->build = it->second;
        return prefab;
    }
    // Providers are asked in order of registration, not by longest prefix. One that returns null
    // passes the path on to the next match and then to the file lookups.
    for (const auto& [prefix, provider] : s.providers)
        if (path.rfind(prefix, 0) == 0)
            if (auto asset = provider(path)) return asset;
    if (path.size() > 4 && path.compare(path.size() - 4, 4, ".wav") == 0) {
        std::string bytes, error;
        if (path.find("..") != std::string::npos || !ReadText(path, bytes)) {
            Log::Error("Sound clip " + path + ": the file is missing");
            return nullptr;
        }
        auto clip = AudioClip::FromWav(bytes, error);
        if (clip == nullptr) {
            Log::Error("Sound clip " + path + ": " + error);
            return nullptr;
        }
        // Drops the folder and the four characters of the extension: "Audio/hit.wav" is named
        // "hit".
        clip->name = FileName(path).substr(0, FileName(path).size() - 4);
        return clip;
    }
    // The path is tried as written first: "Waves/one" looks for "Waves/one", then
    // "Waves/one.json", then "Waves/one.txt".
    for (const char* ext : {"", ".json", ".txt"}) {
        std::string text;
        const std::string file = path + ext;
        if (file.find("..") != std::string::npos) return nullptr;  // stays inside the assets folder
        if (ReadText(file, text)) {
            auto asset = std::make_shared<TextAsset>();
            asset->name = FileName(path);
            asset->text = std::move(text);
            return asset;
        }
    }
    return nullptr;
}

std::shared_ptr<ResourceRequest> Resources::LoadAsync(const std::string& path) {
    auto request = std::make_shared<ResourceRequest>();
    S().requests.emplace_back(request, path);
    return request;
}

void Resources::RegisterPrefab(const std::string& path, std::function<GameObject*(Transform*)> build) {
    S().prefabs[path] = std::move(build);
}

void Resources::RegisterProvider(const std::string& prefix, Provider provider) {
    for (auto& entry : S().providers)
        if (entry.first == prefix) {
            // Replacing in place keeps the prefix's turn in the search order.
            entry.second = std::move(provider);
            return;
        }
    S().providers.emplace_back(prefix, std::move(provider));
}

void Resources::UnloadUnusedAssets() {}

void Resources::ProcessRequests() {
    // The batch is taken out first, so a LoadAsync made by a callback joins a new list and waits
    // for the next call.
    auto due = std::move(S().requests);
    S().requests.clear();
    for (auto& [request, path] : due) request->Complete(Load(path));
}

}  // namespace Platform
