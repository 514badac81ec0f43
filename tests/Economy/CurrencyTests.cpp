/*
 * Checks that a change to a balance moves the right amount, sends its signals and reaches the
 * store only where it should, and that skills pay or take coins when they are acquired. The
 * fixture's listeners record the signals in added, removed and currencyUpdates, which the tests
 * compare with the balances in progress. The records build up during a test, so the loops clear
 * the ones they check before each case.
 */
#include <memory>

#include "EconomyFixture.h"
#include "InGameSkills.h"
#include "Managers/ProgressManager.h"
#include "Platform/KeyValueStore.h"

using namespace Hexhold;

TEST_F(EconomyFixture, InitGivesEveryCurrencyABalanceAndKeepsLoadedOnes) {
    EXPECT_EQ(progress->Currencies.size(), 2u);
    progress->Currencies[CurrencyType::Meta] = 40;
    currency->Init();  // a second call changes nothing
    EXPECT_EQ(Balance(CurrencyType::Meta), 40);
    EXPECT_EQ(progress->Currencies.size(), 2u);
}

TEST_F(EconomyFixture, AddingCoinsAnnouncesButWritesOnlyMetaAtOnce) {
    struct Case {
        CurrencyType type;
        bool written;
    };
    for (const Case& c : {Case{CurrencyType::Coin, false}, Case{CurrencyType::Meta, true}}) {
        // Emptied for each case, so a key found afterwards comes from this AddCurrency call and
        // not from an earlier one.
        store.DeleteAll();
        added.clear();
        currencyUpdates = 0;
        const int before = Balance(c.type);
        currency->AddCurrency(c.type, 50);
        EXPECT_EQ(Balance(c.type), before + 50);
        EXPECT_EQ(added, (std::vector<Change>{{c.type, 50}}));
        EXPECT_EQ(currencyUpdates, 1);
        EXPECT_EQ(store.HasKey(ProgressManager::CURRENCIES_INFO), c.written) << static_cast<int>(c.type);
    }
    // This reads what the last case left in the store, so Meta has to stay last in the list above.
    // The 50 also relies on a Meta balance that starts at zero.
    EXPECT_NE(store.GetString(ProgressManager::CURRENCIES_INFO).find("\"Meta\": 50"), std::string::npos);
}

TEST_F(EconomyFixture, RemovingMoreThanTheBalanceIsRefusedWithoutAnySignal) {
    progress->Currencies[CurrencyType::Meta] = 9;
    // One more than the 9 held is refused as a whole instead of being cut down to 9. Taking
    // exactly 9 further down is allowed and leaves zero.
    currency->RemoveCurrency(CurrencyType::Meta, 10);
    EXPECT_TRUE(tw->Logged("Not Enough Currency"));
    EXPECT_EQ(Balance(CurrencyType::Meta), 9);
    EXPECT_TRUE(removed.empty());
    EXPECT_EQ(currencyUpdates, 0);
    EXPECT_FALSE(store.HasKey(ProgressManager::CURRENCIES_INFO));

    currency->RemoveCurrency(CurrencyType::Meta, 9);
    EXPECT_EQ(Balance(CurrencyType::Meta), 0);
    EXPECT_EQ(removed, (std::vector<Change>{{CurrencyType::Meta, 9}}));
    EXPECT_EQ(currencyUpdates, 1);
    EXPECT_TRUE(store.HasKey(ProgressManager::CURRENCIES_INFO));
    EXPECT_TRUE(currency->IsEnoughCurrency(CurrencyType::Meta, 0));
    EXPECT_FALSE(currency->IsEnoughCurrency(CurrencyType::Meta, 1));
}

TEST_F(EconomyFixture, TheCoinGainSkillPaysOnceWhenAcquired) {
    SetCoins(5);
    auto gain = std::make_shared<InfiniteGainCoinsInfo>();
    gain->CoinsAmount = 70;
    // Acquiring is enough to be paid, with no further call: 5 + 70 = 75.
    Acquire(gain);
    EXPECT_EQ(Coins(), 75);
    EXPECT_EQ(added, (std::vector<Change>{{CurrencyType::Coin, 70}}));
    // Other skills pay nothing, and the skill does not pay again later.
    Acquire(std::make_shared<RangeBoostInfo>());
    EXPECT_EQ(Coins(), 75);
}

TEST_F(EconomyFixture, TheCoinLossHexSkillTakesAtMostWhatIsHeld) {
    struct Case {
        int held, loses, left;
    };
    for (const Case& c : {Case{12, 30, 0}, Case{50, 30, 20}, Case{0, 30, 0}}) {
        SetCoins(c.held);
        removed.clear();
        auto lose = std::make_shared<InfiniteLoseCoinInfo>();
        lose->CoinsAmount = c.loses;
        // The loss is the smaller of the coins held and the skill's amount: with 12 held and 30 to
        // lose, 12 go and 0 remain. With nothing held a removal of 0 is still announced, so
        // listeners must cope with a zero amount.
        Get<OnHexSkillAcquiredSignal>()->Dispatch(lose.get(), nullptr);
        EXPECT_EQ(Coins(), c.left) << c.held;
        EXPECT_EQ(removed, (std::vector<Change>{{CurrencyType::Coin, c.held - c.left}})) << c.held;
    }
    EXPECT_FALSE(tw->Logged("Not Enough Currency"));
    // Other hex skills and an empty skill are not the currency's business.
    SetCoins(10);
    Get<OnHexSkillAcquiredSignal>()->Dispatch(nullptr, nullptr);
    auto other = std::make_shared<BlockedForBuildingInfo>();
    Get<OnHexSkillAcquiredSignal>()->Dispatch(other.get(), nullptr);
    EXPECT_EQ(Coins(), 10);
}
