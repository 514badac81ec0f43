// What the console shows: one line per member, with its category.
#include "DebugConsole/DebuggerConstants.h"
#include "DebugConsole/OstrelDebugger.h"

namespace Hexhold {

// The table is the single source for the console's rows and for the pins restored at start. Each
// entry's text is its key: FindMember looks members up by it, and a pin is stored under it,
// AddCoins as IS_PINNED_AddCoins. Renaming a method's entry therefore loses its stored pin.
const std::vector<DebugMember>& OstrelDebugger::Members() {
    using C = DebuggerConstants;
    using D = OstrelDebugger;
    // Built on the first call and constant afterwards, so references to entries stay valid while
    // the program runs. The order matters: the pinned bar restores its buttons by walking this
    // list. The kind chosen for an entry decides its row: ReturnMethod values are refreshed after
    // each action on the page, Property values are read once.
    static const std::vector<DebugMember> members = {
        DebugMember::Method("WinLevel", C::LevelActions, &D::WinLevel),
        DebugMember::Method("LoseLevel", C::LevelActions, &D::LoseLevel),
        DebugMember::Method("UnlockAllLevels", C::LevelActions, &D::UnlockAllLevels),
        DebugMember::Method("AddCoins", C::Currencies, &D::AddCoins),
        DebugMember::IntField("MetaToAdd", C::Currencies, &D::MetaToAdd),
        DebugMember::Method("AddMeta", C::Currencies, &D::AddMeta),
        DebugMember::ReturnMethod("CoinsBalance", C::Currencies, &D::CoinsBalance),
        DebugMember::ReturnMethod("MetaBalance", C::Currencies, &D::MetaBalance),
        DebugMember::Method("CopyLogs", C::CommonActions, &D::CopyLogs),
        DebugMember::Method("ClearSaves", C::CommonActions, &D::ClearSaves),
        DebugMember::Method("ShakeCamera", C::CommonActions, &D::ShakeCamera),
        DebugMember::Method("LoadSaveFromBuffer", C::CommonActions, &D::LoadSaveFromBuffer),
        DebugMember::Method("CopySaveToBuffer", C::CommonActions, &D::CopySaveToBuffer),
        DebugMember::ReturnMethod("SaveExchangeResult", C::CommonActions, &D::SaveExchangeResult),
        DebugMember::Property("StoreFile", C::Infos, &D::StoreFile),
        DebugMember::Property("LevelsPassed", C::Infos, &D::LevelsPassed),
        DebugMember::Method("MovePinnedButtonsToTop", C::Other, &D::MovePinnedButtonsToTop),
        DebugMember::Method("MovePinnedButtonsToBottom", C::Other, &D::MovePinnedButtonsToBottom),
        DebugMember::Method("MovePinnedButtonsToLeft", C::Other, &D::MovePinnedButtonsToLeft),
        DebugMember::Method("MovePinnedButtonsToRight", C::Other, &D::MovePinnedButtonsToRight),
    };
    return members;
}

}  // namespace Hexhold
