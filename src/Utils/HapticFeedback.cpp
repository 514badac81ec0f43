/*
 * Plays a haptic preset by its name, and logs a warning instead when the value has no name, so an
 * empty name does not reach the haptics library.
 */
#include "Utils/HapticFeedback.h"

#include <string>

#include "Platform/Log.h"
#include "Platform/Services.h"

namespace Hexhold {

void HapticFeedback::Play(HapticPreset preset) {
    const char* name = ToString(preset);
    if (*name == '\0') {
        Platform::Log::Warning("HapticFeedback: no haptic preset has the value " +
                               std::to_string(static_cast<int>(preset)));
        return;
    }
    Platform::Haptics::Play(name);
}

}  // namespace Hexhold
