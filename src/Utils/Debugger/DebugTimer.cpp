/*
 * Shows the whole seconds passed since Awake and toggles the text on a tap.
 */
#include "Utils/Debugger/DebugTimer.h"

#include "Platform/Time.h"
#include "Utils/HapticFeedback.h"

namespace Hexhold {

void DebugTimer::Awake() { startTime = static_cast<int>(Platform::Time::time()); }

void DebugTimer::Update() {
    if (!isEnabled) return;
    // Both times are truncated first: a start at 2.9 counts as 2, so 3.1 already shows 1.
    text = "Time  " + std::to_string(static_cast<int>(Platform::Time::time()) - startTime);
}

void DebugTimer::OnTap() {
    HapticFeedback::Play(HapticFeedback::DebugTimerTapped);
    textVisible = !textVisible;
}

}  // namespace Hexhold
