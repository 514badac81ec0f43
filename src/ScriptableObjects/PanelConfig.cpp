/*
 * Reads one panel's pause settings from JSON and refuses a negative delay.
 */
#include "ScriptableObjects/PanelConfig.h"

#include <fmt/format.h>

namespace Hexhold {

bool PanelConfig::Read(JsonReader& reader, const nlohmann::json& obj) {
    static const std::vector<std::string> known = {"scene_type", "pause_on_open", "delay_after_close"};
    if (!reader.ExpectObject(obj) || !reader.RejectUnknownMembers(obj, known)) return false;
    reader.ReadEnum(obj, "scene_type", SceneType, &TryParse, true);
    reader.Read(obj, "pause_on_open", PauseOnOpen);
    reader.Read(obj, "delay_after_close", DelayAfterClose);
    // Tested only while the reader is still ok, so an earlier error is the one reported. A delay
    // of 0 passes, -0.5 does not.
    if (reader.ok() && DelayAfterClose < 0.0f)
        return reader.Fail("delay_after_close", fmt::format("must not be negative, found {}", DelayAfterClose));
    return reader.ok();
}

}  // namespace Hexhold
