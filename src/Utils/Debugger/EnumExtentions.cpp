#include "Utils/Debugger/EnumExtentions.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace Hexhold::EnumExtentions {

namespace {
int Channel(float value) {
    // nearbyint follows the default rounding mode, which rounds halves to the even neighbour.
    return std::clamp(static_cast<int>(std::nearbyint(value * 255.0f)), 0, 255);
}
}  // namespace

std::string ToHex(const Platform::Color& color) {
    return fmt::format("#{:02X}{:02X}{:02X}", Channel(color.r), Channel(color.g), Channel(color.b));
}

}  // namespace Hexhold::EnumExtentions
