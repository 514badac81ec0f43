#pragma once
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Platform/Log.h"
#include "Platform/Resources.h"
#include "Utils/JsonReader.h"

namespace Hexhold {

// Reads the JSON text assets that chests and treasures are defined in, in list order, each
// with T::FromJson. A missing or broken text is logged with its file and skipped, so the
// other definitions still load; the result is false when any was skipped.
template <class T>
bool ReadDefinitionTexts(const std::vector<std::string>& paths, const char* listName, std::vector<T>& out) {
    out.clear();
    bool allRead = true;
    for (size_t i = 0; i < paths.size(); ++i) {
        JsonReader reader("assets/" + paths[i]);
        const auto text = Platform::Resources::Load<Platform::TextAsset>(paths[i]);
        if (text == nullptr) {
            Platform::Log::Error(reader.File() + ": not found (listed in " + listName + "[" + std::to_string(i) + "])");
            allRead = false;
            continue;
        }
        nlohmann::json root;
        T definition;
        if (!reader.Parse(text->text, root) || !definition.FromJson(reader, root)) {
            Platform::Log::Error(reader.Error());
            allRead = false;
            continue;
        }
        out.push_back(std::move(definition));
    }
    return allRead;
}

// Reads a required list of definition text paths, none of them empty.
inline bool ReadDefinitionPaths(JsonReader& reader, const nlohmann::json& root, const char* name,
                                std::vector<std::string>& out) {
    std::vector<std::string> paths;
    if (!reader.Read(root, name, paths, true)) return false;
    for (size_t i = 0; i < paths.size(); ++i)
        if (paths[i].empty())
            return reader.Fail(std::string(name) + "[" + std::to_string(i) + "]",
                               "expected a resource path, found \"\"");
    out = std::move(paths);
    return true;
}

}  // namespace Hexhold
