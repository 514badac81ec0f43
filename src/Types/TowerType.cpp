/*
 * Converts tower kinds to and from their stored names and describes the merge ladder.
 * GetMergeProduct climbs the ladder one grade at a time, while GradeOf looks back down to the base
 * kind. The two switches must agree, so a new merge needs a case in both.
 */
#include "Types/TowerType.h"

namespace Hexhold {

const char* ToString(TowerType value) { return NameOf(TowerTypeNames, value); }

bool TryParse(const std::string& name, TowerType& out) { return ParseName(TowerTypeNames, name, out); }

// Each step is spelled out because the numbers allow no arithmetic: Shotgun is 1 and ShotgunLVL2
// is 14, but Tesla is 3 and TeslaLVL2 is 12.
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

TowerGrade GradeOf(TowerType type) {
    switch (type) {
        case TowerType::MachineGunLVL2: return {TowerType::MachineGun, 2};
        case TowerType::TeslaLVL2: return {TowerType::Tesla, 2};
        case TowerType::MortarLVL2: return {TowerType::Mortar, 2};
        case TowerType::ShotgunLVL2: return {TowerType::Shotgun, 2};
        case TowerType::MachineGunLVL3: return {TowerType::MachineGun, 3};
        case TowerType::TeslaLVL3: return {TowerType::Tesla, 3};
        case TowerType::MortarLVL3: return {TowerType::Mortar, 3};
        case TowerType::ShotgunLVL3: return {TowerType::Shotgun, 3};
        // Kinds that are not a merge result are their own family.
        default: return {type, 1};
    }
}

}  // namespace Hexhold
