#pragma once
#include <nlohmann/json.hpp>
#include <vector>

#include "ScriptableObjects/MusicConfig.h"
#include "ScriptableObjects/SoundConfig.h"
#include "Utils/JsonReader.h"

namespace Hexhold {

// The clips of every sound and music kind (assets/Config/SoundsConfig.json). The first entry of
// a kind is the one that plays.
class SoundsConfig {
public:
    std::vector<SoundConfig> Sounds;
    std::vector<MusicConfig> Music;

    // {"sounds": [SoundConfig, ...], "music": [MusicConfig, ...]}; "sounds" is required.
    bool Read(JsonReader& reader, const nlohmann::json& root);
};

}  // namespace Hexhold
