#include "Types/TowerType.h"

namespace Hexhold {

const char* ToString(TowerType value) { return NameOf(TowerTypeNames, value); }

bool TryParse(const std::string& name, TowerType& out) { return ParseName(TowerTypeNames, name, out); }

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
        default: return TowerType::BaseNOTUSETHIS;  // includes every value above 14
    }
}

}  // namespace Hexhold
