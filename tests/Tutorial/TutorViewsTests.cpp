/*
 * Builds the tutorial's views on bare objects and drives them with stage changes, button clicks,
 * touches and passing time. Fades are sampled partway and after their end, and whether an object
 * is active is checked apart from its alpha, because a faded object is switched off only when its
 * fade is over. The activator must work while the time scale is 0, whereas the start hint must
 * wait, so tests that stop time set the scale back to 1 before they end.
 */
#include "Placement/PlacementFixture.h"
#include "Platform/Input.h"
#include "Platform/Time.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectTransform.h"
#include "TutorFixture.h"
#include "Views/Tutor/StartTip.h"
#include "Views/Tutor/TowerBuildingTutorHelperView.h"
#include "Views/Tutor/TutorObjectActivatorView.h"
#include "Views/Tutor/TutorStepCompleterView.h"

using namespace Hexhold;
using Platform::GameObject;

namespace {
// Starts inactive and fully transparent, so whatever shows later was brought up by the view under
// test.
Platform::CanvasGroup* GroupObject(const char* name) {
    GameObject* go = GameObject::Create(name);
    go->AddComponent<Platform::RectTransform>();
    auto* group = go->AddComponent<Platform::CanvasGroup>();
    group->alpha = 0.0f;
    go->SetActive(false);
    return group;
}
}  // namespace

// The tutorial starts paused, so the activator's fades run in real time.
TEST_F(TutorFixture, AnActivatorShowsItsObjectsWhileItsStageRunsAndFadesThemOutAfter) {
    Platform::Time::SetTimeScale(0.0f);
    Platform::CanvasGroup* group = GroupObject("Hint");
    GameObject* imageObject = GameObject::Create("Glow");
    imageObject->AddComponent<Platform::RectTransform>();
    auto* image = imageObject->AddComponent<Platform::Image>();
    image->color.a = 0.0f;
    imageObject->SetActive(false);
    GameObject* arrow = GameObject::Create("Arrow");
    arrow->SetActive(false);
    auto* activator = GameObject::Create("Activator")->AddComponent<TutorObjectActivatorView>();
    activator->activateOnStage = 2;
    activator->canvasGroup = group;
    activator->image = image;
    activator->gameObjectToActivate = arrow;

    At(1);
    tutor->CompleteStage(1);  // stage 2 starts
    EXPECT_TRUE(group->gameObject()->activeSelf());
    EXPECT_TRUE(imageObject->activeSelf());
    EXPECT_TRUE(arrow->activeSelf());
    // Half a second lands inside the fade-in; after 1.1 s in all it has to be complete.
    tw->Seconds(0.5);
    EXPECT_GT(group->alpha, 0.0f);
    EXPECT_LT(group->alpha, 1.0f);
    tw->Seconds(0.6);
    EXPECT_FLOAT_EQ(group->alpha, 1.0f);
    EXPECT_FLOAT_EQ(image->color.a, 1.0f);

    // Another tutorial's stage 2, and other stages of this one, leave it alone.
    TutorStageInfo lobby;
    // A separate record sent by hand: same stage number, other tutorial. The shared record stays
    // on main stage 2.
    lobby.TutorType = TutorStageInfo::Type::Lobby;
    lobby.StageNum = 2;
    lobby.CurrentState = TutorStageInfo::State::Completed;
    Get<OnTutorStageChangeSignal>()->Dispatch(&lobby);
    tutor->ReturnToPreviousStep(3);  // announces 0..2 completed …
    EXPECT_FALSE(arrow->activeSelf());
    // This call announces stage 2 as completed before starting it, so a fade-out and a fade-in are
    // asked for back to back and the fade-in has to win.
    tutor->ReturnToPreviousStep(2);  // … and stage 2 starting again brings it back
    EXPECT_TRUE(arrow->activeSelf());
    // A fade-out still running from the hiding above would have pulled the alpha below 1 by now.
    tw->Seconds(1.1);
    EXPECT_FLOAT_EQ(group->alpha, 1.0f);

    tutor->CompleteStage(2);
    // The plain object has no fade and goes at once, while the group and the image stay active
    // until theirs ends, within 0.6 s.
    EXPECT_FALSE(arrow->activeSelf());
    EXPECT_TRUE(group->gameObject()->activeSelf()) << "the group goes when its fade-out is over";
    tw->Seconds(0.6);
    EXPECT_FLOAT_EQ(group->alpha, 0.0f);
    EXPECT_FALSE(group->gameObject()->activeSelf());
    EXPECT_FALSE(imageObject->activeSelf());
    Platform::Time::SetTimeScale(1.0f);
}

TEST_F(TutorFixture, AStepCompleterButtonCompletesTheStageItNames) {
    struct Case {
        const char* what;
        int running, named, next;
    };
    const Case cases[] = {
        {"the running stage", 4, 4, 5},
        {"a later stage", 1, 5, 6},
        {"left at -1: the running stage is skipped", 2, -1, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject* go = GameObject::Create("OkButton");
        go->AddComponent<Platform::RectTransform>();
        auto* button = go->AddComponent<Platform::Button>();
        auto* completer = go->AddComponent<TutorStepCompleterView>();
        // For -1 the field is left alone, so that case also checks the completer's default.
        if (c.named != -1) completer->stageToComplete = c.named;
        tw->Frames(1);
        At(c.running);
        Forget();
        button->onClick.Invoke();
        EXPECT_EQ(completed, std::vector<int>{c.named});
        EXPECT_EQ(tutor->CurrentStageInfo.StageNum, c.next);
        Platform::Destroy(go);
        tw->Frames(1);
        button = nullptr;
    }
}

TEST_F(PlacementFixture, TheTowerBuildingHelperPlacesTwoMachineGunsAndForcesOneCell) {
    auto* helper = GameObject::Create("TowerBuildingTutorHelper")->AddComponent<TowerBuildingTutorHelperView>();
    // The cells are set before the first frame runs, since a single frame later both towers and
    // the forced cell are expected.
    helper->firstBuildedTowerHex = Cell(2, 2);
    helper->secondBuildedTowerHex = Cell(2, 3);
    helper->towerHexToBuildTower = Cell(3, 2);
    tw->Frames(1);
    EXPECT_TRUE(HasTower(2, 2));
    EXPECT_TRUE(HasTower(2, 3));
    EXPECT_EQ(KindAt(2, 2), TowerType::MachineGun);
    EXPECT_EQ(KindAt(2, 3), TowerType::MachineGun);
    EXPECT_EQ(hexManager->TutorsForcedHexToBuild, Cell(3, 2));

    // Only the forced cell lights up; every other owned free cell shows as blocked.
    hexManager->HighLightHexAvailableForBuilding(true);
    // The count and the check of the cell work together: exactly one lit, and it is (3, 2), so no
    // other cell can be.
    int lit = 0;
    for (FieldHex* hex : hexManager->AllHexes) lit += hex->IsHighlightedForBuilding() ? 1 : 0;
    EXPECT_EQ(lit, 1);
    EXPECT_TRUE(Cell(3, 2)->IsHighlightedForBuilding());
    hexManager->HighLightHexAvailableForBuilding(false);
}

class StartTipTest : public TutorFixture {
protected:
    StartTip* MakeTip() {
        Platform::CanvasGroup* group = GroupObject("StartTip");
        // The helper hands the group over inactive, so it is switched on before the tip is added
        // and gets its first frame.
        group->gameObject()->SetActive(true);
        auto* tip = group->gameObject()->AddComponent<StartTip>();
        tw->Frames(1);
        return tip;
    }
};

// The checks fall at about 0.35, 1.35, 1.65 and 2.05 s: faded in, still shown just before 1.5 s,
// hidden just after, then transparent and inactive once the fade-out is done.
TEST_F(StartTipTest, TheStartHintFadesInAndGoesByItselfInGameTime) {
    StartTip* tip = MakeTip();
    auto* group = tip->GetComponent<Platform::CanvasGroup>();
    EXPECT_TRUE(tip->IsMessageShown());
    tw->Seconds(0.35);
    EXPECT_FLOAT_EQ(group->alpha, 1.0f);
    tw->Seconds(1.0);
    EXPECT_TRUE(tip->IsMessageShown());
    tw->Seconds(0.3);
    EXPECT_FALSE(tip->IsMessageShown()) << "hidden 1.5 s after it started";
    tw->Seconds(0.4);
    EXPECT_FLOAT_EQ(group->alpha, 0.0f);
    EXPECT_FALSE(tip->gameObject()->activeSelf());
}

TEST_F(StartTipTest, AnyTouchHidesTheStartHintAtOnce) {
    StartTip* tip = MakeTip();
    Platform::Input::FeedPointerDown({500.0f, 900.0f});
    tw->Frames(1);
    // The message counts as hidden within a frame of the touch, but the object is checked 0.4 s
    // later to leave room for the fade-out.
    EXPECT_FALSE(tip->IsMessageShown());
    Platform::Input::FeedPointerUp({500.0f, 900.0f});
    tw->Seconds(0.4);
    EXPECT_FALSE(tip->gameObject()->activeSelf());
}

TEST_F(StartTipTest, WhileTheGameIsPausedTheStartHintWaits) {
    Platform::Time::SetTimeScale(0.0f);
    StartTip* tip = MakeTip();
    // Twice the hint's 1.5 s life passes in real time, yet the alpha has not left 0: neither the
    // fade-in nor the countdown moves. The 2 s after time resumes are enough for the whole life.
    tw->Seconds(3.0);
    EXPECT_TRUE(tip->IsMessageShown());
    EXPECT_FLOAT_EQ(tip->GetComponent<Platform::CanvasGroup>()->alpha, 0.0f);
    Platform::Time::SetTimeScale(1.0f);
    tw->Seconds(2.0);
    EXPECT_FALSE(tip->IsMessageShown());
}
