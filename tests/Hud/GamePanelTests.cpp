#include <string>
#include <vector>

#include "HudFixture.h"
#include "Platform/Animator.h"
#include "Platform/SceneManager.h"
#include "Platform/Time.h"
#include "Platform/UI/Image.h"
#include "Types/SceneType.h"

using namespace Hexhold;

namespace {
// A column of the block map clear of the HUD on the screen.
constexpr int FreeColumnInTutorial = 2;
}  // namespace

class GamePanelTest : public HudFixture {
protected:
    void SetUp() override {
        HudFixture::SetUp();
        if (HasFatalFailure()) return;
        // Keeps the whole sequence, so a test can tell one block from a block that was sent twice
        // or lifted again.
        Get<BlockInputSignal>()->AddListener(this, [this](bool block) { blocks.push_back(block); });
        // The pause panel's scene, standing in for the real one.
        Platform::SceneManager::Instance().Register(ToString(SceneType::PausePanel), [](Platform::Scene&) {
            Platform::GameObject::Create(ToString(SceneType::PausePanel));
        });
    }
    // The scene may still be loading or already be there, depending on how many frames have
    // passed, so either counts as asked for.
    bool PausePanelAsked() const {
        for (const SceneInfo& info : Get<ScenesLoader>()->LoadingSceneInfos())
            if (info.Type == SceneType::PausePanel) return true;
        return tw->world.Scenes().GetSceneByName(ToString(SceneType::PausePanel)) != nullptr;
    }
    float HudAlpha() const { return hud->GetComponent<Platform::CanvasGroup>()->alpha; }

    std::vector<bool> blocks;
};

TEST_F(GamePanelTest, TheHudIsOneRootWithItsCanvasAndTheNamedControls) {
    ShowHud();
    EXPECT_EQ(hud->name, "GamePanel");
    ASSERT_NE(hud->GetComponent<Platform::Canvas>(), nullptr);
    EXPECT_EQ(hud->GetComponent<Platform::Canvas>()->sortingOrder, 0);
    EXPECT_EQ(view->Type(), SceneType::GamePanel);
    EXPECT_EQ(view->canvasGroup, hud->GetComponent<Platform::CanvasGroup>());
    // ShowHud lets a full second pass, well beyond the quarter-second appear effect.
    EXPECT_FLOAT_EQ(HudAlpha(), 1.0f) << "faded in";

    Platform::GameObject* pause = Platform::UiLookup::FindPressable("PauseButton");
    ASSERT_NE(pause, nullptr);
    const Platform::Rect rect = pause->GetComponent<Platform::RectTransform>()->WorldRect();
    EXPECT_GE(rect.width, 120.0f);
    EXPECT_GE(rect.height, 120.0f);
    EXPECT_GT(rect.center().x, 900.0f) << "top right";
    EXPECT_GT(rect.center().y, 1700.0f);

    // The opened kinds and the next one to unlock show, in the balance's order; later locked
    // kinds wait hidden.
    const size_t kinds = config->BalanceConfig().TowersInUsing.size();
    ASSERT_EQ(panel->slots.size(), kinds);
    std::vector<size_t> shown;
    bool nextShown = false;
    for (size_t i = 0; i < kinds; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Slot(static_cast<int>(i))->TowerType(), config->BalanceConfig().TowersInUsing[i]);
        // An unlocked slot is expected on the screen, and so is the first locked one. With open,
        // open, locked, locked the answers are yes, yes, yes, no. nextShown may change only after
        // this line, or the first locked slot would hide itself.
        const bool expected = !Slot(static_cast<int>(i))->IsLocked() || !nextShown;
        nextShown = nextShown || Slot(static_cast<int>(i))->IsLocked();
        Platform::GameObject* slot = Platform::UiLookup::FindPressable("TowerSlot" + std::to_string(i));
        ASSERT_EQ(slot != nullptr, expected);
        if (!expected) continue;
        shown.push_back(i);
        ASSERT_EQ(slot, Slot(static_cast<int>(i))->gameObject());
        const Platform::Rect slotRect = slot->GetComponent<Platform::RectTransform>()->WorldRect();
        EXPECT_FLOAT_EQ(slotRect.width, 200.0f);
        EXPECT_FLOAT_EQ(slotRect.height, 240.0f);
        EXPECT_LT(slotRect.y, 300.0f) << "along the bottom";
    }
    // Without a locked kind the loop would never have tried the rule about the next one to unlock.
    ASSERT_TRUE(nextShown) << "the fixture opens only some kinds";
    // Up to five fit one row.
    ASSERT_LE(shown.size(), 5u);
    for (size_t i : shown) EXPECT_FLOAT_EQ(SlotCenter(static_cast<int>(i)).y, SlotCenter(0).y);
}

TEST_F(GamePanelTest, PauseBlocksTheInputAndOpensThePausePanel) {
    ShowHud();
    Tap(Center(view->pauseButton->gameObject()));
    // Exactly one block and no release, so the input stays blocked while the pause panel opens.
    EXPECT_EQ(blocks, std::vector<bool>{true});
    EXPECT_TRUE(PausePanelAsked());
}

TEST_F(GamePanelTest, InTheTutorialLevelThePauseButtonIsHiddenAndItsPlaceDoesNothing) {
    progress->MaxPassedActualLevelNum = 0;
    progress->ChosenLevelNumToPlay = 0;
    ShowHud();
    EXPECT_FALSE(view->pauseButton->gameObject()->activeSelf());
    EXPECT_EQ(Platform::UiLookup::FindPressable("PauseButton"), nullptr);
    // The hidden button still has a place on the screen, so this tap proves that nothing there
    // reacts.
    Tap(Center(view->pauseButton->gameObject()));
    view->PauseClicked();  // even when called
    EXPECT_TRUE(blocks.empty());
    EXPECT_FALSE(PausePanelAsked());
}

TEST_F(GamePanelTest, EveryHitOnTheBaseFlashesTheRedAlarm) {
    ShowHud();
    Platform::Animator* animator = view->damageAnimator;
    ASSERT_NE(animator, nullptr);
    auto* red = animator->GetComponent<Platform::Image>();
    ASSERT_NE(red, nullptr);
    EXPECT_FALSE(red->raycastTarget) << "the alarm never takes a touch";
    EXPECT_FALSE(red->enabled());

    Get<DamagePlayerBaseSignal>()->Dispatch(3.0f);
    // 0.2 seconds falls inside the flash; with the 0.4 further down, 0.6 seconds have passed and
    // the animator is back in Idle.
    tw->Seconds(0.2);
    EXPECT_EQ(animator->CurrentStateName(), GamePanelScene::AlarmState);
    EXPECT_TRUE(red->enabled());
    EXPECT_GT(red->borderColor.a, 0.2f);
    EXPECT_EQ(red->color.a, 0.0f) << "a glow along the edges; the middle of the screen stays clear";
    tw->Seconds(0.4);
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
    EXPECT_FALSE(red->enabled());

    // Two hits in the same frame must each pull the trigger. With the one from above that makes
    // three in the history.
    Get<DamagePlayerBaseSignal>()->Dispatch(1.0f);
    Get<DamagePlayerBaseSignal>()->Dispatch(1.0f);
    tw->Frames(1);
    int alarms = 0;
    for (const std::string& trigger : animator->TriggerHistory()) alarms += trigger == GamePanelView::AlarmTrigger;
    EXPECT_EQ(alarms, 3);
}

TEST_F(GamePanelTest, LosingFadesTheHudOutInRealTimeAndARevivalFadesItBackIn) {
    ShowHud();
    Platform::Time::SetTimeScale(0.0f);  // the fades run while the game stands still
    // The fade takes about half a second: at 0.25 it is part of the way, and at 0.55 it has
    // reached zero.
    view->SetAlfa(0.0f);
    tw->Seconds(0.25);
    EXPECT_GT(HudAlpha(), 0.05f);
    EXPECT_LT(HudAlpha(), 0.95f);
    tw->Seconds(0.3);
    EXPECT_FLOAT_EQ(HudAlpha(), 0.0f);

    // The time scale is still 0 here, so the fade back in must run on real time as well.
    Get<ReviveSignal>()->Dispatch();
    tw->Seconds(0.55);
    EXPECT_FLOAT_EQ(HudAlpha(), 1.0f);
    Platform::Time::SetTimeScale(1.0f);

    // This time the signal alone starts the fade, with no direct call to SetAlfa.
    Get<LoseLevelSignal>()->Dispatch(LoseReason::FailByCheat);
    tw->Seconds(0.55);
    EXPECT_FLOAT_EQ(HudAlpha(), 0.0f);
}

TEST_F(GamePanelTest, WinningHidesTheHud) {
    ShowHud();
    Get<WinLevelSignal>()->Dispatch();
    // Checked before any frame passes: touches must stop with the win itself, not when the fade is
    // over.
    EXPECT_FALSE(hud->GetComponent<Platform::CanvasGroup>()->interactable) << "at once";
    tw->Seconds(0.5);
    EXPECT_FLOAT_EQ(HudAlpha(), 0.0f);
    EXPECT_EQ(Platform::UiLookup::FindPressable("PauseButton"), nullptr);
}

// ---- The tutorial's hooks on slot 0 ----

class TutorialSlotTest : public HudFixture {
protected:
    void SetUp() override {
        HudFixture::SetUp();
        if (HasFatalFailure()) return;
        progress->MaxPassedActualLevelNum = 0;
        progress->ChosenLevelNumToPlay = 0;
        tutor = Get<TutorManager>();
    }
    // Listeners are handed a pointer to the manager's own stage info, so all three fields must be
    // set before the signal goes out.
    void StartStage(int stage) {
        tutor->CurrentStageInfo.TutorType = TutorStageInfo::Type::Main;
        tutor->CurrentStageInfo.CurrentState = TutorStageInfo::State::Started;
        tutor->CurrentStageInfo.StageNum = stage;
        Get<OnTutorStageChangeSignal>()->Dispatch(&tutor->CurrentStageInfo);
    }
    int Stage() const { return tutor->CurrentStageInfo.StageNum; }

    TutorManager* tutor = nullptr;
};

TEST_F(TutorialSlotTest, SlotZeroIsDarkenedInTheStagesThatDoNotBuild) {
    // Stage 0 starts as the HUD loads, before the build panel sets its slots up.
    StartStage(0);
    ShowHud();
    EXPECT_TRUE(Slot(0)->notEnoughCoinsDarken->activeSelf()) << "stage 0 asks for a cell, not a tower";
    EXPECT_FALSE(Slot(1)->notEnoughCoinsDarken->activeSelf()) << "only slot 0 follows the tutorial";

    // The order is mixed so that dark and lit take turns. Each stage after the first has to change
    // the slot, and a stage that did nothing would be noticed.
    const struct {
        int stage;
        bool dark;
    } stages[] = {{0, true}, {2, false}, {1, true}, {3, false}, {4, true}, {6, false}, {5, true}, {7, false}};
    for (const auto& c : stages) {
        SCOPED_TRACE(c.stage);
        StartStage(c.stage);
        EXPECT_EQ(Slot(0)->notEnoughCoinsDarken->activeSelf(), c.dark);
    }
    StartStage(8);
    EXPECT_FALSE(Slot(0)->notEnoughCoinsDarken->activeSelf()) << "later stages leave it as it was";
    // Stage 1 darkens the slot first. Stage 2 would light it if it had started, so staying dark
    // shows that a Completed state is passed over.
    StartStage(1);
    tutor->CurrentStageInfo.CurrentState = TutorStageInfo::State::Completed;
    tutor->CurrentStageInfo.StageNum = 2;
    Get<OnTutorStageChangeSignal>()->Dispatch(&tutor->CurrentStageInfo);
    EXPECT_TRUE(Slot(0)->notEnoughCoinsDarken->activeSelf()) << "only a stage that has just started counts";
}

TEST_F(TutorialSlotTest, TakingTheTowerCompletesStageTwoAndAMissKeepsTheSlotWaiting) {
    // Marks one cell as the place to build in stage 3. The cell above it, in row 3, is left
    // unmarked and serves as the wrong one.
    Cell(FreeColumnInTutorial, 2)->canBuildOnTutorStep = 3;
    ShowHud();
    StartStage(2);
    // Taking the tower is what completes stage 2, so the stage moves on before anything is built.
    TapSlot(0);
    EXPECT_EQ(Stage(), 3);
    ASSERT_TRUE(Slot(0)->IsWaitingForBuild());

    // The wrong hex: the slot keeps waiting, and stage 3 cannot be cancelled.
    TapCellPoint(FreeColumnInTutorial, 3);
    EXPECT_TRUE(Slot(0)->IsWaitingForBuild());
    Slot(0)->CancelBuilding();
    EXPECT_TRUE(Slot(0)->IsWaitingForBuild());
    EXPECT_TRUE(towers->Towers.empty());

    TapCellPoint(FreeColumnInTutorial, 2);
    EXPECT_TRUE(HasTower(FreeColumnInTutorial, 2));
    EXPECT_EQ(Stage(), 4) << "building completes stage 3";
    EXPECT_FALSE(Slot(0)->IsWaitingForBuild());
}

TEST_F(TutorialSlotTest, AFailedDropGoesBackFromStageSevenToStageSix) {
    Cell(FreeColumnInTutorial, 2)->canBuildOnTutorStep = 7;
    ShowHud();
    StartStage(6);
    // The target is the unmarked cell in row 3. The check runs with the finger still down, as the
    // release is what sends the stage back from 7 to 6.
    Drag(SlotCenter(0), CellPoint(FreeColumnInTutorial, 3),
         [&] { EXPECT_EQ(Stage(), 7) << "taking completes stage 6"; });
    EXPECT_EQ(Stage(), 6);
    EXPECT_FALSE(Slot(0)->notEnoughCoinsDarken->activeSelf()) << "stage 6 lights slot 0 again";
    EXPECT_TRUE(towers->Towers.empty());

    Drag(SlotCenter(0), CellPoint(FreeColumnInTutorial, 2));
    EXPECT_TRUE(HasTower(FreeColumnInTutorial, 2));
    // Two steps in one drag: taking the tower completes stage 6, and the drop on the marked cell
    // completes stage 7.
    EXPECT_EQ(Stage(), 8);
}
