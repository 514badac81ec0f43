/*
 * Loads one treasure from JSON in stages, first the shape, then the numbers, then the rewards, and
 * writes the same three members back.
 */
#include "ScriptableObjects/TreasureConfig.h"

#include <fmt/format.h>

namespace Hexhold {

bool TreasureConfig::FromJson(JsonReader& reader, const nlohmann::json& obj) {
    static const std::vector<std::string> known = {"treasure_id", "drop_count", "rewards"};
    if (!reader.ExpectObject(obj) || !reader.RejectUnknownMembers(obj, known)) return false;
    reader.Read(obj, "treasure_id", TreasureID);
    reader.Read(obj, "drop_count", DropCount);
    if (!reader.ok()) return false;
    // Runs only once both numbers were read without error; 0 passes and -1 is refused.
    if (DropCount < 0) return reader.Fail("drop_count", fmt::format("must not be negative, found {}", DropCount));
    return RewardConfig::ReadList(reader, obj, "rewards", Rewards);
}

nlohmann::ordered_json TreasureConfig::ToJson() const {
    nlohmann::ordered_json json;
    json["treasure_id"] = TreasureID;
    json["drop_count"] = DropCount;
    // Created before the loop so that a treasure without rewards still gets an empty array.
    json["rewards"] = nlohmann::ordered_json::array();
    for (const auto& reward : Rewards) json["rewards"].push_back(reward.ToJson());
    return json;
}

}  // namespace Hexhold
