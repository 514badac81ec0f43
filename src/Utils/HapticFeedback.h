#pragma once
#include "Types/HapticPreset.h"

namespace Hexhold {

// Which preset each event of the game plays, in one table, so the feel of the game is tuned here:
// every call site plays its entry, none names a preset itself.
struct HapticFeedback {
    static constexpr HapticPreset InterfaceTap = HapticPreset::LightImpact;
    static constexpr HapticPreset EnemyUnitDied = HapticPreset::LightImpact;
    static constexpr HapticPreset HexBought = HapticPreset::LightImpact;
    static constexpr HapticPreset TreasureOpening = HapticPreset::LightImpact;  // twice during its animation
    static constexpr HapticPreset NewTowerPanelSetUp = HapticPreset::LightImpact;
    static constexpr HapticPreset ChestButtonPressed = HapticPreset::MediumImpact;
    static constexpr HapticPreset BarrackDestroyed = HapticPreset::MediumImpact;
    static constexpr HapticPreset ChallengeStarted = HapticPreset::MediumImpact;
    static constexpr HapticPreset TowerDied = HapticPreset::HeavyImpact;
    static constexpr HapticPreset TowerPlaced = HapticPreset::TowerPlacement;  // 0.15 s after building
    static constexpr HapticPreset LevelUp = HapticPreset::LevelUp;             // a frame after the level rises
    static constexpr HapticPreset ResultPanelOpened = HapticPreset::Success;   // the panels' default
    static constexpr HapticPreset LevelLost = HapticPreset::Failure;
    static constexpr HapticPreset DebugTimerTapped = HapticPreset::LevelUp;

    // Plays the preset through the haptics library.
    static void Play(HapticPreset preset);
};

}  // namespace Hexhold
