#pragma once

namespace Hexhold::Constants {

inline constexpr const char* LoadingSceneName = "LoadingScene";
inline constexpr const char* MainSceneName = "MainScene";
inline constexpr const char* FirstInitScene = "FirstInitScene";
inline constexpr const char* EnemyTag = "Enemy";
inline constexpr const char* HexString = "Cell";
// The resource path of a level's map: this and the map's name (assets/Levels/<MapName>.json).
inline constexpr const char* LevelsPrefix = "Levels/";

}  // namespace Hexhold::Constants
