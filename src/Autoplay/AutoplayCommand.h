#pragma once
#include "Autoplay/AutoplayPlayer.h"
#include "Platform/PlayScript/PlayScript.h"

namespace Hexhold {

// The play-script command `autoplay [plain|rush|idle|careless] [LEVELS]`: the autoplay player
// plays LEVELS levels in a row (1 when not given) and the command ends on the last result panel.
// The command line's --autoplay runs a script of this one command.
class AutoplayCommand : public Platform::ScriptCommand {
public:
    AutoplayCommand(AutoplayPlayer::Style style, int levels) : player(style, levels) {}
    bool Tick(Platform::PlayScript&, float dt) override { return player.Tick(dt); }

    // Adds the command to the play scripts.
    static void Register();

private:
    AutoplayPlayer player;
};

}  // namespace Hexhold
