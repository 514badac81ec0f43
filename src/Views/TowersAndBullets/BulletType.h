#pragma once
#include <string>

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

// Every member in enumeration order.
inline constexpr BulletType AllBulletTypes[] = {
    BulletType::MachineGun, BulletType::Shotgun, BulletType::Mortar,      BulletType::Tesla,
    BulletType::Overheat,   BulletType::Canon,   BulletType::ClusterBomb, BulletType::Sniper,
    BulletType::Missile,    BulletType::IonBeam, BulletType::Shell,       BulletType::Base,
};

// The member name; "" for a value that names no member.
const char* ToString(BulletType type);
// Exact, case-sensitive member name.
bool TryParse(const std::string& name, BulletType& out);

}  // namespace Hexhold
