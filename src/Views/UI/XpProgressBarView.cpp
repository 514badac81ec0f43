/*
 * Turns the collected XP total into a slider fill for the current level and moves the bar there.
 * Each XP signal refreshes the level text, stops the running animation and starts a new one from
 * the fill now on screen. TargetFill works out the goal, AnimateBar moves towards it, and
 * AddXpStep empties the bar after a full span. In the tutorial level the signal refreshes only the
 * text.
 */
#include "Views/UI/XpProgressBarView.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "Managers/PlayerXPManager.h"
#include "Managers/ProgressManager.h"
#include "Options/Config.h"
#include "Platform/Input.h"
#include "Platform/Time.h"
#include "Platform/UI/Slider.h"
#include "Platform/UI/Text.h"
#include "Platform/World.h"

namespace Hexhold {

void XpProgressBarView::Inject(Platform::Framework::Injector& in) {
    in(progressManager);
    in(playerXPManager);
    in(onPlayerXPUpdatedSignal);
    in(config);
}

void XpProgressBarView::Start() {
    ShowLevel();
    // A bar that appears mid-level shows where the level stands without counting up to it.
    if (!progressManager->IsTutorLevel()) {
        bool reached = false;
        SetValue(TargetFill(progressManager->CollectedXp, reached));
    }
    inited = true;
    if (!listening) {
        onPlayerXPUpdatedSignal->AddListener(this, &XpProgressBarView::SetPlayerXpProgressBar);
        listening = true;
    }
}

void XpProgressBarView::Update() {
    if (Platform::Input::GetKeyDown(Platform::KeyCode::Space)) playerXPManager->AddXp(ShortcutXp);
}

void XpProgressBarView::OnDestroy() {
    if (listening) onPlayerXPUpdatedSignal->RemoveListener(this, &XpProgressBarView::SetPlayerXpProgressBar);
    listening = false;
    // The routine runs on the persistent runner, not on this view, so it must be stopped here or
    // it would go on using a destroyed view.
    StopAnimation();
}

void XpProgressBarView::SetPlayerXpProgressBar() {
    ShowLevel();
    AddXp(progressManager->CollectedXp);
}

void XpProgressBarView::AddXp(float newTotalXp) {
    if (progressManager->IsTutorLevel()) return;
    StopAnimation();
    animateXPRoutine = Platform::World::Current().PersistentRunner().Start(AddXpStep(newTotalXp));
}

float XpProgressBarView::TargetFill(float totalXp, bool& levelReached) const {
    levelReached = false;
    const int level = progressManager->PlayerLevel;
    static const std::vector<int> none;
    const std::vector<int>& needed = config->BalanceConfig().NeededXpToUpLevel;
    // Past the last threshold there is no further level to fill towards: the bar stays full.
    if (level < 0 || level >= int(needed.size())) return 1.0f;
    // Thresholds are running totals, not amounts per level. With thresholds 10 and 30 at level 1,
    // the span is 20: a total of 15 gives 5 / 20 = 0.25, and 30 reports the level as reached.
    const float previous = level == 0 ? 0.0f : float(needed[size_t(level - 1)]);
    const float span = float(needed[size_t(level)]) - previous;
    const float into = totalXp - previous;
    if (into >= span) {
        levelReached = true;
        return 1.0f;
    }
    // A total below the previous threshold gives a negative share, which the clamp turns into an
    // empty bar.
    return std::clamp(into / span, 0.0f, 1.0f);
}

Platform::Routine XpProgressBarView::AddXpStep(float totalXp) {
    bool reached = false;
    const float target = TargetFill(totalXp, reached);
    co_await AnimateBar(Value(), target);
    if (reached) {
        // XP past the span shows with the next update, after the level-up has been taken.
        SetValue(0.0f);
        ShowLevel();
    }
    // An empty handle is what tells IsAnimating that the move is over.
    animateXPRoutine = {};
}

Platform::Routine XpProgressBarView::AnimateBar(float from, float to) {
    // Time follows distance, so the pace is even: from 0.25 to 0.75 takes 0.5 × 0.5 = 0.25 s. A
    // move of less than 0.02 of the bar jumps, which also keeps a zero duration out of the
    // division below.
    const float duration = std::fabs(to - from) * FullBarSeconds;
    if (duration < MinAnimatedSeconds) {
        SetValue(to);
        co_return;
    }
    float elapsed = 0.0f;
    while (elapsed < duration) {
        co_await Platform::NextFrame();
        elapsed += Platform::Time::deltaTime();
        const float t = std::clamp(elapsed / duration, 0.0f, 1.0f);
        // With the default curve, a quarter of the time gives 0.1 + 0.25 × 1.9 = 0.575 of the
        // move.
        SetValue(from + std::clamp(XpAddingSpeed.Evaluate(t), 0.0f, 1.0f) * (to - from));
    }
    // Lands exactly on the goal even when a curve set in the editor ends below 1.
    SetValue(to);
}

void XpProgressBarView::ShowLevel() {
    // PlayerLevel counts from 0, the text from 1.
    if (levelText != nullptr) levelText->text = "Player lvl " + std::to_string(progressManager->PlayerLevel + 1);
}

float XpProgressBarView::Value() const { return slider != nullptr ? slider->value() : 0.0f; }

void XpProgressBarView::SetValue(float value) {
    if (slider != nullptr) slider->SetValue(value);
}

bool XpProgressBarView::IsAnimating() const {
    return animateXPRoutine && Platform::World::HasCurrent() &&
           Platform::World::Current().PersistentRunner().IsRunning(animateXPRoutine);
}

void XpProgressBarView::StopAnimation() {
    // The view may be destroyed when there is no current world, so that is checked before asking
    // for its runner.
    if (animateXPRoutine && Platform::World::HasCurrent())
        Platform::World::Current().PersistentRunner().Stop(animateXPRoutine);
    animateXPRoutine = {};
}

}  // namespace Hexhold
