/*
 * Routes an animation event to the matching method by comparing its name with the four constants;
 * a name matching none does nothing.
 */
#include "Views/AnimationEventsCaller.h"

namespace Hexhold {

void AnimationEventsCaller::OnAnimationEvent(const std::string& name) {
    if (name == FirstEvent)
        OnFirstAnimationEventCall();
    else if (name == ShootEvent)
        OnShootAnimationEventCall();
    else if (name == MiddleOfEvent)
        OnMiddleOfAnimationEventCall();
    else if (name == DisableMeshesInDeathEvent)
        OnDisableMeshesInDeathAnimationEventCall();
}

}  // namespace Hexhold
