/*
 * Assembles the tutorial's hint layer and returns its view with the references filled in. Build
 * makes the root canvas, then two cards fixed to the top of a safe-area child, then a pointer, a
 * ring with an arrow over it, directly under the root. The cards start fully transparent with
 * empty texts, and the coin hint and the pointer are also inactive, so showing a hint is left to
 * whoever drives the view.
 */
#include "Prefabs/TutorTipsPrefab.h"

#include <string>

#include "Platform/GameObject.h"
#include "Platform/Transform.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Text.h"
#include "Platform/UI/TextWrap.h"
#include "Utils/Palette.h"
#include "Views/Panels/SafeAreaHelper.h"
#include "Views/Tutor/TutorTipsLook.h"
#include "Views/Tutor/TutorTipsView.h"
#include "Views/UI/UiStyle.h"

namespace Hexhold {

using Platform::GameObject;
using Platform::Vector2;
using namespace TutorTipsLook;

namespace {

// The position runs from the parent's bottom centre to the part's own pivot, so a part can be
// centred on that point, as the ring is, or stand above it, as the stem does.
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
    // The offsets count from the anchors that Stretch spreads over the card, hence the order. The
    // maximum is negative to pull the upper right corner inwards; above and below, the margin is
    // half that at the sides.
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
    // Anchor and pivot are both the top centre, so a taller card grows downwards and its top edge
    // stays at CardTop.
    rect->SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    rect->pivot = {0.5f, 1.0f};
    rect->anchoredPosition = {0.0f, CardTop};
    if (auto* image = card->GetComponent<Platform::Image>()) image->raycastTarget = false;
    // Transparent but still active: the card's own group fades background and text as one.
    card->AddComponent<Platform::CanvasGroup>()->alpha = 0.0f;
    return card;
}

}  // namespace

TutorTipsView* TutorTipsPrefab::Build(TutorStageInfo::Type type) {
    GameObject* root = UiStyle::PanelRoot("TutorTips", TutorTipsView::SortingOrder);
    // The hints never take a touch: the player taps the cells and slots they point at.
    auto* group = root->GetComponent<Platform::CanvasGroup>();
    // Uses the group PanelRoot is expected to have put on the root; without one this would
    // dereference null.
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
    // Showing this hint takes two steps, activating it and raising its alpha from zero. It starts
    // at the same spot as the main card.
    coinHint->SetActive(false);
    view->tutorTip0 = coinHint;

    GameObject* pointer = GameObject::Create("TutorPointer", root->transform());
    auto* pointerRect = pointer->AddComponent<Platform::RectTransform>();
    // Anchored to the canvas's bottom left corner, so the anchored position is simply the canvas
    // point to show, counted from that corner.
    pointerRect->SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
    pointerRect->pivot = {0.5f, 0.0f};
    pointerRect->sizeDelta = {140.0f, 240.0f};
    pointer->AddComponent<Platform::CanvasGroup>();
    // Centred on the pointer's pivot, so the ring surrounds the point shown and reaches 65 units
    // below the pointer's own rectangle.
    PointerPart(pointer, "Ring", Platform::SpriteShape::Ring, {130.0f, 130.0f}, {0.0f, 0.0f}, {0.5f, 0.5f});
    // Stem and head share this parent, so moving it shifts the whole arrow while the ring stays on
    // the target.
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
    // Filling half of a 120 high diamond centred at 60 leaves the part from 0 to 60. Its tip lies
    // on the arrow's pivot, and its widest line overlaps the stem, which starts at 56, by 4 units,
    // so no gap opens between them.
    head->fillMethod = Platform::Image::FillMethod::Vertical;
    head->fillAmount = 0.5f;
    pointer->SetActive(false);
    view->pointer = pointerRect;
    return view;
}

}  // namespace Hexhold
