/*
 * Passes the animation event on, ignoring it while no cell is set.
 */
#include "Views/RotationAnimationCallback.h"

#include "Views/FieldHex.h"

namespace Hexhold {

void RotationAnimationCallback::OnRotationCallback() {
    if (hex != nullptr) hex->OnRotationAnimationCallback();
}

}  // namespace Hexhold
