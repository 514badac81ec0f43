/*
 * Reads one row of the base level table, passing its whole numbers through a single name-to-field
 * list so that each gets the same checks. Fields are written as they are read, so a record whose
 * read failed may be half filled and has to be dropped by the caller.
 */
#include "ScriptableObjects/BaseUpgradeLevelInfo.h"

#include <fmt/format.h>

namespace Hexhold {

bool BaseUpgradeLevelInfo::Read(JsonReader& reader, const nlohmann::json& obj) {
    static const std::vector<std::string> known = {"price_parts", "price_meta", "level_hp", "level_coins_start",
                                                   "level_coins_income"};
    if (!reader.ExpectObject(obj) || !reader.RejectUnknownMembers(obj, known)) return false;
    const std::pair<const char*, int*> members[] = {{"price_parts", &PriceParts},
                                                    {"price_meta", &PriceMeta},
                                                    {"level_hp", &LevelHp},
                                                    {"level_coins_start", &LevelCoinsStart},
                                                    {"level_coins_income", &LevelCoinsIncome}};
    for (const auto& [name, field] : members) {
        // The final true makes the member required: a forgotten price is an error, while a written
        // 0 passes.
        if (!reader.Read(obj, name, *field, true)) return false;
        if (*field < 0) return reader.Fail(name, fmt::format("must not be negative, found {}", *field));
    }
    return true;
}

}  // namespace Hexhold
