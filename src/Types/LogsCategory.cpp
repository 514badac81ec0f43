/*
 * Converts log categories by table, with a fallback name.
 */
#include "Types/LogsCategory.h"

namespace Hexhold {

const char* ToString(LogsCategory category) {
    const char* name = NameOf(LogsCategoryNames, category);
    // NameOf gives "" for an unknown value; the fallback keeps the category readable.
    return *name != '\0' ? name : "Log";
}

bool TryParse(const std::string& name, LogsCategory& out) { return ParseName(LogsCategoryNames, name, out); }

}  // namespace Hexhold
