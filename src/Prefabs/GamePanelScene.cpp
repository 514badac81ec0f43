/*
 * Builds the whole in-game HUD in code: the red alarm edges, the read-outs, the pause and speed
 * buttons, the tower slots with their hint, and the challenge banner, plus a separate object that
 * spawns alarm pointers. Create() makes the root and its view first, then passes them to one
 * helper per part; a helper adds its objects and stores in a view whatever must be reached later.
 * All of it happens between the world's BeginBuild and EndBuild, so the fields may be filled in
 * after the components are added. Siblings made later are drawn on top, which makes the order of
 * the calls matter.
 */
#include "Prefabs/GamePanelScene.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "Options/Config.h"
#include "Platform/Animator.h"
#include "Platform/GameObject.h"
#include "Platform/Physics/LayerMask.h"
#include "Platform/Transform.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Text.h"
#include "Platform/World.h"
#include "Prefabs/AlarmPointerPrefab.h"
#include "Prefabs/HudReadouts.h"
#include "Prefabs/TowerSlotDatas.h"
#include "Types/SceneType.h"
#include "Utils/Constants.h"
#include "Utils/Palette.h"
#include "Views/FieldHexLook.h"
#include "Views/Panels/AppearEffects/AppearEffectAlphaCanvas.h"
#include "Views/Panels/AppearEffects/AppearEffectFromSide.h"
#include "Views/Panels/GamePanelView.h"
#include "Views/Panels/NewGridLayoutGroup.h"
#include "Views/Panels/SafeAreaHelper.h"
#include "Views/UI/ChallengeView.h"
#include "Views/UI/Icons.h"
#include "Views/UI/PointerSpawnerView.h"
#include "Views/UI/TowerSlotView.h"
#include "Views/UI/TowersPanelView.h"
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
constexpr float SlotCornerRadius = 24.0f;
constexpr float IconSize = 112.0f;
constexpr float HighlightBorder = 6.0f;
// Dims a slot the player cannot pay for, and covers a locked one.
const Color DarkenColor = Palette::Rgb(0x000000, 0.45f);
const Color LockedColor = Palette::Rgb(0x121829, 0.85f);
const Color PressedSlotColor = Palette::SecondaryButton;
// "Win stage N to unlock" wraps onto two lines within the slot's width.
constexpr float UnlockTextSize = 32.0f;
constexpr float UnlockTextLines = 2.0f;
constexpr float TipHeight = 72.0f;
constexpr const char* TipText = "Tap a lit cell or drag the tower onto it";
constexpr float PanelSlideRange = 700.0f;

// The red along the screen's edges follows the animator: it swells and fades once per alarm clip,
// and is not drawn between alarms. Two bands, the outer one stronger, make a short vignette; the
// middle of the screen stays clear.
class DamageAlarmFlash : public Platform::Component {
public:
    // These pointers are set by BuildDamageAlarm and not owned here. Without an animator or an
    // outer band the component does nothing.
    Platform::Animator* animator = nullptr;
    Image* image = nullptr;  // the outer band; the inner one is its child
    Image* inner = nullptr;

protected:
    void LateUpdate() override {
        if (animator == nullptr || image == nullptr) return;
        float alpha = 0.0f;
        if (animator->IsInState(GamePanelScene::AlarmState)) {
            // The clamp keeps t at 1 if the clip's time runs slightly past its length; beyond that
            // the sine would turn negative.
            const float t = std::clamp(animator->CurrentStateTime() / GamePanelScene::AlarmDuration, 0.0f, 1.0f);
            // Half a sine wave: nothing at the start, the peak at t = 0.5 and nothing again at the
            // end. A quarter of the way in, the alpha is about 71% of the peak.
            alpha = GamePanelScene::AlarmPeakAlpha * std::sin(t * 3.14159265f);
        }
        image->borderColor.a = alpha;
        if (inner != nullptr) inner->borderColor.a = alpha * 0.45f;
        // A band with no alpha is switched off altogether. The comparison means SetEnabled is
        // called just when the state changes, not on every frame.
        for (Image* band : {image, inner})
            if (band != nullptr && band->enabled() != (alpha > 0.0f)) band->SetEnabled(alpha > 0.0f);
    }
};

// Made on first use and then shared. It is const, so one alarm's animator cannot change it for
// another; the progress through a clip is read from the animator instead.
std::shared_ptr<const Platform::AnimatorController> AlarmController() {
    static const auto controller = [] {
        auto c = std::make_shared<Platform::AnimatorController>();
        Platform::AnimationClip idle;
        idle.name = "Idle";
        idle.loop = true;
        Platform::AnimationClip alarm;
        alarm.name = GamePanelScene::AlarmState;
        alarm.length = GamePanelScene::AlarmDuration;
        // The alarm clip returns to Idle by itself, which is what ends the flash.
        alarm.next = "Idle";
        c->clips = {idle, alarm};
        c->defaultState = "Idle";
        // From any state, so a hit during an alarm starts it again.
        c->transitions.push_back({"", GamePanelView::AlarmTrigger, GamePanelScene::AlarmState, {}});
        return c;
    }();
    return controller;
}

constexpr auto& Child = UiStyle::Child;
constexpr auto& StretchedChild = UiStyle::StretchedChild;

// The caller has to say whether the image takes the pointer. In this file the slot's background is
// the one that does, and the other pictures let it through.
Image* AddImage(GameObject* go, SpriteShape shape, Color color, bool raycastTarget) {
    auto* image = go->AddComponent<Image>();
    image->shape = shape;
    image->color = color;
    image->raycastTarget = raycastTarget;
    return image;
}

Text* AddText(GameObject* go, const std::string& text, float size, bool bold) {
    auto* label = go->AddComponent<Text>(text);
    label->fontSize = size;
    label->bold = bold;
    label->color = Palette::Text;
    return label;
}

// As many slots as the balance puts in use; every buildable kind when there is no configuration.
int SlotCount() {
    // The count comes from the configuration when there is one, so it can differ from the number
    // of tower datas handed to the panel.
    if (Config::Instance != nullptr) return static_cast<int>(Config::Instance->BalanceConfig().TowersInUsing.size());
    return static_cast<int>(TowerSlotDatas::All().size());
}

// Sets up the bands in the same state that DamageAlarmFlash gives them between alarms: transparent
// and switched off. Nothing red can show before the first trigger.
void BuildDamageAlarm(GameObject* root, GamePanelView* view) {
    GameObject* go = StretchedChild(root, "DamageAlarm");
    Color red = Palette::Danger;
    red.a = 0.0f;
    const auto band = [&red](GameObject* at) {
        // The fill is clear and only the border is coloured, which keeps the middle of the screen
        // free.
        Image* image = AddImage(at, SpriteShape::Square, Color::Clear(), false);
        image->borderColor = red;
        image->borderWidth = GamePanelScene::AlarmEdgeWidth;
        image->SetEnabled(false);
        return image;
    };
    Image* image = band(go);
    GameObject* innerBand = StretchedChild(go, "InnerBand");
    auto* innerRect = innerBand->GetComponent<RectTransform>();
    // Pulls the inner band in by the outer border's width on all four sides, so that the two
    // borders lie next to each other instead of overlapping.
    innerRect->SetOffsetMin({GamePanelScene::AlarmEdgeWidth, GamePanelScene::AlarmEdgeWidth});
    innerRect->SetOffsetMax({-GamePanelScene::AlarmEdgeWidth, -GamePanelScene::AlarmEdgeWidth});
    Image* inner = band(innerBand);
    auto* animator = go->AddComponent<Platform::Animator>();
    // Unscaled time keeps the alarm at the same pace when the game is paused or sped up.
    animator->updateMode = Platform::AnimatorUpdateMode::UnscaledTime;
    animator->SetController(AlarmController());
    auto* flash = go->AddComponent<DamageAlarmFlash>();
    flash->animator = animator;
    flash->image = image;
    flash->inner = inner;
    view->damageAnimator = animator;
}

void BuildPauseButton(GameObject* area, GamePanelView* view) {
    Platform::Button* button = UiStyle::SecondaryButton(
        area, "PauseButton", "", {GamePanelScene::PauseButtonSize, GamePanelScene::PauseButtonSize});
    auto* rect = button->GetComponent<RectTransform>();
    rect->SetAnchorPoint({1.0f, 1.0f});
    // Centred on the top bar's height.
    rect->anchoredPosition = {-Margin,
                              -(Margin + (HudReadouts::TopBarHeight - GamePanelScene::PauseButtonSize) * 0.5f)};
    // Two bars 20 wide, centred 18 to either side, leave a gap of 16 between them, from -8 to 8.
    for (float x : {-18.0f, 18.0f}) {
        RectTransform* barRect = nullptr;
        GameObject* bar = Child(button->gameObject(), "Bar", barRect);
        barRect->sizeDelta = {20.0f, 56.0f};
        barRect->anchoredPosition = {x, 0.0f};
        AddImage(bar, SpriteShape::Square, Palette::SecondaryButtonText, false);
    }
    view->pauseButton = button;
}

// Under the pause button, clear of the top bar's read-outs.
void BuildSpeedButton(GameObject* area, GamePanelView* view) {
    Platform::Button* button = UiStyle::SecondaryButton(
        area, "SpeedButton", "1x", {GamePanelScene::PauseButtonSize, GamePanelScene::PauseButtonSize});
    auto* rect = button->GetComponent<RectTransform>();
    rect->SetAnchorPoint({1.0f, 1.0f});
    // The offset adds the top margin, the bar's height and one more margin, so the button starts
    // 24 below the bar.
    rect->anchoredPosition = {-Margin, -(2.0f * Margin + HudReadouts::TopBarHeight)};
    view->speedButton = button;
    // The helper returns just the button, so the label it made for "1x" is looked up among the
    // children.
    view->speedLabel = button->gameObject()->GetComponentInChildren<Text>();
}

// Builds one slot with its children from back to front: highlight, icon, level, cost, then the
// dark cover, the lock cover and the dragged icon. The covers must come after the icon and texts
// to lie over them. Parts that depend on the slot's state start inactive, and the slot's view
// holds a pointer to each so that it can switch them.
TowerSlotView* BuildSlot(GameObject* panel, int index, int hexLayerMask) {
    GameObject* go = GameObject::Create("TowerSlot" + std::to_string(index), panel->transform());
    go->AddComponent<RectTransform>()->sizeDelta = {GamePanelScene::SlotWidth, GamePanelScene::SlotHeight};
    // The whole slot answers the pointer through this image, so a press on the icon or a text
    // above it still reaches the slot.
    Image* back = AddImage(go, SpriteShape::RoundedSquare, Palette::CardFill, true);
    back->cornerRadius = SlotCornerRadius;
    back->borderColor = Palette::CardBorder;
    back->borderWidth = UiStyle::BorderWidth;
    auto* slot = go->AddComponent<TowerSlotView>();
    slot->index = index;
    slot->hexLayerMask = hexLayerMask;
    slot->towerBackImage = back;
    // Both backgrounds have the same shape and differ in colour alone, so pressing a slot does not
    // change its outline.
    slot->unpressedBGSprite = {SpriteShape::RoundedSquare, Palette::CardFill};
    slot->pressedBGSprite = {SpriteShape::RoundedSquare, PressedSlotColor};

    GameObject* highlight = StretchedChild(go, "PressedHighLight");
    Image* ring = AddImage(highlight, SpriteShape::RoundedSquare, Color::Clear(), false);
    ring->cornerRadius = SlotCornerRadius;
    ring->borderColor = Palette::Gold;
    ring->borderWidth = HighlightBorder;
    highlight->SetActive(false);
    slot->pressedHighLight = highlight;

    RectTransform* iconRect = nullptr;
    GameObject* icon = Child(go, "Icon", iconRect);
    iconRect->sizeDelta = {IconSize, IconSize};
    // The contents are stacked without overlap: the icon spans 96 to -16, the level text -22 to
    // -62 and the cost -64 to -112. Enlarging one means moving the others.
    iconRect->anchoredPosition = {0.0f, 40.0f};
    slot->iconImage = AddImage(icon, SpriteShape::Disc, Color::White(), false);
    slot->iconImage->preserveAspect = true;

    RectTransform* levelRect = nullptr;
    GameObject* levelParent = Child(go, "LevelParent", levelRect);
    levelRect->sizeDelta = {GamePanelScene::SlotWidth - 20.0f, 40.0f};
    levelRect->anchoredPosition = {0.0f, -42.0f};
    GameObject* levelText = StretchedChild(levelParent, "LevelText");
    slot->levelText = AddText(levelText, "lvl 1", UiStyle::SmallPrintSize, false);
    slot->levelText->color = Palette::TextMuted;
    slot->levelParent = levelParent;

    RectTransform* costRect = nullptr;
    GameObject* cost = Child(go, "CostText", costRect);
    costRect->sizeDelta = {GamePanelScene::SlotWidth - 20.0f, 48.0f};
    costRect->anchoredPosition = {0.0f, -88.0f};
    slot->costText = AddText(cost, "<sprite=0> 0", UiStyle::LabelSize, true);
    // The tag in the cost text draws picture 0 of this sheet, so without the sheet the coin would
    // have no source.
    slot->costText->spriteSheet = FieldHexLook::NormalCoinSprite;

    GameObject* darken = StretchedChild(go, "NotEnoughCoinsDarken");
    AddImage(darken, SpriteShape::RoundedSquare, DarkenColor, false)->cornerRadius = SlotCornerRadius;
    darken->SetActive(false);
    slot->notEnoughCoinsDarken = darken;

    // The padlock and the unlock text are children of this cover, so they appear and vanish with
    // it.
    GameObject* locked = StretchedChild(go, "LockingOverlay");
    AddImage(locked, SpriteShape::RoundedSquare, LockedColor, false)->cornerRadius = SlotCornerRadius;
    RectTransform* padlockRect = nullptr;
    GameObject* padlock = Child(locked, "Lock", padlockRect);
    padlockRect->sizeDelta = {72.0f, 72.0f};
    padlockRect->anchoredPosition = {0.0f, 36.0f};
    Icons::Show(Icons::Padlock(), AddImage(padlock, SpriteShape::Disc, Palette::TextMuted, false));
    RectTransform* unlockRect = nullptr;
    GameObject* unlock = Child(locked, "LevelToUnlockText", unlockRect);
    // Two lines of 32 with 15% added for line spacing make a box 73.6 high.
    unlockRect->sizeDelta = {GamePanelScene::SlotWidth - 8.0f, UnlockTextLines * UnlockTextSize * 1.15f};
    unlockRect->anchoredPosition = {0.0f, -68.0f};
    slot->levelToUnlockText = AddText(unlock, "", UnlockTextSize, false);
    slot->levelToUnlockText->horizontalOverflow = Platform::HorizontalWrapMode::Wrap;
    locked->SetActive(false);
    slot->lockingOverlay = locked;

    // Its own canvas draws it over the rest of the HUD while dragged. It never takes the pointer,
    // so the drop reaches what lies under it.
    RectTransform* dragRect = nullptr;
    GameObject* drag = Child(go, "DraggedIcon", dragRect);
    dragRect->sizeDelta = {IconSize, IconSize};
    // The dragged copy has the size and place of the normal icon, so it starts out exactly over it
    // when a drag begins.
    dragRect->anchoredPosition = iconRect->anchoredPosition;
    auto* dragCanvas = drag->AddComponent<Platform::Canvas>();
    // With its own sorting switched on, the nested canvas uses the order below, one above the HUD
    // root, instead of its parent's.
    dragCanvas->overrideSorting = true;
    dragCanvas->sortingOrder = UiStyle::HudOrder + 1;
    slot->iconDraggingImage = AddImage(drag, SpriteShape::Disc, Color::White(), false);
    slot->iconDraggingImage->preserveAspect = true;
    drag->SetActive(false);
    // This is the copy's rectangle, not the resting icon's, so moving it leaves the icon in place.
    slot->iconRectTransform = dragRect;
    return slot;
}

// Works out the panel's height from the number of slots before anything is placed, because the
// hint above it is positioned from the same height.
void BuildTowersPanel(GameObject* area) {
    const int count = SlotCount();
    // Division rounded up: with four slots per row, 9 slots give (9 + 3) / 4 = 3 rows. The lower
    // limit of one row keeps the height from going negative when there are no slots.
    const int rows = std::max(1, (count + GamePanelScene::SlotsPerRow - 1) / GamePanelScene::SlotsPerRow);
    const float height = rows * GamePanelScene::SlotHeight + (rows - 1) * GamePanelScene::SlotSpacing;

    RectTransform* rect = nullptr;
    GameObject* panel = Child(area, "TowersPanel", rect);
    // Anchored to both ends of the bottom edge. A width of zero in sizeDelta then means the full
    // width of the parent, and the grid centres the slots within it.
    rect->SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
    rect->pivot = {0.5f, 0.0f};
    rect->sizeDelta = {0.0f, height};
    rect->anchoredPosition = {0.0f, Margin};
    panel->AddComponent<Platform::CanvasGroup>();
    auto* grid = panel->AddComponent<NewGridLayoutGroup>();
    grid->cellSize = {GamePanelScene::SlotWidth, GamePanelScene::SlotHeight};
    grid->spacing = {GamePanelScene::SlotSpacing, GamePanelScene::SlotSpacing};
    grid->constraint = Platform::GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = GamePanelScene::SlotsPerRow;
    grid->childAlignment = Platform::TextAnchor::MiddleCenter;
    auto* slide = panel->AddComponent<AppearEffectFromSide>();
    slide->hideRange = PanelSlideRange;

    auto* view = panel->AddComponent<TowersPanelView>();
    view->towerDatas = TowerSlotDatas::All();
    const int hexLayerMask = Platform::LayerMask::GetMask({Constants::HexString});
    // Slots are added in order, so a slot's index is also its position in the list. The layer mask
    // is the same for all of them and is worked out once, before the loop.
    for (int i = 0; i < count; ++i) view->slots.push_back(BuildSlot(panel, i, hexLayerMask));

    // The hint, over the panel; kept hidden until the panel fades it in.
    RectTransform* tipRect = nullptr;
    GameObject* tip = Child(area, "BuildTip", tipRect);
    tipRect->SetAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
    tipRect->pivot = {0.5f, 0.0f};
    tipRect->sizeDelta = {760.0f, TipHeight};
    // One margin above the panel: 24, the panel's height and another 24, measured from the bottom
    // edge.
    tipRect->anchoredPosition = {0.0f, Margin + height + Margin};
    Image* tipBack = AddImage(tip, SpriteShape::RoundedSquare, Palette::CardFill, false);
    // A radius of half the height, 36 of 72, rounds the ends into full half circles.
    tipBack->cornerRadius = TipHeight * 0.5f;
    GameObject* tipLabel = StretchedChild(tip, "Label");
    AddText(tipLabel, TipText, UiStyle::SmallPrintSize, false);
    auto* tipGroup = tip->AddComponent<Platform::CanvasGroup>();
    tipGroup->alpha = 0.0f;
    // The hint lies over the play field, so it must let taps through to the cells even while it is
    // visible.
    tipGroup->blocksRaycasts = false;
    tip->SetActive(false);
    view->showingTipcanvasGroup = tipGroup;
}

// The banner of a portal's challenge, under the top bar: one face as it starts, one as it is won.
void BuildChallengeBanner(GameObject* area) {
    GameObject* holder = StretchedChild(area, "ChallengeBanner");
    auto* view = holder->AddComponent<ChallengeView>();
    RectTransform* rect = nullptr;
    GameObject* banner = Child(holder, "Banner", rect);
    rect->SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    rect->pivot = {0.5f, 1.0f};
    rect->sizeDelta = {860.0f, 150.0f};
    // The same distance as for the speed button, which puts the banner's top edge 24 below the top
    // bar.
    rect->anchoredPosition = {0.0f, -(HudReadouts::TopBarHeight + 2.0f * Margin)};
    Image* back = AddImage(banner, SpriteShape::RoundedSquare, Palette::CardFill, false);
    back->cornerRadius = UiStyle::CornerRadius;
    back->borderColor = Palette::Meta;
    back->borderWidth = HighlightBorder;
    auto* group = banner->AddComponent<Platform::CanvasGroup>();
    group->blocksRaycasts = false;
    GameObject* start = StretchedChild(banner, "ChallengeStarted");
    AddText(start, "Challenge! Hold off the portal's waves", UiStyle::LabelSize, true)->color = Palette::Meta;
    GameObject* complete = StretchedChild(banner, "ChallengeCompleted");
    AddText(complete, "Challenge complete: level up!", UiStyle::LabelSize, true)->color = Palette::Gold;
    view->canvasGroup = group;
    view->startObject = start;
    view->completeObject = complete;
}

}  // namespace

// Builds the HUD in the current world and returns its root. The pointer spawner is created without
// a parent, so it is not part of the tree under that root.
GameObject* GamePanelScene::Create() {
    Platform::World& world = Platform::World::Current();
    // The views wake once every field below is set.
    world.BeginBuild();
    GameObject* root = UiStyle::PanelRoot(ToString(SceneType::GamePanel), UiStyle::HudOrder);
    auto* view = root->AddComponent<GamePanelView>();
    view->sceneType = SceneType::GamePanel;
    // The canvas group is looked up, not added, as the root comes with the parts that
    // UiStyle::PanelRoot gives it.
    view->canvasGroup = root->GetComponent<Platform::CanvasGroup>();
    root->AddComponent<AppearEffectAlphaCanvas>();

    // Built first, so that the read-outs and controls are drawn over the red edges.
    BuildDamageAlarm(root, view);
    HudReadouts::Build(root);
    // The controls keep out of the unsafe bands as the read-outs do.
    GameObject* controls = StretchedChild(root, "HudControls");
    controls->AddComponent<SafeAreaHelper>();
    BuildPauseButton(controls, view);
    BuildSpeedButton(controls, view);
    BuildTowersPanel(controls);
    BuildChallengeBanner(controls);
    // Comes after the helpers, because the towers panel adds an appear effect of its own that does
    // not exist before then.
    view->CollectAppearEffects();
    // The alarm pointers stand on the map, but live and go with the HUD.
    GameObject::Create("PointerSpawner")->AddComponent<PointerSpawnerView>()->pointerPrefab =
        AlarmPointerPrefab::Template();
    // Closes the BeginBuild above and must stay after the last field is set, the spawner's prefab
    // included. An early return between the two would leave the build open.
    world.EndBuild();
    return root;
}

// The scene argument is not used: the objects go into the current world, as they do when Create()
// is called directly.
void GamePanelScene::Build(Platform::Scene&) { Create(); }

}  // namespace Hexhold
