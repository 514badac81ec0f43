#pragma once
#include <string>

#include "Types/EnumNames.h"

namespace Hexhold {

// The events the camera shakes for; each has its preset in the camera's shaker.
enum class ShakeType : int {
    Example = 0,
    TowerPlaced = 1,
    TowerDestroyed = 2,
    BaseDestroyed = 3,
};

// The members with their names, in enumeration order.
inline constexpr EnumName<ShakeType> ShakeTypeNames[] = {
    {ShakeType::Example, "Example"},
    {ShakeType::TowerPlaced, "TowerPlaced"},
    {ShakeType::TowerDestroyed, "TowerDestroyed"},
    {ShakeType::BaseDestroyed, "BaseDestroyed"},
};

// Which way a preset shakes the camera (in the rig's own axes: vertical is screen up).
enum class ShakeDirection : int {
    Vertical = 0,
    Horizontal = 1,
    BothAxes = 2,
    Old = 3,  // the tween library's random positional shake
};

// The members with their names, in enumeration order.
inline constexpr EnumName<ShakeDirection> ShakeDirectionNames[] = {
    {ShakeDirection::Vertical, "Vertical"},
    {ShakeDirection::Horizontal, "Horizontal"},
    {ShakeDirection::BothAxes, "BothAxes"},
    {ShakeDirection::Old, "Old"},
};

// The member name; "" for a value that names no member.
const char* ToString(ShakeType type);
const char* ToString(ShakeDirection direction);
// Exact, case-sensitive member name.
bool TryParse(const std::string& name, ShakeType& out);
bool TryParse(const std::string& name, ShakeDirection& out);

}  // namespace Hexhold
