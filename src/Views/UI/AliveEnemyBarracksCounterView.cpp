/*
 * Shows the barracks count as text and plays a one-time intro sequence. Start hides the counter at
 * scale zero; the intro then runs at once or, in the tutorial level, when a started stage's rule
 * asks for it. The intro's callback takes the starting number, and from then on each death signal
 * rewrites the text from the manager's current count.
 */
#include "Views/UI/AliveEnemyBarracksCounterView.h"

#include "Managers/EnemiesManager.h"
#include "Managers/ProgressManager.h"
#include "Managers/TutorStageRules.h"
#include "Platform/Transform.h"
#include "Platform/Tween/Tweens.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/Text.h"
#include "Types/TutorStageInfo.h"

namespace Hexhold {

namespace {
constexpr float IntroDelay = 0.3f;
constexpr float GrowScale = 2.0f;
constexpr float StepSeconds = 0.5f;
// Growth runs from 0.3 s to 0.8 s, so the punch begins 0.15 s before it ends.
constexpr float PunchAt = 0.65f;  // seconds into the intro
constexpr float PunchStrength = 0.5f;
constexpr int PunchVibrato = 3;
constexpr float PunchElasticity = 0.5f;
}  // namespace

void AliveEnemyBarracksCounterView::Inject(Platform::Framework::Injector& in) {
    in(enemiesManager);
    in(progressManager);
    in(enemyBarrackDiedSignal);
    in(onTutorStageChangeSignal);
}

void AliveEnemyBarracksCounterView::Start() {
    SubscribeToCallbacks(true);
    transform()->SetLocalScale(Platform::Vector3(0.0f));
    // Must be stored before PlayIntro, which hands this position to the move that brings the
    // counter back.
    startPos = transform()->localPosition();
    if (timerGroup != nullptr) timerGroup->alpha = 0.0f;
    if (!progressManager->IsTutorLevel()) PlayIntro();
}

void AliveEnemyBarracksCounterView::OnDestroy() {
    SubscribeToCallbacks(false);
    // The sequence's callback and tweens hold this view and its transform, so it must not outlive
    // them.
    intro.Kill();
}

void AliveEnemyBarracksCounterView::SubscribeToCallbacks(bool subscribe) {
    // Repeated calls do nothing, and a destroy without a Start returns here before any signal is
    // touched.
    if (subscribe == subscribed) return;
    subscribed = subscribe;
    // Only the tutorial level holds the intro back for its stage.
    const bool tutor = progressManager->IsTutorLevel();
    if (subscribe) {
        enemyBarrackDiedSignal->AddListener(this, &AliveEnemyBarracksCounterView::UpdateBarracksCounter);
        if (tutor) onTutorStageChangeSignal->AddListener(this, &AliveEnemyBarracksCounterView::ProcessTutorStageChange);
    } else {
        enemyBarrackDiedSignal->RemoveListener(this, &AliveEnemyBarracksCounterView::UpdateBarracksCounter);
        onTutorStageChangeSignal->RemoveListener(this, &AliveEnemyBarracksCounterView::ProcessTutorStageChange);
    }
}

void AliveEnemyBarracksCounterView::ProcessTutorStageChange(TutorStageInfo* stageInfo) {
    if (stageInfo == nullptr || stageInfo->CurrentState != TutorStageInfo::State::Started) return;
    // A stage without a rule leaves the counter hidden, as does a rule that does not introduce it.
    const TutorStageRule* rule = TutorStageRules::Find(stageInfo->TutorType, stageInfo->StageNum);
    if (rule != nullptr && rule->IntroducesBarracksCounter) PlayIntro();
}

void AliveEnemyBarracksCounterView::PlayIntro() {
    // The tutorial may start its stage 6 again after a failed drop; the counter is introduced once.
    if (introStarted) return;
    introStarted = true;
    Platform::Transform* t = transform();
    intro = Platform::Tweens::Sequence();
    intro.AppendInterval(IntroDelay)
        .AppendCallback([this, t] {
            // Measured from the parent's origin and not from startPos: a startY of 300 puts the
            // counter at local (0, -300, 0).
            t->SetLocalPosition(Platform::Vector3(0.0f, -startY, 0.0f));
            // Taken after the 0.3 s delay, so barracks that fell earlier are not in the total. The
            // first text thus has equal numbers, such as "3/3".
            startAmountOfEnemyBases = enemiesManager->BarracksCount();
            amountTaken = true;
            RefreshText();
        })
        .Append(Platform::Tweens::DOScale(t, GrowScale, StepSeconds))
        .Insert(PunchAt, Platform::Tweens::DOPunchScale(t, Platform::Vector3(PunchStrength), StepSeconds, PunchVibrato,
                                                        PunchElasticity))
        .Append(Platform::Tweens::DOLocalMove(t, startPos, StepSeconds))
        .Join(Platform::Tweens::DOScale(t, 1.0f, StepSeconds));
    if (timerGroup != nullptr) intro.Append(Platform::Tweens::DOFade(timerGroup, 1.0f, StepSeconds));
}

void AliveEnemyBarracksCounterView::UpdateBarracksCounter(EnemyBarracksView*) {
    // Before the intro has taken the level's number of barracks there is no count to show.
    if (amountTaken) RefreshText();
}

void AliveEnemyBarracksCounterView::RefreshText() {
    // Asks the manager afresh instead of subtracting one per signal, so the text cannot drift from
    // its count. With a total of 3 and 2 left it reads "2/3".
    const int alive = enemiesManager->BarracksCount();
    shownText = std::to_string(alive) + "/" + std::to_string(startAmountOfEnemyBases);
    if (alliveEnemyBarrackText != nullptr) alliveEnemyBarrackText->text = shownText;
}

}  // namespace Hexhold
