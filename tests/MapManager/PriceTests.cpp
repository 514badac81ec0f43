/*
 * Follows a cell's price from the general formula, start price plus a fixed step per paid
 * purchase, through the skills that lower or raise it. Purchases go straight to the hex manager
 * and skills arrive through signals, after which the tests read the cell's price and the coins
 * left. The corridor map keeps this traceable, since a bought cell has just one further neighbour
 * to offer. A wait of 0.45 seconds, slightly over the 0.4 second wave time, must separate a
 * purchase from any look at the newly offered cell.
 */
#include <memory>

#include "InGameSkills.h"
#include "MapFixture.h"

using namespace Hexhold;
using State = HexVisibilityState;

namespace {
std::shared_ptr<HexUnlockDiscountInfo> HexDiscount(int percent) {
    auto skill = std::make_shared<HexUnlockDiscountInfo>();
    skill->Percent = percent;
    return skill;
}
}  // namespace

TEST_F(MapFixture, PricesStartAtTheStartPriceAndGrowWithEveryPaidPurchase) {
    SetCoins(1000);
    LoadMap(CorridorMap());
    EXPECT_EQ(Cell(0, 2)->Price(), 10) << "cells opened at level start cost the start price";
    // The corridor's next cell is offered one wave time after each purchase, at the price that
    // counts that purchase: 10 + n x 5.
    const int expected[] = {15, 20, 25};
    int coins = 1000;
    for (int bought = 0; bought < 3; ++bought) {
        FieldHex* hex = Cell(0, 2 + bought);
        // Read before buying, since this is the amount the purchase must take from the coins: 10,
        // then 15, then 20, leaving 990, 975 and 955.
        const int price = hex->Price();
        hexManager->BuyHex(hex, false);
        EXPECT_EQ(State(0, 2 + bought), State::Purchased) << "a bought cell turns green at once";
        EXPECT_EQ(State(0, 3 + bought), State::Closed) << "its ring is offered a wave time later";
        tw->Seconds(0.45);
        EXPECT_EQ(State(0, 3 + bought), State::CanBePurchased);
        EXPECT_EQ(Cell(0, 3 + bought)->Price(), expected[bought]);
        coins -= price;
        EXPECT_EQ(Coins(), coins);
    }
    EXPECT_EQ(hexManager->BoughtHexesCount, 3);
    EXPECT_EQ(Coins(), 1000 - 10 - 15 - 20);

    // Three purchases put the general price at 10 + 3 x 5 = 25, and 20 % off gives 20 both for the
    // cell already on offer and for the general price.
    Acquire(HexDiscount(20));
    EXPECT_EQ(Cell(0, 5)->Price(), 20) << "a 20 % discount turns 25 into 20";
    EXPECT_FLOAT_EQ(hexManager->CurrentHexPrice(), 20.0f) << "and later prices include it";
}

TEST_F(MapFixture, AOneTimeDiscountReachesOnlyThePricesStandingThen) {
    SetCoins(1000);
    LoadMap(CorridorMap());
    auto discount = std::make_shared<BaseTilesOpenDiscountInfo>();
    discount->Percent = 50;
    Acquire(discount);
    EXPECT_EQ(Cell(0, 2)->Price(), 5);
    hexManager->BuyHex(Cell(0, 2), false);
    tw->Seconds(0.45);
    // The halved price of 5 is what was really paid: 1000 - 5 = 995.
    EXPECT_EQ(Coins(), 995);
    EXPECT_EQ(Cell(0, 3)->Price(), 15) << "the next opening prices from the general price again";
}

TEST_F(MapFixture, ACellMadeDearerBySkillKeepsItsPriceAsAFloor) {
    SetCoins(1000);
    LoadMap(CorridorMap());
    hexManager->BuyHex(Cell(0, 2), false);
    tw->Seconds(0.45);
    hexManager->BuyHex(Cell(0, 3), false);
    tw->Seconds(0.45);
    ASSERT_EQ(Cell(0, 4)->Price(), 20);

    // The bought cell's only neighbour for sale becomes half as dear again.
    auto dearer = std::make_shared<IncreasedPriceForHexes>();
    dearer->Percent = 50;
    dearer->Count = 3;
    // Dispatched directly for (0, 3), as if that cell had just handed out the skill. Count allows
    // three cells, but (0, 2) is already bought, so only (0, 4) goes from 20 to 20 x 1.5 = 30.
    Get<OnHexSkillAcquiredSignal>()->Dispatch(dearer.get(), Cell(0, 3));
    EXPECT_EQ(Cell(0, 4)->Price(), 30);
    EXPECT_EQ(Cell(0, 4)->BasePrice(), 30);
    EXPECT_EQ(Cell(0, 2)->BasePrice(), 0) << "only cells for sale are made dearer";

    // Prices offered later: 25 stays below the floor, 35 passes it.
    hexManager->BoughtHexesCount = 3;
    // Repeats the offer around (0, 3) with a count set by hand: 10 + 3 x 5 = 25 is under 30, so
    // the raised price holds.
    hexManager->UpdateMapOnBuyingHex(Cell(0, 3));
    EXPECT_EQ(Cell(0, 4)->Price(), 30);
    hexManager->BoughtHexesCount = 5;
    // Now 10 + 5 x 5 = 35 exceeds the floor and replaces it.
    hexManager->UpdateMapOnBuyingHex(Cell(0, 3));
    EXPECT_EQ(Cell(0, 4)->Price(), 35);
}

TEST_F(MapFixture, PriceLabelsFollowTheCoinsHeld) {
    SetCoins(9);
    LoadMap(CorridorMap());
    EXPECT_EQ(Cell(0, 2)->priceText.Color, FieldHexLook::PriceGreyCoin);
    SetCoins(10);
    // SetCoins writes the amount without announcing it, so the label is recoloured only once this
    // signal goes out. Exactly 10 coins for a price of 10 counts as affordable.
    Get<OnCurrencyAmountUpdatedSignal>()->Dispatch();
    EXPECT_EQ(Cell(0, 2)->priceText.Color, FieldHexLook::PriceAffordable);
    EXPECT_EQ(Cell(0, 2)->priceText.SpriteAsset, Cell(0, 2)->normalCoin);
}
