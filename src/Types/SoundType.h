#pragma once
#include <string>

#include "Types/EnumNames.h"

namespace Hexhold {

// Kinds of short sound; SoundsConfig lists the clips of each. The numbers stay as they are: the
// configuration and saves of other builds may name them.
enum class SoundType : int {
    Click = 0,
    Win = 1,
    Lose = 2,
    // The moments of a level.
    ShotMachineGun = 3,
    ShotShotgun = 4,
    ShotMortar = 5,
    ShotTesla = 6,
    ShotOverheat = 7,
    ShotCanon = 8,
    ShotClusterBomb = 9,
    ShotSniper = 10,
    ShotMissile = 11,
    ShotIonBeam = 12,
    ShotBase = 13,
    Hit = 14,
    Explosion = 15,
    BaseHit = 16,
    BuyHex = 17,
    Build = 18,
    Merge = 19,
    WaveStart = 20,
    LevelUp = 21,
    Coins = 22,
    ChallengeStart = 23,
    ChallengeComplete = 24,
    TowerDestroyed = 25,
};

// The members with their names, in enumeration order.
inline constexpr EnumName<SoundType> SoundTypeNames[] = {
    {SoundType::Click, "Click"},
    {SoundType::Win, "Win"},
    {SoundType::Lose, "Lose"},
    {SoundType::ShotMachineGun, "ShotMachineGun"},
    {SoundType::ShotShotgun, "ShotShotgun"},
    {SoundType::ShotMortar, "ShotMortar"},
    {SoundType::ShotTesla, "ShotTesla"},
    {SoundType::ShotOverheat, "ShotOverheat"},
    {SoundType::ShotCanon, "ShotCanon"},
    {SoundType::ShotClusterBomb, "ShotClusterBomb"},
    {SoundType::ShotSniper, "ShotSniper"},
    {SoundType::ShotMissile, "ShotMissile"},
    {SoundType::ShotIonBeam, "ShotIonBeam"},
    {SoundType::ShotBase, "ShotBase"},
    {SoundType::Hit, "Hit"},
    {SoundType::Explosion, "Explosion"},
    {SoundType::BaseHit, "BaseHit"},
    {SoundType::BuyHex, "BuyHex"},
    {SoundType::Build, "Build"},
    {SoundType::Merge, "Merge"},
    {SoundType::WaveStart, "WaveStart"},
    {SoundType::LevelUp, "LevelUp"},
    {SoundType::Coins, "Coins"},
    {SoundType::ChallengeStart, "ChallengeStart"},
    {SoundType::ChallengeComplete, "ChallengeComplete"},
    {SoundType::TowerDestroyed, "TowerDestroyed"},
};
inline constexpr auto AllSoundTypes = MembersOf(SoundTypeNames);

// The member name; "" for a value that names no member.
const char* ToString(SoundType type);
// Exact, case-sensitive member name.
bool TryParse(const std::string& name, SoundType& out);

}  // namespace Hexhold
