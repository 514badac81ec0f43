/*
 * Follows a gold mine from the hidden state on a closed cell, through being offered and bought, to
 * paying coins. The fixture loads a small corridor map and replaces the mine's template with one
 * that carries the test's income and period. A test loads the map, reveals the mine by buying the
 * cell below it, and may then buy the mine's own cell. Visibility starts the mining, but coins are
 * counted only once the cell is bought.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Components/FloatingCoinsTextView.h"
#include "Managers/CurrencyManager.h"
#include "MapManager/MapFixture.h"
#include "Platform/Rendering/MeshRenderer.h"
#include "Platform/Rendering/TextMesh.h"
#include "Platform/Tween/Tweens.h"
#include "Prefabs/GoldMinePrefab.h"
#include "Views/GoldMineView.h"

using namespace Hexhold;

namespace {
// Base at the foot of a short corridor, a gold mine three cells up: the base's ring opens (0, 1)
// and offers (0, 2); buying that one offers the mine's cell.
const char* MineMap() {
    return R"({
  "cells": [
    {"col": 0, "row": 0}, {"col": 0, "row": 1}, {"col": 0, "row": 2}, {"col": 0, "row": 3, "kind": "GoldMine"},
    {"col": 0, "row": 4}
  ],
  "base": {"col": 0, "row": 0}
})";
}

class GoldMineFixture : public MapFixture {
protected:
    void SetUp() override {
        // The base fixture has to run first, since the config and the world used below come from
        // it.
        MapFixture::SetUp();
        // No base income: every coin below comes from the mine.
        for (BaseUpgradeLevelInfo& level : config->baseUpgradeConfig.Levels) {
            level.LevelCoinsIncome = 0;
            level.LevelCoinsStart = 1000;
        }
        auto mineTemplate = GoldMinePrefab::Template();
        auto* common = tw->world.FindObjectOfType<CommonOptions>();
        ASSERT_NE(common, nullptr);
        // The game's template with the numbers of the test.
        auto game = mineTemplate->build;
        // Wraps a copy of the original build function; calling mineTemplate->build from inside its
        // own replacement would never end. The fixture is captured by pointer, so income and
        // period are read when a mine is built, and a test must change them before LoadMine.
        mineTemplate->build = [game, this](Platform::Transform* parent) {
            Platform::GameObject* go = game(parent);
            auto* view = go->GetComponent<GoldMineView>();
            view->baseGoldMineIncome = income;
            view->cooldownToAddCoins = period;
            return go;
        };
        common->GoldMineView = mineTemplate;
    }

    GoldMineView* LoadMine() {
        LoadMap(MineMap());
        // The true argument includes inactive objects. It is needed because the mine is still
        // hidden when the map has just been loaded.
        return Cell(0, 3)->gameObject()->GetComponentInChildren<GoldMineView>(true);
    }
    // Buys the cell below the mine, which offers the mine's cell.
    void RevealMine() {
        // Needs a loaded map. The second of waiting lets the purchase take effect, so that the
        // mine's cell is on offer when this returns.
        hexManager->BuyHex(Cell(0, 2), false);
        tw->Seconds(1.0);
    }
    void BuyMine() { hexManager->BuyHex(Cell(0, 3), false); }
    int CoinsHeld() const { return Get<CurrencyManager>()->GetCurrencyAmount(CurrencyType::Coin); }

    // Runs until the mine has counted `periods` more periods of a bought cell (each one changes
    // what is counted or what is held), and returns the coins paid in each.
    std::vector<int> PaymentsOver(GoldMineView* mine, int periods) {
        std::vector<int> paid;
        float counted = mine->CountedCoinsToAdd();
        int coins = CoinsHeld();
        // The frame limit ends the loop when a mine never pays, and the caller then sees a list
        // shorter than it asked for.
        for (int frame = 0; frame < 6000 && static_cast<int>(paid.size()) < periods; ++frame) {
            tw->Frames(1);
            // Both values are watched because either may stand still: an income of 1.0 leaves the
            // count at 0 and changes only the coins, while 0.4 in its first period changes only
            // the count. The exact float comparison is right here, as a value nobody has written
            // to stays identical.
            if (mine->CountedCoinsToAdd() == counted && CoinsHeld() == coins) continue;
            paid.push_back(CoinsHeld() - coins);
            counted = mine->CountedCoinsToAdd();
            coins = CoinsHeld();
        }
        return paid;
    }

    float income = 0.4f;
    float period = 1.0f;
};
}  // namespace

TEST_F(GoldMineFixture, TheMineIsPlacedOnItsCellHiddenUntilTheCellIsRevealed) {
    GoldMineView* mine = LoadMine();
    ASSERT_NE(mine, nullptr);
    EXPECT_EQ(mine->GetFieldHex(), Cell(0, 3));
    EXPECT_EQ(Cell(0, 3)->priceText.LocalPosition, Cell(0, 3)->posOfPriceForGoldMine);
    EXPECT_EQ(State(0, 3), HexVisibilityState::Closed);
    EXPECT_FALSE(mine->gameObject()->activeSelf());
    EXPECT_FALSE(mine->IsMiningStarted());

    RevealMine();
    // An ASSERT, because the checks after it mean nothing unless the purchase below really put the
    // mine's cell on offer.
    ASSERT_EQ(State(0, 3), HexVisibilityState::CanBePurchased);
    EXPECT_TRUE(mine->gameObject()->activeSelf());
    EXPECT_TRUE(mine->IsMiningStarted());
    for (Platform::MeshRenderer* slot : mine->MaterialSlots())
        EXPECT_EQ(slot->material.find("Owned"), std::string::npos) << "dull until bought";
}

TEST_F(GoldMineFixture, ABoughtMineWearsItsGoldMaterials) {
    GoldMineView* mine = LoadMine();
    RevealMine();
    BuyMine();
    tw->Frames(1);
    ASSERT_EQ(State(0, 3), HexVisibilityState::Purchased);
    const std::vector<Platform::MeshRenderer*> slots = mine->MaterialSlots();
    // The sizes must match before the loop, which uses one index for both lists.
    ASSERT_EQ(slots.size(), mine->goldmineMaterials.size());
    for (size_t i = 0; i < slots.size(); ++i) EXPECT_EQ(slots[i]->material, mine->goldmineMaterials[i]);
    EXPECT_EQ(mine->goldCrap->material, mine->goldCrapMaterial);
    EXPECT_TRUE(mine->gameObject()->activeSelf());
}

TEST_F(GoldMineFixture, IncomeFractionsAreCarriedOverSoAMineOfPointFourPaysZeroZeroOneZeroOne) {
    GoldMineView* mine = LoadMine();
    RevealMine();
    BuyMine();
    const int afterPurchase = CoinsHeld();
    // The count goes 0.4, 0.8, then 1.2, which pays 1 and keeps 0.2; then 0.6, then 1.0, which
    // pays 1 and keeps nothing. That is 2 coins for 5 × 0.4, so no fraction is lost.
    EXPECT_EQ(PaymentsOver(mine, 5), (std::vector<int>{0, 0, 1, 0, 1}));
    EXPECT_EQ(CoinsHeld(), afterPurchase + 2);
    // Repeated additions of 0.4 are not exact in floating point, hence the small tolerance.
    EXPECT_NEAR(mine->CountedCoinsToAdd(), 0.0f, 1e-5f);
    EXPECT_EQ(mine->floatingCoinsText->text->text, "+1");
}

TEST_F(GoldMineFixture, APaymentPulsesTheMine) {
    // Set before LoadMine, where the template reads it. A whole coin per period means the very
    // first period pays and pulses.
    income = 1.0f;
    GoldMineView* mine = LoadMine();
    RevealMine();
    BuyMine();
    ASSERT_EQ(PaymentsOver(mine, 1), (std::vector<int>{1}));
    Platform::MeshRenderer* last = mine->MaterialSlots().back();
    EXPECT_TRUE(Platform::Tweens::IsTweening(mine->goldMine->transform()));
    EXPECT_TRUE(Platform::Tweens::IsTweening(last));
    tw->Seconds(0.7);  // out to the pulse and back
    // This is the model's resting scale, which is not uniform; a pulse that ended at a scale of 1
    // would distort it.
    EXPECT_EQ(mine->goldMine->transform()->localScale(), Platform::Vector3(0.6f, 0.4f, 0.55f));
    EXPECT_EQ(last->color, Platform::Color::White());
}

TEST_F(GoldMineFixture, AMineOnAVisibleCellThatIsNeverBoughtPaysNothing) {
    GoldMineView* mine = LoadMine();
    RevealMine();
    const int coins = CoinsHeld();
    // Six periods pass. A bought mine would have counted 2.4 coins by now, while this one leaves
    // even the carried fraction at 0, so no income is saved up for a later purchase.
    tw->Seconds(6.0);
    EXPECT_TRUE(mine->IsMiningStarted());
    EXPECT_EQ(CoinsHeld(), coins);
    EXPECT_FLOAT_EQ(mine->CountedCoinsToAdd(), 0.0f);
}

TEST_F(GoldMineFixture, AMineWhoseCellClosesAgainHidesAndStopsMining) {
    GoldMineView* mine = LoadMine();
    RevealMine();
    ASSERT_TRUE(mine->IsMiningStarted());
    // The test sets the state first and then fires the signal itself, in that order, so the mine's
    // handler finds the new state when it runs.
    Cell(0, 3)->InitVisibilityState(HexVisibilityState::Closed);
    Cell(0, 3)->OnVisibilityStateChangedSignal.Dispatch();
    EXPECT_FALSE(mine->gameObject()->activeSelf());
    EXPECT_FALSE(mine->IsMiningStarted());
    // Visible is neither bought nor on offer, yet it is enough to show the mine and start it
    // again.
    Cell(0, 3)->InitVisibilityState(HexVisibilityState::Visible);
    Cell(0, 3)->OnVisibilityStateChangedSignal.Dispatch();
    EXPECT_TRUE(mine->gameObject()->activeSelf());
    EXPECT_TRUE(mine->IsMiningStarted()) << "shown again, it mines again";
}
