/*
 * Builds the lobby's UI tree in code and wires its views. Create opens a build bracket on the
 * world, makes the root, a background and a safe area, then fills the area with a page strip and
 * two bars. Small components turn animator state into motion: the two controllers hold just
 * states, times and events, while LevelCardSlide and PressDip read the running clip and set
 * position, fade or scale. State names and durations come from LobbyPanelScene for both the
 * controllers and those readers, which keeps the two sides in step.
 */
#include "Prefabs/LobbyPanelScene.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "ChestView.h"
#include "Components/ButtonClickSound.h"
#include "Components/SwipeHandlerOnImage.h"
#include "Components/UIInteractionHaptic.h"
#include "Platform/Animator.h"
#include "Platform/GameObject.h"
#include "Platform/Time.h"
#include "Platform/Transform.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Text.h"
#include "Platform/World.h"
#include "Prefabs/HudReadouts.h"
#include "Types/SceneType.h"
#include "Utils/Palette.h"
#include "Views/AnimationEventsCaller.h"
#include "Views/Panels/AppearEffects/AppearEffectAlphaCanvas.h"
#include "Views/Panels/AppearEffects/AppearEffectFromSide.h"
#include "Views/Panels/AppearEffects/AppearEffectScale.h"
#include "Views/Panels/HomeLobbyPageView.h"
#include "Views/Panels/LobbyPanelView.h"
#include "Views/Panels/SafeAreaHelper.h"
#include "Views/UI/ChestLook.h"
#include "Views/UI/CurrencyPanelView.h"
#include "Views/UI/Icons.h"
#include "Views/UI/LevelChooserView.h"
#include "Views/UI/LobbyHomeButton.h"
#include "Views/UI/MapMiniatureView.h"
#include "Views/UI/SoundSwitchesView.h"
#include "Views/UI/UiStyle.h"

namespace Hexhold {

namespace {

using Platform::Color;
using Platform::GameObject;
using Platform::Image;
using Platform::RectTransform;
using Platform::SpriteShape;
using Platform::Text;
using Platform::Vector2;

constexpr float Margin = 24.0f;
constexpr float TopBarHeight = 160.0f;
constexpr float BottomBarHeight = 240.0f;
constexpr Vector2 LevelCardSize{940.0f, 720.0f};
constexpr float LevelCardY = 300.0f;
constexpr Vector2 ArrowSize{150.0f, 150.0f};
constexpr Vector2 MiniatureSize{420.0f, 130.0f};
constexpr float MiniatureY = 190.0f;  // between the card's title and the level's name
constexpr float LevelRowY = 30.0f;    // the name and the arrows sit high, leaving room for the hint
constexpr float LevelTextHolderHeight = 2.0f * UiStyle::TitleSize * 1.15f;  // two lines of the name
constexpr Vector2 HintButtonSize{420.0f, 120.0f};
constexpr Vector2 HintBubbleSize{820.0f, 110.0f};
constexpr Vector2 ChestSlotSize{290.0f, 320.0f};
constexpr float ChestSlotSpacing = 30.0f;
constexpr float ChestRowY = -420.0f;
constexpr float ChestIconSize = 130.0f;
constexpr float ReadyChestIconSize = 150.0f;
constexpr float ChestIconAspect = 0.8f;  // a chest is wider than it is tall
constexpr float ChestIconY = -4.0f;
constexpr Vector2 BarButtonSize{300.0f, 170.0f};
constexpr float BarButtonSpacing = 40.0f;
constexpr Vector2 RedDotSize{44.0f, 44.0f};

// The level text follows the card's animator: in a swipe it slides out against the swipe's
// direction and fades during the first half, and comes in from the other side in the second.
class LevelCardSlide : public Platform::Component {
public:
    Platform::Animator* animator = nullptr;
    Text* text = nullptr;

protected:
    // Offset and fade are worked out afresh from the clip's time on each run instead of being
    // added up, so a swipe cut short leaves no drift: outside the swipe states the text goes back
    // to x 0 and full alpha. An x or alpha set on this text elsewhere is therefore overwritten
    // here.
    void LateUpdate() override {
        if (animator == nullptr || text == nullptr) return;
        float offset = 0.0f;
        float alpha = 1.0f;
        const bool right = animator->IsInState(LobbyPanelScene::SwipeRightState);
        if (right || animator->IsInState(LobbyPanelScene::SwipeLeftState)) {
            // A swipe to the right (the next level) moves the text to the left, and back.
            const float direction = right ? -1.0f : 1.0f;
            const float t = std::clamp(animator->CurrentStateTime() / LobbyPanelScene::SwipeDuration, 0.0f, 1.0f);
            // Rises from 0 to 1 and falls back. In a right swipe at 0.075 s, t is 0.25, half is
            // 0.5, the offset -130 and alpha 0.5; at 0.225 s the offset is +130 with the same
            // alpha. At t = 0.5 the offset jumps from about -260 to +260, unseen because alpha is
            // 0 there.
            const float half = t < 0.5f ? t * 2.0f : (1.0f - t) * 2.0f;
            offset = direction * LobbyPanelScene::SwipeTextTravel * half * (t < 0.5f ? 1.0f : -1.0f);
            alpha = 1.0f - half;
        }
        Platform::Vector3 at = text->transform()->localPosition();
        at.x = offset;
        text->transform()->SetLocalPosition(at);
        text->color.a = alpha;
    }
};

// A ready chest breathes, so the eye finds the one to open (real time: the lobby stops the game's).
class ReadyChestPulse : public Platform::Component {
public:
    static constexpr float Period = 1.2f;
    static constexpr float Amount = 0.06f;

protected:
    void LateUpdate() override {
        // One full sine per Period: at 0.3 s the phase is 1 and the scale 1.06, at 0.9 s they are
        // -1 and 0.94. Reading the shared clock instead of a local timer keeps several ready
        // chests breathing in step.
        const float phase = std::sin(Platform::Time::unscaledTime() * 2.0f * 3.14159265f / Period);
        const float scale = 1.0f + Amount * phase;
        transform()->SetLocalScale({scale, scale, 1.0f});
    }
};

// The home button dips while its press clip plays.
class PressDip : public Platform::Component {
public:
    Platform::Animator* animator = nullptr;

protected:
    void LateUpdate() override {
        if (animator == nullptr) return;
        float scale = 1.0f;
        if (animator->IsInState(LobbyPanelScene::PressedState)) {
            const float t = std::clamp(animator->CurrentStateTime() / LobbyPanelScene::PressDuration, 0.0f, 1.0f);
            // The half sine is 0 at both ends of the clip, so the button leaves and regains full
            // size without a jump. Halfway, at 0.1 s, t is 0.5, the sine is 1 and the scale
            // reaches PressScale, 0.92.
            scale = 1.0f - (1.0f - LobbyPanelScene::PressScale) * std::sin(t * 3.14159265f);
        }
        transform()->SetLocalScale({scale, scale, 1.0f});
    }
};

// Made on the first call and shared from then on. Being const, the controller cannot hold one
// card's progress; that stays with the Animator using it.
std::shared_ptr<const Platform::AnimatorController> SwipeController() {
    static const auto controller = [] {
        auto c = std::make_shared<Platform::AnimatorController>();
        Platform::AnimationClip idle;
        idle.name = LobbyPanelScene::IdleState;
        idle.loop = true;
        auto swipe = [](const char* name) {
            Platform::AnimationClip clip;
            clip.name = name;
            clip.length = LobbyPanelScene::SwipeDuration;
            clip.next = LobbyPanelScene::IdleState;
            // With a length of 0.3 s the events fall at 0.15 s and 0.3 s. The first meets the
            // moment when LevelCardSlide has the text at alpha 0, so a text swapped on it changes
            // unseen; moving the event would make the swap visible.
            clip.events = {{AnimationEventsCaller::MiddleOfEvent, LobbyPanelScene::SwipeDuration * 0.5f},
                           {AnimationEventsCaller::FirstEvent, LobbyPanelScene::SwipeDuration}};
            return clip;
        };
        c->clips = {idle, swipe(LobbyPanelScene::SwipeLeftState), swipe(LobbyPanelScene::SwipeRightState)};
        c->defaultState = LobbyPanelScene::IdleState;
        c->transitions.push_back({"", LevelChooserView::SwipeLeftTrigger, LobbyPanelScene::SwipeLeftState, {}});
        c->transitions.push_back({"", LevelChooserView::SwipeRightTrigger, LobbyPanelScene::SwipeRightState, {}});
        return c;
    }();
    return controller;
}

std::shared_ptr<const Platform::AnimatorController> PressController() {
    static const auto controller = [] {
        auto c = std::make_shared<Platform::AnimatorController>();
        Platform::AnimationClip idle;
        idle.name = LobbyPanelScene::IdleState;
        idle.loop = true;
        Platform::AnimationClip pressed;
        pressed.name = LobbyPanelScene::PressedState;
        // PressDip divides the clip's time by this same constant, so the dip ends exactly when the
        // clip hands over to idle. A different length here would cut the dip off or hold the
        // button at full size for a while.
        pressed.length = LobbyPanelScene::PressDuration;
        pressed.next = LobbyPanelScene::IdleState;
        c->clips = {idle, pressed};
        c->defaultState = LobbyPanelScene::IdleState;
        c->transitions.push_back({"", LobbyHomeButton::PressedTrigger, LobbyPanelScene::PressedState, {}});
        return c;
    }();
    return controller;
}

constexpr auto& Child = UiStyle::Child;
constexpr auto& StretchedChild = UiStyle::StretchedChild;

// The raycastTarget flag decides whether the image takes touches: decoration passes false so that
// a touch goes on to the button or card beneath, while clear images with true serve as invisible
// touch areas.
Image* AddImage(GameObject* go, SpriteShape shape, Color color, bool raycastTarget, float corner = 0.0f) {
    auto* image = go->AddComponent<Image>();
    image->shape = shape;
    image->color = color;
    image->cornerRadius = corner;
    image->raycastTarget = raycastTarget;
    return image;
}

// An area along the top or bottom edge of `parent`, `height` high.
GameObject* Band(GameObject* parent, const std::string& name, bool top, float height) {
    RectTransform* rect = nullptr;
    GameObject* go = Child(parent, name, rect);
    // Both anchors share one y, so sizeDelta.y is the height itself, while x runs from 0 to 1 and
    // a width delta of 0 means the parent's full width. The pivot lies on the same edge, which
    // makes the band grow inward from it.
    rect->SetAnchors({0.0f, top ? 1.0f : 0.0f}, {1.0f, top ? 1.0f : 0.0f});
    rect->pivot = {0.5f, top ? 1.0f : 0.0f};
    rect->sizeDelta = {0.0f, height};
    return go;
}

// The fromY argument is a direction, 1 for the bar at the top and -1 for the one at the bottom;
// hideRange, at 400 units, exceeds both bar heights, 160 and 240.
void SlideIn(GameObject* go, float fromY) {
    auto* slide = go->AddComponent<AppearEffectFromSide>();
    slide->showSide = slide->hideSide = {0.0f, fromY, 0.0f};
    slide->hideRange = 400.0f;
    slide->showDuration = UiStyle::PanelShowDuration;
    slide->hideDuration = UiStyle::PanelHideDuration;
    slide->hideEase = UiStyle::PanelHideEase;
}

void BuildTopBar(GameObject* area) {
    GameObject* bar = Band(area, "TopBar", true, TopBarHeight);
    bar->GetComponent<RectTransform>()->anchoredPosition = {0.0f, -Margin};
    SlideIn(bar, 1.0f);
    CurrencyPanelView* coins = HudReadouts::BuildCurrencyCounter(bar, "CoinCounter", CurrencyType::Coin);
    auto* coinsRect = coins->GetComponent<RectTransform>();
    coinsRect->SetAnchorPoint({0.0f, 0.5f});
    coinsRect->anchoredPosition = {Margin, 0.0f};
    CurrencyPanelView* gems = HudReadouts::BuildCurrencyCounter(bar, "MetaCounter", CurrencyType::Meta);
    auto* gemsRect = gems->GetComponent<RectTransform>();
    gemsRect->SetAnchorPoint({1.0f, 0.5f});
    gemsRect->anchoredPosition = {-Margin, 0.0f};
    // Between the two counters.
    SoundSwitchesView::Create(bar, {180.0f, 120.0f}, 12.0f, UiStyle::SmallPrintSize * 0.85f);
}

Platform::Button* Arrow(GameObject* card, const std::string& name, const std::string& label, float x) {
    Platform::Button* arrow = UiStyle::SecondaryButton(card, name, label, ArrowSize);
    UiStyle::Place(arrow->gameObject(), {x, LevelRowY});
    // Faded by the chooser at either end of the levels, where the arrow leads nowhere.
    arrow->gameObject()->AddComponent<Platform::CanvasGroup>();
    return arrow;
}

LevelChooserView* BuildLevelCard(GameObject* homePage) {
    GameObject* card = UiStyle::Card(homePage, "LevelCard", LevelCardSize);
    UiStyle::Place(card, {0.0f, LevelCardY});
    auto* scale = card->AddComponent<AppearEffectScale>();
    scale->hiddenScale = UiStyle::CardAppearScale;
    scale->showEase = UiStyle::PanelShowEase;
    scale->hideDuration = UiStyle::PanelHideDuration;
    // The whole card takes swipes; drags that start on its buttons reach it too.
    auto* swipe = card->AddComponent<SwipeHandlerOnImage>();

    Text* title = UiStyle::Label(card, "Title", "Level", UiStyle::LabelSize);
    title->color = Palette::TextMuted;
    UiStyle::Place(title->gameObject(),
                   {0.0f, LevelCardSize.y * 0.5f - UiStyle::CardPadding - UiStyle::LabelSize * 0.6f});

    // The animated holder of the level's number and name, between the arrows.
    RectTransform* holderRect = nullptr;
    GameObject* holder = Child(card, "LevelTextHolder", holderRect);
    // The width is what remains between the arrows: 940 - 2 * (150 + padding). Half of it, 320 -
    // padding, equals the inner edge of an arrow centred at arrowX, so the text field and the
    // arrows meet without overlapping.
    holderRect->sizeDelta = {LevelCardSize.x - 2.0f * (ArrowSize.x + UiStyle::CardPadding), LevelTextHolderHeight};
    holderRect->anchoredPosition = {0.0f, LevelRowY};
    auto* animator = holder->AddComponent<Platform::Animator>();
    // The lobby stops the game's clock, so an animator on scaled time would stand still in the
    // middle of a swipe and its events would not come.
    animator->updateMode = Platform::AnimatorUpdateMode::UnscaledTime;
    animator->SetController(SwipeController());
    auto* events = holder->AddComponent<AnimationEventsCaller>();
    Text* levelText = UiStyle::Label(holder, "LevelText", "1.", UiStyle::TitleSize);
    levelText->bold = true;
    // A long name breaks onto a second line rather than running under the arrows.
    levelText->GetComponent<RectTransform>()->Stretch();
    levelText->horizontalOverflow = Platform::HorizontalWrapMode::Wrap;
    auto* slide = holder->AddComponent<LevelCardSlide>();
    slide->animator = animator;
    slide->text = levelText;

    const float arrowX = LevelCardSize.x * 0.5f - UiStyle::CardPadding - ArrowSize.x * 0.5f;
    Platform::Button* left = Arrow(card, "LevelLeftButton", "<", -arrowX);
    Platform::Button* right = Arrow(card, "LevelRightButton", ">", arrowX);

    // The treasure hint: a button under the name, and a bubble that fades in above it.
    Platform::Button* hint = UiStyle::SecondaryButton(card, "TreasureHintButton", "Treasures!", HintButtonSize);
    UiStyle::Place(hint->gameObject(),
                   {0.0f, -LevelCardSize.y * 0.5f + UiStyle::CardPadding + HintButtonSize.y * 0.5f});
    if (auto* label = hint->gameObject()->GetComponentInChildren<Text>()) label->color = Palette::Gold;

    RectTransform* bubbleRect = nullptr;
    GameObject* bubble = Child(card, "TreasureHint", bubbleRect);
    bubbleRect->sizeDelta = HintBubbleSize;
    bubbleRect->anchoredPosition = {0.0f, -LevelCardSize.y * 0.5f + UiStyle::CardPadding + HintButtonSize.y + 80.0f};
    AddImage(bubble, SpriteShape::RoundedSquare, Palette::PrimaryButtonText, false, UiStyle::CornerRadius);
    Text* bubbleText = UiStyle::Label(bubble, "Text", "This level still hides treasures", UiStyle::SmallPrintSize);
    bubbleText->color = Palette::Gold;
    auto* bubbleGroup = bubble->AddComponent<Platform::CanvasGroup>();
    // Alpha alone would leave an invisible bubble in the way of touches; the two flags below take
    // it out of input as well.
    bubbleGroup->alpha = 0.0f;
    bubbleGroup->interactable = false;
    bubbleGroup->blocksRaycasts = false;

    // The chosen level's map in miniature, between the title and the name.
    RectTransform* miniatureRect = nullptr;
    GameObject* miniature = Child(card, "MapMiniature", miniatureRect);
    miniatureRect->sizeDelta = MiniatureSize;
    miniatureRect->anchoredPosition = {0.0f, MiniatureY};

    // The fields are filled after the component is added, which relies on Create's BeginBuild
    // holding back the wake until EndBuild.
    auto* chooser = card->AddComponent<LevelChooserView>();
    chooser->mapMiniature = miniature->AddComponent<MapMiniatureView>();
    chooser->levelText = levelText;
    chooser->leftButton = left;
    chooser->rightButton = right;
    chooser->animator = animator;
    chooser->showNotifButton = hint;
    // This is the bubble's group, not one for the card: fading it hides the hint and leaves the
    // rest of the card visible.
    chooser->canvasGroup = bubbleGroup;
    chooser->swipeAreaImage = swipe;
    chooser->animationEventsCaller = events;
    return chooser;
}

// A full-slot background with a caption near its bottom, at -160 + 48 = -112 from the centre. The
// image takes no touches, so they reach the slot's own clear image whichever look is showing.
GameObject* StateLook(GameObject* slot, const char* name, const std::string& caption, Color fill, Color textColor) {
    GameObject* look = StretchedChild(slot, name);
    Image* image = AddImage(look, SpriteShape::RoundedSquare, fill, false, UiStyle::CornerRadius);
    image->borderColor = Palette::CardBorder;
    image->borderWidth = UiStyle::BorderWidth;
    Text* text = UiStyle::Label(look, "Caption", caption, UiStyle::SmallPrintSize);
    text->color = textColor;
    UiStyle::Place(text->gameObject(), {0.0f, -ChestSlotSize.y * 0.5f + 48.0f});
    return look;
}

// The chest of a slot, between the timer along the slot's top and the caption along its bottom.
GameObject* ChestIcon(ChestView* view, GameObject* look, float size) {
    const ChestLook::Picture picture = ChestLook::Build(look, "Chest", {size, size * ChestIconAspect});
    // For the ready chest, 150 wide and 120 high, this puts the top at 56 and the bottom at -64,
    // between the timer strip, which ends at 84, and the caption centred at -112.
    UiStyle::Place(picture.root, {0.0f, ChestIconY});
    // Appended, not assigned: three calls per slot gather the tinted parts of the waiting, timer
    // and ready pictures in one list, so the view can colour the chest for those states in one
    // pass.
    view->chestIcons.insert(view->chestIcons.end(), picture.tinted.begin(), picture.tinted.end());
    return picture.root;
}

ChestView* BuildChestSlot(GameObject* row, int index, float x) {
    RectTransform* rect = nullptr;
    GameObject* slot = Child(row, "ChestSlot" + std::to_string(index), rect);
    rect->sizeDelta = ChestSlotSize;
    rect->anchoredPosition = {x, 0.0f};
    Image* hit = AddImage(slot, SpriteShape::RoundedSquare, Color::Clear(), true, UiStyle::CornerRadius);
    auto* button = slot->AddComponent<Platform::Button>();
    button->targetGraphic = hit;
    slot->AddComponent<ButtonClickSound>();

    auto* view = slot->AddComponent<ChestView>();
    view->button = button;
    view->EmptyState = StateLook(slot, "EmptyState", "Empty slot", Palette::Rgb(0x222B45, 0.45f), Palette::TextMuted);
    view->WaitingTurnState =
        StateLook(slot, "WaitingTurnState", "Waiting", Palette::RewardTileCurrency, Palette::TextMuted);
    ChestIcon(view, view->WaitingTurnState, ChestIconSize);
    view->TimerState = StateLook(slot, "TimerState", "Opening", Palette::RewardTileCurrency, Palette::Text);
    ChestIcon(view, view->TimerState, ChestIconSize);
    view->ReadyState = StateLook(slot, "ReadyState", "Open!", Palette::RewardTileParts, Palette::Gold);
    // The pulse goes on the picture's root alone, so the caption and the slot's background keep
    // their size. It rewrites the local scale on each run, so the chest's size has to be set
    // through the picture and not through that scale.
    ChestIcon(view, view->ReadyState, ReadyChestIconSize)->AddComponent<ReadyChestPulse>();
    for (GameObject* look : {view->WaitingTurnState, view->TimerState, view->ReadyState}) look->SetActive(false);

    RectTransform* timerRect = nullptr;
    // A sibling of the looks, not a child of one, so it has to be switched by itself through
    // timerGo. It hangs 16 units below the slot's top and is 60 high, from 144 down to 84 above
    // the centre.
    GameObject* timer = Child(slot, "Timer", timerRect);
    timerRect->SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    timerRect->pivot = {0.5f, 1.0f};
    timerRect->sizeDelta = {0.0f, 60.0f};
    timerRect->anchoredPosition = {0.0f, -16.0f};
    view->timerText = UiStyle::Label(timer, "TimerText", "", UiStyle::SmallPrintSize);
    view->timerText->GetComponent<RectTransform>()->Stretch();
    timer->SetActive(false);
    view->timerGo = timer;
    return view;
}

HomeLobbyPageView* BuildHomePage(GameObject* strip) {
    GameObject* page = StretchedChild(strip, "HomePage");
    auto* view = page->AddComponent<HomeLobbyPageView>();
    BuildLevelCard(page);

    RectTransform* rowRect = nullptr;
    GameObject* row = Child(page, "Chests", rowRect);
    rowRect->sizeDelta = {
        ChestSlotSize.x * LobbyPanelScene::ChestSlots + ChestSlotSpacing * (LobbyPanelScene::ChestSlots - 1),
        ChestSlotSize.y};
    rowRect->anchoredPosition = {0.0f, ChestRowY};
    Text* caption = UiStyle::Label(row, "Caption", "Chests", UiStyle::LabelSize);
    caption->color = Palette::TextMuted;
    UiStyle::Place(caption->gameObject(), {0.0f, ChestSlotSize.y * 0.5f + 40.0f});
    const float step = ChestSlotSize.x + ChestSlotSpacing;
    // Centres the row: with three slots, step is 320 and first is -320 * 2 * 0.5 = -320, giving
    // slots at -320, 0 and 320. They are pushed in index order, so a chest's place in the view's
    // list matches the number in its name.
    const float first = -step * static_cast<float>(LobbyPanelScene::ChestSlots - 1) * 0.5f;
    for (int i = 0; i < LobbyPanelScene::ChestSlots; ++i)
        view->chests.push_back(BuildChestSlot(row, i, first + step * static_cast<float>(i)));
    return view;
}

// A bottom bar button: child 0 is its selected look, child 1 its unselected one, each with its
// label; a clear image over the whole button takes the touches.
GameObject* BarButton(GameObject* bar, const std::string& name, const std::string& selectedLabel,
                      const std::string& unselectedLabel, float x) {
    RectTransform* rect = nullptr;
    GameObject* go = Child(bar, name, rect);
    rect->sizeDelta = BarButtonSize;
    rect->anchoredPosition = {x, 0.0f};
    AddImage(go, SpriteShape::RoundedSquare, Color::Clear(), true, UiStyle::CornerRadius);
    auto look = [go](const char* lookName, Color fill, const std::string& label, Color textColor) {
        GameObject* l = StretchedChild(go, lookName);
        AddImage(l, SpriteShape::RoundedSquare, fill, false, UiStyle::CornerRadius);
        Text* text = UiStyle::Label(l, "Label", label, UiStyle::ButtonTextSize);
        text->color = textColor;
        text->GetComponent<RectTransform>()->Stretch();
        return l;
    };
    // The order of these two calls sets the child indexes, so nothing may be parented to the
    // button before them; the upgrade button's red dot comes later and gets index 2.
    look("Selected", Palette::PrimaryButton, selectedLabel, Palette::PrimaryButtonText);
    look("Unselected", Palette::SecondaryButton, unselectedLabel, Palette::SecondaryButtonText)->SetActive(false);
    return go;
}

void BuildBottomBar(GameObject* area, LobbyPanelView* view) {
    GameObject* bar = Band(area, "BottomBar", false, BottomBarHeight);
    // Takes touches itself, so a tap in the gap between buttons stops at the bar and does not fall
    // through to what lies behind it.
    AddImage(bar, SpriteShape::Square, Palette::CardFill, true);
    SlideIn(bar, -1.0f);
    const float step = BarButtonSize.x + BarButtonSpacing;

    GameObject* upgrade = BarButton(bar, "UpgradeButton", "Upgrades", "Upgrades", -step);
    auto* upgradeButton = upgrade->AddComponent<Platform::Button>();
    upgradeButton->targetGraphic = upgrade->GetComponent<Image>();
    upgrade->AddComponent<UIInteractionHaptic>();
    upgrade->AddComponent<ButtonClickSound>();
    RectTransform* dotRect = nullptr;
    GameObject* dot = Child(upgrade, "RedDot", dotRect);
    dotRect->SetAnchorPoint({1.0f, 1.0f});
    dotRect->sizeDelta = RedDotSize;
    dotRect->anchoredPosition = {8.0f, 8.0f};
    AddImage(dot, SpriteShape::Disc, Palette::Danger, false);
    dot->SetActive(false);

    GameObject* home = BarButton(bar, "HomeButton", "Play", "Home", 0.0f);
    auto* homeButton = home->AddComponent<LobbyHomeButton>();
    homeButton->buttonAnimator = home->AddComponent<Platform::Animator>();
    homeButton->buttonAnimator->updateMode = Platform::AnimatorUpdateMode::UnscaledTime;
    homeButton->buttonAnimator->SetController(PressController());
    // The press clip carries no movement of its own; PressDip reads the animator's state and does
    // the scaling, so without it the clip would run unseen.
    home->AddComponent<PressDip>()->animator = homeButton->buttonAnimator;
    home->AddComponent<UIInteractionHaptic>();

    Platform::Button* shop = UiStyle::SecondaryButton(bar, "ShopButton", "Shop", BarButtonSize);
    UiStyle::Place(shop->gameObject(), {step, 0.0f});

    view->upgradeButton = upgradeButton;
    view->homeButton = homeButton;
    view->shopButton = shop;
    view->UpgradeLobbyButtonRedDot = dot;
}

}  // namespace

GameObject* LobbyPanelScene::Create() {
    Platform::World& world = Platform::World::Current();
    // The views wake once every field below is set.
    world.BeginBuild();
    GameObject* root = UiStyle::PanelRoot(ToString(SceneType::LobbyPanel), UiStyle::LobbyOrder);
    auto* view = root->AddComponent<LobbyPanelView>();
    view->sceneType = SceneType::LobbyPanel;
    view->canvasGroup = root->GetComponent<Platform::CanvasGroup>();
    root->AddComponent<AppearEffectAlphaCanvas>();

    // The level behind stands still and takes no touches while the lobby is up.
    GameObject* background = StretchedChild(root, "Background");
    AddImage(background, SpriteShape::Square, Palette::BackgroundTop, true);

    GameObject* area = StretchedChild(root, "SafeArea");
    area->AddComponent<SafeAreaHelper>();
    // The strip of pages fills the room between the two bars; the upgrade page joins it later.
    RectTransform* stripRect = nullptr;
    GameObject* strip = Child(area, "Pages", stripRect);
    stripRect->Stretch();
    stripRect->SetOffsetMin({0.0f, BottomBarHeight});
    // Leaves 240 units at the bottom and 160 + 24 = 184 at the top, the top bar's height plus the
    // gap above it; the bottom bar stands flush with the edge and needs no margin. A change to
    // either bar's place has to be matched here.
    stripRect->SetOffsetMax({0.0f, -(TopBarHeight + Margin)});
    view->pageTransform = strip->transform();
    view->homePage = BuildHomePage(strip)->gameObject();

    BuildTopBar(area);
    BuildBottomBar(area, view);
    // Has to follow the helpers, since by now the root's fade, the level card's scaling and the
    // bars' slides have been attached; an effect added after this call would not be there to
    // collect.
    view->CollectAppearEffects();
    world.EndBuild();
    return root;
}

void LobbyPanelScene::Build(Platform::Scene&) { Create(); }

}  // namespace Hexhold
