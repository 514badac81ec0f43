/*
 * Builds the level-up panel as a tree of UI objects and connects it to its view. Build makes the
 * root, backdrop and card, gives the root an animator, and creates the skill cards under a holder
 * of their own. The view is added at the end and receives the level text, the animator and the
 * cards. Card names count from 0 while the animator's triggers count from 1, and both come from
 * shared format strings that the code using them must follow.
 */
#include "Prefabs/LevelUpPanelScene.h"

#include <fmt/format.h>

#include "Platform/Animator.h"
#include "Platform/GameObject.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Text.h"
#include "Prefabs/PanelFinish.h"
#include "Types/SceneType.h"
#include "Utils/Palette.h"
#include "Views/Panels/LevelUpPanelView.h"
#include "Views/UI/SkillIcons.h"
#include "Views/UI/UiStyle.h"
#include "Views/UI/UpgradeButton.h"

namespace Hexhold {

namespace {
using Platform::GameObject;
using Platform::RectTransform;
using Platform::Vector2;

// Canvas units. The card holds the title, the level and the skill cards one under another.
constexpr Vector2 PanelCardSize{960.0f, 1300.0f};
// Heights are measured from the card's centre, so its 1300 units run from 650 down to -650.
constexpr float TitleY = 555.0f;
constexpr float LevelY = 460.0f;
constexpr Vector2 SkillCardSize{860.0f, 300.0f};
constexpr float FirstSkillCardY = 235.0f;
// The centres fall at 235, -95 and -425. Cards 300 high leave gaps of 30, and the last one ends at
// -575, 75 above the panel card's bottom. A fourth card would not fit.
constexpr float SkillCardStep = 330.0f;
constexpr float BadgeSize = 200.0f;
// The badge spans -400 to -200 in a card whose left edge is at -430. That gives 30 units of
// padding, and 30 more before the texts begin at -170.
constexpr float BadgeX = -300.0f;
constexpr float IconSize = 150.0f;
constexpr float TextLeft = -170.0f;  // the texts run from here to the card's right padding
constexpr float TextRight = 400.0f;
constexpr float NameY = 70.0f;
constexpr float DescriptionY = -45.0f;
constexpr float DescriptionHeight = 150.0f;
// The chosen card's nod, in real time while the game stands still.
constexpr float SelectedClipLength = 0.4f;

Platform::Text* LeftText(GameObject* parent, const char* name, float fontSize, float y, float height) {
    Platform::Text* text = UiStyle::Label(parent, name, "", fontSize);
    auto* rect = text->GetComponent<RectTransform>();
    rect->anchorMin = rect->anchorMax = {0.5f, 0.5f};
    // The width is 400 + 170 = 570 and the centre 115, so with a centred pivot the text runs
    // exactly from TextLeft to TextRight.
    rect->sizeDelta = {TextRight - TextLeft, height};
    rect->anchoredPosition = {(TextLeft + TextRight) * 0.5f, y};
    text->alignment = Platform::TextAnchor::MiddleLeft;
    return text;
}

UpgradeButton* SkillCard(GameObject* cards, int index) {
    // The format string is parsed at run time, and a malformed one would throw. Index 0 gives
    // "SkillCard0".
    Platform::Button* button = UiStyle::SecondaryButton(
        cards, fmt::format(fmt::runtime(LevelUpPanelScene::CardNameFormat), index), "", SkillCardSize);
    GameObject* go = button->gameObject();
    go->transform()->Find("Label")->gameObject()->SetActive(false);  // the card draws its own texts
    UiStyle::Place(go, {0.0f, FirstSkillCardY - SkillCardStep * static_cast<float>(index)});

    Platform::Image* badge = UiStyle::IconImage(go, "Icon", {BadgeSize, BadgeSize}, Palette::SkillIconBadge);
    badge->shape = Platform::SpriteShape::Disc;
    UiStyle::Place(badge->gameObject(), {BadgeX, 0.0f});
    auto* card = go->AddComponent<UpgradeButton>();
    card->button = button;
    card->icon = badge;
    card->iconSize = IconSize;
    // Creates the full number of layers up front, at zero size and inside the badge.
    for (int i = 0; i < SkillIcons::MaxLayers; ++i)
        card->iconLayers.push_back(
            UiStyle::IconImage(badge->gameObject(), "IconShape" + std::to_string(i), {0.0f, 0.0f}));
    card->nameText = LeftText(go, "Name", UiStyle::ButtonTextSize, NameY, UiStyle::ButtonTextSize * 1.25f);
    card->descriptionText = LeftText(go, "Description", UiStyle::SmallPrintSize, DescriptionY, DescriptionHeight);
    card->descriptionText->color = Palette::TextMuted;
    // Replaces the middle alignment set by LeftText, so a wrapped description starts at the top of
    // its box whatever its number of lines.
    card->descriptionText->alignment = Platform::TextAnchor::UpperLeft;
    card->descriptionText->horizontalOverflow = Platform::HorizontalWrapMode::Wrap;
    return card;
}

// The trigger of each card plays its own short clip; the panel only keeps time with it.
Platform::AnimatorController SelectionController() {
    Platform::AnimatorController controller;
    controller.clips.push_back({"idle", 0.1f, true, {}, {}, {}});
    // Starts at 1, so the card at index 0 belongs to the first trigger. A clip and its trigger
    // share one name, made with the view's own format.
    for (int i = 1; i <= LevelUpPanelScene::Cards; ++i) {
        const std::string trigger = fmt::format(fmt::runtime(LevelUpPanelView::SelectedTriggerFormat), i);
        controller.clips.push_back({trigger, SelectedClipLength, false, {}, {}, {}});
        controller.transitions.push_back({"", trigger, trigger, {}});
    }
    controller.defaultState = "idle";
    return controller;
}
}  // namespace

void LevelUpPanelScene::Build(Platform::Scene&) {
    GameObject* root = UiStyle::PanelRoot(ToString(SceneType::LevelUpPanel), UiStyle::ResultPanelOrder);
    UiStyle::Backdrop(root);
    GameObject* card = UiStyle::Card(root, "Card", PanelCardSize);
    UiStyle::Place(UiStyle::Label(card, "Title", "Level up!", UiStyle::TitleSize)->gameObject(), {0.0f, TitleY});
    // The text still holds its {0} placeholder, as no level is known while the scene is built.
    Platform::Text* level = UiStyle::Label(card, "LevelText", "Level {0}", UiStyle::ButtonTextSize);
    level->color = Palette::Gold;
    UiStyle::Place(level->gameObject(), {0.0f, LevelY});

    auto* animator = root->AddComponent<Platform::Animator>();
    // Scaled time would freeze the selection clip while the game is stopped.
    animator->updateMode = Platform::AnimatorUpdateMode::UnscaledTime;
    animator->SetController(SelectionController());
    // The cards alone under their holder: a card's place among its siblings is its number.
    GameObject* holder = UiStyle::StretchedChild(card, "SkillCards");
    std::vector<UpgradeButton*> cards;
    // Creation order ties three things together: a card's name, its place under the holder and its
    // index in upgradeButtons. Keep the order and add nothing else to the holder.
    for (int i = 0; i < Cards; ++i) cards.push_back(SkillCard(holder, i));

    // Returns the view with the panel's own fields still to be filled, so the assignments below
    // belong to this step.
    auto* view = FinishPanel<LevelUpPanelView>(root, card, SceneType::LevelUpPanel);
    view->levelText = level;
    view->panelAnimator = animator;
    view->upgradeButtons = std::move(cards);
}

}  // namespace Hexhold
