/*
 * Holds the scene names, the enemy tag and the cell string as compile-time constants that
 * including files share.
 */
#pragma once

namespace Hexhold::Constants {

inline constexpr const char* LoadingSceneName = "LoadingScene";
inline constexpr const char* MainSceneName = "MainScene";
inline constexpr const char* FirstInitScene = "FirstInitScene";
inline constexpr const char* EnemyTag = "Enemy";
inline constexpr const char* HexString = "Cell";

}  // namespace Hexhold::Constants
