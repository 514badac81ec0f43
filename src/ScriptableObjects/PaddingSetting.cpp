/*
 * Reads four margins from JSON straight into the fields, so a failure part way can leave some
 * sides already replaced.
 */
#include "ScriptableObjects/PaddingSetting.h"

namespace Hexhold {

bool PaddingSetting::Read(JsonReader& reader, const nlohmann::json& obj) {
    static const std::vector<std::string> known = {"left", "right", "top", "bottom"};
    if (!reader.ExpectObject(obj) || !reader.RejectUnknownMembers(obj, known)) return false;
    reader.Read(obj, "left", Left);
    reader.Read(obj, "right", Right);
    reader.Read(obj, "top", Top);
    reader.Read(obj, "bottom", Bottom);
    return reader.ok();
}

}  // namespace Hexhold
