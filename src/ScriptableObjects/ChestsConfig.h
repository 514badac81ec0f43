#pragma once
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "ScriptableObjects/ChestConfig.h"
#include "Utils/JsonReader.h"

namespace Hexhold {

// The chest types (assets/Config/ChestsConfig.json lists their JSON texts under assets/Chests/).
class ChestsConfig {
public:
    std::vector<std::string> chestsJsons;  // resource paths, one chest type each
    std::vector<ChestConfig> Chests;       // parsed from chestsJsons, in that order, by Init

    // {"chests_jsons": ["Chests/wooden_chest.json", ...]}; the list is required.
    bool Read(JsonReader& reader, const nlohmann::json& root);
    // Parses the chest texts afresh. A missing or broken text is logged (naming its file) and
    // left out; false when any was.
    bool Init();
};

}  // namespace Hexhold
