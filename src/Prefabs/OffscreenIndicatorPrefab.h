#pragma once
#include <memory>

#include "Platform/Resources.h"

namespace Hexhold {

// The tower-destroying indicator: a ring with an arrow on its rim, on its own canvas over the HUD,
// its back filling as the enemy aims.
struct OffscreenIndicatorPrefab {
    static std::shared_ptr<Platform::Prefab> Template();
};

}  // namespace Hexhold
