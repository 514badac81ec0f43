#pragma once

namespace Hexhold {

// Play-script commands that check the interface (registered with the game's other script commands,
// before a script is read). NAME is an object's name, or a path of names ("CoinCounter/Text": the
// first active CoinCounter, then the first Text below it).
//   probe-ui NAME [DX DY]   logs "RenderProbe <NAME> <x> <y> #RRGGBB <tolerance>" for a pixel
//                           checker: the point DX, DY canvas units from the object's centre, in
//                           script pixels, and the colour the interface gives it there (over the
//                           scene, which may show through what is not opaque)
//   probe-ui-text NAME      logs one "RenderProbeArea <NAME>#<line> <x0> <y0> <x1> <y1> #RRGGBB
//                           <tolerance> <fraction>" per line of the object's text: the band of the
//                           line's small letters, where at least that fraction of the pixels must
//                           be of the text's colour
//   expect-text NAME TEXT   fails the script unless the object's text shows TEXT (tags left out)
void RegisterInterfaceProbeCommands();

}  // namespace Hexhold
