#pragma once
#include <array>

namespace Hexhold {

// The console's categories; each constant's value is its name. Ignore is never shown; the others
// each get a page, in this order.
struct DebuggerConstants {
    static constexpr const char* Ignore = "Ignore";
    static constexpr const char* CommonActions = "CommonActions";
    static constexpr const char* LevelActions = "LevelActions";
    static constexpr const char* AbConfigs = "AbConfigs";
    static constexpr const char* AdsActions = "AdsActions";
    static constexpr const char* RandomLevels = "RandomLevels";
    static constexpr const char* Currencies = "Currencies";
    static constexpr const char* Inventory = "Inventory";
    static constexpr const char* Notifs = "Notifs";
    static constexpr const char* Infos = "Infos";
    static constexpr const char* Console = "Console";
    static constexpr const char* DebugFiles = "DebugFiles";
    static constexpr const char* Other = "Other";

    static constexpr std::array<const char*, 12> Shown = {
        CommonActions, LevelActions, AbConfigs, AdsActions, RandomLevels, Currencies,
        Inventory,     Notifs,       Infos,     Console,    DebugFiles,   Other,
    };
};

}  // namespace Hexhold
