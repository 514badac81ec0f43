#pragma once
#include <string>
#include <vector>

#include "Platform/Framework/Context.h"
#include "Platform/Framework/Mediator.h"
#include "Platform/Framework/View.h"
#include "Platform/Math.h"
#include "Platform/Tween/Tween.h"
#include "Types/TutorStageInfo.h"
#include "Utils/Signals.h"
#include "Views/Tutor/TutorialStages.h"

namespace Platform {
class CanvasGroup;
class GameObject;
class RectTransform;
class Text;
}  // namespace Platform

namespace Hexhold {

class CurrencyManager;
class FieldHex;
class HexManager;
class ProgressManager;
class TutorManager;

// The tutorial's hints over the level: while a stage runs, its short text on a card near the top
// and a pointer (an arrow with a ring at its tip) on the cell or the interface object the stage
// teaches; and the coin hint, which appears when the player cannot pay for what the stage asks.
// The main tutorial's hints live only in the tutorial level. Everything fades in real time (the
// tutorial begins paused) and nothing here takes a touch: the player taps through it.
class TutorTipsView : public Platform::Framework::View {
public:
    void Inject(Platform::Framework::Injector& in) override;

    // The hints' canvas: over the HUD and under the panels.
    static constexpr int SortingOrder = 1;

    // ---- Editor fields ----
    // Coins the stage asks for, by stage number; filled from the hints when left empty.
    std::vector<int> requiredCoinsForStep;
    // The coin hint; it carries a canvas group.
    Platform::GameObject* tutorTip0 = nullptr;
    float delayBeforeShow = 0.5f;
    TutorStageInfo::Type tutorType = TutorStageInfo::Type::Main;
    // The hints shown; the shipped ones when left empty.
    const TutorialStages* stages = nullptr;
    // The stage card (with a canvas group) and its text.
    Platform::GameObject* stageCard = nullptr;
    Platform::Text* stageText = nullptr;
    // The pointer: its rectangle is anchored at the canvas's lower-left corner with the pivot at
    // the arrow's tip, so its anchored position is the canvas point it points at.
    Platform::RectTransform* pointer = nullptr;

    // The coin hint's running fade.
    Platform::Tween tween;

    // The coins are enough for the current stage (always, past the end of requiredCoinsForStep).
    bool IsEnoughCoins() const;
    void ProcessTutorStageChange(TutorStageInfo* stageInfo);
    void ProcessCurrencyAmountChange();
    // The coin hint: appears after delayBeforeShow, fading in over 1 s; goes over 0.5 s.
    void ShowWithDelay();
    void Hide();

    // ---- Read-outs ----
    // The stage whose card is up; -1 when none.
    int ShownStage() const { return shownStage; }
    const TutorStageTip* ShownTip() const { return shownTip; }
    // Where the pointer points this frame, in canvas units; false when it is hidden.
    bool PointerTarget(Platform::Vector2& canvasPoint) const;
    // The cell the pointer shows; none for other pointers.
    FieldHex* PointedCell() const;

    // The lines a stage's text takes on the card (its text wraps within the card's width).
    static int CardLines(const std::string& text);

protected:
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    friend struct TutorTipsPrefab;
    void SubscribeToCallbacks(bool subscribe);
    void ShowCard(const TutorStageTip& tip);
    void HideCard();
    bool ResolvePointer(Platform::Vector2& canvasPoint);
    Platform::GameObject* FindTarget(const std::string& name);

    CurrencyManager* currencyManager = nullptr;
    ProgressManager* progressManager = nullptr;
    TutorManager* tutorManager = nullptr;
    HexManager* hexManager = nullptr;
    OnCurrencyAmountUpdatedSignal* onCurrencyAmountUpdatedSignal = nullptr;
    OnTutorStageChangeSignal* onTutorStageChangeSignal = nullptr;

    bool subscribed = false;
    int shownStage = -1;
    const TutorStageTip* shownTip = nullptr;
    Platform::Tween cardTween;
    Platform::Tween bob;
    bool pointerShown = false;
    Platform::Vector2 pointerPoint{0.0f};
    int targetObjectId = 0;
};

// Holds only its view.
class TutorTipsMediator : public Platform::Framework::MediatorOf<TutorTipsView> {};

}  // namespace Hexhold
