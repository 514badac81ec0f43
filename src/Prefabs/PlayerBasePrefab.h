#pragma once

namespace Platform {
class Transform;
}

namespace Hexhold {

class PlayerBaseView;

// The player's base on its cell: the keep, its turret (off until the auto-shoot skill), the
// hitpoints and shield bars, the floating coins text and the level-up effect, with the view.
struct PlayerBasePrefab {
    static PlayerBaseView* Create(Platform::Transform* parent);
};

}  // namespace Hexhold
