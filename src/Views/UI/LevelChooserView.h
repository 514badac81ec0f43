#pragma once
#include <string>

#include "Platform/Framework/Context.h"
#include "Platform/Framework/Mediator.h"
#include "Platform/Framework/View.h"
#include "Utils/Signals.h"

namespace Platform {
class Animator;
class Button;
class CanvasGroup;
class Text;
}  // namespace Platform

namespace Hexhold {

class AnimationEventsCaller;
class ProgressManager;
class SwipeHandlerOnImage;
class TreasureManager;

// The level card of the lobby's home page: "N.Name" of the level the player will play, arrows and
// swipes to move between level 1 and the highest level reached, and a hint button for a level that
// still hides treasures. A move changes the choice at once (it is what play starts) and plays the
// card's swipe animation: the text changes at the animation's middle event, and further moves are
// ignored until its end event.
class MapMiniatureView;

class LevelChooserView : public Platform::Framework::View {
public:
    static constexpr const char* SwipeLeftTrigger = "swipe_left";
    static constexpr const char* SwipeRightTrigger = "swipe_right";
    static constexpr float TipFadeSeconds = 0.5f;
    static constexpr float DisabledArrowAlpha = 0.35f;  // an arrow at either end of the levels

    void Inject(Platform::Framework::Injector& in) override {
        in(progressManager);
        in(treasureManager);
        in(updateLevelChooserButtonsSignal);
    }

    // ---- Editor fields ----
    Platform::Text* levelText = nullptr;
    MapMiniatureView* mapMiniature = nullptr;  // the chosen level's map, small
    Platform::Button* leftButton = nullptr;
    Platform::Button* rightButton = nullptr;
    Platform::Animator* animator = nullptr;
    Platform::Button* showNotifButton = nullptr;
    Platform::CanvasGroup* canvasGroup = nullptr;  // the hint bubble
    SwipeHandlerOnImage* swipeAreaImage = nullptr;
    AnimationEventsCaller* animationEventsCaller = nullptr;

    void SetLevelText();
    void SetInteractableStateOfButtons();
    void UpdateTipButton();
    void ShowTip();
    void HideTip();
    void OnLeftButtonClicked();
    void OnRightButtonClicked();
    // The animation's middle and end events.
    void ChangeTexts();
    void OnAnimationEnded();

    // "N.Name". Past the end of the name list a level replays a configured level, and shows that
    // level's name under its own number.
    std::string LevelText(int levelNum) const;

    bool IsAnimatingTransition() const { return isAnimatingTransition; }
    bool IsTipShown() const { return tipUpdateOn; }
    int FramesToCheckForDisablingTip() const { return framesToCheckForDisablingTip; }

protected:
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void SubscribeToCallbacks(bool subscribe);
    void StartTransition(const char* trigger);

    ProgressManager* progressManager = nullptr;
    TreasureManager* treasureManager = nullptr;
    UpdateLevelChooserButtonsSignal* updateLevelChooserButtonsSignal = nullptr;

    bool isAnimatingTransition = false;
    int framesToCheckForDisablingTip = -1;
    // The per-frame update runs only while the hint is shown.
    bool tipUpdateOn = false;
    bool subscribed = false;
    int leftClick = 0;
    int rightClick = 0;
    int tipClick = 0;
};

// The level chooser's mediator holds nothing.
class LevelChooserMediator : public Platform::Framework::MediatorOf<LevelChooserView> {};

}  // namespace Hexhold
