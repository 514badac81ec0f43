/*
 * Maps tower kinds to their names and back, and answers what a kind merges into. The switch in
 * ToString and the table AllTowerTypes each list the kinds separately, so a new kind has to be
 * entered in both, and in GetMergeProduct if it merges.
 */
#include "ScriptableObjects/TowerType.h"

#include "Utils/EnumNames.h"

namespace Hexhold {

const char* ToString(TowerType type) {
    switch (type) {
        case TowerType::MachineGun: return "MachineGun";
        case TowerType::Shotgun: return "Shotgun";
        case TowerType::Mortar: return "Mortar";
        case TowerType::Tesla: return "Tesla";
        case TowerType::Overheat: return "Overheat";
        case TowerType::Canon: return "Canon";
        case TowerType::ClusterBomb: return "ClusterBomb";
        case TowerType::Sniper: return "Sniper";
        case TowerType::Missile: return "Missile";
        case TowerType::IonBeam: return "IonBeam";
        case TowerType::BaseNOTUSETHIS: return "BaseNOTUSETHIS";
        case TowerType::MachineGunLVL2: return "MachineGunLVL2";
        case TowerType::TeslaLVL2: return "TeslaLVL2";
        case TowerType::MortarLVL2: return "MortarLVL2";
        case TowerType::ShotgunLVL2: return "ShotgunLVL2";
        case TowerType::MachineGunLVL3: return "MachineGunLVL3";
        case TowerType::TeslaLVL3: return "TeslaLVL3";
        case TowerType::MortarLVL3: return "MortarLVL3";
        case TowerType::ShotgunLVL3: return "ShotgunLVL3";
    }
    // Reached by a number outside 0 to 18, such as one cast from a save. With no default label
    // above, compilers can warn when a member is left out.
    return "";
}

bool TryParse(const std::string& name, TowerType& out) { return ParseEnumName(AllTowerTypes, name, out); }

// Each call climbs one level: MachineGun gives MachineGunLVL2, that gives MachineGunLVL3, and that
// gives BaseNOTUSETHIS, so a chain ends after two merges.
TowerType GetMergeProduct(TowerType type) {
    switch (type) {
        case TowerType::MachineGun: return TowerType::MachineGunLVL2;
        case TowerType::Shotgun: return TowerType::ShotgunLVL2;
        case TowerType::Mortar: return TowerType::MortarLVL2;
        case TowerType::Tesla: return TowerType::TeslaLVL2;
        case TowerType::MachineGunLVL2: return TowerType::MachineGunLVL3;
        case TowerType::TeslaLVL2: return TowerType::TeslaLVL3;
        case TowerType::MortarLVL2: return TowerType::MortarLVL3;
        case TowerType::ShotgunLVL2: return TowerType::ShotgunLVL3;
        // Kinds 4 to 10 land here too, BaseNOTUSETHIS among them.
        default: return TowerType::BaseNOTUSETHIS;  // includes every value above 14
    }
}

}  // namespace Hexhold
