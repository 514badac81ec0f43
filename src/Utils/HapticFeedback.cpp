#include "Utils/HapticFeedback.h"

#include <string>

#include "Platform/Log.h"
#include "Platform/Services.h"

namespace Hexhold {

const char* ToString(HapticPreset preset) {
    switch (preset) {
        case HapticPreset::LightImpact: return "LightImpact";
        case HapticPreset::MediumImpact: return "MediumImpact";
        case HapticPreset::HeavyImpact: return "HeavyImpact";
        case HapticPreset::Success: return "Success";
        case HapticPreset::Failure: return "Failure";
        case HapticPreset::LevelUp: return "LevelUp";
        case HapticPreset::TowerPlacement: return "TowerPlacement";
    }
    return "";
}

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
