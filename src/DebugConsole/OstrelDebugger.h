#pragma once
#include <string>
#include <vector>

#include "DebugConsole/DebugMember.h"
#include "Platform/Component.h"

namespace Hexhold {

class DebuggerWrapperView;

// The testers' tools and cheats, shown by the console page by page. One instance lives across
// scene loads (a later one removes itself); it also opens the console: F12 in a window, a tap of
// four fingers, or at start-up when the game was started with --debug-console.
//
// Every member the console shows is registered once, with its category, in Members()
// (OstrelDebuggerMembers.cpp): a new action is a method here and one line there.
class OstrelDebugger : public Platform::Component {
public:
    static OstrelDebugger* I;
    static constexpr const char* SceneName = "OstrelDebugScene";
    static constexpr int OpeningFingers = 4;
    static constexpr int CoinsPerPress = 100000;
    // The key the save exchange keeps the text last copied or loaded under.
    static constexpr const char* SaveDataKey = "SaveData";
    // Set from the command line: the console opens once the game has started.
    static bool OpenAtStart;

    DebuggerWrapperView* wrapperView = nullptr;

    // ---- Fields ----
    int MetaToAdd = 1000;

    // ---- Actions ----
    void WinLevel();
    void LoseLevel();
    void UnlockAllLevels();
    void AddCoins();
    void AddMeta();
    void CopyLogs();
    void ClearSaves();
    void ShakeCamera();
    void LoadSaveFromBuffer();
    void CopySaveToBuffer();
    void MovePinnedButtonsToTop();
    void MovePinnedButtonsToBottom();
    void MovePinnedButtonsToLeft();
    void MovePinnedButtonsToRight();

    // ---- Read-outs and properties ----
    std::string CoinsBalance() const;
    std::string MetaBalance() const;
    std::string SaveExchangeResult() const { return saveExchangeResult; }
    std::string StoreFile() const;
    std::string LevelsPassed() const;

    static const std::vector<DebugMember>& Members();
    static const DebugMember* FindMember(const std::string& name);
    // One entry per shown category, in the category order, with its members filed by kind.
    static std::vector<CategoryInfo> Categories();
    // Calls the method registered under `name`; false when there is none.
    bool CallMethod(const std::string& name);

    // Loads the console over the game unless it is open.
    static void OpenConsole();
    static bool IsConsoleOpen();

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    int fingersBefore = 0;
    std::string saveExchangeResult;
};

}  // namespace Hexhold
