#include "ScriptableObjects/PaddingSetting.h"

#include <utility>

namespace Hexhold {

bool PaddingSetting::Read(JsonReader& reader, const nlohmann::json& obj) {
    static const std::vector<std::string> known = {"left", "right", "top", "bottom"};
    if (!reader.ExpectObject(obj) || !reader.RejectUnknownMembers(obj, known)) return false;
    reader.Read(obj, "left", Left);
    reader.Read(obj, "right", Right);
    reader.Read(obj, "top", Top);
    reader.Read(obj, "bottom", Bottom);
    // World units around the map the camera may show; beyond the bound the view leaves the map.
    for (const auto& [name, value] :
         {std::pair<const char*, float>{"left", Left}, {"right", Right}, {"top", Top}, {"bottom", Bottom}})
        reader.CheckRange(name, value, -MaxPadding, MaxPadding);
    return reader.ok();
}

}  // namespace Hexhold
