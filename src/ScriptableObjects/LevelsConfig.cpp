/*
 * Reads the level list with its names and growth factor, and works out how a level plays once the
 * list has been looped. Read fills the members in place and refuses an empty list, too few names
 * or a growth that is not above 0. Looped changes only a copy, so the configured levels stay as
 * designed.
 */
#include "ScriptableObjects/LevelsConfig.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

namespace Hexhold {

bool LevelsConfig::Read(JsonReader& reader, const nlohmann::json& root) {
    static const std::vector<std::string> known = {"tutor_level", "levels", "level_names", "looped_hp_growth"};
    if (!reader.ExpectObject(root) || !reader.RejectUnknownMembers(root, known)) return false;
    reader.ReadObject(
        root, "tutor_level", [&](const nlohmann::json& obj) { return TutorLevel.Read(reader, obj); }, true);
    // The callback below appends, so a second Read into the same object would otherwise keep the
    // old levels.
    Levels.clear();
    reader.ReadList(
        root, "levels",
        [&](const nlohmann::json& obj) {
            LevelInfo level;
            if (level.Read(reader, obj)) Levels.push_back(std::move(level));
            return reader.ok();
        },
        true);
    // Looping takes the level number modulo the list's length.
    if (reader.ok() && Levels.empty()) return reader.Fail("levels", "needs at least one level, found []");
    reader.Read(root, "level_names", LevelNames, true);
    // Numbers past the list loop, so their names cannot all be listed; the first pass must be.
    if (reader.ok() && LevelNames.size() < Levels.size() + 1)
        return reader.Fail("level_names", "needs " + std::to_string(Levels.size() + 1) +
                                              " names (the tutorial and every level), found " +
                                              std::to_string(LevelNames.size()));
    reader.Read(root, "looped_hp_growth", LoopedHpGrowth);
    if (reader.ok() && !(LoopedHpGrowth > 0))
        return reader.Fail("looped_hp_growth", "must be above 0, found " + std::to_string(LoopedHpGrowth));
    return reader.ok();
}

// An index outside the list is clamped to its ends, and an empty list gives the tutorial level
// whatever the pass.
LevelInfo LevelsConfig::Looped(int index, int pass) const {
    if (Levels.empty()) return TutorLevel;
    const int count = static_cast<int>(Levels.size());
    LevelInfo level = Levels[static_cast<size_t>(std::clamp(index, 0, count - 1))];
    if (pass <= 0) return level;
    const LevelInfo& last = Levels.back();
    const float returning =
        level.LoopedHPMultiplier > 0 ? level.LoopedHPMultiplier : std::max(level.HPMultiplier, last.HPMultiplier);
    // The exponent is pass - 1, so the first return is not yet grown: with returning 4 and growth
    // 1.5, pass 1 gives 4, pass 2 gives 6 and pass 3 gives 9.
    level.HPMultiplier = returning * std::pow(LoopedHpGrowth, static_cast<float>(pass - 1));
    level.EnemySpeedMultiplier = std::max(level.EnemySpeedMultiplier, last.EnemySpeedMultiplier);
    level.BaseDamageMultiplier = std::max(level.BaseDamageMultiplier, last.BaseDamageMultiplier);
    return level;
}

}  // namespace Hexhold
