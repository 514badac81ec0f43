#pragma once
#include <memory>

namespace Platform {
class Prefab;
}

namespace Hexhold {

// The game's treasure template: a small chest with its lid on a hinge, and the reward lines over
// it, one per kind of reward, with the treasure's view.
struct TreasurePrefab {
    static std::shared_ptr<Platform::Prefab> Template();
};

}  // namespace Hexhold
