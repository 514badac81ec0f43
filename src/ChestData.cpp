#include "ChestData.h"

#include "Options/Config.h"
#include "Platform/JsonText.h"
#include "Utils/JsonReader.h"

namespace Hexhold {

float ChestData::GetOpenDurationSeconds() const {
    if (Config::Instance == nullptr) return 0.0f;
    for (const ChestConfig& chest : Config::Instance->ChestsConfig().Chests)
        if (chest.ChestID == ChestID) return static_cast<float>(chest.OpenTimerSec);
    return 0.0f;
}

nlohmann::ordered_json ChestData::ToJson() const {
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    json["ChestID"] = ChestID;
    json["TimerStarted"] = TimerStarted;
    json["UnlockTime"] = UnlockTime.ToString();
    json["OpenedToReceive"] = OpenedToReceive;
    return json;
}

bool ChestData::FromJson(const nlohmann::json& value, JsonReader& reader, ChestData& out) {
    if (!value.is_object()) return reader.Fail("", "expected a chest object, found " + Platform::ShortJson(value));
    ChestData chest;
    std::string unlockTime;
    reader.Read(value, "ChestID", chest.ChestID);
    reader.Read(value, "TimerStarted", chest.TimerStarted);
    const bool hasUnlockTime = value.contains("UnlockTime");
    reader.Read(value, "UnlockTime", unlockTime);
    reader.Read(value, "OpenedToReceive", chest.OpenedToReceive);
    if (!reader.ok()) return false;
    if (hasUnlockTime && !Platform::DateTime::TryParse(unlockTime, chest.UnlockTime))
        return reader.Fail("UnlockTime", "\"" + unlockTime + "\" is not a date and time");
    out = chest;
    return true;
}

}  // namespace Hexhold
