#pragma once
#include "Platform/Framework/Context.h"
#include "Platform/Tween/Tween.h"
#include "Utils/Signals.h"
#include "Views/Panels/BasePanelView.h"

namespace Platform {
class Animator;
class Button;
class Text;
}  // namespace Platform

namespace Hexhold {

class PauseManager;
class ProgressManager;

// The in-level HUD's root: the pause button, the red alarm when the base takes damage, and the
// fades of the whole HUD when the level is lost or the base revived.
class GamePanelView : public BasePanelView {
public:
    // The alarm's trigger on the damage animator.
    static constexpr const char* AlarmTrigger = "alarm";
    // Seconds of real time the HUD takes to fade out or in.
    static constexpr float FadeDuration = 0.5f;

    void Inject(Platform::Framework::Injector& in) override;

    // ---- Editor fields ----
    Platform::Button* pauseButton = nullptr;
    // Fast-forward: toggles the game between normal and double speed; each level starts at normal.
    Platform::Button* speedButton = nullptr;
    Platform::Text* speedLabel = nullptr;
    // Has a trigger "alarm" whose clip flashes the screen red.
    Platform::Animator* damageAnimator = nullptr;

    // Fades the HUD's canvas group to `alfa` over FadeDuration of real time.
    void SetAlfa(float alfa);
    // Outside the tutorial level: input stops and the pause panel opens.
    void PauseClicked();
    void SpeedClicked();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void ProcessBaseDamage(float damage);

    void ShowSpeed();

    ProgressManager* progressManager = nullptr;
    PauseManager* pauseManager = nullptr;
    BlockInputSignal* blockInputSignal = nullptr;
    DamagePlayerBaseSignal* damagePlayerBaseSignal = nullptr;

    Platform::Tween fade;
    int pauseListener = 0;
    int speedListener = 0;
    bool subscribed = false;
};

}  // namespace Hexhold
