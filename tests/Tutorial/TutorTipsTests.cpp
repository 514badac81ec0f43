#include "Managers/CurrencyManager.h"
#include "Platform/EventSystem.h"
#include "Platform/Resources.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Text.h"
#include "Platform/UI/UiFrame.h"
#include "Prefabs/TutorTipsPrefab.h"
#include "TutorFixture.h"
#include "Views/Tutor/TutorTipsView.h"

using namespace Hexhold;
using Platform::GameObject;
using Platform::Vector2;

class TutorTips : public TutorFixture {
protected:
    // The tutorial level's own map, and the hints layer as the main scene builds it.
    void SetUp() override {
        TutorFixture::SetUp();
        PlayTutorialLevel();
        std::string text;
        ASSERT_TRUE(Platform::Resources::ReadText("Levels/Tutorial.json", text));
        ASSERT_NE(LoadMap(text), nullptr);
        tw->Seconds(3.0);  // the base's ring opens
    }
    TutorTipsView* BuildTips() {
        TutorTipsView* tips = TutorTipsPrefab::Build();
        tw->Frames(1);
        return tips;
    }
    Platform::CanvasGroup* CoinHint(TutorTipsView* tips) const {
        return tips->tutorTip0->GetComponent<Platform::CanvasGroup>();
    }
    // The canvas point of the cell's top, as the player sees it.
    Vector2 CanvasPointOf(int column, int row) const {
        const Platform::Vector3 screen =
            camera->WorldToScreenPoint(Cell(column, row)->transform()->position() + Platform::Vector3(0, 0.12f, 0));
        return Platform::Canvas::ScreenToCanvas({screen.x, screen.y});
    }
};

TEST_F(TutorTips, EachStageShowsItsTextAndPointsAtTheCellItTeaches) {
    TutorTipsView* tips = BuildTips();
    const TutorialStages& shipped = TutorialStages::Shipped();
    struct Case {
        int stage;
        int column, row;
    };
    // The stages that teach a cell: buying at 0, 1 and 5, building at 3 and 7.
    const Case cases[] = {{0, 3, 3}, {1, 3, 4}, {3, 4, 2}, {5, 4, 3}, {7, 4, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stage);
        At(c.stage - 1);
        tutor->CompleteStage(c.stage - 1);  // from -1, completing -1 starts stage 0
        tw->Frames(1);
        ASSERT_EQ(tips->ShownStage(), c.stage);
        const std::string& hint = shipped.Find(TutorStageInfo::Type::Main, c.stage)->Text;
        EXPECT_EQ(tips->stageText->text, hint);
        // The card breaks the sentence into lines and is as tall as they need.
        EXPECT_EQ(tips->stageText->horizontalOverflow, Platform::HorizontalWrapMode::Wrap);
        EXPECT_EQ(tips->stageText->EstimatedLineCount(), TutorTipsView::CardLines(hint));
        EXPECT_LE(tips->stageText->EstimatedWidth(), tips->stageText->rectTransform()->rect().width);
        EXPECT_GE(tips->stageText->rectTransform()->rect().height + 0.01f, tips->stageText->EstimatedHeight());
        EXPECT_EQ(tips->PointedCell(), Cell(c.column, c.row));
        Vector2 point;
        ASSERT_TRUE(tips->PointerTarget(point));
        const Vector2 expected = CanvasPointOf(c.column, c.row);
        EXPECT_NEAR(point.x, expected.x, 0.01f);
        EXPECT_NEAR(point.y, expected.y, 0.01f);
        EXPECT_TRUE(tips->pointer->gameObject()->activeSelf());
        // The hints take no touch: a tap at the pointer's tip reaches the cell.
        EXPECT_FALSE(Platform::EventSystem::IsPointerOverUI(Platform::Canvas::CanvasToScreen(point)));
    }
    tw->Seconds(0.5);
    const Platform::UiFrame frame = Platform::UiFrame::Build();
    EXPECT_NE(frame.FindByName("TutorText"), nullptr) << "the card is drawn";
    EXPECT_NE(frame.FindByName("Head"), nullptr) << "the arrow is drawn";
}

TEST_F(TutorTips, AnInterfaceObjectIsPointedAtFromAboveAndAStageWithoutAHintHidesTheCard) {
    TutorTipsView* tips = BuildTips();
    GameObject* slot = GameObject::Create("TowerSlot0");
    auto* rect = slot->AddComponent<Platform::RectTransform>();
    rect->SetAnchorPoint({0.0f, 0.0f});
    rect->sizeDelta = {200.0f, 240.0f};
    rect->anchoredPosition = {40.0f, 60.0f};
    At(1);
    tutor->CompleteStage(1);  // stage 2: take the tower from slot 0
    tw->Frames(1);
    Vector2 point;
    ASSERT_TRUE(tips->PointerTarget(point));
    EXPECT_NEAR(point.x, 140.0f, 0.01f);
    EXPECT_NEAR(point.y, 300.0f, 0.01f) << "the arrow's tip on the slot's top edge";
    EXPECT_EQ(tips->PointedCell(), nullptr);

    // No slot on screen: no pointer, the card stays.
    slot->SetActive(false);
    tw->Frames(1);
    EXPECT_FALSE(tips->PointerTarget(point));
    EXPECT_FALSE(tips->pointer->gameObject()->activeSelf());
    EXPECT_EQ(tips->ShownStage(), 2);

    // Stage 4 points at nothing; a stage past the hints shows no card at all.
    tutor->CompleteStage(3);
    tw->Frames(1);
    EXPECT_EQ(tips->ShownStage(), 4);
    EXPECT_FALSE(tips->PointerTarget(point));
    tutor->CompleteStage(11);
    tw->Seconds(0.5);
    EXPECT_EQ(tips->ShownStage(), -1);
    EXPECT_FLOAT_EQ(tips->stageCard->GetComponent<Platform::CanvasGroup>()->alpha, 0.0f);
}

TEST_F(TutorTips, TheCoinHintAppearsWhenTheStageCannotBePaidForAndGoesWhenItCan) {
    Platform::Time::SetTimeScale(0.0f);  // as at the tutorial's start: the hint runs in real time
    TutorTipsView* tips = BuildTips();
    tips->requiredCoinsForStep = {10, 50};
    SetCoins(20);
    At(0);
    tutor->CompleteStage(0);  // stage 1 asks for 50
    EXPECT_TRUE(tips->tutorTip0->activeSelf());
    tw->Seconds(0.45);
    EXPECT_FLOAT_EQ(CoinHint(tips)->alpha, 0.0f) << "it waits delayBeforeShow first";
    tw->Seconds(1.1);
    EXPECT_FLOAT_EQ(CoinHint(tips)->alpha, 1.0f);
    Get<CurrencyManager>()->AddCurrency(CurrencyType::Coin, 40);
    tw->Seconds(0.55);
    EXPECT_FLOAT_EQ(CoinHint(tips)->alpha, 0.0f);
    EXPECT_TRUE(tips->tutorTip0->activeSelf()) << "hiding only fades";

    // Stages past the end of the list never ask for coins.
    SetCoins(0);
    tutor->CompleteStage(1);
    tw->Seconds(2.0);
    EXPECT_TRUE(tips->IsEnoughCoins());
    EXPECT_FLOAT_EQ(CoinHint(tips)->alpha, 0.0f);
    Platform::Time::SetTimeScale(1.0f);
}

TEST_F(TutorTips, OutsideTheTutorialLevelTheHintsStayAway) {
    progress->MaxPassedActualLevelNum = 1;
    progress->ChosenLevelNumToPlay = 1;
    TutorTipsView* tips = BuildTips();
    At(-1);
    tutor->CompleteStage(-1);
    tw->Frames(1);
    EXPECT_EQ(tips->ShownStage(), -1);
    EXPECT_FALSE(tips->stageCard->activeSelf());
    EXPECT_FALSE(tips->pointer->gameObject()->activeSelf());
}

TEST_F(TutorTips, AHintLayerMadeAfterTheStageStartedCatchesUp) {
    At(-1);
    tutor->CompleteStage(-1);  // stage 0 runs before the layer exists (a restarted tutorial level)
    TutorTipsView* tips = BuildTips();
    EXPECT_EQ(tips->ShownStage(), 0);
    EXPECT_EQ(tips->PointedCell(), Cell(3, 3));
}

TEST(TutorTipsText, TheCardBreaksLongTextsBetweenWordsAndKeepsTheirOwnBreaks) {
    struct Case {
        const char* text;
        int lines;
    };
    const Case cases[] = {
        {"Tap the marked cell", 1},
        {"Tap the\nmarked cell", 2},
        {"Welcome, commander! Tap the marked cell to buy this land, then the one beside it.", 2},
        {"Welcome, commander! Tap the marked cell to buy this land, then the one beside it, and then the next one.", 3},
    };
    for (const Case& c : cases) EXPECT_EQ(TutorTipsView::CardLines(c.text), c.lines) << c.text;
}
