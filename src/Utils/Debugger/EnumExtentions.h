#pragma once
#include <string>

#include "Platform/Math.h"

namespace Hexhold::EnumExtentions {

// "#RRGGBB": each channel × 255, halves to even; alpha is not written.
std::string ToHex(const Platform::Color& color);

}  // namespace Hexhold::EnumExtentions
