#pragma once
#include <nlohmann/json.hpp>

#include "Utils/JsonReader.h"

namespace Hexhold {

// Counts gathered from a level's map when the configuration is edited (LevelsConfig::CollectMetaInfo).
struct LevelMetaInfo {
    int Barracks = 0;
    int GoldMines = 0;
    int Challenges = 0;
    int Hexes = 0;
    int Treasures = 0;  // sizes the level's treasure table

    // {"barracks", "gold_mines", "challenges", "hexes", "treasures"}, every member required: the
    // counts are written by the collecting action, so a missing one means a stale configuration.
    bool Read(JsonReader& reader, const nlohmann::json& obj);
    nlohmann::ordered_json ToJson() const;

    bool operator==(const LevelMetaInfo&) const = default;
};

}  // namespace Hexhold
