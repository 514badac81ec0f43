/*
 * Serves the debug console from one table of registered members: the table is sorted by category
 * for the pages and searched by name for calls, while the single instance watches input for the
 * opening gesture. Actions on the running game go through wrapperView, which is null until a view
 * registers; until then they log a warning and the balances read as a dash. Save actions work on
 * the store and the clipboard, and clearing or loading a save restarts a loaded game so that its
 * managers read the store again.
 */
#include "DebugConsole/OstrelDebugger.h"

#include "DebugConsole/DebuggerConstants.h"
#include "DebugConsole/DebuggerWrapperView.h"
#include "DebugConsole/GameRestart.h"
#include "DebugConsole/PinnedButtonsLayout.h"
#include "DebugConsole/SaveExchange.h"
#include "Managers/LogsManager.h"
#include "Managers/ProgressManager.h"
#include "Platform/GameObject.h"
#include "Platform/Input.h"
#include "Platform/KeyValueStore.h"
#include "Platform/Log.h"
#include "Platform/SceneManager.h"
#include "Platform/Services.h"
#include "Platform/World.h"

namespace Hexhold {

// Null until the first instance wakes and again once that instance is destroyed, so callers check
// it before use.
OstrelDebugger* OstrelDebugger::I = nullptr;
// Used up by the first DebuggerWrapperView that starts while an instance exists.
bool OstrelDebugger::OpenAtStart = false;

// ---- The registration table's entries ----

DebugMember DebugMember::Method(std::string name, std::string category, void (OstrelDebugger::*method)()) {
    DebugMember m;
    m.Name = std::move(name);
    m.Category = std::move(category);
    m.MemberKind = Kind::Method;
    // The lambda holds only the member pointer and gets its object at the call, so an entry can be
    // made before any debugger exists.
    m.Call = [method](OstrelDebugger& d) { (d.*method)(); };
    return m;
}

DebugMember DebugMember::ReturnMethod(std::string name, std::string category,
                                      std::string (OstrelDebugger::*method)() const) {
    DebugMember m;
    m.Name = std::move(name);
    m.Category = std::move(category);
    m.MemberKind = Kind::ReturnMethod;
    m.Read = [method](OstrelDebugger& d) { return (d.*method)(); };
    return m;
}

DebugMember DebugMember::Property(std::string name, std::string category,
                                  std::string (OstrelDebugger::*getter)() const) {
    DebugMember m;
    m.Name = std::move(name);
    m.Category = std::move(category);
    m.MemberKind = Kind::Property;
    m.Read = [getter](OstrelDebugger& d) { return (d.*getter)(); };
    return m;
}

DebugMember DebugMember::IntField(std::string name, std::string category, int OstrelDebugger::*field,
                                  std::string methodAfterChange) {
    DebugMember m;
    m.Name = std::move(name);
    m.Category = std::move(category);
    m.MemberKind = Kind::Field;
    m.Field = field;
    // A field entry leaves both Call and Read empty; its value is reached through the member
    // pointer on a given debugger.
    m.MethodAfterChange = std::move(methodAfterChange);
    return m;
}

// Searches in registration order, so the first of two entries with the same name wins. The result
// points into the table and is not the caller's to free.
const DebugMember* OstrelDebugger::FindMember(const std::string& name) {
    for (const DebugMember& member : Members())
        if (member.Name == name) return &member;
    return nullptr;
}

std::vector<CategoryInfo> OstrelDebugger::Categories() {
    std::vector<CategoryInfo> categories;
    // Walking Shown rather than the members fixes the page order and leaves out members filed
    // under Ignore or an unlisted category. A category with no members still gets an entry, with
    // empty lists.
    for (const char* name : DebuggerConstants::Shown) {
        CategoryInfo info;
        info.CategoryName = name;
        for (const DebugMember& member : Members()) {
            if (member.Category != name) continue;
            switch (member.MemberKind) {
                case DebugMember::Kind::Field: info.FieldNames.push_back(member.Name); break;
                case DebugMember::Kind::Property: info.PropertyNames.push_back(member.Name); break;
                case DebugMember::Kind::Method: info.MethodNames.push_back(member.Name); break;
                case DebugMember::Kind::ReturnMethod: info.ReturnMethodNames.push_back(member.Name); break;
            }
        }
        categories.push_back(std::move(info));
    }
    return categories;
}

bool OstrelDebugger::CallMethod(const std::string& name) {
    const DebugMember* member = FindMember(name);
    // Only method entries carry a Call; invoking the empty one of a field or read-out would throw,
    // so the kind is checked along with the name.
    if (member == nullptr || member->MemberKind != DebugMember::Kind::Method) return false;
    Platform::Log::Info("Debug console: " + name);
    member->Call(*this);
    return true;
}

// ---- Lifetime and opening ----

void OstrelDebugger::Awake() {
    if (I != nullptr && I != this) {
        Platform::Destroy(gameObject());
        return;
    }
    I = this;
    Platform::DontDestroyOnLoad(gameObject());
    PinnedButtonsLayout::Create();
}

void OstrelDebugger::OnDestroy() {
    // A duplicate removed in Awake also ends here and must not clear the pointer to the instance
    // that stays.
    if (I == this) I = nullptr;
}

void OstrelDebugger::Update() {
    const int fingers = Platform::Input::fingersDown();
    // True only in the frame where the count reaches four: going from 2 to 5 fingers opens the
    // console, while holding four or going from 4 to 5 does not.
    const bool fourFingerTap = fingers >= OpeningFingers && fingersBefore < OpeningFingers;
    fingersBefore = fingers;
    if (fourFingerTap || Platform::Input::GetKeyDown(Platform::KeyCode::F12)) OpenConsole();
}

bool OstrelDebugger::IsConsoleOpen() { return Platform::SceneManager::Instance().GetSceneByName(SceneName) != nullptr; }

void OstrelDebugger::OpenConsole() {
    if (IsConsoleOpen()) return;
    // Additive loading keeps the game's scenes in place beneath the console.
    Platform::SceneManager::Instance().LoadSceneAsync(SceneName, Platform::LoadSceneMode::Additive);
}

// ---- Actions ----

namespace {
// Returns void so that an action can warn and leave in a single return statement.
void NoGame(const char* action) {
    Platform::Log::Warning(std::string("Debug console: ") + action + " needs a loaded game; nothing done");
}
}  // namespace

void OstrelDebugger::WinLevel() {
    if (wrapperView == nullptr) return NoGame("WinLevel");
    wrapperView->WinLevel();
}

void OstrelDebugger::LoseLevel() {
    if (wrapperView == nullptr) return NoGame("LoseLevel");
    wrapperView->LoseLevel();
}

void OstrelDebugger::UnlockAllLevels() {
    if (wrapperView == nullptr) return NoGame("UnlockAllLevels");
    wrapperView->UnlockAllLevels();
}

void OstrelDebugger::AddCoins() {
    if (wrapperView == nullptr) return NoGame("AddCoins");
    wrapperView->AddCurrency(CurrencyType::Coin, CoinsPerPress);
}

void OstrelDebugger::AddMeta() {
    if (wrapperView == nullptr) return NoGame("AddMeta");
    // The amount is the field editable in the console, 1000 unless changed, where coins use a
    // fixed sum.
    wrapperView->AddCurrency(CurrencyType::Meta, MetaToAdd);
}

void OstrelDebugger::ShakeCamera() {
    if (wrapperView == nullptr) return NoGame("ShakeCamera");
    wrapperView->ShakeCamera();
}

void OstrelDebugger::CopyLogs() { LogsManager::CopyLogs(); }

// The game then starts again as a fresh install: the progress held in memory would otherwise
// be written back by the next save, and the clearing undone.
void OstrelDebugger::ClearSaves() {
    Platform::KeyValueStore& store = Platform::KeyValueStore::Instance();
    store.DeleteAll();
    store.Save();
    // With no view registered there is no loaded game holding old progress, so emptying the store
    // is enough.
    if (wrapperView != nullptr) GameRestart::Restart();
}

void OstrelDebugger::CopySaveToBuffer() {
    if (wrapperView == nullptr) return NoGame("CopySaveToBuffer");
    const std::string text = SaveExchange::Text(wrapperView->Progress());
    Platform::KeyValueStore& store = Platform::KeyValueStore::Instance();
    // The text is kept in the store too, so it outlasts the next thing copied to the clipboard.
    store.SetString(SaveDataKey, text);
    store.Save();
    Platform::Clipboard::SetText(text);
    saveExchangeResult = "the save is on the clipboard";
}

void OstrelDebugger::LoadSaveFromBuffer() {
    if (wrapperView == nullptr) return NoGame("LoadSaveFromBuffer");
    std::string problem;
    // On refusal `problem` holds the reason, which goes to both the read-out and the log, and the
    // game carries on without a restart.
    if (!SaveExchange::Load(wrapperView->Progress(), Platform::Clipboard::GetText(), problem)) {
        saveExchangeResult = "refused: " + problem;
        Platform::Log::Error("Debug console: the clipboard is not a save (" + problem + "); nothing was written");
        return;
    }
    // A load that succeeded can still leave a remark here; it is logged and does not stop the
    // restart.
    if (!problem.empty()) Platform::Log::Warning("Debug console: " + problem);
    saveExchangeResult = "loaded; the game restarts";
    Platform::Log::Info(std::string("Debug console: save loaded from the clipboard, the previous one kept under ") +
                        SaveExchange::BackupKey + "; restarting");
    // Comes last, since the loaded save takes effect when the new context's managers read the
    // store.
    GameRestart::Restart();
}

void OstrelDebugger::MovePinnedButtonsToTop() {
    // Like the three moves below, this does nothing while no pinned layout exists.
    if (PinnedButtonsLayout::I != nullptr) PinnedButtonsLayout::I->MoveTo(Direction::Top, true);
}
void OstrelDebugger::MovePinnedButtonsToBottom() {
    if (PinnedButtonsLayout::I != nullptr) PinnedButtonsLayout::I->MoveTo(Direction::Bottom, true);
}
void OstrelDebugger::MovePinnedButtonsToLeft() {
    if (PinnedButtonsLayout::I != nullptr) PinnedButtonsLayout::I->MoveTo(Direction::Left, true);
}
void OstrelDebugger::MovePinnedButtonsToRight() {
    if (PinnedButtonsLayout::I != nullptr) PinnedButtonsLayout::I->MoveTo(Direction::Right, true);
}

// ---- Read-outs and properties ----

std::string OstrelDebugger::CoinsBalance() const {
    return wrapperView != nullptr ? std::to_string(wrapperView->CurrencyAmount(CurrencyType::Coin)) : "-";
}

std::string OstrelDebugger::MetaBalance() const {
    return wrapperView != nullptr ? std::to_string(wrapperView->CurrencyAmount(CurrencyType::Meta)) : "-";
}

std::string OstrelDebugger::StoreFile() const {
    const std::string& path = Platform::KeyValueStore::Instance().FilePath();
    // An empty path is how a store without a file shows itself.
    return path.empty() ? "in memory" : path;
}

std::string OstrelDebugger::LevelsPassed() const {
    // UnlockAllLevels overwrites this same number, so after it the read-out shows the full level
    // count and not the player's own progress.
    return wrapperView != nullptr ? std::to_string(wrapperView->Progress().MaxPassedActualLevelNum) : "-";
}

}  // namespace Hexhold
