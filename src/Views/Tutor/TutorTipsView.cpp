/*
 * Shows the hints of the running tutorial stage: a text card, a coin hint for a player who is
 * short of coins, and a pointer at a cell or an interface object. Stage changes arrive through
 * ProcessTutorStageChange, which picks the tip and shows or hides the card, while currency changes
 * can only take the coin hint away. ShowCard and HideCard set `shownTip`, and LateUpdate reads it
 * each frame to place the pointer. The tweens ignore the game's time scale, and `tween` belongs to
 * the coin hint, `cardTween` to the card and `bob` to the arrow.
 */
#include "Views/Tutor/TutorTipsView.h"

#include <cmath>

#include "Managers/CurrencyManager.h"
#include "Managers/HexManager.h"
#include "Managers/ProgressManager.h"
#include "Managers/TutorManager.h"
#include "Platform/Camera.h"
#include "Platform/GameObject.h"
#include "Platform/Rendering/RichText.h"
#include "Platform/Transform.h"
#include "Platform/Tween/Tweens.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Text.h"
#include "Platform/UI/TextWrap.h"
#include "Platform/UI/UiTweens.h"
#include "Platform/World.h"
#include "Utils/Palette.h"
#include "Views/FieldHex.h"
#include "Views/Panels/SafeAreaHelper.h"
#include "Views/Tutor/TutorTipsLook.h"
#include "Views/UI/UiStyle.h"

namespace Hexhold {

using Platform::GameObject;
using Platform::Vector2;
using namespace TutorTipsLook;

namespace {

// The card's look, in canvas units (the rest in TutorTipsLook).
constexpr float CardGap = 24.0f;
constexpr float CardFadeIn = 0.25f;
constexpr float CardFadeOut = 0.2f;
constexpr float CardTextWidth = CardWidth - 2.0f * UiStyle::CardPadding;
// The pointer: how far it bobs, and the cell's top above its centre.
constexpr float ArrowBob = 30.0f;
constexpr float ArrowBobDuration = 0.45f;
constexpr float CellTop = 0.12f;

}  // namespace

void TutorTipsView::Inject(Platform::Framework::Injector& in) {
    in(currencyManager);
    in(progressManager);
    in(tutorManager);
    in(hexManager);
    in(onCurrencyAmountUpdatedSignal);
    in(onTutorStageChangeSignal);
}

void TutorTipsView::Start() {
    if (stages == nullptr) stages = &TutorialStages::Shipped();
    // Amounts already set on the view win over those of the stage list.
    if (requiredCoinsForStep.empty()) requiredCoinsForStep = stages->RequiredCoinsForStep(tutorType);
    if (tutorTip0 != nullptr) {
        if (Platform::Text* text = tutorTip0->GetComponentInChildren<Platform::Text>(true))
            text->text = stages->CoinHint;
    }
    if (pointer != nullptr) {
        // The arrow swings for ever between 16 and 46 units above the pointer, 0.45 seconds each
        // way. It is a child of the pointer, so the bobbing does not disturb the position
        // LateUpdate sets.
        if (Platform::Transform* arrow = pointer->transform()->Find("Arrow")) {
            if (auto* arrowRect = arrow->gameObject()->GetComponent<Platform::RectTransform>())
                bob = Platform::UiTweens::DOAnchorPosY(arrowRect, ArrowRest + ArrowBob, ArrowBobDuration)
                          .SetEase(Platform::Ease::InOutSine)
                          .SetLoops(-1, Platform::LoopType::Yoyo)
                          .SetUpdate(true);
        }
    }
    // The main tutorial's hints belong to the tutorial level alone.
    const bool active = tutorType != TutorStageInfo::Type::Main || (progressManager->IsTutorLevel());
    // An inactive view never subscribes, so `shownTip` stays null and LateUpdate keeps the pointer
    // off.
    if (!active) {
        if (stageCard != nullptr) stageCard->SetActive(false);
        return;
    }
    SubscribeToCallbacks(true);
    // A stage that started before this view did (the HUD loaded after a restart) is shown now.
    if (tutorManager->CurrentStageInfo.TutorType == tutorType &&
        tutorManager->CurrentStageInfo.CurrentState == TutorStageInfo::State::Started)
        ProcessTutorStageChange(&tutorManager->CurrentStageInfo);
}

void TutorTipsView::OnDestroy() {
    SubscribeToCallbacks(false);
    tween.Kill();
    cardTween.Kill();
    bob.Kill();
}

void TutorTipsView::SubscribeToCallbacks(bool subscribe) {
    // Makes repeated calls harmless: OnDestroy may unsubscribe a view that never subscribed, and a
    // second subscription cannot double the listeners.
    if (subscribe == subscribed) return;
    subscribed = subscribe;
    if (subscribe) {
        onTutorStageChangeSignal->AddListener(this, &TutorTipsView::ProcessTutorStageChange);
        onCurrencyAmountUpdatedSignal->AddListener(this, &TutorTipsView::ProcessCurrencyAmountChange);
    } else {
        onTutorStageChangeSignal->RemoveListener(this, &TutorTipsView::ProcessTutorStageChange);
        onCurrencyAmountUpdatedSignal->RemoveListener(this, &TutorTipsView::ProcessCurrencyAmountChange);
    }
}

bool TutorTipsView::IsEnoughCoins() const {
    const int stage = tutorManager->CurrentStageInfo.StageNum;
    // A stage outside the list needs no coins. With amounts {0, 20}, stage 1 asks for 20 and stage
    // 2 counts as enough, so no coin hint appears.
    if (stage < 0 || static_cast<size_t>(stage) >= requiredCoinsForStep.size()) return true;
    return currencyManager->IsEnoughCurrency(CurrencyType::Coin, requiredCoinsForStep[static_cast<size_t>(stage)]);
}

void TutorTipsView::ProcessTutorStageChange(TutorStageInfo* stageInfo) {
    if (stageInfo == nullptr || stageInfo->TutorType != tutorType) return;
    const bool started = stageInfo->CurrentState == TutorStageInfo::State::Started;
    // Takes away the previous stage's coin hint first; if coins are short now as well,
    // ShowWithDelay replaces this fade-out with its own delayed fade-in.
    Hide();
    if (started && !IsEnoughCoins()) ShowWithDelay();

    if (started) {
        const TutorStageTip* tip = stages != nullptr ? stages->Find(tutorType, stageInfo->StageNum) : nullptr;
        if (tip != nullptr)
            ShowCard(*tip);
        else
            HideCard();
    } else if (stageInfo->StageNum == shownStage) {
        // An end announced for another stage leaves the current card alone: if stage 3 is shown,
        // the end of stage 2 changes nothing.
        HideCard();
    }
}

void TutorTipsView::ProcessCurrencyAmountChange() {
    if (!IsEnoughCoins()) return;
    // Only a hint that is showing (or on its way) needs to go.
    auto* group = tutorTip0 != nullptr ? tutorTip0->GetComponent<Platform::CanvasGroup>() : nullptr;
    // During the delay before the fade-in alpha is still 0, so the tween has to be checked too, or
    // the hint would appear after the coins have come in.
    if (tween.IsActive() || (group != nullptr && group->alpha > 0.0f)) Hide();
}

void TutorTipsView::ShowWithDelay() {
    tween.Kill();
    if (tutorTip0 == nullptr) return;
    tutorTip0->SetActive(true);
    auto* group = tutorTip0->GetComponent<Platform::CanvasGroup>();
    if (group == nullptr) return;
    // Keeps the hint unseen while the delay runs, although its object is already active.
    group->alpha = 0.0f;
    tween = Platform::DOFade(group, 1.0f, 1.0f).SetDelay(delayBeforeShow).SetUpdate(true);
}

void TutorTipsView::Hide() {
    tween.Kill();
    auto* group = tutorTip0 != nullptr ? tutorTip0->GetComponent<Platform::CanvasGroup>() : nullptr;
    if (group == nullptr) return;
    // The object stays active at zero alpha; ProcessCurrencyAmountChange relies on alpha to tell
    // whether the hint is visible.
    tween = Platform::DOFade(group, 0.0f, 0.5f).SetUpdate(true);
}

void TutorTipsView::ShowCard(const TutorStageTip& tip) {
    shownStage = tip.Stage;
    // Only the address is kept, so the stage list must outlive the showing of the tip.
    shownTip = &tip;
    // The new tip may name another object, so the remembered one is dropped.
    targetObjectId = 0;
    cardTween.Kill();
    // Stays 0 without a card, which puts the coin hint at the card's own top, -320. A card 150
    // high moves it down to -320 - (150 + 24) = -494.
    float cardHeight = 0.0f;
    if (stageCard != nullptr) {
        stageCard->SetActive(true);
        const float fontSize = stageText != nullptr ? stageText->fontSize : UiStyle::LabelSize;
        // A fallback for a card without a text component; otherwise the component's own estimate
        // replaces it.
        int lines = CardLines(tip.Text);
        if (stageText != nullptr) {
            stageText->text = tip.Text;
            lines = stageText->EstimatedLineCount();
        }
        cardHeight = CardHeight(lines, fontSize);
        if (auto* rect = stageCard->GetComponent<Platform::RectTransform>()) rect->sizeDelta.y = cardHeight;
        if (auto* group = stageCard->GetComponent<Platform::CanvasGroup>()) {
            Platform::Sequence sequence = Platform::Tweens::Sequence();
            // With HideAfter at 3 the card is gone after 0.25 + 3 + 0.2 = 3.45 seconds. `shownTip`
            // is not cleared by this, so the pointer stays until the stage changes.
            sequence.Append(Platform::DOFade(group, 1.0f, CardFadeIn));
            // A stage that needs no action lets its card go by itself.
            if (tip.HideAfter > 0.0f)
                sequence.AppendInterval(tip.HideAfter).Append(Platform::DOFade(group, 0.0f, CardFadeOut));
            cardTween = sequence.SetUpdate(true).SetLink(stageCard);
        }
    }
    // The coin hint sits under the card.
    if (tutorTip0 != nullptr)
        if (auto* rect = tutorTip0->GetComponent<Platform::RectTransform>())
            rect->anchoredPosition.y = CardTop - (cardHeight > 0.0f ? cardHeight + CardGap : 0.0f);
    // PointerTarget reports nothing until LateUpdate has found the new tip's target.
    pointerShown = false;
}

// Clearing `shownTip` keeps LateUpdate from bringing the pointer back. The pointer goes at once,
// while the card fades and its object stays active.
void TutorTipsView::HideCard() {
    shownStage = -1;
    shownTip = nullptr;
    targetObjectId = 0;
    cardTween.Kill();
    if (stageCard != nullptr)
        if (auto* group = stageCard->GetComponent<Platform::CanvasGroup>())
            cardTween = Platform::DOFade(group, 0.0f, CardFadeOut).SetUpdate(true);
    pointerShown = false;
    if (pointer != nullptr) pointer->gameObject()->SetActive(false);
}

void TutorTipsView::LateUpdate() {
    // Cells and slots move on screen with the camera and the panel, so the pointer follows.
    Vector2 point{0.0f};
    // The null check must come first, because ResolvePointer reads `shownTip` without checking it.
    pointerShown = shownTip != nullptr && ResolvePointer(point);
    pointerPoint = point;
    if (pointer == nullptr) return;
    if (pointerShown) pointer->anchoredPosition = point;
    // Switches the object only when its state really differs, not on every frame.
    if (pointer->gameObject()->activeSelf() != pointerShown) pointer->gameObject()->SetActive(pointerShown);
}

bool TutorTipsView::PointerTarget(Vector2& canvasPoint) const {
    // When no pointer is shown the caller's point is left untouched; otherwise it is the point
    // found by the last LateUpdate.
    if (!pointerShown) return false;
    canvasPoint = pointerPoint;
    return true;
}

FieldHex* TutorTipsView::PointedCell() const {
    if (shownTip == nullptr || tutorType != TutorStageInfo::Type::Main) return nullptr;
    // The first match in the order of `AllHexes` wins, so one cell is pointed at even if several
    // qualify. It is looked up again on each call, so the pointer moves on when a cell no longer
    // qualifies.
    for (FieldHex* hex : hexManager->AllHexes) {
        if (hex == nullptr) continue;
        if (shownTip->Pointer == TutorPointerKind::BuyCell && hex->CanBuyDuringTutorStep(shownTip->Stage)) return hex;
        if (shownTip->Pointer == TutorPointerKind::BuildCell && hex->CanBuildDuringTutorStep(shownTip->Stage))
            return hex;
    }
    return nullptr;
}

bool TutorTipsView::ResolvePointer(Vector2& canvasPoint) {
    switch (shownTip->Pointer) {
        case TutorPointerKind::None: return false;
        case TutorPointerKind::BuyCell:
        case TutorPointerKind::BuildCell: {
            FieldHex* hex = PointedCell();
            Platform::Camera* camera = Platform::Camera::main();
            if (hex == nullptr || camera == nullptr) return false;
            const Platform::Vector3 world = hex->transform()->position() + Platform::Vector3(0.0f, CellTop, 0.0f);
            const Platform::Vector3 screen = camera->WorldToScreenPoint(world);
            // A point that is not in front of the camera has no usable place on screen.
            if (screen.z <= 0.0f) return false;
            canvasPoint = Platform::Canvas::ScreenToCanvas({screen.x, screen.y});
            return true;
        }
        case TutorPointerKind::Object: {
            GameObject* target = FindTarget(shownTip->Target);
            auto* rect = target != nullptr ? target->GetComponent<Platform::RectTransform>() : nullptr;
            if (rect == nullptr) return false;
            // The arrow stands on the object's top edge, pointing down at it.
            const Platform::Rect area = rect->WorldRect();
            // Halfway along the width: an area starting at x = 100 and 200 wide gives x = 200.
            canvasPoint = {area.x + area.width * 0.5f, area.yMax()};
            return true;
        }
    }
    return false;
}

GameObject* TutorTipsView::FindTarget(const std::string& name) {
    Platform::World& world = Platform::World::Current();
    // The object is remembered by id rather than by pointer, so one that has since been destroyed
    // is not touched. It must also still be active and carry the same name, or the search by name
    // runs again.
    if (targetObjectId != 0) {
        GameObject* known = world.FindObject(targetObjectId);
        if (known != nullptr && !known->IsDestroyed() && known->activeInHierarchy() && known->name == name)
            return known;
    }
    GameObject* found = world.Find(name);
    // Zero means nothing is remembered, so a target that does not exist yet is searched for on
    // every frame until it turns up.
    targetObjectId = found != nullptr ? found->GetInstanceID() : 0;
    return found;
}

// The estimate yields one width per wrapped line, so the number of widths is the number of lines.
int TutorTipsView::CardLines(const std::string& text) {
    const auto widths = Platform::TextWrap::EstimateLineWidths(Platform::RichText::Parse(text), UiStyle::LabelSize,
                                                               false, CardTextWidth);
    return static_cast<int>(widths.size());
}

}  // namespace Hexhold
