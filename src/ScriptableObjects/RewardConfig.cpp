/*
 * Reads and writes reward entries and resolves their free-text type to an item kind and, for tower
 * parts, to a tower. The text is kept as written and resolved again on each call. ReadList joins
 * the steps: it checks each entry with FromJson, then drops the tower-parts entries whose name the
 * table lacks, so GetTowerType finds a match for those it keeps.
 */
#include "ScriptableObjects/RewardConfig.h"

#include <fmt/format.h>

#include "Platform/Log.h"

namespace Hexhold {

namespace {
struct TowerPartName {
    const char* text;
    TowerType type;
};
// Names are compared whole, so a tower type without a row here cannot be given as tower parts:
// ReadList would leave its entry out.
constexpr TowerPartName TowerPartNames[] = {
    {"tower_part_machine_gun", TowerType::MachineGun},
    {"tower_part_shotgun", TowerType::Shotgun},
    {"tower_part_mortar", TowerType::Mortar},
    {"tower_part_tesla", TowerType::Tesla},
    {"tower_part_overheat", TowerType::Overheat},
    {"tower_part_canon", TowerType::Canon},
    {"tower_part_cluster_bomb", TowerType::ClusterBomb},
    {"tower_part_sniper", TowerType::Sniper},
    {"tower_part_missile", TowerType::Missile},
    {"tower_part_ion_beam", TowerType::IonBeam},
    {"tower_part_base_not_use_this", TowerType::BaseNOTUSETHIS},
    {"tower_part_machine_gun_lvl2", TowerType::MachineGunLVL2},
    {"tower_part_tesla_lvl2", TowerType::TeslaLVL2},
    {"tower_part_mortar_lvl2", TowerType::MortarLVL2},
    {"tower_part_shotgun_lvl2", TowerType::ShotgunLVL2},
    {"tower_part_machine_gun_lvl3", TowerType::MachineGunLVL3},
    {"tower_part_tesla_lvl3", TowerType::TeslaLVL3},
    {"tower_part_mortar_lvl3", TowerType::MortarLVL3},
    {"tower_part_shotgun_lvl3", TowerType::ShotgunLVL3},
};
}  // namespace

bool RewardConfig::FromJson(JsonReader& reader, const nlohmann::json& obj) {
    static const std::vector<std::string> known = {"type", "min", "max", "weight", "chest_id"};
    if (!reader.ExpectObject(obj) || !reader.RejectUnknownMembers(obj, known)) return false;
    reader.Read(obj, "type", Type);
    reader.Read(obj, "min", Min);
    reader.Read(obj, "max", Max);
    reader.Read(obj, "weight", Weight);
    reader.Read(obj, "chest_id", ChestId);
    if (!reader.ok()) return false;
    if (!reader.CheckAtLeast("min", Min, 0)) return false;
    // Equal bounds pass. A "max" left out stays 0 in a fresh entry, so "min": 5 on its own is
    // refused here.
    if (Max < Min) return reader.Fail("max", fmt::format("{} is below \"min\" {}", Max, Min));
    if (Weight < 0) return reader.Fail("weight", fmt::format("must not be negative, found {}", Weight));
    return true;
}

nlohmann::ordered_json RewardConfig::ToJson() const {
    nlohmann::ordered_json json;
    json["type"] = Type;
    json["min"] = Min;
    json["max"] = Max;
    json["weight"] = Weight;
    json["chest_id"] = ChestId;
    return json;
}

// The order matters: the name or number of an ItemType wins, then "tower_part" anywhere in the
// text counts as tower parts, and the rest gives coins. A misspelt "tower_part_tesla_lvl9" is
// therefore still TowerParts, though TryGetTowerType finds no tower for it.
ItemType RewardConfig::GetItemType() const {
    ItemType type = ItemType::Coin;
    if (TryParseNameOrNumber(Type, type)) return type;
    if (Type.find("tower_part") != std::string::npos) return ItemType::TowerParts;
    return ItemType::Coin;
}

bool RewardConfig::TryGetTowerType(TowerType& out) const {
    for (const auto& entry : TowerPartNames)
        if (Type == entry.text) {
            out = entry.type;
            return true;
        }
    return false;
}

TowerType RewardConfig::GetTowerType() const {
    TowerType type = TowerType::MachineGun;
    if (!TryGetTowerType(type)) Platform::Log::Error("Unknown tower type string: " + Type);
    return type;
}

bool RewardConfig::ReadList(JsonReader& reader, const nlohmann::json& obj, const char* name,
                            std::vector<RewardConfig>& out) {
    std::vector<RewardConfig> rewards;
    reader.ReadList(obj, name, [&](const nlohmann::json& item) {
        RewardConfig reward;
        if (!reward.FromJson(reader, item)) return false;
        // Such an entry could only fail the opening after the chest was marked opened.
        TowerType tower{};
        if (reward.GetItemType() == ItemType::TowerParts && !reward.TryGetTowerType(tower)) {
            reader.ReportSkipped("type", "Unknown tower type string: " + reward.Type + "; the entry is left out");
            // True lets the reading go on. Entries after a skipped one move up, so their index in
            // the result is lower than in the file.
            return true;
        }
        rewards.push_back(std::move(reward));
        return true;
    });
    // The caller's list is replaced only after the whole list was read, so a failure leaves it as
    // it was.
    if (!reader.ok()) return false;
    out = std::move(rewards);
    return true;
}

}  // namespace Hexhold
