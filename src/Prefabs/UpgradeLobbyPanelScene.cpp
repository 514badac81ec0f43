/*
 * Builds the object tree of the upgrade page in code and wires it to the views that run it. Create
 * opens a world build, makes the root, the page and its view, and then the builders of the two
 * tabs add their objects and store pointers to them in the view's public fields. Prices, levels
 * and names are left as empty or starting texts; this code only lays out and connects.
 * Config::Instance has to be set before Create runs, because the balance decides which tower cards
 * exist.
 */
#include "Prefabs/UpgradeLobbyPanelScene.h"

#include <string>

#include "Components/PriceItem.h"
#include "Options/Config.h"
#include "Platform/GameObject.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Slider.h"
#include "Platform/UI/Text.h"
#include "Platform/World.h"
#include "Prefabs/TowerSlotDatas.h"
#include "Startup/SceneLoadInformerView.h"
#include "Types/SceneType.h"
#include "Utils/Palette.h"
#include "Views/UI/UiStyle.h"
#include "Views/Upgrades/BaseUpgradeWindowView.h"
#include "Views/Upgrades/TowerUpgradeButtonView.h"
#include "Views/Upgrades/TowerUpgradesWindowView.h"
#include "Views/Upgrades/UpgradeLobbyPageView.h"

namespace Hexhold {

namespace {

using Platform::Color;
using Platform::GameObject;
using Platform::Image;
using Platform::RectTransform;
using Platform::SpriteShape;
using Platform::Text;
using Platform::Vector2;

// References to the style functions, so the builders below can call them unqualified.
constexpr auto& Child = UiStyle::Child;
constexpr auto& StretchedChild = UiStyle::StretchedChild;

constexpr Vector2 TabSize{440.0f, 130.0f};
constexpr float TabRowY = -90.0f;  // from the page's top
// Both tab pages have their top edge lowered by this much, so it has to stay larger than the space
// the tab buttons take at the top of the page.
constexpr float TabsHeight = 200.0f;
// Two cards and the gap between them make a grid 2 * 500 + 20 = 1020 wide. The positions inside a
// card are derived from this size, so a change here moves its contents too.
constexpr Vector2 CardSize{500.0f, 230.0f};
constexpr float CardSpacing = 20.0f;
constexpr Vector2 CardButtonSize{220.0f, 120.0f};
constexpr Vector2 CardIconSize{90.0f, 90.0f};
constexpr float CardBarHeight = 44.0f;
constexpr Vector2 RedDotSize{40.0f, 40.0f};
constexpr Vector2 BaseCardSize{900.0f, 900.0f};
constexpr Vector2 BaseButtonSize{600.0f, 150.0f};

// Positions the text as well as creating it. Texts that should fill their parent are made with
// UiStyle::Label directly and stretched instead.
Text* Label(GameObject* parent, const std::string& name, const std::string& text, float size, Vector2 at,
            Color color = Palette::Text) {
    Text* label = UiStyle::Label(parent, name, text, size);
    label->color = color;
    UiStyle::Place(label->gameObject(), at);
    return label;
}

// Anchored to the parent's top right corner and shifted 8 units outwards on both axes, so it stays
// on that corner whatever the parent's size. It starts hidden and is returned so that a view can
// switch it on.
GameObject* RedDot(GameObject* parent) {
    RectTransform* rect = nullptr;
    GameObject* dot = Child(parent, "RedDot", rect);
    rect->SetAnchorPoint({1.0f, 1.0f});
    rect->sizeDelta = RedDotSize;
    rect->anchoredPosition = {8.0f, 8.0f};
    UiStyle::AddImage(dot, SpriteShape::Disc, Palette::Danger, false);
    dot->SetActive(false);
    return dot;
}

// A bar of `width` whose fill follows its slider, with a text over it.
Platform::Slider* Bar(GameObject* parent, const std::string& name, float width, Vector2 at, Text*& text) {
    RectTransform* rect = nullptr;
    GameObject* bar = Child(parent, name, rect);
    rect->sizeDelta = {width, CardBarHeight};
    rect->anchoredPosition = at;
    UiStyle::AddImage(bar, SpriteShape::RoundedSquare, Palette::RewardBarTrack, false, CardBarHeight * 0.5f);
    GameObject* fill = StretchedChild(bar, "Fill");
    auto* fillRect = fill->GetComponent<RectTransform>();
    // The right anchor is put on the left edge, which gives the fill no width: the bar starts
    // empty, in agreement with the slider's value of 0 set below.
    fillRect->anchorMax = {0.0f, 1.0f};
    UiStyle::AddImage(fill, SpriteShape::RoundedSquare, Palette::RewardBarFill, false, CardBarHeight * 0.5f);
    auto* slider = bar->AddComponent<Platform::Slider>();
    slider->fillRect = fillRect;
    // Sets the starting value without raising the slider's change event.
    slider->SetValueWithoutNotify(0.0f);
    // Created after the fill, because later siblings are drawn over earlier ones. The pointer goes
    // back to the caller through the reference parameter.
    text = UiStyle::Label(bar, "Text", "", UiStyle::SmallPrintSize);
    text->color = Palette::RewardBarText;
    text->GetComponent<RectTransform>()->Stretch();
    return slider;
}

// A card has three parts that are switched separately: the unlocked content, the "Max level" text
// and the locked overlay. All three are direct children of the card, so hiding the unlocked
// content leaves the other two as they are. The last two start hidden. The view is a component of
// the card itself, and the caller gets it only to list it in the window.
TowerUpgradeButtonView* BuildTowerCard(GameObject* grid, TowerType kind, Vector2 at) {
    GameObject* card = UiStyle::Card(grid, std::string("TowerCard") + ToString(kind), CardSize);
    UiStyle::Place(card, at);
    auto* view = card->AddComponent<TowerUpgradeButtonView>();
    const float left = -CardSize.x * 0.5f;
    const float top = CardSize.y * 0.5f;

    GameObject* unlocked = StretchedChild(card, "Unlocked");
    view->unlockedPartParent = unlocked;
    view->iconImage = UiStyle::IconImage(unlocked, "Icon", CardIconSize);
    // Positions count from the card's centre, with y upwards. Here left is -250 and top is 115, so
    // the icon's centre lands at (-250 + 30 + 45, 115 - 30 - 45) = (-175, 40), 30 units in from
    // both edges.
    UiStyle::Place(view->iconImage->gameObject(),
                   {left + 30.0f + CardIconSize.x * 0.5f, top - 30.0f - CardIconSize.y * 0.5f});
    view->towerName = Label(unlocked, "Name", "", UiStyle::LabelSize, {60.0f, top - 50.0f});
    // The level text has a parent of its own, so the level can be hidden while the name beside it
    // stays.
    GameObject* level = StretchedChild(unlocked, "Level");
    view->levelParent = level;
    view->levelText =
        Label(level, "LevelText", "Lvl 1", UiStyle::SmallPrintSize, {60.0f, top - 100.0f}, Palette::TextMuted);

    // The shared height of the card's lower row: -115 + 30 + 60 = -25. The parts bar, the gem
    // price, the upgrade button and the "Max level" text all use it, so changing it moves them
    // together.
    const float lowerY = -CardSize.y * 0.5f + 30.0f + CardButtonSize.y * 0.5f;
    view->towerPartsCounterSlider =
        Bar(unlocked, "PartsBar", CardSize.x - 80.0f, {0.0f, lowerY}, view->towerPartsPriceText);
    // Placed on the bar's own object, so deactivating the bar takes this price with it.
    view->towerPartsPrice = view->towerPartsCounterSlider->gameObject()->AddComponent<PriceItem>();

    // The gem price beside the button that pays it.
    RectTransform* metaRect = nullptr;
    GameObject* meta = Child(unlocked, "MetaPrice", metaRect);
    metaRect->sizeDelta = {200.0f, CardButtonSize.y};
    metaRect->anchoredPosition = {-120.0f, lowerY};
    view->metaPrice = meta->AddComponent<PriceItem>();
    // Only the gem price sets a format; the parts price above keeps the default of PriceItem.
    view->metaPrice->format = "{1}";
    view->metaPriceText = UiStyle::Label(meta, "Text", "", UiStyle::LabelSize);
    view->metaPriceText->color = Palette::Meta;
    view->metaPriceText->GetComponent<RectTransform>()->Stretch();

    view->upgradeButton =
        UiStyle::PrimaryButton(unlocked, std::string("TowerUpgrade") + ToString(kind), "Upgrade", CardButtonSize);
    UiStyle::Place(view->upgradeButton->gameObject(), {120.0f, lowerY});
    GameObject* arrow =
        UiStyle::IconImage(view->upgradeButton->gameObject(), "Arrow", {36.0f, 36.0f}, Palette::PositiveStat)
            ->gameObject();
    // IconImage supplies a plain image, and the triangle shape turns it into the arrow. Its place
    // is (110 - 26, 60 - 26) = (84, 34), in the button's upper right corner.
    arrow->GetComponent<Image>()->shape = SpriteShape::Triangle;
    UiStyle::Place(arrow, {CardButtonSize.x * 0.5f - 26.0f, CardButtonSize.y * 0.5f - 26.0f});
    view->metaPriceArrow = arrow;
    // Added after the button's label and arrow, so it shades both.
    GameObject* darken = StretchedChild(view->upgradeButton->gameObject(), "Darken");
    UiStyle::AddImage(darken, SpriteShape::RoundedSquare, Palette::Backdrop, false, UiStyle::CornerRadius);
    // This field and the next point to the same object, so activating or hiding it through one
    // also does so for the other, and the last call decides what is seen.
    view->upgradeButtonDarken = darken;
    view->notEnoughMetaPriceButtonState = darken;

    Text* max = Label(card, "MaxText", "Max level", UiStyle::LabelSize, {0.0f, lowerY}, Palette::Gold);
    max->gameObject()->SetActive(false);
    view->maxText = max->gameObject();

    // Built last, so that it covers everything else on the card.
    GameObject* overlay = StretchedChild(card, "LockedOverlay");
    UiStyle::AddImage(overlay, SpriteShape::RoundedSquare, Palette::Backdrop, true, UiStyle::CornerRadius);
    view->lockedTowerName = Label(overlay, "Name", "", UiStyle::LabelSize, {0.0f, 40.0f}, Palette::TextMuted);
    view->levelToUnlockTowerText =
        Label(overlay, "Unlock", "", UiStyle::SmallPrintSize, {0.0f, -40.0f}, Palette::TextMuted);
    overlay->SetActive(false);
    view->lockingOverlay = overlay;
    return view;
}

// The window's card views are in the order of the balance's TowersInUsing list, and the grid fills
// in that order, left to right and then down.
void BuildTowersTab(GameObject* page, UpgradeLobbyPageView* view) {
    GameObject* tab = StretchedChild(page, "TowersUpgradePage");
    tab->GetComponent<RectTransform>()->SetOffsetMax({0.0f, -TabsHeight});
    auto* window = tab->AddComponent<TowerUpgradesWindowView>();
    window->towerDatas = TowerSlotDatas::All();
    // As many cards as the balance puts in use.
    const std::vector<TowerType>& inUse = Config::Instance->BalanceConfig().TowersInUsing;
    // A division rounded up, so an incomplete last row still counts: 5 towers in 2 columns give (5
    // + 1) / 2 = 3 rows. An empty list gives 0 rows and no cards.
    const int rows = (static_cast<int>(inUse.size()) + UpgradeLobbyPanelScene::CardColumns - 1) /
                     UpgradeLobbyPanelScene::CardColumns;
    const float stepX = CardSize.x + CardSpacing;
    const float stepY = CardSize.y + CardSpacing;
    for (size_t i = 0; i < inUse.size(); ++i) {
        const int column = static_cast<int>(i) % UpgradeLobbyPanelScene::CardColumns;
        const int row = static_cast<int>(i) / UpgradeLobbyPanelScene::CardColumns;
        // Centres the grid on the tab. The steps are 520 and 250, so the columns lie at x = -260
        // and 260, and three rows at y = 250, 0 and -250. The 0.5 taken from the column is the
        // middle of exactly two columns and has to change together with CardColumns, while the
        // rows adapt to their number. A lone last card stays in the left column.
        const Vector2 at{(static_cast<float>(column) - 0.5f) * stepX,
                         (static_cast<float>(rows - 1) * 0.5f - static_cast<float>(row)) * stepY};
        window->towerUpgradeButtonViews.push_back(BuildTowerCard(tab, inUse[i], at));
    }
    view->towersUpgradePage = tab;
    view->towerUpgradesWindow = window;
}

// A full-size layer of the button for one of its states. Every state starts hidden, so the button
// shows none of them until one is activated.
GameObject* ButtonState(GameObject* button, const char* name) {
    GameObject* state = StretchedChild(button, name);
    state->SetActive(false);
    return state;
}

// The window component sits on the card here, whereas the towers tab carries its window on the tab
// object itself.
void BuildBaseTab(GameObject* page, UpgradeLobbyPageView* view) {
    GameObject* tab = StretchedChild(page, "BaseUpgradePage");
    tab->GetComponent<RectTransform>()->SetOffsetMax({0.0f, -TabsHeight});
    GameObject* card = UiStyle::Card(tab, "BaseCard", BaseCardSize);
    auto* window = card->AddComponent<BaseUpgradeWindowView>();
    const float top = BaseCardSize.y * 0.5f;
    Label(card, "Title", "Base", UiStyle::TitleSize, {0.0f, top - 90.0f});
    window->levelText = Label(card, "LevelText", "Lvl 1", UiStyle::LabelSize, {0.0f, top - 170.0f}, Palette::TextMuted);
    const char* names[] = {"Hit points", "Start coins", "Income"};
    // Pairs with the names above by index: the loop creates each value text and stores it through
    // the pointer to the window's field. A new statistic needs an entry in both arrays at the same
    // position and a higher loop bound.
    Text** stats[] = {&window->hpStatText, &window->startCoinsStatText, &window->coinsIncomeStatText};
    for (int i = 0; i < 3; ++i) {
        // With top at 450 the three rows fall at y = 160, 60 and -40.
        const float y = top - 290.0f - 100.0f * static_cast<float>(i);
        Text* name = Label(card, std::string("StatName") + std::to_string(i), names[i], UiStyle::LabelSize,
                           {-200.0f, y}, Palette::TextMuted);
        // Names and values are centred 400 apart and made 400 wide, so the two columns meet at the
        // card's middle without overlapping.
        name->GetComponent<RectTransform>()->sizeDelta.x = 400.0f;
        *stats[i] = Label(card, std::string("StatValue") + std::to_string(i), "", UiStyle::LabelSize, {200.0f, y});
        (*stats[i])->GetComponent<RectTransform>()->sizeDelta.x = 400.0f;
    }

    window->upgradeBaseButton = UiStyle::PrimaryButton(card, "BaseUpgradeButton", "", BaseButtonSize);
    GameObject* button = window->upgradeBaseButton->gameObject();
    UiStyle::Place(button, {0.0f, -top + 60.0f + BaseButtonSize.y * 0.5f});
    // The states below bring their own texts, so the button's built-in label is hidden. This comes
    // before they are added, while the only text to be found under the button is that label.
    if (auto* label = button->GetComponentInChildren<Text>()) label->gameObject()->SetActive(false);

    window->upgradeBaseButtonIncompleteState = ButtonState(button, "IncompleteState");
    GameObject* fill = StretchedChild(window->upgradeBaseButtonIncompleteState, "Fill");
    window->upgradeBaseButtonIncompleteFill =
        UiStyle::AddImage(fill, SpriteShape::RoundedSquare, Palette::RewardBarFill, false, UiStyle::CornerRadius);
    window->upgradeBaseButtonIncompleteText =
        UiStyle::Label(window->upgradeBaseButtonIncompleteState, "Text", "", UiStyle::ButtonTextSize);
    window->upgradeBaseButtonIncompleteText->GetComponent<RectTransform>()->Stretch();
    window->upgradeBaseButtonIncompleteText->color = Palette::PrimaryButtonText;

    // The complete state has two variants under it, Inactive and Active, and one text shared by
    // both. The text is created after them so that it is drawn on top of either.
    window->upgradeBaseButtonCompleteState = ButtonState(button, "CompleteState");
    window->upgradeBaseButtonCompleteInactiveGo = StretchedChild(window->upgradeBaseButtonCompleteState, "Inactive");
    UiStyle::AddImage(window->upgradeBaseButtonCompleteInactiveGo, SpriteShape::RoundedSquare, Palette::Backdrop, false,
                      UiStyle::CornerRadius);
    window->upgradeBaseButtonCompleteActiveGo = StretchedChild(window->upgradeBaseButtonCompleteState, "Active");
    Image* arrow =
        UiStyle::IconImage(window->upgradeBaseButtonCompleteActiveGo, "Arrow", {44.0f, 44.0f}, Palette::PositiveStat);
    arrow->shape = SpriteShape::Triangle;
    UiStyle::Place(arrow->gameObject(), {BaseButtonSize.x * 0.5f - 40.0f, 0.0f});
    window->upgradeBaseButtonCompleteActiveArrow = arrow->gameObject();
    window->upgradeBaseButtonCompleteText =
        UiStyle::Label(window->upgradeBaseButtonCompleteState, "Text", "", UiStyle::ButtonTextSize);
    window->upgradeBaseButtonCompleteText->GetComponent<RectTransform>()->Stretch();

    window->upgradeBaseButtonMaxState = ButtonState(button, "MaxState");
    // This wording is fixed, so the text is not stored in the window; only the state object is.
    Text* max = UiStyle::Label(window->upgradeBaseButtonMaxState, "Text", "Max level", UiStyle::ButtonTextSize);
    max->GetComponent<RectTransform>()->Stretch();
    max->color = Palette::PrimaryButtonText;

    view->baseUpgradePage = tab;
    view->baseUpgradeWindow = window;
}

// A tab button: its selected look under the label, and its red dot.
Platform::Button* TabButton(GameObject* page, const char* name, const char* label, float x, GameObject*& selected,
                            GameObject*& redDot) {
    Platform::Button* button = UiStyle::SecondaryButton(page, name, label, TabSize);
    auto* rect = button->GetComponent<RectTransform>();
    // Anchors the button to the middle of the page's top edge, which is what TabRowY and x are
    // measured from.
    rect->SetAnchorPoint({0.5f, 1.0f});
    rect->anchoredPosition = {x, TabRowY};
    selected = StretchedChild(button->gameObject(), "Selected");
    UiStyle::AddImage(selected, SpriteShape::RoundedSquare, Palette::PrimaryButton, false, UiStyle::CornerRadius);
    selected->transform()->SetSiblingIndex(0);  // under the label
    // Added after the label and the selected look, so the dot is drawn above them.
    redDot = RedDot(button->gameObject());
    return button;
}

}  // namespace

GameObject* UpgradeLobbyPanelScene::Create() {
    Platform::World& world = Platform::World::Current();
    // The whole hierarchy is made between BeginBuild and EndBuild, so the components wake together
    // once the fields assigned here are filled in. Anything added to this function has to keep the
    // two calls paired, early returns included.
    world.BeginBuild();
    GameObject* root = UiStyle::PanelRoot(ToString(SceneType::UpgradeLobbyPanel), UiStyle::LobbyOrder);
    GameObject* page = StretchedChild(root, "UpgradePage");
    // One screen to the left of the home page: the lobby slides its strip one width to the right.
    page->transform()->SetLocalPosition({-Platform::Canvas::ReferenceWidth, 0.0f, 0.0f});
    auto* view = page->AddComponent<UpgradeLobbyPageView>();
    // The view's fields are passed by reference and filled by the call, so the view has to exist
    // first. The tabs are centred at x = -232 and 232; being 440 wide, they leave a gap of 24
    // between them.
    view->towersTabButton = TabButton(page, "TowersTabButton", "Towers", -TabSize.x * 0.5f - 12.0f,
                                      view->towersUpgradeTab, view->UpgradeTurretsTabRedDot);
    view->baseTabButton = TabButton(page, "BaseTabButton", "Base", TabSize.x * 0.5f + 12.0f, view->baseUpgradeTab,
                                    view->UpgradeBaseTabRedDot);
    BuildTowersTab(page, view);
    BuildBaseTab(page, view);
    // Names the page and not the root, as the page is what the lobby takes onto its strip.
    root->AddComponent<SceneLoadInformerView>()->sceneGo = page;
    world.EndBuild();
    return root;
}

// The scene argument is not used: Create builds into the current world, and the root it returns is
// not needed here.
void UpgradeLobbyPanelScene::Build(Platform::Scene&) { Create(); }

}  // namespace Hexhold
