#pragma once
#include <memory>

#include "Platform/Resources.h"

namespace Hexhold {

// The alarm pointer's marker: a red arrow bobbing over a ring on the cell where enemies will come
// out of the fog.
struct AlarmPointerPrefab {
    static std::shared_ptr<Platform::Prefab> Template();
};

}  // namespace Hexhold
