/*
 * Turns a haptic preset into its name by way of HapticPresetNames.
 */
#include "Types/HapticPreset.h"

namespace Hexhold {

const char* ToString(HapticPreset preset) { return NameOf(HapticPresetNames, preset); }

}  // namespace Hexhold
