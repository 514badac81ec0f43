/*
 * Turns projectile kinds into their names and back. Parsing compares the text with each kind's
 * printed name in turn, so the switch is the single table for both directions.
 */
#include "Views/TowersAndBullets/BulletType.h"

namespace Hexhold {

const char* ToString(BulletType type) {
    switch (type) {
        case BulletType::MachineGun: return "MachineGun";
        case BulletType::Shotgun: return "Shotgun";
        case BulletType::Mortar: return "Mortar";
        case BulletType::Tesla: return "Tesla";
        case BulletType::Overheat: return "Overheat";
        case BulletType::Canon: return "Canon";
        case BulletType::ClusterBomb: return "ClusterBomb";
        case BulletType::Sniper: return "Sniper";
        case BulletType::Missile: return "Missile";
        case BulletType::IonBeam: return "IonBeam";
        case BulletType::Shell: return "Shell";
        case BulletType::Base: return "Base";
    }
    return "";
}

bool TryParse(const std::string& name, BulletType& out) {
    for (BulletType t : AllBulletTypes)
        if (name == ToString(t)) {
            out = t;
            return true;
        }
    // The caller's value in out is left untouched here, so "shell" with a small s changes nothing.
    return false;
}

}  // namespace Hexhold
