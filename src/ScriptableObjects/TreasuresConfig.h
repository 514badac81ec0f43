#pragma once
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "ScriptableObjects/TreasureConfig.h"
#include "Utils/JsonReader.h"

namespace Hexhold {

// The treasures (assets/Config/TreasuresConfig.json lists their JSON texts under assets/Treasures/).
class TreasuresConfig {
public:
    std::vector<std::string> treasuresJsons;  // resource paths, one treasure each
    std::vector<TreasureConfig> Treasures;    // parsed from treasuresJsons, in that order, by Init

    // {"treasures_jsons": ["Treasures/treasure_1.json", ...]}; the list is required.
    bool Read(JsonReader& reader, const nlohmann::json& root);
    // Parses the treasure texts afresh. A missing or broken text is logged (naming its file)
    // and left out; false when any was.
    bool Init();
};

}  // namespace Hexhold
