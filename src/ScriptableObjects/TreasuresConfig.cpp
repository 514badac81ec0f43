/*
 * Loads the treasure list in two steps: Read takes in only the paths, and Init turns them into
 * Treasures, so Init has to follow a successful Read.
 */
#include "ScriptableObjects/TreasuresConfig.h"

#include "ScriptableObjects/DefinitionTexts.h"

namespace Hexhold {

bool TreasuresConfig::Read(JsonReader& reader, const nlohmann::json& root) {
    static const std::vector<std::string> known = {"treasures_jsons"};
    if (!reader.ExpectObject(root) || !reader.RejectUnknownMembers(root, known)) return false;
    return ReadDefinitionPaths(reader, root, "treasures_jsons", treasuresJsons);
}

bool TreasuresConfig::Init() {
    return ReadDefinitionTexts(treasuresJsons, "TreasuresConfig treasures_jsons", Treasures);
}

}  // namespace Hexhold
