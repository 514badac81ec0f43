#pragma once

namespace Hexhold {

// Registers the builders of every scene of the game with the current world's scene manager.
void RegisterScenes();

}  // namespace Hexhold
