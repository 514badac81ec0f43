#pragma once
#include <nlohmann/json.hpp>

#include "Utils/JsonReader.h"

namespace Hexhold {

// One base level. The prices are what reaching this level from the previous one costs, so the
// first entry's prices are never paid. JSON: {"price_parts": 10, "price_meta": 50,
// "level_hp": 1250, "level_coins_start": 120, "level_coins_income": 5}.
struct BaseUpgradeLevelInfo {
    int PriceParts = 0;
    int PriceMeta = 0;
    int LevelHp = 0;
    int LevelCoinsStart = 0;
    int LevelCoinsIncome = 0;  // coins of each passive income tick

    // Every member is required and none may be negative.
    bool Read(JsonReader& reader, const nlohmann::json& obj);
};

}  // namespace Hexhold
