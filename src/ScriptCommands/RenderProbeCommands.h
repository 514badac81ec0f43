#pragma once

namespace Hexhold {

// Play-script commands that check what the map draws (registered with the game's other script
// commands, before a script is read):
//   probe-cells                 logs one line per look the map shows, for a pixel checker:
//                               "RenderProbe <name> <x> <y> #RRGGBB <tolerance>", x and y in
//                               script pixels (the reference screen from the top-left corner) of a
//                               point on a cell of that look, with the colour the light gives it
//   highlight-cell C R LOOK     the owned cell looks as while a tower is dragged over the map:
//                               LOOK is "accepts", "refused" or "none"
//   expect-cell C R STATE       fails the script unless the cell is in that HexVisibilityState
void RegisterRenderProbeCommands();

}  // namespace Hexhold
