/*
 * Reads one level's record and picks the countdown for a wave. Read checks the values the game
 * cannot do without as it goes, and it writes straight into the members, so a failed read can
 * leave the record partly changed.
 */
#include "ScriptableObjects/LevelInfo.h"

#include <algorithm>

namespace Hexhold {

int LevelInfo::GetDelayToStartWave(int waveIndex) const {
    if (DelayToStartWave.empty()) return 0;  // reading rejects this; kept safe for hand-made records
    const int last = static_cast<int>(DelayToStartWave.size()) - 1;
    // With delays of 30, 20 and 10, wave 1 gets 20, wave 7 is clamped to index 2 and gets 10, and
    // a negative index gets 30.
    return DelayToStartWave[std::clamp(waveIndex, 0, last)];
}

bool LevelInfo::Read(JsonReader& reader, const nlohmann::json& obj) {
    // Members outside this list make the read fail, so a newly read member has to be added here
    // too.
    static const std::vector<std::string> known = {"map_name",
                                                   "hp_multiplier",
                                                   "exp_multiplier",
                                                   "enemy_speed_multiplier",
                                                   "base_damage_multiplier",
                                                   "reward_items",
                                                   "lose_multiplier",
                                                   "delay_to_start_wave",
                                                   "level_meta_info",
                                                   "tip",
                                                   "looped_hp_multiplier"};
    if (!reader.ExpectObject(obj) || !reader.RejectUnknownMembers(obj, known)) return false;
    reader.Read(obj, "map_name", MapName, true);
    // Testing ok() first keeps the reader's own error for a missing or mistyped name.
    if (reader.ok() && MapName.empty()) return reader.Fail("map_name", "must name a map, found \"\"");
    reader.Read(obj, "hp_multiplier", HPMultiplier);
    reader.Read(obj, "exp_multiplier", EXPMultiplier);
    reader.Read(obj, "enemy_speed_multiplier", EnemySpeedMultiplier);
    reader.Read(obj, "base_damage_multiplier", BaseDamageMultiplier);
    reader.Read(obj, "looped_hp_multiplier", LoopedHPMultiplier);
    // Only a value actually given is checked, since the default 0 stands for none; an explicit 0
    // is refused.
    if (reader.ok() && obj.contains("looped_hp_multiplier") && !(LoopedHPMultiplier > 0))
        return reader.Fail("looped_hp_multiplier", "must be above 0, found " + std::to_string(LoopedHPMultiplier));
    // Cleared first, as the callback below appends and a second read would otherwise pile up
    // rewards.
    RewardItems.clear();
    reader.ReadList(obj, "reward_items", [&](const nlohmann::json& item) {
        SerializableItemData reward;
        if (reward.Read(reader, item)) RewardItems.push_back(reward);
        return reader.ok();
    });
    reader.Read(obj, "lose_multiplier", LoseMultiplier);
    reader.Read(obj, "delay_to_start_wave", DelayToStartWave, true);
    // Every wave's countdown is taken from this list, so it cannot be empty.
    if (reader.ok() && DelayToStartWave.empty())
        return reader.Fail("delay_to_start_wave", "needs at least one entry, found []");
    reader.Read(obj, "tip", Tip);
    reader.ReadObject(
        obj, "level_meta_info", [&](const nlohmann::json& meta) { return LevelMetaInfo.Read(reader, meta); }, true);
    return reader.ok();
}

}  // namespace Hexhold
