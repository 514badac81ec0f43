/*
 * Turns a held chest's id into its configured type, draws rewards from that type, and converts the
 * chest to and from its saved JSON. The timer length and the rewards both go through FindConfig,
 * so an unknown id, or no configuration at all, gives 0 seconds and no rewards. ToJson and
 * FromJson use the same four keys, so a renamed key must change in both.
 */
#include "ChestData.h"

#include <algorithm>

#include "Managers/ProgressManager.h"
#include "Options/Config.h"
#include "Platform/JsonText.h"
#include "Platform/Log.h"
#include "RewardPicks.h"
#include "Utils/JsonReader.h"

namespace Hexhold {

// The result points into the configuration's list; the callers use it at once instead of keeping
// it.
const ChestConfig* ChestData::FindConfig() const {
    if (Config::Instance == nullptr) return nullptr;
    for (const ChestConfig& chest : Config::Instance->ChestsConfig().Chests)
        if (chest.ChestID == ChestID) return &chest;
    return nullptr;
}

float ChestData::GetOpenDurationSeconds() const {
    const ChestConfig* config = FindConfig();
    return config != nullptr ? static_cast<float>(config->OpenTimerSec) : 0.0f;
}

std::vector<ItemData> ChestData::GetItemDatas(const ItemsManager& itemsManager) const {
    const ChestConfig* config = FindConfig();
    if (config == nullptr) {
        Platform::Log::Error("Chest " + std::to_string(ChestID) +
                             " names no chest type of assets/Config/ChestsConfig.json; it opens with no rewards");
        return {};
    }
    return RewardPicks::ToItems(itemsManager, GetRandomWeightedItems(config->DropCount, config->Rewards), false);
}

std::vector<const RewardConfig*> ChestData::GetRandomWeightedItems(int count,
                                                                   const std::vector<RewardConfig>& rewards) {
    const ProgressManager* progress = ProgressManager::Instance;
    // The filter passes every reward that is not tower parts. Parts need a readable tower type
    // that is found in OpenedTowers, so without a ProgressManager they are all left out.
    return RewardPicks::GetRandomWeightedItems(count, rewards, [progress](const RewardConfig& reward) {
        if (reward.GetItemType() != ItemType::TowerParts) return true;
        TowerType tower{};
        if (progress == nullptr || !reward.TryGetTowerType(tower)) return false;
        const auto& opened = progress->OpenedTowers;
        return std::find(opened.begin(), opened.end(), tower) != opened.end();
    });
}

nlohmann::ordered_json ChestData::ToJson() const {
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    json["ChestID"] = ChestID;
    json["TimerStarted"] = TimerStarted;
    json["UnlockTime"] = UnlockTime.ToString();
    json["OpenedToReceive"] = OpenedToReceive;
    return json;
}

// Fills a local chest and copies it to out only at the end, so a failed read leaves out as it was.
bool ChestData::FromJson(const nlohmann::json& value, JsonReader& reader, ChestData& out) {
    if (!value.is_object()) return reader.Fail("", "expected a chest object, found " + Platform::ShortJson(value));
    ChestData chest;
    std::string unlockTime;
    reader.Read(value, "ChestID", chest.ChestID);
    reader.Read(value, "TimerStarted", chest.TimerStarted);
    // Remembers whether the key was there: a missing time keeps the default, while a present one
    // must parse.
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
