#pragma once
#include <memory>

namespace Platform {
class Prefab;
class Transform;
}  // namespace Platform

namespace Hexhold {

class HexSkillFxsPool;

// The templates of the hex skill effects on the map: the one-time card (a billboard that rises
// over the bought cell) and the lasting marker a cell makes under its skill container.
struct HexSkillEffectTemplates {
    // The marks the two effects show: an arrow up for a skill that helps, a cross for one that hurts.
    static constexpr const char* PositiveMark = "HexSkillPositiveMark";
    static constexpr const char* NegativeMark = "HexSkillNegativeMark";

    static std::shared_ptr<Platform::Prefab> ActiveCard();
    static std::shared_ptr<Platform::Prefab> PassiveMarker();
    // The level's pool of hex skill effects, with both templates.
    static HexSkillFxsPool* BuildPool(Platform::Transform* parent);
};

}  // namespace Hexhold
