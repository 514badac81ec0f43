/*
 * Reads the shared screen settings, replacing the camera margins only when the whole object was
 * read without error.
 */
#include "ScriptableObjects/CommonConfig.h"

namespace Hexhold {

bool CommonConfig::Read(JsonReader& reader, const nlohmann::json& root) {
    static const std::vector<std::string> known = {"camera_padding"};
    if (!reader.ExpectObject(root) || !reader.RejectUnknownMembers(root, known)) return false;
    // Filled aside so that a failure halfway through the margins keeps the old CameraPadding.
    PaddingSetting padding;
    reader.ReadObject(
        root, "camera_padding", [&](const nlohmann::json& obj) { return padding.Read(reader, obj); }, true);
    if (!reader.ok()) return false;
    CameraPadding = padding;
    return true;
}

}  // namespace Hexhold
