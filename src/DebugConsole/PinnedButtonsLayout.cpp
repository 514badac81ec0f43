/*
 * Keeps a bar of buttons that call debugger methods by name and survives scene loads. Create
 * builds the object with a vertical and a horizontal layout, Awake claims the single instance, and
 * Start reads the side and the pins back from the key/value store. The buttons on show are listed
 * in pinnedButtons and sit under currentLayoutGroup, which MoveTo exchanges when the side changes.
 * Pinning, unpinning and a remembered move save the store at once.
 */
#include "DebugConsole/PinnedButtonsLayout.h"

#include <algorithm>

#include "DebugConsole/DebugUi.h"
#include "DebugConsole/OstrelDebugger.h"
#include "Platform/GameObject.h"
#include "Platform/KeyValueStore.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/LayoutGroup.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/World.h"
#include "Views/UI/UiStyle.h"

namespace Hexhold {

// Set in Awake and cleared in OnDestroy, so it is null before the bar exists and after it is gone;
// users must test it.
PinnedButtonsLayout* PinnedButtonsLayout::I = nullptr;

namespace {
using Platform::GameObject;
using Platform::RectTransform;
using Platform::TextAnchor;

constexpr Platform::Vector2 CallSize{360.0f, DebugUi::RowHeight};
constexpr Platform::Vector2 UnpinSize{DebugUi::RowHeight, DebugUi::RowHeight};
constexpr float Spacing = 8.0f;
constexpr float Margin = 24.0f;
// The object's name doubles as its lookup key: HasButton and RemoveButton compare it with this
// prefix plus the method, so AddButton must name items the same way.
constexpr const char* ButtonPrefix = "PinnedItem_";

// Read in both directions, and these texts are what the store holds. Altering one makes a side
// saved under the old text unreadable, and Start then falls back to Left.
constexpr std::pair<Direction, const char*> DirectionNames[] = {
    {Direction::Left, "Left"}, {Direction::Right, "Right"}, {Direction::Top, "Top"}, {Direction::Bottom, "Bottom"}};

// Leaves `out` untouched when no name matches, which lets a caller preset its default. The match
// is exact, including case.
bool ParseDirection(const std::string& name, Direction& out) {
    for (const auto& [direction, text] : DirectionNames)
        if (name == text) {
            out = direction;
            return true;
        }
    return false;
}

GameObject* LayoutObject(GameObject* parent, const char* name, bool vertical) {
    RectTransform* rect = nullptr;
    GameObject* go = UiStyle::Child(parent, name, rect);
    Platform::HorizontalOrVerticalLayoutGroup* group = nullptr;
    if (vertical)
        group = go->AddComponent<Platform::VerticalLayoutGroup>();
    else
        group = go->AddComponent<Platform::HorizontalLayoutGroup>();
    group->spacing = Spacing;
    return go;
}

// Where a side's layout lies: along the screen's edge, its buttons gathered in the middle.
void Arrange(GameObject* layout, Direction side) {
    auto* rect = layout->GetComponent<RectTransform>();
    auto* group = layout->GetComponent<Platform::LayoutGroup>();
    // The width of one whole item, the same sum that AddButton gives each item; the two must
    // change together.
    const float across = CallSize.x + UnpinSize.x + Spacing;
    // Each side anchors the layout along its full edge and puts the pivot on that edge, so the
    // offset is simply the margin pointing inwards: +24 from the left or bottom, -24 from the
    // right or top. A size of 0 along the edge means as long as the parent.
    switch (side) {
        case Direction::Left:
            rect->SetAnchors({0.0f, 0.0f}, {0.0f, 1.0f});
            rect->pivot = {0.0f, 0.5f};
            rect->sizeDelta = {across, 0.0f};
            rect->anchoredPosition = {Margin, 0.0f};
            group->childAlignment = TextAnchor::MiddleLeft;
            break;
        case Direction::Right:
            rect->SetAnchors({1.0f, 0.0f}, {1.0f, 1.0f});
            rect->pivot = {1.0f, 0.5f};
            rect->sizeDelta = {across, 0.0f};
            rect->anchoredPosition = {-Margin, 0.0f};
            group->childAlignment = TextAnchor::MiddleRight;
            break;
        case Direction::Top:
            rect->SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
            rect->pivot = {0.5f, 1.0f};
            rect->sizeDelta = {0.0f, DebugUi::RowHeight};
            rect->anchoredPosition = {0.0f, -Margin};
            group->childAlignment = TextAnchor::UpperCenter;
            break;
        case Direction::Bottom:
            rect->SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
            rect->pivot = {0.5f, 0.0f};
            rect->sizeDelta = {0.0f, DebugUi::RowHeight};
            rect->anchoredPosition = {0.0f, Margin};
            group->childAlignment = TextAnchor::LowerCenter;
            break;
    }
}
}  // namespace

const char* DirectionName(Direction direction) {
    for (const auto& [d, text] : DirectionNames)
        if (d == direction) return text;
    // A value outside the table gets the same side that Start uses as its default.
    return "Left";
}

void PinnedButtonsLayout::Create() {
    // Does nothing when a bar already exists or there is no world to create objects in, so
    // repeated calls are harmless.
    if (I != nullptr || !Platform::World::HasCurrent()) return;
    GameObject* root = GameObject::Create("PinnedButtons");
    root->AddComponent<Platform::Canvas>()->sortingOrder = Order;
    root->AddComponent<RectTransform>()->Stretch();
    auto* bar = root->AddComponent<PinnedButtonsLayout>();
    bar->verticalLayout = LayoutObject(root, "VerticalLayout", true);
    bar->horizontalLayout = LayoutObject(root, "HorizontalLayout", false);
    // Gives AddButton a valid parent even before Start has applied the stored side.
    bar->currentLayoutGroup = bar->verticalLayout;
}

void PinnedButtonsLayout::Awake() {
    // A second bar removes itself and leaves the first in charge.
    if (I != nullptr && I != this) {
        Platform::Destroy(gameObject());
        return;
    }
    I = this;
    Platform::DontDestroyOnLoad(gameObject());
}

void PinnedButtonsLayout::OnDestroy() {
    // The test keeps a duplicate's destruction from clearing the pointer to the bar in use.
    if (I == this) I = nullptr;
}

// A missing key counts as 0, so the 0 written by SetPinned and the key deleted by the bar's own
// unpin button both read as not pinned.
bool PinnedButtonsLayout::IsPinnedInStore(const std::string& method) {
    return Platform::KeyValueStore::Instance().GetInt(PinnedKeyPrefix + method, 0) == 1;
}

void PinnedButtonsLayout::Start() {
    Direction stored = Direction::Left;
    ParseDirection(Platform::KeyValueStore::Instance().GetString(SideKey, "Left"), stored);
    // The side comes first so that the restored buttons are created directly in the right layout;
    // it is not stored again, having just been read. The buttons then follow the order of the
    // member table, not the order in which they were pinned.
    MoveTo(stored, false);
    for (const DebugMember& member : OstrelDebugger::Members())
        if (member.MemberKind == DebugMember::Kind::Method && IsPinnedInStore(member.Name)) AddButton(member.Name);
}

bool PinnedButtonsLayout::HasButton(const std::string& method) const {
    return std::any_of(pinnedButtons.begin(), pinnedButtons.end(),
                       [&](const GameObject* go) { return go->name == ButtonPrefix + method; });
}

void PinnedButtonsLayout::SetPinned(const std::string& method, bool pinned) {
    Platform::KeyValueStore& store = Platform::KeyValueStore::Instance();
    store.SetInt(PinnedKeyPrefix + method, pinned ? 1 : 0);
    store.Save();
    if (pinned)
        AddButton(method);
    else
        RemoveButton(method);
}

void PinnedButtonsLayout::AddButton(const std::string& method) {
    // Pinning a method that is already on the bar adds no second button.
    if (HasButton(method)) return;
    RectTransform* rect = nullptr;
    GameObject* item = UiStyle::Child(currentLayoutGroup, ButtonPrefix + method, rect);
    rect->sizeDelta = {CallSize.x + UnpinSize.x + Spacing, DebugUi::RowHeight};
    Platform::Button* call = DebugUi::Button(item, "Pinned_" + method, method, CallSize, true);
    // Call button on the left, unpin on the right, flush with the item's edges. With row height R,
    // the first ends at 176 - R/2 and the second starts at 184 - R/2, which is the spacing of 8.
    UiStyle::Place(call->gameObject(), {-(UnpinSize.x + Spacing) / 2.0f, 0.0f});
    call->onClick.AddListener([method] {
        // The bar outlives scenes, so the debugger is looked up at the click and may be absent.
        if (OstrelDebugger::I != nullptr) OstrelDebugger::I->CallMethod(method);
    });
    Platform::Button* unpin = DebugUi::Button(item, "Unpin_" + method, "x", UnpinSize);
    UiStyle::Place(unpin->gameObject(), {(CallSize.x + Spacing) / 2.0f, 0.0f});
    unpin->onClick.AddListener([this, method] {
        Platform::KeyValueStore& store = Platform::KeyValueStore::Instance();
        store.DeleteKey(PinnedKeyPrefix + method);
        store.Save();
        RemoveButton(method);
    });
    pinnedButtons.push_back(item);
}

void PinnedButtonsLayout::RemoveButton(const std::string& method) {
    const auto at = std::find_if(pinnedButtons.begin(), pinnedButtons.end(),
                                 [&](const GameObject* go) { return go->name == ButtonPrefix + method; });
    if (at == pinnedButtons.end()) return;
    // The object goes at the end of the frame, so the unpin button's listener can finish although
    // it removes its own item. The list entry goes at once, and HasButton is false straight away.
    Platform::Destroy(*at);
    pinnedButtons.erase(at);
}

void PinnedButtonsLayout::MoveTo(Direction to, bool remember) {
    side = to;
    // Left and Right share the vertical layout, Top and Bottom the horizontal one; between
    // partners only the arrangement changes and the buttons keep their parent.
    currentLayoutGroup = to == Direction::Left || to == Direction::Right ? verticalLayout : horizontalLayout;
    Arrange(currentLayoutGroup, to);
    for (GameObject* button : pinnedButtons) button->transform()->SetParent(currentLayoutGroup->transform(), false);
    if (!remember) return;
    Platform::KeyValueStore& store = Platform::KeyValueStore::Instance();
    store.SetString(SideKey, DirectionName(to));
    store.Save();
}

}  // namespace Hexhold
