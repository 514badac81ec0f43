/*
 * Builds the debug console's scene and runs it: a column of category buttons beside a page that is
 * rebuilt whenever a category is chosen. BuildScene creates the objects and hands them to the
 * component, Awake stops game time, and Start fills the column and opens the first page through
 * ChooseCategory. That method walks the names of its category and lets the Add...Item methods make
 * one row each, with listeners that act on the OstrelDebugger instance. Read-outs register a
 * closure in UpdateAllReturnMethodItems, and SetField and the method buttons run those closures
 * after a change.
 */
#include "DebugConsole/OstrelDebuggerController.h"

#include "DebugConsole/DebugUi.h"
#include "DebugConsole/DebuggerConstants.h"
#include "DebugConsole/OstrelDebugger.h"
#include "DebugConsole/PinnedButtonsLayout.h"
#include "Managers/LogsManager.h"
#include "Platform/GameObject.h"
#include "Platform/NumberText.h"
#include "Platform/SceneManager.h"
#include "Platform/Time.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Text.h"
#include "Platform/World.h"
#include "Views/UI/UiStyle.h"

namespace Hexhold {

namespace {
using Platform::GameObject;
using Platform::Vector2;

constexpr float Top = 880.0f;  // the first row's centre, from the screen's centre
constexpr float RowStep = DebugUi::RowHeight + 8.0f;
constexpr Vector2 CategorySize{330.0f, DebugUi::RowHeight};
// The two columns must not overlap: categories reach from -355 - 165 = -520 to -190, the page from
// 185 - 335 = -150 to 520, which leaves a gap of 40. Changing a width here means moving a centre
// too.
constexpr float CategoryX = -355.0f;
constexpr float PageX = 185.0f;  // the page's centre
constexpr float PageWidth = 670.0f;
constexpr Vector2 MethodSize{500.0f, DebugUi::RowHeight};
constexpr Vector2 PinSize{160.0f, DebugUi::RowHeight};
constexpr Vector2 StepSize{DebugUi::RowHeight, DebugUi::RowHeight};

constexpr float BackdropAlpha = 0.9f;

// Looked up afresh at every use instead of being kept, and it can be null, so the row builders
// test it first.
OstrelDebugger* Debugger() { return OstrelDebugger::I; }
}  // namespace

void OstrelDebuggerController::BuildScene(Platform::Scene&) {
    GameObject* root = UiStyle::PanelRoot("OstrelDebugConsole", Order);
    // Nearly opaque: the console's lines must read over a busy HUD.
    Platform::Image* backdrop = UiStyle::Backdrop(root);
    backdrop->color.a = BackdropAlpha;
    // The parents are assigned after the component is added; Start builds into categoriesParent
    // and buttonsParent, so they must be set before it runs.
    auto* controller = root->AddComponent<OstrelDebuggerController>();
    controller->categoriesParent = UiStyle::StretchedChild(root, "Categories");
    controller->buttonsParent = UiStyle::StretchedChild(root, "Page");
    controller->console = UiStyle::StretchedChild(root, "Console");
    controller->consoleText = DebugUi::Line(controller->console, "ConsoleLog", "", PageWidth, {PageX, 0.0f});
    controller->consoleText->fontSize = 22.0f;
    controller->consoleText->alignment = Platform::TextAnchor::UpperLeft;
    controller->consoleText->horizontalOverflow = Platform::HorizontalWrapMode::Wrap;
    controller->consoleText->GetComponent<Platform::RectTransform>()->sizeDelta = {PageWidth, 1800.0f};
    controller->console->SetActive(false);
}

// The game stops behind the console, unless it was stopped already: then it stays so afterwards.
void OstrelDebuggerController::Awake() {
    if (Platform::Time::timeScale() != 0.0f)
        Platform::Time::SetTimeScale(0.0f);
    else
        dontRestoreTimeScale = true;
}

// Exit merely unloads the scene; game time is set going again here, when the component is
// destroyed.
void OstrelDebuggerController::OnDestroy() {
    if (!dontRestoreTimeScale) Platform::Time::SetTimeScale(1.0f);
}

void OstrelDebuggerController::Start() {
    categoryInfos = OstrelDebugger::Categories();
    float y = Top;
    for (const CategoryInfo& info : categoryInfos) {
        Platform::Button* button =
            DebugUi::Button(categoriesParent, "Category_" + info.CategoryName, info.CategoryName, CategorySize);
        UiStyle::Place(button->gameObject(), {CategoryX, y});
        // Copied so the listener owns its string and does not depend on the loop's reference.
        const std::string name = info.CategoryName;
        button->onClick.AddListener([this, name] { ChooseCategory(name); });
        categoryButtons[name] = button->gameObject()->GetComponent<Platform::Image>();
        y -= RowStep;
    }
    // After the loop y already stands one step below the last category, so Exit takes the next row
    // however many categories there are.
    Platform::Button* exit = DebugUi::Button(categoriesParent, "DebugExit", "Exit", CategorySize, true);
    UiStyle::Place(exit->gameObject(), {CategoryX, y});
    exit->onClick.AddListener([] { Platform::SceneManager::Instance().UnloadSceneAsync(OstrelDebugger::SceneName); });
    // Only fields that name a follow-up method get an entry; SetField takes a missing entry to
    // mean that nothing is to be called.
    for (const DebugMember& member : OstrelDebugger::Members())
        if (member.MemberKind == DebugMember::Kind::Field && !member.MethodAfterChange.empty())
            fieldMethodsDictionary[member.Name] = member.MethodAfterChange;
    ChooseCategory(DebuggerConstants::CommonActions);
}

// Switches the page in a fixed order: find the category, recolour the tabs, drop the old rows,
// then build the new ones. An unknown name returns before anything is touched, so the page on show
// stays. If two categories shared a name, the later one would be used.
void OstrelDebuggerController::ChooseCategory(const std::string& name) {
    const CategoryInfo* info = nullptr;
    for (const CategoryInfo& c : categoryInfos)
        if (c.CategoryName == name) info = &c;
    if (info == nullptr) return;
    currentCategory = name;
    for (const auto& [category, image] : categoryButtons)
        image->color = category == name ? Palette::ChosenTab : Palette::SecondaryButton;
    // Hidden at once: their removal waits for the end of the frame, and the new page reuses the names.
    const std::vector<Platform::Transform*> items = buttonsParent->transform()->Children();
    for (Platform::Transform* item : items) {
        item->gameObject()->SetActive(false);
        Platform::Destroy(item->gameObject());
    }
    // These closures write to text objects of the page just removed, so they must go before new
    // rows register theirs; otherwise the next refresh would reach destroyed objects.
    UpdateAllReturnMethodItems.clear();
    const bool isConsole = name == DebuggerConstants::Console;
    console->SetActive(isConsole);
    if (isConsole) {
        std::string text;
        const std::vector<std::string> lines = LogsManager::Snapshot();
        // The comparison comes before the subtraction because size_t cannot go below zero: 100
        // lines start at 60, while 25 lines start at 0.
        const size_t first = lines.size() > ConsoleLines ? lines.size() - ConsoleLines : 0;
        // Each entry is cut at its first space followed by a line break; when there is none, find
        // gives npos and substr keeps the entry whole.
        for (size_t i = first; i < lines.size(); ++i) text += lines[i].substr(0, lines[i].find(" \n")) + "\n";
        consoleText->text = text;
        return;
    }
    // All four loops share y, so the kinds stack without gaps: with five methods and one read-out,
    // the read-out lands at Top - 5 * RowStep. The step is taken even when an Add...Item method
    // returns early, which leaves that row blank.
    float y = Top;
    for (const std::string& field : info->FieldNames) AddFieldItem(field, y), y -= RowStep;
    for (const std::string& property : info->PropertyNames) AddPropertyItem(property, y), y -= RowStep;
    for (const std::string& method : info->MethodNames) AddMethodItem(method, y), y -= RowStep;
    for (const std::string& method : info->ReturnMethodNames) AddReturnMethodItem(method, y), y -= RowStep;
}

int OstrelDebuggerController::ParseTyped(const std::string& text) {
    int value = 0;
    return Platform::ParseInt(text, value) ? value : 0;
}

// Writes through the member pointer, so one method serves every int field. No range is enforced
// here. Names that are unknown or belong to another kind of member are ignored, as is a call
// without a debugger instance.
void OstrelDebuggerController::SetField(const std::string& field, int value) {
    const DebugMember* member = OstrelDebugger::FindMember(field);
    if (member == nullptr || member->MemberKind != DebugMember::Kind::Field || Debugger() == nullptr) return;
    Debugger()->*(member->Field) = value;
    for (const auto& refresh : UpdateAllReturnMethodItems) refresh();
    if (const auto it = fieldMethodsDictionary.find(field); it != fieldMethodsDictionary.end())
        Debugger()->CallMethod(it->second);
}

// The label gives up room for two square step buttons and their gaps of 8, and is shifted left by
// half of that, so its left edge stays on the page's edge at -150.
void OstrelDebuggerController::AddFieldItem(const std::string& name, float y) {
    const DebugMember* member = OstrelDebugger::FindMember(name);
    if (member == nullptr || Debugger() == nullptr) return;
    const float labelWidth = PageWidth - 2.0f * (StepSize.x + 8.0f);
    Platform::Text* label =
        DebugUi::Line(buttonsParent, "Field_" + name, "", labelWidth, {PageX - (PageWidth - labelWidth) / 2.0f, y});
    const int OstrelDebugger::*field = member->Field;
    // Holds the member pointer, not a number, so each call reads the field's present value. The
    // listeners call it after SetField, and so the label also shows what a follow-up method made
    // of the field.
    auto show = [label, name, field] { label->text = name + " : " + std::to_string(Debugger()->*field); };
    show();
    const float right = PageX + PageWidth / 2.0f - StepSize.x / 2.0f;
    Platform::Button* previous = DebugUi::Button(buttonsParent, "Field_" + name + "_Previous", "-", StepSize);
    UiStyle::Place(previous->gameObject(), {right - StepSize.x - 8.0f, y});
    previous->onClick.AddListener([this, name, field, show] {
        SetField(name, Debugger()->*field - 1);
        show();
    });
    Platform::Button* next = DebugUi::Button(buttonsParent, "Field_" + name + "_Next", "+", StepSize);
    UiStyle::Place(next->gameObject(), {right, y});
    next->onClick.AddListener([this, name, field, show] {
        SetField(name, Debugger()->*field + 1);
        show();
    });
}

// The value is read once, while the page is built, and is not registered for refreshing; choosing
// the category again brings it up to date.
void OstrelDebuggerController::AddPropertyItem(const std::string& name, float y) {
    const DebugMember* member = OstrelDebugger::FindMember(name);
    if (member == nullptr || Debugger() == nullptr) return;
    DebugUi::Line(buttonsParent, "Property_" + name, name + " : " + member->Read(*Debugger()), PageWidth, {PageX, y});
}

// The row is split between two buttons: the call button covers -150 to 350 and the pin toggle 360
// to 520, so together they fill the page's width with a gap of 10.
void OstrelDebuggerController::AddMethodItem(const std::string& name, float y) {
    Platform::Button* button = DebugUi::Button(buttonsParent, "Debug_" + name, name, MethodSize);
    UiStyle::Place(button->gameObject(), {PageX - (PageWidth - MethodSize.x) / 2.0f, y});
    button->onClick.AddListener([this, name] {
        if (Debugger() != nullptr) Debugger()->CallMethod(name);
        // The method may have changed what a read-out on the same page shows, as AddCoins and
        // CoinsBalance share a category, so all of them are read again.
        for (const auto& refresh : UpdateAllReturnMethodItems) refresh();
    });
    Platform::Button* pin = DebugUi::Button(buttonsParent, "Pin_" + name, "", PinSize);
    UiStyle::Place(pin->gameObject(), {PageX + (PageWidth - PinSize.x) / 2.0f, y});
    Platform::Text* pinText = pin->gameObject()->GetComponentInChildren<Platform::Text>();
    // Asks the bar itself instead of remembering the last click. Without a bar the label reads
    // "pin" and a click on it does nothing.
    auto show = [pinText, name] {
        const bool pinned = PinnedButtonsLayout::I != nullptr && PinnedButtonsLayout::I->HasButton(name);
        pinText->text = pinned ? "unpin" : "pin";
    };
    show();
    pin->onClick.AddListener([name, show] {
        if (PinnedButtonsLayout::I == nullptr) return;
        PinnedButtonsLayout::I->SetPinned(name, !PinnedButtonsLayout::I->HasButton(name));
        show();
    });
}

void OstrelDebuggerController::AddReturnMethodItem(const std::string& name, float y) {
    const DebugMember* member = OstrelDebugger::FindMember(name);
    if (member == nullptr || Debugger() == nullptr) return;
    Platform::Text* line = DebugUi::Line(buttonsParent, "ReadOut_" + name, "", PageWidth, {PageX, y});
    // Runs once now to fill the line, then again from the list until ChooseCategory clears it.
    auto refresh = [line, member, name] { line->text = name + " : " + member->Read(*Debugger()); };
    refresh();
    UpdateAllReturnMethodItems.push_back(refresh);
}

}  // namespace Hexhold
