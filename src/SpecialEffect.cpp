/*
 * Copies killTime once in Start, so a later change to it does not move the moment of destruction.
 */
#include "SpecialEffect.h"

#include "Platform/GameObject.h"
#include "Platform/Time.h"
#include "Platform/World.h"

namespace Hexhold {

void SpecialEffect::Start() { timeToDie = killTime; }

void SpecialEffect::Update() {
    // Keeps a further Update from requesting the destruction again.
    if (dying) return;
    timeToDie -= Platform::Time::deltaTime();
    if (timeToDie > 0.0f) return;
    dying = true;
    Platform::Destroy(gameObject());
}

}  // namespace Hexhold
