#pragma once
#include <string>

#include "Types/EnumNames.h"

namespace Hexhold {

// What the tutorial's hint points at while a stage runs.
enum class TutorPointerKind {
    None,
    BuyCell,    // the cell whose purchase stage is the stage
    BuildCell,  // the cell whose build stage is the stage
    Object,     // the interface object named by the tip's target ("TowerSlot0")
};

// The members with the names the hints file uses, in enumeration order.
inline constexpr EnumName<TutorPointerKind> TutorPointerKindNames[] = {
    {TutorPointerKind::None, "none"},
    {TutorPointerKind::BuyCell, "buy_cell"},
    {TutorPointerKind::BuildCell, "build_cell"},
    {TutorPointerKind::Object, "object"},
};

// The member's name in the hints file; "none" for a value that names no member.
const char* ToString(TutorPointerKind kind);
// Exact, case-sensitive name.
bool TryParse(const std::string& text, TutorPointerKind& out);

}  // namespace Hexhold
