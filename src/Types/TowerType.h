#pragma once
#include <string>

#include "Types/EnumNames.h"

namespace Hexhold {

// Tower kinds. Saves store both the member names (tower levels, tower parts) and the numbers
// (opened and shown towers), so neither may change. The LVL2 members are deliberately not in
// the order of their base kinds.
enum class TowerType : int {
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
    BaseNOTUSETHIS = 10,  // never built: the "no merge product" answer
    MachineGunLVL2 = 11,
    TeslaLVL2 = 12,
    MortarLVL2 = 13,
    ShotgunLVL2 = 14,
    MachineGunLVL3 = 15,
    TeslaLVL3 = 16,
    MortarLVL3 = 17,
    ShotgunLVL3 = 18,
};

// The members with their names, in enumeration order.
inline constexpr EnumName<TowerType> TowerTypeNames[] = {
    {TowerType::MachineGun, "MachineGun"},
    {TowerType::Shotgun, "Shotgun"},
    {TowerType::Mortar, "Mortar"},
    {TowerType::Tesla, "Tesla"},
    {TowerType::Overheat, "Overheat"},
    {TowerType::Canon, "Canon"},
    {TowerType::ClusterBomb, "ClusterBomb"},
    {TowerType::Sniper, "Sniper"},
    {TowerType::Missile, "Missile"},
    {TowerType::IonBeam, "IonBeam"},
    {TowerType::BaseNOTUSETHIS, "BaseNOTUSETHIS"},
    {TowerType::MachineGunLVL2, "MachineGunLVL2"},
    {TowerType::TeslaLVL2, "TeslaLVL2"},
    {TowerType::MortarLVL2, "MortarLVL2"},
    {TowerType::ShotgunLVL2, "ShotgunLVL2"},
    {TowerType::MachineGunLVL3, "MachineGunLVL3"},
    {TowerType::TeslaLVL3, "TeslaLVL3"},
    {TowerType::MortarLVL3, "MortarLVL3"},
    {TowerType::ShotgunLVL3, "ShotgunLVL3"},
};
inline constexpr auto AllTowerTypes = MembersOf(TowerTypeNames);

// The member name; "" for a value that names no member.
const char* ToString(TowerType type);
// Exact, case-sensitive member name.
bool TryParse(const std::string& name, TowerType& out);

// The kind three equal towers of `type` merge into; BaseNOTUSETHIS when they do not merge.
TowerType GetMergeProduct(TowerType type);

// A kind's base kind and merge grade: (Tesla, 3) for TeslaLVL3, (Canon, 1) for Canon.
struct TowerGrade {
    TowerType family = TowerType::MachineGun;
    int grade = 1;
};
TowerGrade GradeOf(TowerType type);

}  // namespace Hexhold
