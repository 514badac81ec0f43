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
#include "Views/UI/UiStyle.h"

namespace Hexhold {

using Platform::GameObject;
using Platform::Vector2;

namespace {

// The card's look, in canvas units.
constexpr float CardWidth = 960.0f;
// From the safe area's top: below the top bar and the wave countdown, and (for a one-line card)
// above the wave alert.
constexpr float CardTop = -320.0f;
constexpr float CardGap = 24.0f;
constexpr float CoinHintHeight = 150.0f;
constexpr float CardFadeIn = 0.25f;
constexpr float CardFadeOut = 0.2f;
constexpr float CardTextWidth = CardWidth - 2.0f * UiStyle::CardPadding;
// The pointer: how far above the target the arrow bobs, and the cell's top above its centre.
constexpr float ArrowRest = 16.0f;
constexpr float ArrowBob = 30.0f;
constexpr float ArrowBobDuration = 0.45f;
constexpr float CellTop = 0.12f;

float CardHeight(int lines, float fontSize) {
    return static_cast<float>(lines) * fontSize * 1.15f + 2.0f * UiStyle::CardPadding;
}

Platform::Image* PointerPart(GameObject* parent, const char* name, Platform::SpriteShape shape, Vector2 size,
                             Vector2 position, Vector2 pivot) {
    GameObject* go = GameObject::Create(name, parent->transform());
    auto* rect = go->AddComponent<Platform::RectTransform>();
    rect->SetAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
    rect->pivot = pivot;
    rect->sizeDelta = size;
    rect->anchoredPosition = position;
    auto* image = go->AddComponent<Platform::Image>();
    image->shape = shape;
    image->color = Palette::Gold;
    image->borderColor = Palette::PrimaryButtonText;
    image->borderWidth = 4.0f;
    image->raycastTarget = false;
    return image;
}

Platform::Text* CardText(GameObject* card, const std::string& name, float fontSize) {
    Platform::Text* text = UiStyle::Label(card, name, "", fontSize);
    auto* rect = text->GetComponent<Platform::RectTransform>();
    rect->Stretch();
    rect->SetOffsetMin({UiStyle::CardPadding, UiStyle::CardPadding * 0.5f});
    rect->SetOffsetMax({-UiStyle::CardPadding, -UiStyle::CardPadding * 0.5f});
    text->bold = false;
    // The hints are written as sentences; the card breaks them into lines.
    text->horizontalOverflow = Platform::HorizontalWrapMode::Wrap;
    return text;
}

GameObject* TopCard(GameObject* root, const std::string& name, float height) {
    GameObject* card = UiStyle::Card(root, name, {CardWidth, height});
    auto* rect = card->GetComponent<Platform::RectTransform>();
    rect->SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    rect->pivot = {0.5f, 1.0f};
    rect->anchoredPosition = {0.0f, CardTop};
    if (auto* image = card->GetComponent<Platform::Image>()) image->raycastTarget = false;
    card->AddComponent<Platform::CanvasGroup>()->alpha = 0.0f;
    return card;
}

}  // namespace

void TutorTipsView::Inject(Platform::Framework::Injector& in) {
    in(currencyManager);
    in(progressManager);
    in(tutorManager);
    in(hexManager);
    in(onCurrencyAmountUpdatedSignal);
    in(onTutorStageChangeSignal);
}

TutorTipsView* TutorTipsView::Build(TutorStageInfo::Type type) {
    GameObject* root = UiStyle::PanelRoot("TutorTips", SortingOrder);
    // The hints never take a touch: the player taps the cells and slots they point at.
    auto* group = root->GetComponent<Platform::CanvasGroup>();
    group->blocksRaycasts = false;
    group->interactable = false;
    auto* view = root->AddComponent<TutorTipsView>();
    view->tutorType = type;

    // The cards keep out of the unsafe bands; the pointer works in the whole canvas.
    GameObject* safeArea = GameObject::Create("SafeArea", root->transform());
    safeArea->AddComponent<Platform::RectTransform>()->Stretch();
    safeArea->AddComponent<SafeAreaHelper>();
    GameObject* card = TopCard(safeArea, "TutorCard", CardHeight(2, UiStyle::LabelSize));
    view->stageCard = card;
    view->stageText = CardText(card, "TutorText", UiStyle::LabelSize);

    GameObject* coinHint = TopCard(safeArea, "TutorCoinHint", CoinHintHeight);
    if (auto* image = coinHint->GetComponent<Platform::Image>()) image->borderColor = Palette::Gold;
    Platform::Text* coinText = CardText(coinHint, "TutorCoinHintText", UiStyle::SmallPrintSize);
    coinText->color = Palette::Gold;
    coinHint->SetActive(false);
    view->tutorTip0 = coinHint;

    GameObject* pointer = GameObject::Create("TutorPointer", root->transform());
    auto* pointerRect = pointer->AddComponent<Platform::RectTransform>();
    pointerRect->SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
    pointerRect->pivot = {0.5f, 0.0f};
    pointerRect->sizeDelta = {140.0f, 240.0f};
    pointer->AddComponent<Platform::CanvasGroup>();
    PointerPart(pointer, "Ring", Platform::SpriteShape::Ring, {130.0f, 130.0f}, {0.0f, 0.0f}, {0.5f, 0.5f});
    GameObject* arrow = GameObject::Create("Arrow", pointer->transform());
    auto* arrowRect = arrow->AddComponent<Platform::RectTransform>();
    arrowRect->SetAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
    arrowRect->pivot = {0.5f, 0.0f};
    arrowRect->sizeDelta = {120.0f, 200.0f};
    arrowRect->anchoredPosition = {0.0f, ArrowRest};
    PointerPart(arrow, "Stem", Platform::SpriteShape::RoundedSquare, {48.0f, 120.0f}, {0.0f, 56.0f}, {0.5f, 0.0f})
        ->cornerRadius = 18.0f;
    // The lower half of a diamond: an arrowhead whose tip is the arrow's lowest point.
    Platform::Image* head =
        PointerPart(arrow, "Head", Platform::SpriteShape::Diamond, {120.0f, 120.0f}, {0.0f, 60.0f}, {0.5f, 0.5f});
    head->fillMethod = Platform::Image::FillMethod::Vertical;
    head->fillAmount = 0.5f;
    pointer->SetActive(false);
    view->pointer = pointerRect;
    return view;
}

void TutorTipsView::Start() {
    if (stages == nullptr) stages = &TutorialStages::Shipped();
    if (requiredCoinsForStep.empty()) requiredCoinsForStep = stages->RequiredCoinsForStep(tutorType);
    if (tutorTip0 != nullptr) {
        if (Platform::Text* text = tutorTip0->GetComponentInChildren<Platform::Text>(true))
            text->text = stages->CoinHint;
    }
    if (pointer != nullptr) {
        if (Platform::Transform* arrow = pointer->transform()->Find("Arrow")) {
            if (auto* arrowRect = arrow->gameObject()->GetComponent<Platform::RectTransform>())
                bob = Platform::UiTweens::DOAnchorPosY(arrowRect, ArrowRest + ArrowBob, ArrowBobDuration)
                          .SetEase(Platform::Ease::InOutSine)
                          .SetLoops(-1, Platform::LoopType::Yoyo)
                          .SetUpdate(true);
        }
    }
    // The main tutorial's hints belong to the tutorial level alone.
    const bool active = tutorType != TutorStageInfo::Type::Main ||
                        (progressManager->IsTutorLevel());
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
    if (stage < 0 || static_cast<size_t>(stage) >= requiredCoinsForStep.size()) return true;
    return currencyManager->IsEnoughCurrency(CurrencyType::Coin, requiredCoinsForStep[static_cast<size_t>(stage)]);
}

void TutorTipsView::ProcessTutorStageChange(TutorStageInfo* stageInfo) {
    if (stageInfo == nullptr || stageInfo->TutorType != tutorType) return;
    const bool started = stageInfo->CurrentState == TutorStageInfo::State::Started;
    Hide();
    if (started && !IsEnoughCoins()) ShowWithDelay();

    if (started) {
        const TutorStageTip* tip = stages != nullptr ? stages->Find(tutorType, stageInfo->StageNum) : nullptr;
        if (tip != nullptr)
            ShowCard(*tip);
        else
            HideCard();
    } else if (stageInfo->StageNum == shownStage) {
        HideCard();
    }
}

void TutorTipsView::ProcessCurrencyAmountChange() {
    if (!IsEnoughCoins()) return;
    // Only a hint that is showing (or on its way) needs to go.
    auto* group = tutorTip0 != nullptr ? tutorTip0->GetComponent<Platform::CanvasGroup>() : nullptr;
    if (tween.IsActive() || (group != nullptr && group->alpha > 0.0f)) Hide();
}

void TutorTipsView::ShowWithDelay() {
    tween.Kill();
    if (tutorTip0 == nullptr) return;
    tutorTip0->SetActive(true);
    auto* group = tutorTip0->GetComponent<Platform::CanvasGroup>();
    if (group == nullptr) return;
    group->alpha = 0.0f;
    tween = Platform::DOFade(group, 1.0f, 1.0f).SetDelay(delayBeforeShow).SetUpdate(true);
}

void TutorTipsView::Hide() {
    tween.Kill();
    auto* group = tutorTip0 != nullptr ? tutorTip0->GetComponent<Platform::CanvasGroup>() : nullptr;
    if (group == nullptr) return;
    tween = Platform::DOFade(group, 0.0f, 0.5f).SetUpdate(true);
}

void TutorTipsView::ShowCard(const TutorStageTip& tip) {
    shownStage = tip.Stage;
    shownTip = &tip;
    targetObjectId = 0;
    cardTween.Kill();
    float cardHeight = 0.0f;
    if (stageCard != nullptr) {
        stageCard->SetActive(true);
        const float fontSize = stageText != nullptr ? stageText->fontSize : UiStyle::LabelSize;
        int lines = CardLines(tip.Text);
        if (stageText != nullptr) {
            stageText->text = tip.Text;
            lines = stageText->EstimatedLineCount();
        }
        cardHeight = CardHeight(lines, fontSize);
        if (auto* rect = stageCard->GetComponent<Platform::RectTransform>()) rect->sizeDelta.y = cardHeight;
        if (auto* group = stageCard->GetComponent<Platform::CanvasGroup>()) {
            Platform::Sequence sequence = Platform::Tweens::Sequence();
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
    pointerShown = false;
}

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
    pointerShown = shownTip != nullptr && ResolvePointer(point);
    pointerPoint = point;
    if (pointer == nullptr) return;
    if (pointerShown) pointer->anchoredPosition = point;
    if (pointer->gameObject()->activeSelf() != pointerShown) pointer->gameObject()->SetActive(pointerShown);
}

bool TutorTipsView::PointerTarget(Vector2& canvasPoint) const {
    if (!pointerShown) return false;
    canvasPoint = pointerPoint;
    return true;
}

FieldHex* TutorTipsView::PointedCell() const {
    if (shownTip == nullptr || tutorType != TutorStageInfo::Type::Main) return nullptr;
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
            canvasPoint = {area.x + area.width * 0.5f, area.yMax()};
            return true;
        }
    }
    return false;
}

GameObject* TutorTipsView::FindTarget(const std::string& name) {
    Platform::World& world = Platform::World::Current();
    if (targetObjectId != 0) {
        GameObject* known = world.FindObject(targetObjectId);
        if (known != nullptr && !known->IsDestroyed() && known->activeInHierarchy() && known->name == name) return known;
    }
    GameObject* found = world.Find(name);
    targetObjectId = found != nullptr ? found->GetInstanceID() : 0;
    return found;
}

int TutorTipsView::CardLines(const std::string& text) {
    const auto widths = Platform::TextWrap::EstimateLineWidths(Platform::RichText::Parse(text), UiStyle::LabelSize, false, CardTextWidth);
    return static_cast<int>(widths.size());
}

}  // namespace Hexhold
