/*
 * Lets the player step between level 1 and MaxPassedActualLevelNum, showing the chosen level's
 * number, name and small map. The choice lives in ChosenLevelNumToPlay: an arrow or swipe handler
 * changes it, StartTransition refreshes the arrows and triggers the animation, and the animation's
 * events come back through ChangeTexts and OnAnimationEnded. Between trigger and end,
 * isAnimatingTransition turns further moves away. The hint bubble runs apart from this: ShowTip
 * fades it in and arms Update, which hides it on a later touch or click.
 */
#include "Views/UI/LevelChooserView.h"

#include "Components/SwipeHandlerOnImage.h"
#include "Managers/ProgressManager.h"
#include "Managers/TreasureManager.h"
#include "Platform/Animator.h"
#include "Platform/GameObject.h"
#include "Platform/Input.h"
#include "Platform/Resources.h"
#include "Platform/Tween/Tweens.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/Text.h"
#include "Platform/UI/UiTweens.h"
#include "Utils/Debugger/Debugger.h"
#include "Views/AnimationEventsCaller.h"
#include "Views/UI/MapMiniatureView.h"

namespace Hexhold {

void LevelChooserView::Start() {
    SubscribeToCallbacks(true);
    UpdateTipButton();
    SetInteractableStateOfButtons();
    SetLevelText();
    tipUpdateOn = false;
}

void LevelChooserView::OnDestroy() {
    SubscribeToCallbacks(false);
    // Stops a fade that ShowTip or HideTip may have left running on the bubble.
    if (canvasGroup != nullptr) Platform::Tweens::Kill(canvasGroup);
}

void LevelChooserView::OnDisable() {
    // A page switch may stop the animation before its events: the card must not stay locked or
    // show the previous level when it comes back.
    if (!isAnimatingTransition) return;
    // Does the work of both missed events: the text catches up with the choice already made, then
    // the lock is released.
    ChangeTexts();
    OnAnimationEnded();
}

void LevelChooserView::SubscribeToCallbacks(bool subscribe) {
    // Makes a repeated call harmless. A view destroyed before its Start never subscribed, so
    // OnDestroy returns here without touching the signal pointer.
    if (subscribe == subscribed) return;
    subscribed = subscribe;
    if (subscribe) {
        if (showNotifButton != nullptr) tipClick = showNotifButton->onClick.AddListener([this] { ShowTip(); });
        if (leftButton != nullptr) leftClick = leftButton->onClick.AddListener([this] { OnLeftButtonClicked(); });
        if (rightButton != nullptr) rightClick = rightButton->onClick.AddListener([this] { OnRightButtonClicked(); });
        if (animationEventsCaller != nullptr) {
            animationEventsCaller->OnFirstAnimationEventCalledSignal.AddListener(this,
                                                                                 &LevelChooserView::OnAnimationEnded);
            animationEventsCaller->OnMiddleOfAnimationEventCalledSignal.AddListener(this,
                                                                                    &LevelChooserView::ChangeTexts);
        }
        updateLevelChooserButtonsSignal->AddListener(this, &LevelChooserView::SetInteractableStateOfButtons);
        // A swipe to the left brings the next level in from the right: it is the right arrow.
        if (swipeAreaImage != nullptr) {
            swipeAreaImage->OnSwipeLeft.push_back({this, [this] { OnRightButtonClicked(); }});
            swipeAreaImage->OnSwipeRight.push_back({this, [this] { OnLeftButtonClicked(); }});
        }
    } else {
        // Buttons forget a listener by the id AddListener returned, so the three click ids must be
        // kept from the subscribing branch. The signals and the swipe area are cleared by owner
        // instead.
        if (showNotifButton != nullptr) showNotifButton->onClick.RemoveListener(tipClick);
        if (leftButton != nullptr) leftButton->onClick.RemoveListener(leftClick);
        if (rightButton != nullptr) rightButton->onClick.RemoveListener(rightClick);
        if (animationEventsCaller != nullptr) {
            animationEventsCaller->OnFirstAnimationEventCalledSignal.RemoveAllListeners(this);
            animationEventsCaller->OnMiddleOfAnimationEventCalledSignal.RemoveAllListeners(this);
        }
        updateLevelChooserButtonsSignal->RemoveAllListeners(this);
        if (swipeAreaImage != nullptr) swipeAreaImage->RemoveCallbacksOf(this);
    }
}

// Entry N of LevelNames belongs to level N, so entry 0 is used only for level 0 or below. With 4
// entries, level 3 reads entry 3; level 5 is past the end, and if LoopedLevelIndex(5) gives 1,
// entry 2 supplies the name after "5. ". With no config or no matching entry the name stays empty
// and only the number shows.
std::string LevelChooserView::LevelText(int levelNum) const {
    std::string name;
    if (const LevelsConfig* levels = progressManager->GetLevelsConfig()) {
        const std::vector<std::string>& names = levels->LevelNames;
        size_t index = static_cast<size_t>(levelNum < 0 ? 0 : levelNum);
        if (index >= names.size() && levelNum >= 1)
            index = static_cast<size_t>(progressManager->LoopedLevelIndex(levelNum)) + 1;
        if (index < names.size()) name = names[index];
    }
    return std::to_string(levelNum) + ". " + name;
}

void LevelChooserView::SetLevelText() {
    if (levelText != nullptr) levelText->text = LevelText(progressManager->ChosenLevelNumToPlay);
    // CurrentLevel is asked only when there is a levels config; without one the miniature keeps
    // what it showed before.
    if (mapMiniature != nullptr && progressManager->GetLevelsConfig() != nullptr) {
        const std::string path = "Levels/" + progressManager->CurrentLevel().MapName + ".json";
        std::string text;
        // A map that can't be read is passed on as empty text, which makes Show clear the old dots
        // and log the path instead of leaving another level's map on the card.
        if (Platform::Resources::ReadText(path, text))
            mapMiniature->Show(path, text);
        else
            mapMiniature->Show(path, "");
    }
}

void LevelChooserView::SetInteractableStateOfButtons() {
    const int chosen = progressManager->ChosenLevelNumToPlay;
    // Either arrow may be missing from the layout, and the canvas group is optional too: without
    // it the button is still switched, only not dimmed.
    const auto set = [](Platform::Button* button, bool interactable) {
        if (button == nullptr) return;
        button->interactable = interactable;
        // An arrow that leads nowhere looks it.
        if (auto* group = button->GetComponent<Platform::CanvasGroup>())
            group->alpha = interactable ? 1.0f : DisabledArrowAlpha;
    };
    set(leftButton, chosen != 1);
    set(rightButton, chosen != progressManager->MaxPassedActualLevelNum);
}

void LevelChooserView::UpdateTipButton() {
    if (showNotifButton != nullptr) showNotifButton->gameObject()->SetActive(treasureManager->HasLevelTreasures());
}

void LevelChooserView::OnLeftButtonClicked() {
    if (isAnimatingTransition) return;
    // The limit is checked again here because a swipe calls this handler directly and so bypasses
    // the arrow's interactable state.
    if (progressManager->ChosenLevelNumToPlay <= 1) return;
    --progressManager->ChosenLevelNumToPlay;
    // The trigger follows the arrow, not the finger: a swipe to the right arrives here and plays
    // "swipe_left".
    StartTransition(SwipeLeftTrigger);
}

void LevelChooserView::OnRightButtonClicked() {
    if (isAnimatingTransition) return;
    if (progressManager->ChosenLevelNumToPlay >= progressManager->MaxPassedActualLevelNum) return;
    ++progressManager->ChosenLevelNumToPlay;
    StartTransition(SwipeRightTrigger);
}

void LevelChooserView::StartTransition(const char* trigger) {
    // The arrows follow the new choice at once, while the text waits for the middle event. After a
    // move from level 2 to 1 the left arrow is already off during the animation.
    SetInteractableStateOfButtons();
    Debugger::Log("Level chooser: level " + std::to_string(progressManager->ChosenLevelNumToPlay) + " chosen",
                  LogsCategory::Log);
    // A disabled animator would send no events, so the lock must not be set on this path or no
    // later move would be accepted.
    if (animator == nullptr || !animator->isActiveAndEnabled()) {
        // Nothing to wait for: the card changes at once.
        ChangeTexts();
        return;
    }
    // From here both move handlers return early until OnAnimationEnded, called by the animation's
    // event or by OnDisable, clears the flag.
    isAnimatingTransition = true;
    animator->SetTrigger(trigger);
}

void LevelChooserView::ChangeTexts() {
    UpdateTipButton();
    SetLevelText();
}

void LevelChooserView::OnAnimationEnded() { isAnimatingTransition = false; }

void LevelChooserView::ShowTip() {
    if (canvasGroup != nullptr) {
        // The opposite fade may still be running on the same group, and the two would pull its
        // alpha in different directions.
        Platform::Tweens::Kill(canvasGroup);
        Platform::DOFade(canvasGroup, 1.0f, TipFadeSeconds).SetUpdate(true);
    }
    tipUpdateOn = true;
    // Gives the bubble one Update without an input check, so the click that opened it can't close
    // it at once: the first Update sees 1 and lowers it to 0, and the next one starts looking for
    // input.
    framesToCheckForDisablingTip = 1;
}

void LevelChooserView::HideTip() {
    tipUpdateOn = false;
    if (canvasGroup != nullptr) {
        Platform::Tweens::Kill(canvasGroup);
        Platform::DOFade(canvasGroup, 0.0f, TipFadeSeconds).SetUpdate(true);
    }
}

void LevelChooserView::Update() {
    if (!tipUpdateOn) return;
    if (framesToCheckForDisablingTip <= 0 &&
        (Platform::Input::touchCount() > 0 || Platform::Input::GetMouseButtonDown(0)))
        HideTip();
    --framesToCheckForDisablingTip;
}

}  // namespace Hexhold
