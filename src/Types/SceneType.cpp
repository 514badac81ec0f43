/*
 * Converts scene types by table; after the numbering gap NameOf scans, as PausePanel is 3 but sits
 * at index 2.
 */
#include "Types/SceneType.h"

namespace Hexhold {

const char* ToString(SceneType value) { return NameOf(SceneTypeNames, value); }

bool TryParse(const std::string& name, SceneType& out) { return ParseName(SceneTypeNames, name, out); }

}  // namespace Hexhold
