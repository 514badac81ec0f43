/*
 * Counts whole seconds since Awake into a text whose visibility a tap toggles.
 */
#include "Utils/Debugger/DebugTimer.h"

#include "Platform/Services.h"
#include "Platform/Time.h"

namespace Hexhold {

void DebugTimer::Awake() { startTime = static_cast<int>(Platform::Time::time()); }

void DebugTimer::Update() {
    if (!isEnabled) return;
    // Both times are truncated before subtracting, so going from 10.9 to 11.1 already reads 1.
    text = "Time  " + std::to_string(static_cast<int>(Platform::Time::time()) - startTime);
}

void DebugTimer::OnTap() {
    Platform::Haptics::Play("LevelUp");
    textVisible = !textVisible;
}

}  // namespace Hexhold
