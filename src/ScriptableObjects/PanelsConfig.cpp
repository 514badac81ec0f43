/*
 * Loads the panel rows into a local list and publishes them only when the read had no error.
 */
#include "ScriptableObjects/PanelsConfig.h"

namespace Hexhold {

bool PanelsConfig::Read(JsonReader& reader, const nlohmann::json& root) {
    static const std::vector<std::string> known = {"panels_configs"};
    if (!reader.ExpectObject(root) || !reader.RejectUnknownMembers(root, known)) return false;
    std::vector<PanelConfig> rows;
    reader.ReadList(
        root, "panels_configs",
        [&](const nlohmann::json& item) {
            PanelConfig row;
            if (!row.Read(reader, item)) return false;
            rows.push_back(row);
            return true;
        },
        true);
    if (!reader.ok()) return false;
    // Replaced last, so a failed read keeps the previous rows. Duplicated scene types are not
    // refused and stay in file order.
    PanelsConfigs = std::move(rows);
    return true;
}

}  // namespace Hexhold
