#pragma once

namespace Hexhold {

// Starts the game again from its first scene with a new context, so that every manager starts
// afresh from the store (the loading scene's restart keeps the context and what it has loaded).
class GameRestart {
public:
    static void Restart();
};

}  // namespace Hexhold
