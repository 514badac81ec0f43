#pragma once
#include <string>

namespace Platform {
class Transform;
}

namespace Hexhold {

class SpriteHitpointsBar;
struct HitpointsBarStyle;

struct HitpointsBarPrefab {
    // A bar named `name` under `parent`, at the parent's origin, full.
    static SpriteHitpointsBar* Create(const std::string& name, Platform::Transform* parent,
                                      const HitpointsBarStyle& style);
};

}  // namespace Hexhold
