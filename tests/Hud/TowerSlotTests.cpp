/*
 * Drives the tower slots of the in-level HUD with simulated taps and drags, then checks the coins,
 * the slot's state, the lit hexes and the towers that end up on the map. A test first sets config,
 * progress and any standing towers, and only then calls ShowHud, so the slots open on that state.
 * Two ways of building are covered: a tap on a slot followed by a tap on a hex, and a drag from
 * the slot to a hex. Both spend the same balance and move the same price. Each way of giving up
 * must also leave no slot waiting and no hex lit.
 */
#include <memory>
#include <string>
#include <vector>

#include "HudFixture.h"
#include "InGameSkills.h"
#include "Platform/UI/UiFrame.h"

using namespace Hexhold;

namespace {
// Cells of the block map clear of the HUD on the screen (the base is at (5, 5)).
constexpr int FreeColumn = 2;
constexpr int FreeRow = 2;
}  // namespace

// Adds to the HUD fixture a config with merging off and a short way to read the balance. A test
// that needs merging has to switch it on again itself, before it builds its towers.
class TowerSlotTest : public HudFixture {
protected:
    void SetUp() override {
        HudFixture::SetUp();
        // A fatal assertion in the base SetUp returns only from that function. Without this check
        // the next line would go on to use a config that may never have been set up.
        if (HasFatalFailure()) return;
        // Towers stand alone: a merge would change the count the price grows with.
        config->balanceConfig.MergeAllowed = false;
    }
    // Reads the balance from the saved progress and not from text on the screen, so a wrong label
    // cannot hide a wrong charge.
    int Coins() const { return progress->Currencies[CurrencyType::Coin]; }
};

TEST_F(TowerSlotTest, ThePriceCountsEveryTowerOfTheKindAndRisesWithEachBuildFromTheSlot) {
    // Build charges nothing: after these three towers the first purchase below still starts from
    // the full StartCoins.
    for (int column : {0, 2, 4}) Build(column, 0);
    ShowHud();
    EXPECT_EQ(Slot(0)->TowerType(), TowerType::MachineGun);
    EXPECT_EQ(CostText(0), "<sprite=0> 35") << "base 20 and three towers at 5 each";
    EXPECT_EQ(Slot(0)->levelText->text, "lvl 1");

    // First way of building: the tap selects the slot and the tap on the map places the tower. The
    // price is the one shown before the build, 35. The new tower is the fourth, so the next one
    // costs 20 + 4 * 5 = 40.
    TapSlot(0);
    TapCellPoint(FreeColumn, FreeRow);
    ASSERT_TRUE(HasTower(FreeColumn, FreeRow));
    EXPECT_EQ(Coins(), StartCoins - 35);
    EXPECT_EQ(CostText(0), "<sprite=0> 40");
    EXPECT_TRUE(tw->Logged("Tower slot 0 built MachineGun on (2, 2) for 35 coins, 965 coins left"));

    // Second way of building, by dragging. It pays the raised price of 40, which proves that both
    // ways share one count. With five towers standing the label moves on to 20 + 5 * 5 = 45.
    Drag(SlotCenter(0), CellPoint(FreeColumn, FreeRow + 1));
    ASSERT_TRUE(HasTower(FreeColumn, FreeRow + 1));
    EXPECT_EQ(Coins(), StartCoins - 35 - 40);
    EXPECT_EQ(CostText(0), "<sprite=0> 45");

    // A build discount of 20 % takes a fifth off, truncated: 45 → 36.
    auto discount = std::make_shared<BuildDiscountInfo>();
    discount->Percent = 20;
    // The label has to follow the discount at once, with no new build and without showing the HUD
    // again.
    Acquire(discount);
    EXPECT_EQ(CostText(0), "<sprite=0> 36");
}

TEST_F(TowerSlotTest, TheMetaLevelShowsOneBasedAndPricesFromItsLevel) {
    // Stored levels count from zero, so a stored 1 picks LevelsInfo.at(1) and is shown as "lvl 2".
    // No tower stands yet, so nothing is added to the 50. Both values are set before ShowHud so
    // that the first label already uses them.
    TowerConfigOf(TowerType::MachineGun).LevelsInfo.at(1).TowerPrice = 50;
    progress->TowerLevels[TowerType::MachineGun] = 1;
    ShowHud();
    EXPECT_EQ(Slot(0)->levelText->text, "lvl 2");
    EXPECT_EQ(CostText(0), "<sprite=0> 50");
}

TEST_F(TowerSlotTest, ASlotThatBecomesUnaffordableWhileWaitingStopsAndTheHexesGoDark) {
    // The balance equals the price exactly, which must still be enough: the slot below accepts the
    // tap and waits.
    progress->Currencies[CurrencyType::Coin] = BasePrice;
    ShowHud();
    // Kept from the affordable state, to check at the end that the red is taken back to the very
    // colour the text had before.
    const Platform::Color startColor = Slot(0)->costText->color;
    TapSlot(0);
    ASSERT_TRUE(Slot(0)->IsWaitingForBuild());
    EXPECT_GT(LitHexes(), 0);
    EXPECT_TRUE(Slot(0)->pressedHighLight->activeSelf());

    // One coin less is the smallest shortage. The change goes through the currency manager while
    // the slot waits, and the slot must react at once: no frame is run before the checks.
    currency->RemoveCurrency(CurrencyType::Coin, 1);
    EXPECT_FALSE(Slot(0)->IsWaitingForBuild());
    EXPECT_EQ(LitHexes(), 0);
    EXPECT_FALSE(Slot(0)->pressedHighLight->activeSelf());
    EXPECT_EQ(Slot(0)->costText->color, Platform::Color(1.0f, 0.0f, 0.0f, 1.0f));
    EXPECT_TRUE(Slot(0)->notEnoughCoinsDarken->activeSelf());

    // Short of coins neither a tap nor a drag takes the tower.
    TapSlot(0);
    EXPECT_FALSE(Slot(0)->IsWaitingForBuild());
    Drag(SlotCenter(0), CellPoint(FreeColumn, FreeRow));
    EXPECT_FALSE(HasTower(FreeColumn, FreeRow));

    // Back at exactly the price, the slot's look must recover without a tap or a frame in between.
    currency->AddCurrency(CurrencyType::Coin, 1);
    EXPECT_EQ(Slot(0)->costText->color, startColor);
    EXPECT_FALSE(Slot(0)->notEnoughCoinsDarken->activeSelf());
}

TEST_F(TowerSlotTest, TappingOneSlotThenAnotherLeavesOnlyTheSecondWaiting) {
    // Opened before the HUD is shown, so that slot 1 is not locked and can wait for a build in its
    // own right.
    progress->OpenedTowers = {TowerType::MachineGun, TowerType::Shotgun};
    ShowHud();
    ASSERT_EQ(Slot(1)->TowerType(), TowerType::Shotgun);
    TapSlot(0);
    TapSlot(1);
    EXPECT_FALSE(Slot(0)->IsWaitingForBuild());
    EXPECT_FALSE(Slot(0)->pressedHighLight->activeSelf());
    EXPECT_TRUE(Slot(1)->IsWaitingForBuild());
    // The hexes are shared by the slots. If cancelling slot 0 put them out after slot 1 had lit
    // them, slot 1 would wait with nothing lit.
    EXPECT_GT(LitHexes(), 0);

    TapCellPoint(FreeColumn, FreeRow);
    ASSERT_TRUE(HasTower(FreeColumn, FreeRow));
    // The kind tells which slot did the building: a tower of slot 0 would be a MachineGun.
    EXPECT_EQ(KindAt(FreeColumn, FreeRow), TowerType::Shotgun);
    EXPECT_FALSE(Slot(1)->IsWaitingForBuild());
    EXPECT_EQ(LitHexes(), 0);
}

TEST_F(TowerSlotTest, TappingALockedSlotCancelsTheWaitingOneWithItsHighlight) {
    ShowHud();
    ASSERT_TRUE(Slot(1)->IsLocked());
    TapSlot(0);
    // A drag from the locked slot takes nothing and is no tap on it either.
    Drag(SlotCenter(1), CellPoint(FreeColumn, FreeRow));
    // The drag must not count as a tap on slot 1, because a tap there does cancel the waiting
    // slot, as the next step shows.
    EXPECT_TRUE(Slot(0)->IsWaitingForBuild());
    EXPECT_TRUE(towers->Towers.empty());
    // A locked slot cannot wait itself, yet a tap on it still ends the waiting of the other one.
    TapSlot(1);
    EXPECT_FALSE(Slot(0)->IsWaitingForBuild());
    EXPECT_FALSE(Slot(1)->IsWaitingForBuild());
    EXPECT_EQ(LitHexes(), 0) << "no hex stays lit without a slot waiting for it";
}

TEST_F(TowerSlotTest, AMapDragOrATapBesideTheLitHexesCancelsTheWaiting) {
    Build(FreeColumn, FreeRow + 1);  // a hex that is not lit for building
    ShowHud();
    TapSlot(0);
    const Platform::Vector2 at = CellPoint(FreeColumn, FreeRow);
    Platform::Input::FeedPointerDown(at);
    tw->Frames(1);
    // The pointer moves 60 pixels while it is held down, which makes the gesture a drag of the map
    // and not a tap on the lit hex under it. The waiting must end during the move, before the
    // release.
    Platform::Input::FeedPointerMove(at + Platform::Vector2(60.0f, 0.0f));
    tw->Frames(1);
    EXPECT_FALSE(Slot(0)->IsWaitingForBuild()) << "dragging the map";
    EXPECT_EQ(LitHexes(), 0);
    // Ends the gesture, so that the next tap starts with the pointer up.
    Platform::Input::FeedPointerUp(at + Platform::Vector2(60.0f, 0.0f));
    tw->Frames(1);

    TapSlot(0);
    TapCellPoint(FreeColumn, FreeRow + 1);
    EXPECT_FALSE(Slot(0)->IsWaitingForBuild()) << "a tap on a hex that is not lit";
    EXPECT_EQ(LitHexes(), 0);
    // The one tower is the one built before the HUD was shown, so the tap neither added one nor
    // cost a coin.
    EXPECT_EQ(towers->Towers.size(), 1u);
    EXPECT_EQ(Coins(), StartCoins);
}

TEST_F(TowerSlotTest, TheDraggedIconFollowsTheFingerAndADropOnALitHexBuilds) {
    ShowHud();
    Hexhold::TowerSlotView* slot = Slot(0);
    // Two measures of the same rest place: this one is the anchored position, compared exactly
    // after the drop, while iconAtRest is the centre used to measure how far the icon travels.
    const Platform::Vector2 rest = slot->iconRectTransform->anchoredPosition;
    const Platform::Vector2 from = SlotCenter(0);
    const Platform::Vector2 to = CellPoint(FreeColumn, FreeRow);
    const Platform::Vector2 iconAtRest = Center(slot->iconRectTransform->gameObject());
    // The callback runs while the pointer is still held, so it sees the state in the middle of the
    // drag. What follows the call sees the state after the release.
    Drag(from, to, [&] {
        EXPECT_TRUE(slot->IsDragging());
        EXPECT_TRUE(slot->iconRectTransform->gameObject()->activeInHierarchy());
        EXPECT_GT(LitHexes(), 0);
        EXPECT_FALSE(panel->GetComponent<Platform::CanvasGroup>()->blocksRaycasts) << "the panel lets the drop through";
        // The icon has come the whole way the finger has.
        const Platform::Vector2 icon = Center(slot->iconRectTransform->gameObject());
        // Compares distances and not positions: the icon's centre need not lie under the finger,
        // but it must shift by the same amount, to within half a pixel.
        EXPECT_NEAR(icon.x, iconAtRest.x + (to.x - from.x), 0.5f);
        EXPECT_NEAR(icon.y, iconAtRest.y + (to.y - from.y), 0.5f);
    });
    ASSERT_TRUE(HasTower(FreeColumn, FreeRow));
    EXPECT_EQ(Coins(), StartCoins - BasePrice);
    EXPECT_FALSE(slot->IsDragging());
    EXPECT_FALSE(slot->IsWaitingForBuild()) << "the release that ends the drag is no tap";
    EXPECT_FALSE(slot->iconRectTransform->gameObject()->activeSelf());
    // The icon is hidden again and also put back. Left at the drop point, it would start the next
    // drag from the wrong place.
    EXPECT_EQ(slot->iconRectTransform->anchoredPosition, rest);
    EXPECT_TRUE(panel->GetComponent<Platform::CanvasGroup>()->blocksRaycasts);
    EXPECT_EQ(LitHexes(), 0);
}

TEST_F(TowerSlotTest, DropsOnThePanelOnEmptySpaceOrOnAHexThatIsNotLitBuildNothingAndTheIconReturns) {
    Build(FreeColumn, FreeRow);  // its hex is not lit while a tower is taken
    ShowHud();
    // Three different reasons for a drop to fail: the panel is in the way, no hex is under the
    // pointer, or the hex there is already taken.
    const struct {
        const char* where;
        Platform::Vector2 point;
    } drops[] = {
        {"over the panel", SlotCenter(2)},
        {"over empty space", {40.0f, 1500.0f}},
        {"over a hex that is not lit", CellPoint(FreeColumn, FreeRow)},
    };
    Hexhold::TowerSlotView* slot = Slot(0);
    const Platform::Vector2 rest = slot->iconRectTransform->anchoredPosition;
    for (const auto& drop : drops) {
        SCOPED_TRACE(drop.where);
        // A point with a negative coordinate would lie off the screen and would not test the place
        // the case names.
        ASSERT_TRUE(drop.point.x >= 0.0f && drop.point.y >= 0.0f);
        // The same message is logged in each round, so the count is taken before the drag and must
        // grow by exactly one.
        const int logged = tw->CountLogged("Tower slot 0 built nothing, 1000 coins left");
        Drag(SlotCenter(0), drop.point);
        EXPECT_EQ(towers->Towers.size(), 1u);
        EXPECT_EQ(Coins(), StartCoins);
        EXPECT_EQ(tw->CountLogged("Tower slot 0 built nothing, 1000 coins left"), logged + 1);
        EXPECT_FALSE(slot->iconRectTransform->gameObject()->activeSelf());
        EXPECT_EQ(slot->iconRectTransform->anchoredPosition, rest);
        EXPECT_FALSE(slot->IsDragging());
        EXPECT_EQ(LitHexes(), 0);
        // The release that ended the drag did not select the slot, now or a frame later.
        EXPECT_FALSE(slot->IsWaitingForBuild());
        // A selection that came late would show up only in a later frame, so the check is repeated
        // after two more.
        tw->Frames(2);
        EXPECT_FALSE(slot->IsWaitingForBuild());
    }
    // Nothing waits, so a tap on a free hex afterwards builds nothing either.
    TapCellPoint(FreeColumn, FreeRow + 1);
    EXPECT_FALSE(HasTower(FreeColumn, FreeRow + 1));
}

TEST_F(TowerSlotTest, ALockedSlotShowsTheStageThatUnlocksItAndBuildsByNeitherWay) {
    // Set before ShowHud, since the number appears in the slot's text.
    TowerConfigOf(TowerType::Shotgun).WinLevelToUnlock = 4;
    ShowHud();
    Hexhold::TowerSlotView* slot = Slot(1);
    ASSERT_EQ(slot->TowerType(), TowerType::Shotgun);
    EXPECT_TRUE(slot->IsLocked());
    EXPECT_TRUE(slot->lockingOverlay->activeSelf());
    EXPECT_EQ(slot->levelToUnlockText->text, "Win stage 4 to unlock");
    // Two lines within the slot, for a stage of one digit or two.
    EXPECT_FLOAT_EQ(slot->levelToUnlockText->fontSize, 32.0f);
    EXPECT_EQ(slot->levelToUnlockText->EstimatedLineCount(), 2);
    const float slotWidth = slot->GetComponent<Platform::RectTransform>()->rect().width;
    EXPECT_LE(slot->levelToUnlockText->EstimatedWidth(), slotWidth);
    EXPECT_LE(slot->levelToUnlockText->EstimatedHeight(),
              slot->levelToUnlockText->rectTransform()->rect().height + 0.01f);
    // Builds the list of what is drawn, because a text can hold the right words and still not
    // reach the screen.
    const Platform::UiFrame frame = Platform::UiFrame::Build();
    const Platform::UiDrawItem* unlock = frame.Find(slot->levelToUnlockText->gameObject());
    ASSERT_NE(unlock, nullptr) << "the locked slot's text is drawn";
    EXPECT_EQ(unlock->lineCount, 2);
    // The text is swapped only to measure a stage of two digits, which must not wrap onto a third
    // line, and is then put back.
    slot->levelToUnlockText->text = "Win stage 12 to unlock";
    EXPECT_EQ(slot->levelToUnlockText->EstimatedLineCount(), 2);
    slot->levelToUnlockText->text = "Win stage 4 to unlock";
    EXPECT_FALSE(slot->levelParent->activeSelf());
    EXPECT_FALSE(slot->costText->gameObject()->activeSelf());
    EXPECT_FALSE(Slot(0)->IsLocked()) << "MachineGun is open from the start";

    TapSlot(1);
    EXPECT_FALSE(slot->IsWaitingForBuild());
    EXPECT_EQ(LitHexes(), 0);
    // After the tap on the locked slot, a tap on a free hex must build nothing, and neither must
    // the drag that follows.
    TapCellPoint(FreeColumn, FreeRow);
    Drag(SlotCenter(1), CellPoint(FreeColumn, FreeRow + 1));
    EXPECT_FALSE(slot->IsDragging());
    EXPECT_TRUE(towers->Towers.empty());
    EXPECT_EQ(Coins(), StartCoins);
}

TEST_F(TowerSlotTest, TheHintFadesInAndOutAndIsActiveOnlyWhenShown) {
    ShowHud();
    Platform::CanvasGroup* tip = panel->showingTipcanvasGroup;
    ASSERT_NE(tip, nullptr);
    EXPECT_FALSE(tip->gameObject()->activeSelf());
    // Showing activates the object at once, so the fade in can be seen. Hiding does the reverse:
    // the object stays active until the fade is over, because switching it off first would cut the
    // fade short.
    panel->SetShowingTipState(true);
    EXPECT_TRUE(tip->gameObject()->activeSelf());
    tw->Seconds(0.3);
    EXPECT_FLOAT_EQ(tip->alpha, 1.0f);
    panel->SetShowingTipState(false);
    tw->Frames(1);
    EXPECT_TRUE(tip->gameObject()->activeSelf()) << "still fading";
    tw->Seconds(0.3);
    EXPECT_FLOAT_EQ(tip->alpha, 0.0f);
    EXPECT_FALSE(tip->gameObject()->activeSelf());
}

TEST_F(TowerSlotTest, DraggingATowerWhereItWouldMergeRingsTheThreeCellsUntilTheDrop) {
    // Undoes the setting made in SetUp. The towers stand on (2, 1) and (2, 3), which leaves (2, 2)
    // between them as the third cell of a merge.
    config->balanceConfig.MergeAllowed = true;
    Build(FreeColumn, FreeRow - 1);
    Build(FreeColumn, FreeRow + 1);
    ShowHud();
    // Collects the coordinates of the cells that show the merge preview at the moment of the call,
    // so it serves both during a drag and after it.
    const auto ringed = [&] {
        std::vector<std::pair<int, int>> cells;
        for (FieldHex* hex : Get<HexManager>()->AllHexes)
            if (hex->ShowsMergePreview()) cells.push_back({hex->CoordinatesX, hex->CoordinatesY});
        return cells;
    };
    // Over a cell away from the two, nothing is ringed; over the third one, all three are.
    Drag(SlotCenter(0), CellPoint(FreeColumn + 2, FreeRow + 2), [&] { EXPECT_TRUE(ringed().empty()); });
    // Set as soon as one call of the callback finds three ringed cells, and kept from then on. It
    // also proves that the callback ran at all.
    bool seen = false;
    Drag(SlotCenter(0), CellPoint(FreeColumn, FreeRow), [&] {
        const auto cells = ringed();
        seen = seen || cells.size() == 3;
        for (const auto& cell : cells) EXPECT_EQ(cell.first, FreeColumn);
    });
    EXPECT_TRUE(seen) << "the merge is shown while the tower is placed";
    EXPECT_TRUE(ringed().empty()) << "the drop clears the rings";
}
