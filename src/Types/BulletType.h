#pragma once
#include <string>

#include "Types/EnumNames.h"

namespace Hexhold {

// Projectile kinds; each kind is served by one projectile template and its pool.
enum class BulletType : int {
    MachineGun = 0,
    Shotgun = 1,
    Mortar = 2,
    Tesla = 3,
    Overheat = 4,
    Canon = 5,
    ClusterBomb = 6,
    Sniper = 7,
    Missile = 8,
    IonBeam = 9,
    Shell = 10,
    Base = 11,
};

// The members with their names, in enumeration order.
inline constexpr EnumName<BulletType> BulletTypeNames[] = {
    {BulletType::MachineGun, "MachineGun"},
    {BulletType::Shotgun, "Shotgun"},
    {BulletType::Mortar, "Mortar"},
    {BulletType::Tesla, "Tesla"},
    {BulletType::Overheat, "Overheat"},
    {BulletType::Canon, "Canon"},
    {BulletType::ClusterBomb, "ClusterBomb"},
    {BulletType::Sniper, "Sniper"},
    {BulletType::Missile, "Missile"},
    {BulletType::IonBeam, "IonBeam"},
    {BulletType::Shell, "Shell"},
    {BulletType::Base, "Base"},
};
inline constexpr auto AllBulletTypes = MembersOf(BulletTypeNames);

// The member name; "" for a value that names no member.
const char* ToString(BulletType type);
// Exact, case-sensitive member name.
bool TryParse(const std::string& name, BulletType& out);

}  // namespace Hexhold
