/*
 * Fills the log category settings from JSON, one entry per list item, with errors kept in the
 * reader.
 */
#include "Utils/Debugger/LogsCategorySetting.h"

#include "Utils/JsonReader.h"

namespace Hexhold {

bool ReadLogsCategorySettings(JsonReader& reader, const nlohmann::json& root, LogsCategorySettings& out) {
    out.categories.clear();
    return reader.ReadList(
        root, "categories",
        [&](const nlohmann::json& item) {
            // A fresh setting for each item lets an absent colour or enabled flag fall back to
            // white and true, not to the previous item's values.
            LogsCategorySetting setting;
            reader.ReadEnum(item, "category", setting.Category, &TryParse, true);
            reader.Read(item, "color", setting.Color);
            reader.Read(item, "enabled", setting.Enabled);
            out.categories.push_back(setting);
            return reader.ok();
        },
        true);
}

}  // namespace Hexhold
