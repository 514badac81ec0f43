#pragma once
#include <memory>

namespace Platform {
class Prefab;
}

namespace Hexhold {

// The game's gold-mine template: the rock, its vein and the spoil heap, with the mine's view and
// its floating coins text.
struct GoldMinePrefab {
    static std::shared_ptr<Platform::Prefab> Template();
};

}  // namespace Hexhold
