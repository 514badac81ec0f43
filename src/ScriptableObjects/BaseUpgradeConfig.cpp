/*
 * Fills the player base's settings from a JSON object, stopping at the first problem. The single
 * numbers go straight into their fields and are range-checked there, so a failed read can leave
 * some of them changed; the level table is built aside and moved in last. Each level entry checks
 * its own members.
 */
#include "ScriptableObjects/BaseUpgradeConfig.h"

#include <fmt/format.h>

namespace Hexhold {

bool BaseUpgradeConfig::Read(JsonReader& reader, const nlohmann::json& root) {
    static const std::vector<std::string> known = {"tutor_level_hp", "tutor_level_coins_start",
                                                   "tutor_level_coins_income", "income_period", "levels"};
    if (!reader.ExpectObject(root) || !reader.RejectUnknownMembers(root, known)) return false;
    const std::pair<const char*, int*> tutor[] = {{"tutor_level_hp", &TutorLevelHp},
                                                  {"tutor_level_coins_start", &TutorLevelCoinsStart},
                                                  {"tutor_level_coins_income", &TutorLevelCoinsIncome}};
    // A member left out keeps the value the field already has, and that value goes through the
    // same check: on a new object without "tutor_level_hp", 100 is tested. Zero is accepted.
    for (const auto& [name, field] : tutor) {
        if (!reader.Read(root, name, *field)) return false;
        if (*field < 0) return reader.Fail(name, fmt::format("must not be negative, found {}", *field));
    }
    if (!reader.Read(root, "income_period", IncomePeriod)) return false;
    // A zero period would pay income on every frame.
    if (IncomePeriod <= 0.0f)
        return reader.Fail("income_period", fmt::format("must be positive, found {}", IncomePeriod));

    // Collected in a local so that a bad entry, say the third of five, leaves the present Levels
    // whole.
    std::vector<BaseUpgradeLevelInfo> levels;
    const bool read = reader.ReadList(
        root, "levels",
        [&](const nlohmann::json& item) {
            BaseUpgradeLevelInfo level;
            if (!level.Read(reader, item)) return false;
            levels.push_back(level);
            return true;
        },
        true);
    if (!read) return false;
    // Entry 0 is the level of a new player, so the table cannot be empty.
    if (levels.empty()) return reader.Fail("levels", "must hold at least one level, found []");
    Levels = std::move(levels);
    return true;
}

}  // namespace Hexhold
