/*
 * Reads one sound entry from JSON, then checks the ranges of its two numbers.
 */
#include "ScriptableObjects/SoundConfig.h"

#include <fmt/format.h>

namespace Hexhold {

bool SoundConfig::Read(JsonReader& reader, const nlohmann::json& obj) {
    static const std::vector<std::string> known = {"type", "audio_clips", "volume", "instances_limit"};
    if (!reader.ExpectObject(obj) || !reader.RejectUnknownMembers(obj, known)) return false;
    reader.ReadEnum(obj, "type", Type, &TryParse, true);
    reader.Read(obj, "audio_clips", AudioClips);
    reader.Read(obj, "volume", Volume);
    reader.Read(obj, "instances_limit", InstancesLimit);
    // Leaves before the range checks, so that the first error is the one reported.
    if (!reader.ok()) return false;
    // Only the lower end is checked: 0 and 1.5 both load, -0.1 does not. The instance limit below
    // likewise accepts 0.
    if (Volume < 0.0f) return reader.Fail("volume", fmt::format("must not be negative, found {}", Volume));
    if (InstancesLimit < 0)
        return reader.Fail("instances_limit", fmt::format("must not be negative, found {}", InstancesLimit));
    return true;
}

}  // namespace Hexhold
