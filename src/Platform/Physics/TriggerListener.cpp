/*
 * Ends a dying listener's mover registrations, calling the physics only when some are counted.
 */
#include "Platform/Physics/TriggerListener.h"

#include "Platform/Physics/PhysicsSystem.h"

namespace Platform {

TriggerListener::~TriggerListener() {
    if (moverRegistrations > 0) PhysicsSystem::ForgetListener(*this);
}

}  // namespace Platform
