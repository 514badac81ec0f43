/*
 * Read stores the paths of the chest texts and Init then parses them into Chests, so Init has to
 * follow Read.
 */
#include "ScriptableObjects/ChestsConfig.h"

#include "ScriptableObjects/DefinitionTexts.h"

namespace Hexhold {

bool ChestsConfig::Read(JsonReader& reader, const nlohmann::json& root) {
    static const std::vector<std::string> known = {"chests_jsons"};
    if (!reader.ExpectObject(root) || !reader.RejectUnknownMembers(root, known)) return false;
    return ReadDefinitionPaths(reader, root, "chests_jsons", chestsJsons);
}

// A skipped text moves the later chests up, so an index into chestsJsons need not fit Chests.
bool ChestsConfig::Init() { return ReadDefinitionTexts(chestsJsons, "ChestsConfig chests_jsons", Chests); }

}  // namespace Hexhold
