/*
 * Loads the balance asset from JSON, checks it and answers look-ups by tower and unit kind. Read
 * fills the lists and numbers and, if nothing failed, hands over to Validate, which tests what the
 * entries require of each other. The look-ups scan those lists and mostly return pointers or
 * references into them, so such a result lasts only until Read fills the lists again.
 */
#include "ScriptableObjects/BalanceConfig.h"

#include <algorithm>
#include <string>

#include "Platform/Log.h"

namespace Hexhold {

// Returns the first match, or null when the kind has no entry. Validate relies on the first match
// to find duplicates.
const TowerConfig* BalanceConfig::GetTowerConfig(TowerType towerType) const {
    for (const TowerConfig& config : TowerLevels)
        if (config.ItemType == towerType) return &config;
    return nullptr;
}

const TowerInfo& BalanceConfig::GetTowerInfoByLevel(TowerType towerType, int level) const {
    // Returned by reference on failure, so it has to outlive the call; every failed look-up shares
    // this one default object.
    static const TowerInfo fallback;
    const TowerConfig* config = GetTowerConfig(towerType);
    if (config == nullptr) {
        Platform::Log::Error(std::string("BalanceConfig: no tower config for ") + ToString(towerType));
        return fallback;
    }
    // Levels are indices from zero, so three entries allow 0 to 2 and level 3 gets the fallback.
    // Negative levels are caught here because the cast below would turn -1 into a huge index.
    if (level < 0 || level >= static_cast<int>(config->LevelsInfo.size())) {
        Platform::Log::Error(std::string("BalanceConfig: ") + ToString(towerType) + " has no level " +
                             std::to_string(level) + " (levels 0 to " + std::to_string(config->MaxLevel()) + ")");
        return fallback;
    }
    return config->LevelsInfo[static_cast<size_t>(level)];
}

TowerType BalanceConfig::GetStatisticsTowerType(TowerType towerType) const {
    const TowerConfig* config = GetTowerConfig(towerType);
    // A merged tower counts as its base kind; a base kind, or one without an entry, is returned as
    // it came.
    return config != nullptr && config->IsMergedTower ? config->BasicTowerType : towerType;
}

const UnitInfo* BalanceConfig::GetUnitInfo(UnitType unitType) const {
    for (const UnitInfo& info : UnitInfos)
        if (info.UnitType == unitType) return &info;
    return nullptr;
}

bool BalanceConfig::Read(JsonReader& reader, const nlohmann::json& root) {
    // A member missing from this list makes the whole read fail, so a new setting needs its name
    // here as well as a read below.
    static const std::vector<std::string> known = {"unit_infos",
                                                   "tower_levels",
                                                   "needed_xp_to_up_level",
                                                   "towers_in_using",
                                                   "all_skills",
                                                   "hex_skills",
                                                   "currency_from_enemy_dead",
                                                   "exp_from_enemy_dead",
                                                   "start_price_for_hex",
                                                   "increasing_price_of_hex",
                                                   "negative_hex_cooldown",
                                                   "unique_hex_chance",
                                                   "time_to_destroy_tower",
                                                   "wave_time",
                                                   "merge_allowed",
                                                   "challenge_cooldown",
                                                   "challenge_xp_income"};
    if (!reader.ExpectObject(root) || !reader.RejectUnknownMembers(root, known)) return false;
    // Cleared first, so a second Read replaces the entries and does not add to them.
    UnitInfos.clear();
    reader.ReadList(
        root, "unit_infos",
        [&](const nlohmann::json& item) {
            UnitInfo info;
            if (info.Read(reader, item)) UnitInfos.push_back(info);
            return reader.ok();
        },
        true);
    TowerLevels.clear();
    reader.ReadList(
        root, "tower_levels",
        [&](const nlohmann::json& item) {
            TowerConfig config;
            if (config.Read(reader, item)) TowerLevels.push_back(std::move(config));
            return reader.ok();
        },
        true);
    reader.Read(root, "needed_xp_to_up_level", NeededXpToUpLevel, true);
    reader.ReadEnumList<TowerType>(root, "towers_in_using", TowersInUsing, &TryParse, true);
    if (reader.ok()) ReadSkillList(reader, root, "all_skills", AllSkills);
    if (reader.ok()) ReadSkillList(reader, root, "hex_skills", HexSkills);
    reader.Read(root, "currency_from_enemy_dead", CurrencyFromEnemyDead);
    reader.Read(root, "exp_from_enemy_dead", ExpFromEnemyDead);
    reader.Read(root, "start_price_for_hex", StartPriceForHex);
    reader.Read(root, "increasing_price_of_hex", IncreasingPriceOfHex);
    reader.Read(root, "negative_hex_cooldown", NegativeHexCooldown);
    reader.Read(root, "unique_hex_chance", UniqueHexChance);
    reader.Read(root, "time_to_destroy_tower", TimeToDestroyTower);
    reader.Read(root, "wave_time", WaveTime);
    reader.Read(root, "merge_allowed", MergeAllowed);
    reader.Read(root, "challenge_cooldown", ChallengeCooldown);
    reader.Read(root, "challenge_xp_income", ChallengeXpIncome);
    // Validate runs only after a read without errors, since it draws conclusions from entries
    // being absent and follows the skill pointers.
    return reader.ok() && Validate(reader);
}

// Look-ups in play assume these hold, so they are checked once, when the asset loads.
bool BalanceConfig::Validate(JsonReader& reader) const {
    for (UnitType type : AllUnitTypes)
        if (GetUnitInfo(type) == nullptr)
            return reader.Fail("unit_infos", std::string("has no entry for unit type \"") + ToString(type) + "\"");

    for (size_t i = 0; i < TowerLevels.size(); ++i) {
        const TowerConfig& config = TowerLevels[i];
        const std::string where = "tower_levels[" + std::to_string(i) + "]";
        // The look-up yields the first entry of a kind, so any other address means a duplicate: if
        // entries 0 and 2 share a kind, entry 2 gets entry 0 back and fails. config must stay a
        // reference, as a copy would never match.
        if (GetTowerConfig(config.ItemType) != &config)
            return reader.Fail(where + ".item_type",
                               std::string("\"") + ToString(config.ItemType) + "\" is configured twice");
        if (!config.IsMergedTower) continue;
        const TowerConfig* basic = GetTowerConfig(config.BasicTowerType);
        // The base must not be merged itself, because GetStatisticsTowerType follows the link just
        // once.
        if (basic == nullptr || basic->IsMergedTower)
            return reader.Fail(where + ".basic_tower_type", std::string("\"") + ToString(config.BasicTowerType) +
                                                                "\" is not a configured base tower kind");
    }

    // Every kind the panel offers must be configured, and so must everything it can merge into.
    for (size_t i = 0; i < TowersInUsing.size(); ++i) {
        // Follows the merge chain from the offered kind to the end marker, so a kind with two
        // successive products needs three entries. The walk ends only if GetMergeProduct reaches
        // that marker.
        for (TowerType type = TowersInUsing[i]; type != TowerType::BaseNOTUSETHIS; type = GetMergeProduct(type)) {
            const TowerConfig* config = GetTowerConfig(type);
            if (config == nullptr)
                return reader.Fail("towers_in_using[" + std::to_string(i) + "]",
                                   std::string("\"") + ToString(TowersInUsing[i]) +
                                       "\" needs a tower_levels entry for \"" + ToString(type) + "\"");
            if (type != TowersInUsing[i] && !config->IsMergedTower)
                return reader.Fail("tower_levels", std::string("\"") + ToString(type) +
                                                       "\" is a merge product and needs \"is_merged_tower\": true");
        }
        // The marker itself would pass the walk above without a test, so it is compared first. For
        // other kinds the walk has proved that the entry exists, so the pointer needs no null
        // check.
        if (TowersInUsing[i] == TowerType::BaseNOTUSETHIS || GetTowerConfig(TowersInUsing[i])->IsMergedTower)
            return reader.Fail("towers_in_using[" + std::to_string(i) + "]",
                               std::string("\"") + ToString(TowersInUsing[i]) + "\" cannot be built from the panel");
    }

    // A hex drawing a skill while the negative-skill cooldown runs keeps only positive entries.
    if (UniqueHexChance > 0 &&
        std::none_of(HexSkills.begin(), HexSkills.end(), [](const auto& skill) { return skill->Positive; }))
        return reader.Fail("hex_skills", "needs at least one positive skill while \"unique_hex_chance\" is " +
                                             std::to_string(UniqueHexChance));
    // An empty hex_skills fails the test above as well, because none_of is true for an empty
    // range, while a chance of zero or less skips the test.
    return true;
}

}  // namespace Hexhold
