#pragma once
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Types/MusicType.h"
#include "Utils/JsonReader.h"

namespace Hexhold {

// The tracks of one music kind. JSON: {"type": "Undefined", "audio_clips": [...], "volume": 0.6}.
struct MusicConfig {
    MusicType Type = MusicType::Undefined;
    std::vector<std::string> AudioClips;  // resource paths; one is picked at random per play
    float Volume = 0.0f;                  // clamped to [0, 1] when played

    // "type" is required.
    bool Read(JsonReader& reader, const nlohmann::json& obj);
};

}  // namespace Hexhold
