/*
 * Lays out the chest reward panel in code and attaches the animation that opens the chest. Build()
 * makes the card from the top down: title, chest area with glow and chest, then a layer with the
 * reward tiles and the button. Once the parts exist the card is fitted to them, and the panel's
 * view receives the pieces it works with. The opening runs by itself from the component's Start,
 * driven by delayed tweens rather than by the view.
 */
#include "Prefabs/ChestReceivePanelScene.h"

#include "Platform/Component.h"
#include "Platform/GameObject.h"
#include "Platform/Transform.h"
#include "Platform/Tween/Tweens.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Text.h"
#include "Prefabs/PanelFinish.h"
#include "Prefabs/ResultPanelScenes.h"
#include "Types/SceneType.h"
#include "Utils/Palette.h"
#include "Views/Panels/ChestReceivePanelView.h"
#include "Views/UI/ChestLook.h"
#include "Views/UI/UiStyle.h"

namespace Hexhold {

namespace {
using Platform::GameObject;
using Platform::RectTransform;
using Platform::Vector2;
using Platform::Vector3;

constexpr float CardWidth = 940.0f;
constexpr Vector2 ChestSize{300.0f, 240.0f};
constexpr Vector2 ChestAreaSize{CardWidth, 360.0f};  // room for the lid to fly up
// The chest spans 70 to -170 in an area that reaches from 180 to -180. That leaves 110 above it,
// which matches LidLift, so a change to one of these sizes affects the others.
constexpr float ChestY = -50.0f;                     // the chest, low in its area
constexpr float GlowSize = 520.0f;
constexpr float ChestAreaGap = 24.0f;
constexpr float TilesGap = 40.0f;
constexpr Vector2 CloseButtonSize{600.0f, 140.0f};

// The chest's opening, in real time from the panel's start: it shakes, harder towards the end,
// then the lid flies up and a glow spreads behind it. It is over before the rewards come in.
class ChestOpeningAnimation : public Platform::Component {
public:
    // The shake fills the first 0.9 seconds and the lid then moves until 1.25. The glow grows for
    // one and a half times OpenTime, so it settles last, at about 1.43 seconds.
    static constexpr float ShakeTime = 0.9f;
    static constexpr float OpenTime = 0.35f;
    static constexpr float LidLift = 110.0f;

    Platform::Transform* chest = nullptr;
    Platform::Transform* lid = nullptr;
    Platform::Image* glow = nullptr;

protected:
    // Queues the whole sequence at once: the delays of ShakeTime hold the later steps back until
    // the shake has ended. Without a chest or a lid nothing is queued, while a missing glow just
    // leaves out its own two tweens.
    void Start() override {
        if (chest == nullptr || lid == nullptr) return;
        const Vector3 lidAt = lid->localPosition();
        Platform::Tweens::DOPunchRotation(chest, {0.0f, 0.0f, 14.0f}, ShakeTime, 14, 0.6f)
            .SetEase(Platform::Ease::InQuad)
            .SetUpdate(true);
        // The target is the lid's starting height plus the lift, so the lid may sit anywhere in
        // the chest picture.
        Platform::Tweens::DOLocalMoveY(lid, lidAt.y + LidLift, OpenTime)
            .SetEase(Platform::Ease::OutBack)
            .SetDelay(ShakeTime)
            .SetUpdate(true);
        Platform::Tweens::DOLocalRotate(lid, {0.0f, 0.0f, -20.0f}, OpenTime).SetDelay(ShakeTime).SetUpdate(true);
        Platform::Tweens::DOPunchScale(chest, {0.12f, 0.12f, 0.0f}, OpenTime, 6).SetDelay(ShakeTime).SetUpdate(true);
        if (glow != nullptr) {
            // Shrunk at once rather than after the delay. This is not seen, because the glow's
            // alpha is still zero during the shake.
            glow->transform()->SetLocalScale({0.2f, 0.2f, 1.0f});
            Platform::Tweens::DOScale(glow->transform(), 1.0f, OpenTime * 1.5f)
                .SetEase(Platform::Ease::OutQuad)
                .SetDelay(ShakeTime)
                .SetUpdate(true);
            Platform::Tweens::DOFade(glow, Palette::ChestGlow.a, OpenTime).SetDelay(ShakeTime).SetUpdate(true);
        }
    }
    // The panel can go away in the middle of the opening, so the tweens are stopped before they
    // can act on destroyed objects. The glow needs two calls, since its scale tween runs on the
    // transform and its fade on the image.
    void OnDestroy() override {
        for (Platform::Transform* t : {chest, lid})
            if (t != nullptr) Platform::Tweens::Kill(t);
        if (glow != nullptr) {
            Platform::Tweens::Kill(glow->transform());
            Platform::Tweens::Kill(glow);
        }
    }
};
}  // namespace

void ChestReceivePanelScene::Build(Platform::Scene&) {
    GameObject* root = UiStyle::PanelRoot(ToString(SceneType::ChestReceivePanel), UiStyle::ResultPanelOrder);
    UiStyle::Backdrop(root);
    GameObject* card = UiStyle::Card(root, "Card", {CardWidth, 0.0f});
    Platform::Text* title = UiStyle::Label(card, "Title", "Chest", UiStyle::TitleSize);
    auto* titleRect = title->GetComponent<RectTransform>();
    // Anchor and pivot are both moved to the top edge, so the title keeps its distance from it
    // whatever height the card ends up with.
    titleRect->anchorMin.y = titleRect->anchorMax.y = 1.0f;
    titleRect->pivot.y = 1.0f;
    titleRect->anchoredPosition = {0.0f, -UiStyle::CardPadding};

    RectTransform* areaRect = nullptr;
    GameObject* area = UiStyle::Child(card, "ChestArea", areaRect);
    areaRect->sizeDelta = ChestAreaSize;
    // Made before the chest, so that as the earlier sibling it is drawn behind it.
    Platform::Image* glow = UiStyle::IconImage(area, "ChestGlow", {GlowSize, GlowSize}, Palette::ChestGlow);
    glow->shape = Platform::SpriteShape::SoftDisc;
    // Starts invisible; the opening's fade brings the alpha back up to that of Palette::ChestGlow.
    glow->color.a = 0.0f;
    UiStyle::Place(glow->gameObject(), {0.0f, ChestY});
    const ChestLook::Picture chest = ChestLook::Build(area, "Chest", ChestSize);
    UiStyle::Place(chest.root, {0.0f, ChestY});
    auto* opening = chest.root->AddComponent<ChestOpeningAnimation>();
    opening->chest = chest.root->transform();
    opening->lid = chest.lid->transform();
    opening->glow = glow;

    // What comes in once the chest is open: the rewards and the button.
    GameObject* rewards = UiStyle::StretchedChild(card, "RewardsPanel");
    // One group over the tiles and the button lets the view treat them as a whole through its
    // panel field.
    auto* group = rewards->AddComponent<Platform::CanvasGroup>();
    GameObject* grid = nullptr;
    std::vector<ReceiveItemView*> tiles = ResultPanelScenes::BuildRewardGrid(rewards, grid);
    Platform::Button* close = UiStyle::PrimaryButton(rewards, "ChestCloseButton", "Collect", CloseButtonSize);
    auto* closeRect = close->GetComponent<RectTransform>();
    closeRect->anchorMin.y = closeRect->anchorMax.y = 0.0f;
    closeRect->pivot.y = 0.0f;
    closeRect->anchoredPosition = {0.0f, UiStyle::CardPadding};
    ResultPanelScenes::FitCard(card, {{area, ChestAreaGap}, {grid, TilesGap}}, tiles);

    auto* view = FinishPanel<ChestReceivePanelView>(root, card, SceneType::ChestReceivePanel);
    view->receiveItems = tiles;
    view->closeButton = close;
    view->panel = group;
    view->chestImages = chest.tinted;
    view->titleText = title;
}

}  // namespace Hexhold
