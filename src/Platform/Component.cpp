/*
 * Turns changes of the enabled flag into the world's enable and disable calls, and gives a
 * component its own coroutine runner, made on first use.
 */
#include "Platform/Component.h"

#include "Platform/World.h"

namespace Platform {

Component::~Component() = default;

Transform* Component::transform() const { return owner->transform(); }

void Component::SetEnabled(bool value) {
    if (enabledSelf == value) return;
    enabledSelf = value;
    World& world = World::Current();
    if (value) {
        // Before Awake, or in an inactive hierarchy, only the flag changes here; `enableCalled`
        // keeps OnEnable from running twice in a row.
        if (awoken && !enableCalled && owner->activeInHierarchy() && !destroyQueued) world.CallEnable(this);
    } else if (enableCalled) {
        world.CallDisable(this);
    }
}

RoutineHandle Component::StartCoroutine(Routine routine) {
    if (!owner->activeInHierarchy() || destroyQueued) return {};  // as the engine: inactive objects run none
    if (!runner) runner = std::make_unique<RoutineRunner>(World::Current().Routines());
    return runner->Start(std::move(routine));
}

void Component::StopCoroutine(RoutineHandle handle) {
    if (runner) runner->Stop(handle);
}

void Component::StopAllCoroutines() {
    if (runner) runner->StopAll();
}

}  // namespace Platform
