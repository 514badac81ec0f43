#pragma once
#include <string>

#include "Platform/AnimationCurve.h"
#include "Platform/Framework/Context.h"
#include "Platform/Framework/Mediator.h"
#include "Platform/Framework/View.h"
#include "Platform/Routine.h"
#include "Utils/Signals.h"

namespace Platform {
class Slider;
class Text;
}  // namespace Platform

namespace Hexhold {

class Config;
class PlayerXPManager;
class ProgressManager;

// The HUD's experience bar with the player's in-level level ("lvl 2"). The bar fills towards the
// share of the current level's XP span gathered so far, in game time, so it stands still while the
// game is paused. It animates on the world's persistent runner, so hiding the bar does not cut an
// animation short; the view's destruction does.
class XpProgressBarView : public Platform::Framework::View {
public:
    // Seconds a full bar (0 to 1) takes to fill; a move takes its share of this.
    static constexpr float FullBarSeconds = 0.5f;
    // Moves shorter than this (in seconds) jump.
    static constexpr float MinAnimatedSeconds = 0.01f;
    // XP the Space key gives.
    static constexpr float ShortcutXp = 10.0f;

    void Inject(Platform::Framework::Injector& in) override;

    // ---- Editor fields ----
    Platform::Slider* slider = nullptr;
    Platform::Text* levelText = nullptr;
    // Progress of an animation (0..1) → share of the move shown, clamped to 0..1. The default rushes
    // ahead: a tenth of the way at once, the whole way a little before half the time.
    Platform::AnimationCurve XpAddingSpeed = Platform::AnimationCurve::Linear(0.0f, 0.1f, 1.0f, 2.0f);

    // Shows `newTotalXp` (the level's collected total) on the bar; nothing in the tutorial level.
    void AddXp(float newTotalXp);
    // The experience changed: the level text and the bar follow.
    void SetPlayerXpProgressBar();

    float Value() const;
    bool IsAnimating() const;
    bool IsInited() const { return inited; }

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    Platform::Routine AddXpStep(float totalXp);
    Platform::Routine AnimateBar(float from, float to);
    // The fill `totalXp` gives in the current level; `levelReached` when the span is full.
    float TargetFill(float totalXp, bool& levelReached) const;
    void ShowLevel();
    void SetValue(float value);
    void StopAnimation();

    ProgressManager* progressManager = nullptr;
    PlayerXPManager* playerXPManager = nullptr;
    OnPlayerXPUpdatedSignal* onPlayerXPUpdatedSignal = nullptr;
    Config* config = nullptr;

    bool inited = false;
    bool listening = false;
    Platform::RoutineHandle animateXPRoutine;
};

// Holds only its view.
class XpProgressBarMediator : public Platform::Framework::MediatorOf<XpProgressBarView> {};

}  // namespace Hexhold
