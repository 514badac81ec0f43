#include "Platform/EventSystem.h"

#include <algorithm>
#include <memory>

#include "Platform/World.h"

namespace Platform {

EventSystem* EventSystem::current() {
    return World::HasCurrent() ? World::Current().FindSystem<EventSystem>() : nullptr;
}

EventSystem& EventSystem::Install() {
    if (EventSystem* found = current()) return *found;
    auto made = std::make_unique<EventSystem>();
    EventSystem* system = made.get();
    World::Current().AddSystem(std::move(made));
    return *system;
}

bool EventSystem::IsPointerOverUI(Vector2 screenPoint) {
    const EventSystem* system = current();
    return system != nullptr && system->RaycastAll(screenPoint);
}

int EventSystem::AddRaycaster(Raycaster raycaster) {
    const int handle = nextHandle++;
    raycasters.push_back({handle, std::move(raycaster)});
    return handle;
}

void EventSystem::RemoveRaycaster(int handle) {
    std::erase_if(raycasters, [handle](const Entry& e) { return e.handle == handle; });
}

bool EventSystem::RaycastAll(Vector2 screenPoint) const {
    // A copy, so that a raycaster may add or remove raycasters while it answers.
    const std::vector<Entry> snapshot = raycasters;
    return std::any_of(snapshot.begin(), snapshot.end(),
                       [&](const Entry& e) { return e.raycaster && e.raycaster(screenPoint); });
}

}  // namespace Platform
