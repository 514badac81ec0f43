#pragma once
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Types/SoundType.h"
#include "Utils/JsonReader.h"

namespace Hexhold {

// The clips of one sound kind. JSON:
// {"type": "Click", "audio_clips": ["Sounds/click.wav"], "volume": 1, "instances_limit": 3}.
struct SoundConfig {
    SoundType Type = SoundType::Click;
    std::vector<std::string> AudioClips;  // resource paths; one is picked at random per play
    float Volume = 1.0f;
    int InstancesLimit = 100;  // copies of this kind that may play at once

    // "type" is required.
    bool Read(JsonReader& reader, const nlohmann::json& obj);
};

}  // namespace Hexhold
