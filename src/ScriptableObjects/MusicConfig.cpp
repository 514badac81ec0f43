/*
 * Reads one music entry from JSON; the volume is stored as read, with no range check at this
 * point.
 */
#include "ScriptableObjects/MusicConfig.h"

namespace Hexhold {

bool MusicConfig::Read(JsonReader& reader, const nlohmann::json& obj) {
    static const std::vector<std::string> known = {"type", "audio_clips", "volume"};
    if (!reader.ExpectObject(obj) || !reader.RejectUnknownMembers(obj, known)) return false;
    reader.ReadEnum(obj, "type", Type, &TryParse, true);
    reader.Read(obj, "audio_clips", AudioClips);
    reader.Read(obj, "volume", Volume);
    return reader.ok();
}

}  // namespace Hexhold
