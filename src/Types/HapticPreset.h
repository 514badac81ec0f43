#pragma once
#include "Types/EnumNames.h"

namespace Hexhold {

// The haptics library's presets, named as the device plays them.
enum class HapticPreset : int {
    LightImpact = 0,
    MediumImpact = 1,
    HeavyImpact = 2,
    Success = 3,
    Failure = 4,
    LevelUp = 5,
    TowerPlacement = 6,
};

// The members with their names, in enumeration order.
inline constexpr EnumName<HapticPreset> HapticPresetNames[] = {
    {HapticPreset::LightImpact, "LightImpact"},
    {HapticPreset::MediumImpact, "MediumImpact"},
    {HapticPreset::HeavyImpact, "HeavyImpact"},
    {HapticPreset::Success, "Success"},
    {HapticPreset::Failure, "Failure"},
    {HapticPreset::LevelUp, "LevelUp"},
    {HapticPreset::TowerPlacement, "TowerPlacement"},
};

// The preset's name as the haptics library knows it; "" for a value that names no preset.
const char* ToString(HapticPreset preset);

}  // namespace Hexhold
