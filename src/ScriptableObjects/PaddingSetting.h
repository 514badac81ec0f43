#pragma once
#include <nlohmann/json.hpp>

#include "Utils/JsonReader.h"

namespace Hexhold {

// Margins in world units. JSON: {"left": 1, "right": 1, "top": 2, "bottom": 1}.
struct PaddingSetting {
    static constexpr float MaxPadding = 100.0f;  // world units, far beyond any map

    float Left = 0.0f;
    float Right = 0.0f;
    float Top = 0.0f;
    float Bottom = 0.0f;

    // Every side is optional.
    bool Read(JsonReader& reader, const nlohmann::json& obj);
};

}  // namespace Hexhold
