#pragma once
#include <nlohmann/json.hpp>
#include <vector>

#include "Platform/DateTime.h"
#include "Types/ItemData.h"

namespace Hexhold {

class ItemsManager;
class JsonReader;
struct ChestConfig;
struct RewardConfig;

// One chest the player holds, as the chests record stores it.
struct ChestData {
    int ChestID = 0;
    bool TimerStarted = false;
    // When the chest becomes ready (device-local); the zero date-time until its timer starts.
    Platform::DateTime UnlockTime;
    // Tapped while ready, until the reward panel has granted it.
    bool OpenedToReceive = false;

    bool operator==(const ChestData&) const = default;

    // The open timer of the chest's type in the configuration; 0 when no type has its id.
    float GetOpenDurationSeconds() const;
    // The first chest type of the configuration with this chest's id, or none.
    const ChestConfig* FindConfig() const;
    // What opening the chest gives: up to its type's drop count of different entries of its reward
    // table, each with its amount drawn. None for a chest whose id names no type (logged).
    std::vector<ItemData> GetItemDatas(const ItemsManager& itemsManager) const;
    // The weighted picks of a chest: tower parts only for the kinds the player has opened.
    static std::vector<const RewardConfig*> GetRandomWeightedItems(int count, const std::vector<RewardConfig>& rewards);

    // {"ChestID", "TimerStarted", "UnlockTime", "OpenedToReceive"}, in this order.
    nlohmann::ordered_json ToJson() const;
    // Members that are missing keep a new chest's values; a wrong type fails the reader.
    static bool FromJson(const nlohmann::json& value, JsonReader& reader, ChestData& out);
};

}  // namespace Hexhold
