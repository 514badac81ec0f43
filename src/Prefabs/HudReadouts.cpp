/*
 * Assembles the level HUD's read-outs as a tree of UI objects and wires their views. Build opens a
 * build scope, makes a safe-area holder with a top bar in it, and hands these to one builder per
 * read-out. A builder creates its objects first, then adds the view component and fills its
 * pointers, so a view's references lead into its own subtree. The exception is the barracks
 * counter, which also holds the countdown's canvas group; the countdown must therefore be built
 * before it. BuildCurrencyCounter is public and works on its own, leaving placement to the caller.
 */
#include "Prefabs/HudReadouts.h"

#include "Platform/GameObject.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Slider.h"
#include "Platform/UI/Text.h"
#include "Platform/World.h"
#include "Utils/Palette.h"
#include "Views/Panels/SafeAreaHelper.h"
#include "Views/UI/AliveEnemyBarracksCounterView.h"
#include "Views/UI/CurrencyPanelView.h"
#include "Views/UI/Icons.h"
#include "Views/UI/UiStyle.h"
#include "Views/UI/WaveAlertView.h"
#include "Views/UI/WaveTimerView.h"
#include "Views/UI/XpProgressBarView.h"

namespace Hexhold {

namespace {

using Platform::GameObject;
using Platform::RectTransform;
using Platform::Vector2;

constexpr float PillHeight = 112.0f;
constexpr float Margin = 24.0f;
constexpr Vector2 CoinCounterSize{320.0f, PillHeight};
// BuildXpBar splits this height in two: 44 units of track at the bottom and the remaining 76 for
// the level text above it.
constexpr Vector2 XpBarSize{340.0f, 120.0f};
constexpr float XpTrackHeight = 44.0f;
constexpr Vector2 BarracksCounterSize{180.0f, PillHeight};
constexpr Vector2 TimerSize{240.0f, 96.0f};
constexpr float TimerGap = 24.0f;  // between the top bar and the countdown
// The alert takes the countdown's place under the top bar, a little wider, so it hides none of
// the map (the barracks are often in its top rows) nor the tutorial's hints.
constexpr Vector2 AlertSize{560.0f, 96.0f};
constexpr float AlertBorderWidth = 4.0f;
constexpr const char* AlertText = "Wave incoming!";
constexpr Vector2 TipSize{900.0f, 190.0f};

// These are references to the helpers, not wrappers. A function called through such a reference
// has no default arguments, so calls here must spell out every argument.
constexpr auto& Child = UiStyle::Child;
constexpr auto& StretchedChild = UiStyle::StretchedChild;

// The read-outs' dark rounded backing; never a raycast target, so taps reach the map.
Platform::Image* AddPill(GameObject* go, float radius) {
    // Callers pass half the element's height as the radius to get fully round ends, such as 56 for
    // a pill 112 high. The border set here is a default, which the wave alert overrides afterwards
    // through the returned image.
    auto* image = go->AddComponent<Platform::Image>();
    image->shape = Platform::SpriteShape::RoundedSquare;
    image->cornerRadius = radius;
    image->color = Palette::CardFill;
    image->borderColor = Palette::CardBorder;
    image->borderWidth = UiStyle::BorderWidth;
    image->raycastTarget = false;
    return image;
}

Platform::Text* AddText(GameObject* go, const std::string& text, float size, Platform::TextAnchor alignment) {
    auto* label = go->AddComponent<Platform::Text>(text);
    label->fontSize = size;
    label->bold = true;
    label->alignment = alignment;
    label->color = Palette::Text;
    return label;
}

// The icon at the left end of a pill and the text filling the rest.
Platform::Text* IconAndNumber(GameObject* pill, Platform::SpriteShape shape, Platform::Color color, float iconSize,
                              const std::string& text) {
    // The child's name matters: BuildCurrencyCounter finds this image again by "Icon", since the
    // text is all that is returned.
    Platform::Image* icon = UiStyle::IconImage(pill, "Icon", {iconSize, iconSize}, color);
    icon->shape = shape;
    auto* iconRect = icon->GetComponent<RectTransform>();
    iconRect->SetAnchorPoint({0.0f, 0.5f});
    iconRect->anchoredPosition = {Margin, 0.0f};

    RectTransform* textRect = nullptr;
    GameObject* number = Child(pill, "Text", textRect);
    textRect->Stretch();
    // The text starts after the left margin, the icon and half a margin. A 72-unit icon gives 24 +
    // 72 + 12 = 108, which leaves 320 - 108 - 24 = 188 units for a coin number; the barracks
    // counter's 44-unit icon gives 80 and leaves 76 of its 180.
    textRect->SetOffsetMin({Margin + iconSize + Margin * 0.5f, 0.0f});
    textRect->SetOffsetMax({-Margin, 0.0f});
    return AddText(number, text, UiStyle::HudNumberSize, Platform::TextAnchor::MiddleLeft);
}

void BuildXpBar(GameObject* topBar) {
    RectTransform* rect = nullptr;
    GameObject* bar = Child(topBar, "XpProgressBar", rect);
    // No anchor or position is set, so the bar keeps the placement that Child gives it.
    rect->sizeDelta = XpBarSize;

    RectTransform* levelRect = nullptr;
    GameObject* level = Child(bar, "LevelText", levelRect);
    // Both anchors lie on the top edge, so the text spans the bar's width and hangs down from the
    // top. The track below does the same from the bottom edge, and the two heights add up to the
    // bar's, so they meet without overlapping.
    levelRect->SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    levelRect->pivot = {0.5f, 1.0f};
    levelRect->sizeDelta = {0.0f, XpBarSize.y - XpTrackHeight};
    Platform::Text* levelText = AddText(level, "Player lvl 1", UiStyle::LabelSize, Platform::TextAnchor::MiddleCenter);

    RectTransform* trackRect = nullptr;
    GameObject* track = Child(bar, "Track", trackRect);
    trackRect->SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
    trackRect->pivot = {0.5f, 0.0f};
    trackRect->sizeDelta = {0.0f, XpTrackHeight};
    AddPill(track, XpTrackHeight * 0.5f);

    GameObject* fill = StretchedChild(track, "Fill");
    auto* fillRect = fill->GetComponent<RectTransform>();
    // Pulling the right anchor onto the left edge gives the fill zero width, which matches a
    // slider value of 0. The slider gets this rect as its fillRect.
    fillRect->anchorMax = {0.0f, 1.0f};
    auto* fillImage = fill->AddComponent<Platform::Image>();
    fillImage->shape = Platform::SpriteShape::RoundedSquare;
    fillImage->cornerRadius = XpTrackHeight * 0.5f;
    fillImage->color = Palette::PositiveStat;
    fillImage->raycastTarget = false;

    auto* slider = bar->AddComponent<Platform::Slider>();
    slider->fillRect = fillRect;
    // Sets the starting value without raising a change notification.
    slider->SetValueWithoutNotify(0.0f);

    auto* view = bar->AddComponent<XpProgressBarView>();
    view->slider = slider;
    view->levelText = levelText;
}

Platform::CanvasGroup* BuildWaveTimer(GameObject* area) {
    RectTransform* rect = nullptr;
    GameObject* go = Child(area, "WaveTimer", rect);
    rect->SetAnchorPoint({0.5f, 1.0f});
    // The top bar ends 24 + 160 = 184 units below the area's top, and the gap puts the countdown
    // at 208. The wave alert repeats this sum, so change both together.
    rect->anchoredPosition = {0.0f, -(Margin + HudReadouts::TopBarHeight + TimerGap)};
    rect->sizeDelta = TimerSize;
    auto* group = go->AddComponent<Platform::CanvasGroup>();
    group->blocksRaycasts = false;

    // The view and the canvas group sit on the outer object, while the pill and its text are in
    // this child. The view's timerObject is thus a different object from the one carrying the
    // view.
    GameObject* shown = StretchedChild(go, "TimerText");
    AddPill(shown, TimerSize.y * 0.5f);
    GameObject* label = StretchedChild(shown, "Label");
    Platform::Text* text = AddText(label, "", UiStyle::HudNumberSize, Platform::TextAnchor::MiddleCenter);

    auto* timer = go->AddComponent<WaveTimerView>();
    timer->timerObject = shown;
    timer->timerLabel = text;
    return group;
}

void BuildWaveAlert(GameObject* area) {
    RectTransform* rect = nullptr;
    GameObject* go = Child(area, "WaveAlert", rect);
    rect->SetAnchorPoint({0.5f, 1.0f});
    rect->anchoredPosition = {0.0f, -(Margin + HudReadouts::TopBarHeight + TimerGap)};
    rect->sizeDelta = AlertSize;

    GameObject* banner = StretchedChild(go, "Banner");
    auto* group = banner->AddComponent<Platform::CanvasGroup>();
    // The banner starts fully transparent but active. It is the group's alpha that hides it, along
    // with the tip nested inside.
    group->alpha = 0.0f;
    group->blocksRaycasts = false;
    Platform::Image* back = AddPill(banner, UiStyle::CornerRadius);
    // Must come after AddPill, which has just set the ordinary card border.
    back->borderColor = Palette::Danger;
    back->borderWidth = AlertBorderWidth;
    GameObject* label = StretchedChild(banner, "Label");
    AddText(label, AlertText, UiStyle::ButtonTextSize, Platform::TextAnchor::MiddleCenter);
    // The level's tip hangs under the pill, inside the banner so that it fades with it.
    RectTransform* tipRect = nullptr;
    GameObject* tip = Child(banner, "Tip", tipRect);
    tipRect->SetAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
    // The tip is anchored to the banner's bottom edge. With a centred pivot, going down by half
    // its height plus a margin, 95 + 24 = 119 units, leaves 24 units between banner and tip.
    tipRect->anchoredPosition = {0.0f, -(TipSize.y * 0.5f + Margin)};
    tipRect->sizeDelta = TipSize;
    AddPill(tip, UiStyle::CornerRadius);
    GameObject* tipLabel = StretchedChild(tip, "Label");
    auto* tipLabelRect = tipLabel->GetComponent<RectTransform>();
    // The insets keep the text off the card's border: 900 x 190 less 24 at each side and 12 at top
    // and bottom leaves 852 x 166 to wrap in.
    tipLabelRect->SetOffsetMin({Margin, Margin * 0.5f});
    tipLabelRect->SetOffsetMax({-Margin, -Margin * 0.5f});
    Platform::Text* tipText = AddText(tipLabel, "", UiStyle::LabelSize, Platform::TextAnchor::MiddleCenter);
    // A tip is a sentence or two: the card breaks it into lines.
    tipText->horizontalOverflow = Platform::HorizontalWrapMode::Wrap;
    // The tip starts without text, so it is switched off rather than left as an empty card under
    // the banner.
    tip->SetActive(false);

    auto* alert = go->AddComponent<WaveAlertView>();
    alert->alertObject = banner;
    alert->uiGroup = group;
    alert->tipObject = tip;
    alert->tipText = tipText;
}

void BuildBarracksCounter(GameObject* topBar, Platform::CanvasGroup* timerGroup) {
    RectTransform* rect = nullptr;
    GameObject* go = Child(topBar, "BarracksCounter", rect);
    rect->SetAnchors({1.0f, 0.5f}, {1.0f, 0.5f});
    // Anchored to the bar's right edge. With a centred pivot the offset needs half the width too:
    // 170 + 90 = 260, which puts the counter's right edge exactly at the start of the pause
    // button's reserve.
    rect->anchoredPosition = {-(HudReadouts::PauseButtonReserve + BarracksCounterSize.x * 0.5f), 0.0f};
    rect->sizeDelta = BarracksCounterSize;
    AddPill(go, PillHeight * 0.5f);
    Platform::Text* text = IconAndNumber(go, Platform::SpriteShape::Diamond, Palette::Danger, 44.0f, "");

    auto* view = go->AddComponent<AliveEnemyBarracksCounterView>();
    view->alliveEnemyBarrackText = text;
    view->startY = HudReadouts::BarracksIntroDrop;
    // This group belongs to the countdown, not to the counter, so both must live equally long;
    // Build puts them under the same area.
    view->timerGroup = timerGroup;
}

}  // namespace

CurrencyPanelView* HudReadouts::BuildCurrencyCounter(GameObject* parent, const std::string& name, CurrencyType type) {
    RectTransform* rect = nullptr;
    GameObject* go = Child(parent, name, rect);
    rect->sizeDelta = CoinCounterSize;
    AddPill(go, PillHeight * 0.5f);
    const bool coin = type == CurrencyType::Coin;
    // Any type other than Coin gets the diamond in the Meta colour. The text starts at "0".
    Platform::Text* text = IconAndNumber(go, coin ? Platform::SpriteShape::Disc : Platform::SpriteShape::Diamond,
                                         coin ? Palette::Gold : Palette::Meta, 72.0f, "0");
    // Runs after IconAndNumber because it needs the image made there. A different child name in
    // that function would break this lookup.
    Icons::Show(Icons::Currency(type), go->transform()->Find("Icon")->gameObject()->GetComponent<Platform::Image>());
    auto* view = go->AddComponent<CurrencyPanelView>();
    view->currencyType = type;
    view->currencyText = text;
    return view;
}

void HudReadouts::Build(GameObject* hudRoot) {
    // The views are set up below after being added; a build scope holds their waking (and the
    // counters' first display) until they are complete. Inside a scene's build it changes nothing.
    Platform::World& world = Platform::World::Current();
    // Must be matched by EndBuild below. An early return added between the two would leave the
    // scope open.
    world.BeginBuild();

    GameObject* area = StretchedChild(hudRoot, "HudReadouts");
    area->AddComponent<SafeAreaHelper>();

    RectTransform* barRect = nullptr;
    GameObject* topBar = Child(area, "TopBar", barRect);
    barRect->SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    barRect->pivot = {0.5f, 1.0f};
    barRect->anchoredPosition = {0.0f, -Margin};
    // With both anchors on the top edge, a width delta of 0 means the full width of the safe area;
    // the height is taken as it stands.
    barRect->sizeDelta = {0.0f, TopBarHeight};

    CurrencyPanelView* coins = BuildCurrencyCounter(topBar, "CoinCounter", CurrencyType::Coin);
    auto* coinsRect = coins->GetComponent<RectTransform>();
    // Moves the counter from its default place to the bar's left edge, one margin in.
    coinsRect->SetAnchorPoint({0.0f, 0.5f});
    coinsRect->anchoredPosition = {Margin, 0.0f};

    BuildXpBar(topBar);
    // Comes before the barracks counter, which takes the returned group.
    Platform::CanvasGroup* timerGroup = BuildWaveTimer(area);
    BuildBarracksCounter(topBar, timerGroup);
    BuildWaveAlert(area);

    world.EndBuild();
}

}  // namespace Hexhold
