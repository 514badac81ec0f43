#include <gtest/gtest.h>

#include "Platform/UI/Text.h"
#include "Readouts/ReadoutFixture.h"

using namespace Hexhold;
using ReadoutTesting::BuildScope;
using ReadoutTesting::ReadoutFixture;

namespace {

struct Counter {
    CurrencyPanelView* view = nullptr;
    Platform::Text* text = nullptr;
};

// A counter as a scene builds it: its fields are set before it wakes and registers.
Counter MakeCounter(CurrencyType type = CurrencyType::Coin) {
    BuildScope build;
    Platform::GameObject* go = Platform::GameObject::Create("Counter");
    Counter c;
    c.view = go->AddComponent<CurrencyPanelView>();
    c.view->currencyType = type;
    c.text = Platform::GameObject::Create("Text", go->transform())->AddComponent<Platform::Text>();
    c.view->currencyText = c.text;
    return c;
}

}  // namespace

// Whatever the balance, the counter opens on it without counting.
TEST(CurrencyCounter, TheFirstDisplayIsNeverAnimated) {
    for (CurrencyType type : {CurrencyType::Coin, CurrencyType::Meta}) {
        SCOPED_TRACE(int(type));
        ReadoutFixture f;
        f.progress->Currencies[CurrencyType::Coin] = 5000;
        f.progress->Currencies[CurrencyType::Meta] = 70;
        Counter c = MakeCounter(type);
        const int expected = type == CurrencyType::Coin ? 5000 : 70;
        EXPECT_EQ(c.text->text, std::to_string(expected));
        EXPECT_FALSE(c.view->IsCounting());
        EXPECT_EQ(c.view->RealMoney(), expected);
        EXPECT_FLOAT_EQ(c.view->CurrentShowingMoney(), float(expected));
        EXPECT_EQ(c.view->MaxKeyValue(), 1000);
    }
}

// A gain above the count's limit first jumps to the amount minus the limit; the rest is counted
// up over half a second of real time, paused game or not.
TEST(CurrencyCounter, GainsCountUpAtMostTheLimitInHalfASecondOfRealTime) {
    const struct {
        int start, gain;
        float firstShown;  // right after the gain
        bool paused;
    } cases[] = {
        {0, 5000, 4000.0f, false},   {0, 5000, 4000.0f, true},
        {1000, 300, 1000.0f, false}, {0, 1000, 0.0f, false},  // exactly the limit: no jump
        {200, 2500, 1700.0f, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.start) + " + " + std::to_string(c.gain) + (c.paused ? " paused" : ""));
        ReadoutFixture f;
        f.progress->Currencies[CurrencyType::Coin] = c.start;
        Counter counter = MakeCounter();
        f.Frames(1);
        if (c.paused) Platform::Time::SetTimeScale(0.0f);

        f.currency->AddCurrency(CurrencyType::Coin, c.gain);
        const int end = c.start + c.gain;
        EXPECT_FLOAT_EQ(counter.view->CurrentShowingMoney(), c.firstShown);
        EXPECT_EQ(counter.text->text, std::to_string(int(c.firstShown)));
        EXPECT_EQ(counter.view->RealMoney(), end);
        EXPECT_EQ(counter.view->TargetMoney(), end);
        EXPECT_TRUE(counter.view->IsCounting());

        f.Seconds(0.25);
        EXPECT_GT(counter.view->CurrentShowingMoney(), c.firstShown);
        EXPECT_LT(counter.view->CurrentShowingMoney(), float(end));
        EXPECT_EQ(counter.text->text, std::to_string(int(counter.view->CurrentShowingMoney())));

        f.Seconds(0.2);
        EXPECT_TRUE(counter.view->IsCounting()) << "the count lasts half a second";
        f.Seconds(0.07);
        EXPECT_FALSE(counter.view->IsCounting());
        EXPECT_EQ(counter.text->text, std::to_string(end));
        EXPECT_FLOAT_EQ(counter.view->CurrentShowingMoney(), float(end));
    }
}

TEST(CurrencyCounter, AnUnchangedBalanceStartsNoCount) {
    ReadoutFixture f;
    f.progress->Currencies[CurrencyType::Coin] = 300;
    Counter counter = MakeCounter();
    f.currencyUpdated->Dispatch();  // another currency changed
    EXPECT_FALSE(counter.view->IsCounting());
    EXPECT_EQ(counter.text->text, "300");
}

// Spending shows the lower balance at once and the count that was running does not come back.
TEST(CurrencyCounter, SpendingDuringACountShowsTheLowerAmountAtOnce) {
    ReadoutFixture f;
    f.progress->Currencies[CurrencyType::Coin] = 1000;
    Counter counter = MakeCounter();
    f.Frames(1);
    f.currency->AddCurrency(CurrencyType::Coin, 800);
    f.Seconds(0.2);
    ASSERT_TRUE(counter.view->IsCounting());

    f.currency->RemoveCurrency(CurrencyType::Coin, 500);
    EXPECT_EQ(counter.text->text, "1300");
    EXPECT_FALSE(counter.view->IsCounting());
    EXPECT_EQ(counter.view->RealMoney(), 1300);
    EXPECT_FLOAT_EQ(counter.view->CurrentShowingMoney(), 1300.0f);
    f.Seconds(1.0);
    EXPECT_EQ(counter.text->text, "1300");
}

// A gain during a count goes on from what is shown, counting up at most the limit.
TEST(CurrencyCounter, AGainDuringACountGoesOnFromTheShownValue) {
    ReadoutFixture f;
    Counter counter = MakeCounter();
    f.Frames(1);
    f.currency->AddCurrency(CurrencyType::Coin, 600);
    f.Seconds(0.25);
    const float shown = counter.view->CurrentShowingMoney();
    ASSERT_GT(shown, 0.0f);
    f.currency->AddCurrency(CurrencyType::Coin, 200);
    EXPECT_FLOAT_EQ(counter.view->CurrentShowingMoney(), shown) << "no jump back or forth";
    f.currency->AddCurrency(CurrencyType::Coin, 3000);
    EXPECT_FLOAT_EQ(counter.view->CurrentShowingMoney(), 2800.0f);
    f.Seconds(0.55);
    EXPECT_EQ(counter.text->text, "3800");
}

// Rewards fly to the counter of their currency, and to none once it is gone; its count stops.
TEST(CurrencyCounter, RegistersAsTheRewardTargetAndStopsWithItsView) {
    ReadoutFixture f;
    Counter coins = MakeCounter(CurrencyType::Coin);
    Counter gems = MakeCounter(CurrencyType::Meta);
    EXPECT_EQ(f.commonOptions->CoinCounter, coins.view->transform());
    EXPECT_EQ(f.commonOptions->MetaCounter, gems.view->transform());

    f.Frames(1);
    f.currency->AddCurrency(CurrencyType::Coin, 500);
    ASSERT_TRUE(coins.view->IsCounting());
    const size_t running = Platform::World::Current().PersistentRunner().RunningCount();
    Platform::Destroy(coins.view->gameObject());
    f.Frames(1);
    EXPECT_EQ(Platform::World::Current().PersistentRunner().RunningCount(), running - 1);
    EXPECT_EQ(f.commonOptions->CoinCounter, nullptr);
    EXPECT_EQ(f.commonOptions->MetaCounter, gems.view->transform());
    f.currency->AddCurrency(CurrencyType::Coin, 500);  // nobody listens any more
    f.Seconds(1.0);
}
