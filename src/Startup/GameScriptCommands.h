#pragma once

namespace Hexhold {

// Adds the game's own play-script commands to the script runner:
//   tap-cell C R   tap the screen point of the map cell at column C, row R
void RegisterGameScriptCommands();

}  // namespace Hexhold
