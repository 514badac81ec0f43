/*
 * Loads the sound and music lists into locals and publishes both only when neither had an error.
 */
#include "ScriptableObjects/SoundsConfig.h"

namespace Hexhold {

bool SoundsConfig::Read(JsonReader& reader, const nlohmann::json& root) {
    static const std::vector<std::string> known = {"sounds", "music"};
    if (!reader.ExpectObject(root) || !reader.RejectUnknownMembers(root, known)) return false;
    std::vector<SoundConfig> sounds;
    std::vector<MusicConfig> music;
    reader.ReadList(
        root, "sounds",
        [&](const nlohmann::json& item) {
            SoundConfig entry;
            if (!entry.Read(reader, item)) return false;
            sounds.push_back(std::move(entry));
            return true;
        },
        true);
    reader.ReadList(root, "music", [&](const nlohmann::json& item) {
        MusicConfig entry;
        if (!entry.Read(reader, item)) return false;
        music.push_back(std::move(entry));
        return true;
    });
    if (!reader.ok()) return false;
    // Both lists change together, so a bad music entry also keeps the old sounds. When "music" is
    // absent, the local list is empty and any earlier tracks are dropped.
    Sounds = std::move(sounds);
    Music = std::move(music);
    return true;
}

}  // namespace Hexhold
