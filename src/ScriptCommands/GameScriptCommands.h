#pragma once

namespace Hexhold {

// Adds the game's own play-script commands to the script runner:
//   tap-cell C R   tap the screen point of the map cell at column C, row R
//   build SLOT C R       tap build slot SLOT, then the cell (C, R)
//   drag-build SLOT C R  drag build slot SLOT's icon onto the cell (C, R)
//   win-level      win the running level as the debug console does (WinLevelSignal)
void RegisterGameScriptCommands();

}  // namespace Hexhold
