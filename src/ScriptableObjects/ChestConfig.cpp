/*
 * Turns one chest definition into a record and back. Both directions use the same member names, so
 * a new member has to be added to the known list, the reads and the writer together, or FromJson
 * would refuse what ToJson wrote.
 */
#include "ScriptableObjects/ChestConfig.h"

#include <fmt/format.h>

namespace Hexhold {

bool ChestConfig::FromJson(JsonReader& reader, const nlohmann::json& obj) {
    static const std::vector<std::string> known = {"chest_id", "art_id", "open_timer_sec", "drop_count", "rewards"};
    if (!reader.ExpectObject(obj) || !reader.RejectUnknownMembers(obj, known)) return false;
    reader.Read(obj, "chest_id", ChestID);
    reader.Read(obj, "art_id", ArtID);
    reader.Read(obj, "open_timer_sec", OpenTimerSec);
    reader.Read(obj, "drop_count", DropCount);
    // The results of the reads above are dropped and settled here at once, before the range checks
    // look at the values.
    if (!reader.ok()) return false;
    if (OpenTimerSec < 0)
        return reader.Fail("open_timer_sec", fmt::format("must not be negative, found {}", OpenTimerSec));
    if (DropCount < 0) return reader.Fail("drop_count", fmt::format("must not be negative, found {}", DropCount));
    return RewardConfig::ReadList(reader, obj, "rewards", Rewards);
}

nlohmann::ordered_json ChestConfig::ToJson() const {
    nlohmann::ordered_json json;
    json["chest_id"] = ChestID;
    json["art_id"] = ArtID;
    json["open_timer_sec"] = OpenTimerSec;
    json["drop_count"] = DropCount;
    // Created before the loop so that a chest without rewards still writes an empty list.
    json["rewards"] = nlohmann::ordered_json::array();
    for (const auto& reward : Rewards) json["rewards"].push_back(reward.ToJson());
    return json;
}

}  // namespace Hexhold
