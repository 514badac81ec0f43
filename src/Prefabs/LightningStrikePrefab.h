#pragma once
#include <memory>

namespace Platform {
class Prefab;
class Transform;
}  // namespace Platform

namespace Hexhold {

class LightningStrikeSkillView;

// The level's lightning: the skill's view with its bolt, hidden until the first strike.
struct LightningStrikePrefab {
    static LightningStrikeSkillView* Build(Platform::Transform* parent = nullptr);
    static std::shared_ptr<Platform::Prefab> Template();
};

}  // namespace Hexhold
