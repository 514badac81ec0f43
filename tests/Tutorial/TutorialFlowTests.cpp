#include <functional>
#include <vector>

#include "Managers/CurrencyManager.h"
#include "Managers/HexManager.h"
#include "Managers/PauseManager.h"
#include "Managers/TowersManager.h"
#include "Managers/TutorManager.h"
#include "Managers/WavesManager.h"
#include "Platform/Camera.h"
#include "Platform/Input.h"
#include "Platform/Physics/Physics.h"
#include "Platform/Time.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/UiLookup.h"
#include "Startup/GameFixture.h"
#include "Views/FieldHex.h"
#include "Views/Tutor/TutorTipsView.h"
#include "Views/UI/TowerSlotView.h"
#include "Views/UI/WaveTimerView.h"

using namespace Hexhold;
using Platform::Vector2;

// The real game from a fresh install, played through the tutorial as a player following the hints
// does: tapping where the pointer points, taking the tower from slot 0 as the build slot does it
// (the slot's own input is tested with the HUD), and building where the pointer points.
class TutorialFlow : public GameFixture {
protected:
    void SetUp() override { GameFixture::SetUp(); }
    void TearDown() override {
        if (tutor != nullptr) Get<TutorialStageCompletedSignal>()->RemoveAllListeners(this);
        GameFixture::TearDown();
    }

    // Runs frames until `done` holds; false after `seconds` of real time.
    bool RunUntil(const std::function<bool()>& done, double seconds) {
        const double end = world->world.GetClock().unscaledTime + seconds;
        while (!done()) {
            if (world->world.GetClock().unscaledTime > end) return false;
            world->Frames(1);
        }
        return true;
    }
    int Stage() const { return tutor->CurrentStageInfo.StageNum; }
    bool StageStarted(int stage) const {
        return tutor->CurrentStageInfo.TutorType == TutorStageInfo::Type::Main &&
               tutor->CurrentStageInfo.CurrentState == TutorStageInfo::State::Started && Stage() == stage;
    }
    FieldHex* Cell(int column, int row) const { return hexes->Grid()->Get(column, row); }
    TutorTipsView* Tips() const { return world->world.FindObjectOfType<TutorTipsView>(); }
    WaveTimerView* Timer() const { return world->world.FindObjectOfType<WaveTimerView>(); }
    int Coins() const { return Get<CurrencyManager>()->GetCurrencyAmount(CurrencyType::Coin); }
    int Required(int stage) const { return Tips()->requiredCoinsForStep.at(static_cast<size_t>(stage)); }

    // Where the hint's pointer points, in screen pixels.
    Vector2 PointerScreenPoint() const {
        Vector2 canvas;
        EXPECT_TRUE(Tips()->PointerTarget(canvas)) << "the stage's hint points somewhere";
        return Platform::Canvas::CanvasToScreen(canvas);
    }
    // The cell a touch at the screen point lands on, found as the game finds it.
    FieldHex* CellAt(Vector2 screen) const {
        Platform::RaycastHit hit;
        const Platform::Ray ray = Platform::Camera::main()->ScreenPointToRay(screen);
        if (!Platform::Physics::Raycast(ray, hit, 100.0f, Platform::LayerMask::GetMask({"Cell"}))) return nullptr;
        Platform::Transform* parent = hit.transform() != nullptr ? hit.transform()->parent() : nullptr;
        return parent != nullptr ? parent->gameObject()->GetComponent<FieldHex>() : nullptr;
    }
    void Tap(Vector2 screen) {
        Platform::Input::FeedPointerDown(screen);
        world->Frames(1);
        Platform::Input::FeedPointerUp(screen);
        world->Frames(2);
    }
    Vector2 ScreenPointOf(const FieldHex* hex) const {
        const Platform::Vector3 s = Platform::Camera::main()->WorldToScreenPoint(hex->transform()->position());
        return {s.x, s.y};
    }

    // The build slot's tap: at stages 2 and 6 the stage completes, and the cells that may take
    // the tower light up.
    void TakeTowerFromSlot() {
        ASSERT_TRUE(
            Get<CurrencyManager>()->IsEnoughCurrency(CurrencyType::Coin, towers->GetBuildPrice(TowerType::MachineGun)));
        if (Stage() == 2 || Stage() == 6) tutor->CompleteStage(Stage());
        hexes->HighLightHexAvailableForBuilding(true);
    }
    // The slot's drop on a cell: in the tutorial level only a lit cell of the running stage takes
    // the tower; a drop that builds nothing at stage 3 or 7 goes back a stage.
    bool DropTowerOn(FieldHex* hex) {
        const bool accepted =
            hex != nullptr && hex->IsHighlightedForBuilding() && hex->CanBuildDuringTutorStep(Stage());
        if (accepted) {
            Get<CurrencyManager>()->RemoveCurrency(CurrencyType::Coin, towers->GetBuildPrice(TowerType::MachineGun));
            towers->SpawnTower(hex, TowerType::MachineGun, true);
        } else if (Stage() == 3 || Stage() == 7) {
            tutor->ReturnToPreviousStep(Stage() - 1);
        }
        hexes->HighLightHexAvailableForBuilding(false);
        return accepted;
    }

    // A cell on sale that the running stage does not sell.
    FieldHex* OtherCellForSale() const {
        for (FieldHex* hex : hexes->AllHexes)
            if (hex->VisibilityState() == HexVisibilityState::CanBePurchased && !hex->CanBuyDuringTutorStep(Stage()) &&
                hex->Price() <= Coins())
                return hex;
        return nullptr;
    }

    TutorManager* tutor = nullptr;
    HexManager* hexes = nullptr;
    TowersManager* towers = nullptr;
    std::vector<int> completed;
};

TEST_F(TutorialFlow, APlayerFollowingTheHintsGoesThroughEveryStage) {
    BootUntilInited();
    tutor = Get<TutorManager>();
    hexes = Get<HexManager>();
    towers = Get<TowersManager>();
    Get<TutorialStageCompletedSignal>()->AddListener(this, [this](int stage) { completed.push_back(stage); });

    // ---- Stage 0: the game stands still, the timer is hidden, the hint points at the first cell.
    ASSERT_TRUE(RunUntil([&] { return StageStarted(0) && SceneLoaded("GamePanel") && Tips() != nullptr; }, 15.0));
    world->Frames(2);
    EXPECT_TRUE(world->Logged("Tutorial main stage 0 started"));
    EXPECT_TRUE(Get<PauseManager>()->IsPause);
    EXPECT_EQ(Platform::Time::timeScale(), 0.0f);
    ASSERT_NE(Timer(), nullptr);
    EXPECT_FALSE(Timer()->IsTimerShown());
    EXPECT_FALSE(Timer()->IsCounting()) << "no countdown in the tutorial";
    EXPECT_EQ(Tips()->ShownStage(), 0);
    EXPECT_EQ(Tips()->PointedCell(), Cell(3, 3));
    ASSERT_TRUE(RunUntil([&] { return Cell(3, 3)->VisibilityState() == HexVisibilityState::CanBePurchased; }, 5.0));
    EXPECT_EQ(Cell(3, 3)->Price(), Required(0)) << "the hint asks for what the cell costs";

    // A cell on sale that is not the stage's is not bought.
    if (FieldHex* other = OtherCellForSale()) {
        Tap(ScreenPointOf(other));
        EXPECT_EQ(other->VisibilityState(), HexVisibilityState::CanBePurchased);
        EXPECT_TRUE(StageStarted(0));
    }
    EXPECT_EQ(CellAt(PointerScreenPoint()), Cell(3, 3)) << "the pointer's tip is on the cell";
    Tap(PointerScreenPoint());
    EXPECT_TRUE(StageStarted(1)) << "buying the cell completes stage 0";
    EXPECT_TRUE(RunUntil([&] { return Cell(3, 3)->MeshRenderer.Material == Cell(3, 3)->greenMaterial; }, 1.0))
        << "the bought cell shows as owned while the game stands still";
    EXPECT_FALSE(Cell(3, 3)->priceText.Active);

    // ---- Stage 1: the next cell.
    world->Frames(1);
    EXPECT_EQ(Tips()->PointedCell(), Cell(3, 4));
    ASSERT_TRUE(RunUntil([&] { return Cell(3, 4)->VisibilityState() == HexVisibilityState::CanBePurchased; }, 5.0));
    EXPECT_EQ(Cell(3, 4)->Price(), Required(1));
    Tap(PointerScreenPoint());
    ASSERT_TRUE(StageStarted(2));
    EXPECT_EQ(Platform::Time::timeScale(), 0.0f) << "still paused";

    // ---- Stage 2: take the tower; the hint points at build slot 0.
    world->Frames(1);
    Vector2 slotPoint;
    EXPECT_TRUE(Tips()->PointerTarget(slotPoint));
    EXPECT_EQ(Tips()->ShownTip()->Target, "TowerSlot0");
    EXPECT_EQ(towers->GetBuildPrice(TowerType::MachineGun), Required(2));
    TakeTowerFromSlot();
    ASSERT_TRUE(StageStarted(3));

    // ---- Stage 3: only the stage's cell lights; a drop on another owned cell builds nothing and
    // goes back to stage 2.
    world->Frames(1);
    EXPECT_EQ(Tips()->PointedCell(), Cell(4, 2));
    EXPECT_TRUE(Cell(4, 2)->IsHighlightedForBuilding());
    FieldHex* wrong = nullptr;
    for (FieldHex* hex : hexes->AllHexes) {
        if (hex == Cell(4, 2)) continue;
        EXPECT_FALSE(hex->IsHighlightedForBuilding()) << hex->CoordinatesX << "," << hex->CoordinatesY;
        if (hex->IsFreeForBuildingTower()) {
            EXPECT_EQ(hex->MeshRenderer.Material, FieldHexLook::BlockedPath()) << "shown refused";
            wrong = hex;
        }
    }
    ASSERT_NE(wrong, nullptr);
    EXPECT_FALSE(DropTowerOn(wrong));
    EXPECT_FALSE(wrong->HasBuildedTower());
    ASSERT_TRUE(StageStarted(2));
    world->Frames(1);
    EXPECT_EQ(Tips()->ShownStage(), 2) << "the hint is back at the slot";
    TakeTowerFromSlot();
    ASSERT_TRUE(StageStarted(3));
    world->Frames(1);
    const int coinsBefore = Coins();
    EXPECT_EQ(towers->GetBuildPrice(TowerType::MachineGun), Required(3));
    ASSERT_TRUE(DropTowerOn(CellAt(PointerScreenPoint())));
    EXPECT_TRUE(Cell(4, 2)->HasBuildedTower());
    EXPECT_EQ(Coins(), coinsBefore - Required(3));

    // ---- Stage 4: the game runs again and the first wave comes at once, without a countdown.
    ASSERT_TRUE(StageStarted(4));
    EXPECT_TRUE(Get<WavesManager>()->IsWaveCurrentlyGoing());
    EXPECT_FALSE(Timer()->IsCounting());
    world->Frames(2);
    EXPECT_EQ(Platform::Time::timeScale(), 1.0f);
    EXPECT_FALSE(Get<PauseManager>()->IsPause);
    EXPECT_EQ(Tips()->ShownStage(), 4);
    ASSERT_TRUE(RunUntil([&] { return !StageStarted(4); }, 120.0)) << "the tower holds the first wave";
    EXPECT_FALSE(SceneLoaded("LosePanel"));

    // ---- Stage 5: the timer hides again; buy the cell near the enemy camp.
    ASSERT_TRUE(StageStarted(5));
    EXPECT_FALSE(Timer()->IsTimerShown());
    world->Frames(1);
    EXPECT_EQ(Tips()->PointedCell(), Cell(4, 3));
    ASSERT_TRUE(RunUntil([&] { return Cell(4, 3)->VisibilityState() == HexVisibilityState::CanBePurchased; }, 5.0));
    EXPECT_EQ(Cell(4, 3)->Price(), Required(5));
    EXPECT_GE(Coins(), Required(5));
    EXPECT_FLOAT_EQ(Tips()->tutorTip0->GetComponent<Platform::CanvasGroup>()->alpha, 0.0f) << "coins are enough";
    Tap(PointerScreenPoint());
    ASSERT_TRUE(StageStarted(6));

    // ---- Stages 6 and 7: the second tower.
    ASSERT_TRUE(RunUntil([&] { return Cell(4, 3)->VisibilityState() == HexVisibilityState::Purchased; }, 5.0));
    EXPECT_EQ(towers->GetBuildPrice(TowerType::MachineGun), Required(6));
    TakeTowerFromSlot();
    ASSERT_TRUE(StageStarted(7));
    world->Frames(1);
    EXPECT_EQ(Tips()->PointedCell(), Cell(4, 3));
    EXPECT_EQ(towers->GetBuildPrice(TowerType::MachineGun), Required(7));
    ASSERT_TRUE(DropTowerOn(CellAt(PointerScreenPoint())));
    EXPECT_TRUE(Cell(4, 3)->HasBuildedTower());

    // ---- Stage 8: the tutorial has taught all it has; nothing completes it.
    ASSERT_TRUE(StageStarted(8));
    // Stage 2 twice: the tower was taken again after the failed drop.
    EXPECT_EQ(completed, (std::vector<int>{0, 1, 2, 2, 3, 4, 5, 6, 7}));
    world->Frames(1);
    EXPECT_EQ(Tips()->ShownStage(), 8);
    world->Seconds(6.0);
    EXPECT_TRUE(StageStarted(8));
    EXPECT_FLOAT_EQ(Tips()->stageCard->GetComponent<Platform::CanvasGroup>()->alpha, 0.0f) << "its card goes by itself";
}

// The same first stages with the HUD's own build slot, by touch: slot 0 is dark while the stage
// asks for a cell and lit while it asks for a tower; a tap on it and a tap where the pointer
// points build the first tower.
TEST_F(TutorialFlow, TheBuildSlotTakesTheFirstTowerByTouch) {
    BootUntilInited();
    tutor = Get<TutorManager>();
    hexes = Get<HexManager>();
    towers = Get<TowersManager>();
    ASSERT_TRUE(RunUntil([&] { return StageStarted(0) && SceneLoaded("GamePanel") && Tips() != nullptr; }, 15.0));
    world->Frames(2);
    Platform::GameObject* slot = world->world.Find("TowerSlot0");
    ASSERT_NE(slot, nullptr);
    auto* slotView = slot->GetComponent<TowerSlotView>();
    ASSERT_NE(slotView, nullptr);
    auto darkened = [&] {
        return slotView->notEnoughCoinsDarken != nullptr && slotView->notEnoughCoinsDarken->activeSelf();
    };
    EXPECT_TRUE(darkened()) << "stage 0, announced before the slot was set up, asks for a cell";
    for (int stage : {0, 1}) {
        FieldHex* cell = stage == 0 ? Cell(3, 3) : Cell(3, 4);
        ASSERT_TRUE(RunUntil([&] { return cell->VisibilityState() == HexVisibilityState::CanBePurchased; }, 5.0));
        world->Frames(1);
        Tap(PointerScreenPoint());
        ASSERT_TRUE(StageStarted(stage + 1));
        if (stage == 0) {
            EXPECT_TRUE(darkened()) << "stage 1 asks for a cell, not a tower";
        }
    }
    EXPECT_FALSE(darkened()) << "stage 2 lights the slot";
    world->Frames(1);
    Vector2 slotCenter;
    ASSERT_TRUE(Platform::UiLookup::ScreenCenter(slot, slotCenter));
    Tap(slotCenter);
    ASSERT_TRUE(StageStarted(3)) << "taking the tower completes stage 2";
    EXPECT_TRUE(Cell(4, 2)->IsHighlightedForBuilding());
    EXPECT_FALSE(Cell(3, 3)->IsHighlightedForBuilding()) << "only the cell stage 3 builds on lights";
    world->Frames(1);
    Tap(PointerScreenPoint());
    EXPECT_TRUE(Cell(4, 2)->HasBuildedTower());
    EXPECT_TRUE(StageStarted(4));
    EXPECT_TRUE(darkened()) << "stage 4 darkens the slot again";
}
