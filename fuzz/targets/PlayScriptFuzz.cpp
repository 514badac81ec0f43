// Play scripts (--script FILE) as the game reads them, with the game's own commands registered.
#include "FuzzTarget.h"
#include "Platform/PlayScript/PlayScript.h"
#include "ScriptCommands/GameScriptCommands.h"

namespace {

void RunPlayScript(const std::string& input) {
    static const bool commands = [] {
        Hexhold::RegisterGameScriptCommands();
        return true;
    }();
    (void)commands;
    const std::string file = "fuzzed.script";
    Platform::PlayScript script;
    std::string error;
    if (!script.LoadText(input, file, error))
        HexholdFuzz::Check(error.rfind(file + ":", 0) == 0, "a script error names not its file: " + error);
}

}  // namespace

HEXHOLD_FUZZ_TARGET("play_script", RunPlayScript);
