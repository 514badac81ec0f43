/*
 * Registers the play-script command and turns its words into a style and a level count for the
 * player. Both are optional but ordered: a word that is no style is tried as the number.
 */
#include "Autoplay/AutoplayCommand.h"

#include <memory>
#include <string>
#include <vector>

namespace Hexhold {

void AutoplayCommand::Register() {
    Platform::PlayScript::RegisterCommand(
        "autoplay",
        [](const std::vector<std::string>& args, std::string& error) -> std::unique_ptr<Platform::ScriptCommand> {
            AutoplayPlayer::Style style = AutoplayPlayer::Style::Plain;
            int levels = 1;
            size_t next = 1;
            if (next < args.size() && AutoplayPlayer::TryParseStyle(args[next], style)) ++next;
            if (next < args.size()) {
                size_t used = 0;
                try {
                    levels = std::stoi(args[next], &used);
                } catch (...) {
                    used = 0;
                }
                // The whole word must be used up: "3x" parses as 3 but uses one character of two,
                // so it becomes 0 and is refused below.
                if (used != args[next].size() || levels < 1) levels = 0;
                ++next;
            }
            // Leftover words are refused too, so "2 rush" fails while "rush 2" passes.
            if (next != args.size() || levels < 1) {
                error =
                    "expected an optional style (plain, rush, idle or careless) and an optional number of levels "
                    "(1 or more)";
                return nullptr;
            }
            return std::make_unique<AutoplayCommand>(style, levels);
        });
}

}  // namespace Hexhold
