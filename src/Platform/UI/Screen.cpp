#include "Platform/UI/Screen.h"

#include "Platform/Input.h"
#include "Platform/UI/UiSystem.h"
#include "Platform/World.h"

namespace Platform {

Rect Screen::SafeArea() {
    if (const UiSystem* system = UiSystem::current(); system != nullptr && system->safeArea) return *system->safeArea;
    return {0.0f, 0.0f, static_cast<float>(Input::screenWidth()), static_cast<float>(Input::screenHeight())};
}

// Kept per world, so a test's setting ends with its world.
void Screen::SetSafeArea(Rect area) {
    if (World::HasCurrent()) UiSystem::Install().safeArea = area;
}

void Screen::ResetSafeArea() {
    if (UiSystem* system = UiSystem::current()) system->safeArea.reset();
}

}  // namespace Platform
