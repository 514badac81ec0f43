/*
 * Follows a base from its last hit point to the lost level, and checks the coins set on entering a
 * level, on an upgrade and by the periodic income. The loss is observed from outside: a recorder
 * listens to the signals and notes the game time of each, and the tests compare those times with
 * the moment of the hit. Recorders and counters live on the stack, so each test removes its
 * listeners before it returns. Tests that go through several rows load a new map for each row and
 * destroy it afterwards.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Base/BaseFixture.h"
#include "Types/ShakeType.h"

using namespace Hexhold;

namespace {
// The game time of each step of the loss.
struct LossRecord {
    std::vector<double> destroyed, shakes, losses;
    std::vector<LoseReason> reasons;
    void OnDestroyed() { destroyed.push_back(Platform::Time::timeAsDouble()); }
    void OnShake(ShakeType type) {
        // Shakes of other types are left out, so the count stays that of the base's fall alone.
        if (type == ShakeType::BaseDestroyed) shakes.push_back(Platform::Time::timeAsDouble());
    }
    void OnLose(LoseReason reason) {
        // Time and reason are pushed together, so an index means the same loss in both lists.
        losses.push_back(Platform::Time::timeAsDouble());
        reasons.push_back(reason);
    }
};

bool HasTrigger(const Platform::Animator* animator, const char* trigger) {
    for (const std::string& t : animator->TriggerHistory())
        if (t == trigger) return true;
    return false;
}
}  // namespace

TEST_F(BaseFixture, TheLossRunsFromTheDestroyedSignalThroughTheDeathToTheLoseSignal) {
    PlayerBaseView* base = LoadBase();
    LossRecord record;
    Get<PlayerBaseDestroyedSignal>()->AddListener(&record, &LossRecord::OnDestroyed);
    Get<ShakeCameraSignal>()->AddListener(&record, &LossRecord::OnShake);
    Get<LoseLevelSignal>()->AddListener(&record, &LossRecord::OnLose);

    // No frame runs between this reading and the damage, so the time recorded for the destroyed
    // signal can be compared exactly.
    const double hit = Platform::Time::timeAsDouble();
    Damage(120.0f);
    EXPECT_TRUE(base->IsDead());
    ASSERT_EQ(record.destroyed.size(), 1u) << "at once";
    EXPECT_EQ(record.destroyed[0], hit);
    EXPECT_FLOAT_EQ(base->spriteHitpoints->Progress(), 0.0f);

    // 100 - 120 left -20, since the hit points are not cut off at zero while the bar is. The value
    // must stay at -20, and the destroyed signal must not go out again.
    Damage(10.0f);
    EXPECT_FLOAT_EQ(base->CurrentHp(), -20.0f) << "a destroyed base takes no more damage";
    EXPECT_EQ(record.destroyed.size(), 1u);

    tw->Seconds(0.9);
    EXPECT_TRUE(record.shakes.empty());
    EXPECT_FALSE(HasTrigger(base->baseAnimator, PlayerBaseView::DeathTrigger));
    tw->Seconds(0.2);
    ASSERT_EQ(record.shakes.size(), 1u);
    // Time advances in whole steps, so an event may fall a little off its nominal second; one and
    // a half steps allow for that.
    EXPECT_NEAR(record.shakes[0] - hit, 1.0, 1.5 * TestWorld::Step);
    EXPECT_TRUE(HasTrigger(base->baseAnimator, PlayerBaseView::DeathTrigger));
    EXPECT_TRUE(record.losses.empty());

    // 1.1 + 1.3 = 2.4 s after the hit, just short of the loss at 2.5 s; the next 0.2 s carry the
    // clock past it.
    tw->Seconds(1.3);
    EXPECT_TRUE(record.losses.empty());
    tw->Seconds(0.2);
    ASSERT_EQ(record.losses.size(), 1u);
    EXPECT_NEAR(record.losses[0] - hit, 2.5, 1.5 * TestWorld::Step);
    EXPECT_EQ(record.reasons[0], LoseReason::PlayerDied);
    // Further time must not send the loss a second time.
    tw->Seconds(3.0);
    EXPECT_EQ(record.losses.size(), 1u);

    // The signals were given the address of a local object, which must not stay registered once
    // the test returns.
    Get<PlayerBaseDestroyedSignal>()->RemoveAllListeners(&record);
    Get<ShakeCameraSignal>()->RemoveAllListeners(&record);
    Get<LoseLevelSignal>()->RemoveAllListeners(&record);
}

TEST_F(BaseFixture, TheLossWaitsWhileTheGameIsPaused) {
    LoadBase();
    LossRecord record;
    Get<LoseLevelSignal>()->AddListener(&record, &LossRecord::OnLose);
    // Reaching exactly zero already counts as destroyed.
    Damage(100.0f);
    Platform::Time::SetTimeScale(0.0f);
    tw->Seconds(4.0);
    EXPECT_TRUE(record.losses.empty());
    Platform::Time::SetTimeScale(1.0f);
    // None of the 4 s spent paused count, so the full 2.5 s still have to pass here.
    tw->Seconds(2.6);
    EXPECT_EQ(record.losses.size(), 1u);
    Get<LoseLevelSignal>()->RemoveAllListeners(&record);
}

TEST_F(BaseFixture, ARevivedBaseHasFullHitPointsAndTakesDamageAgain) {
    PlayerBaseView* base = LoadBase();
    Damage(100.0f);
    ASSERT_TRUE(base->IsDead());
    Get<ReviveSignal>()->Dispatch();
    EXPECT_FALSE(base->IsDead());
    EXPECT_FLOAT_EQ(base->CurrentHp(), 100.0f);
    EXPECT_FLOAT_EQ(base->spriteHitpoints->Progress(), 1.0f);
    Damage(30.0f);
    EXPECT_FLOAT_EQ(base->CurrentHp(), 70.0f);
}

TEST_F(BaseFixture, EnteringALevelSetsTheCoinsToTheBaseLevelsStartingAmount) {
    struct Case {
        bool tutorial;
        int baseLevel;
        int coins;
        float hp;
    };
    // The last row holds base level 1 but gets neither that level's 120 coins nor its 250 hit
    // points: in the tutorial its own amounts win.
    const Case cases[] = {{false, 0, 50, 100.0f}, {false, 1, 120, 250.0f}, {true, 1, 30, 60.0f}};
    for (const Case& c : cases) {
        progress->MaxPassedActualLevelNum = c.tutorial ? 0 : 1;
        progress->BaseUpgradeLevel = c.baseLevel;
        progress->Currencies[CurrencyType::Coin] = 999;  // left from before: discarded
        Platform::GameObject* map = LoadMap(CorridorMap());
        auto* base = map->GetComponentInChildren<PlayerBaseView>();
        EXPECT_EQ(CoinsHeld(), c.coins) << "tutorial " << c.tutorial << ", base level " << c.baseLevel;
        EXPECT_FLOAT_EQ(base->CurrentHp(), c.hp);
        // The old map has to be gone before the next row loads, so that two bases never share the
        // world.
        tw->world.DestroyImmediate(map);
        tw->Frames(1);
    }
}

TEST_F(BaseFixture, AnUpgradeSetsHitPointsAndCoinsForTheNewLevel) {
    PlayerBaseView* base = LoadBase();
    int updates = 0;
    struct Counter {
        int* n;
        void OnUpdated() { ++*n; }
    } counter{&updates};
    Get<OnCurrencyAmountUpdatedSignal>()->AddListener(&counter, &Counter::OnUpdated);
    // The new level is stored before the signal goes out, because the signal carries no level
    // itself.
    progress->BaseUpgradeLevel = 1;
    Get<OnBaseUpgradedSignal>()->Dispatch();
    EXPECT_FLOAT_EQ(base->CurrentHp(), 250.0f);
    EXPECT_FLOAT_EQ(base->MaxHp(), 250.0f);
    EXPECT_EQ(CoinsHeld(), 120);
    EXPECT_GE(updates, 1) << "the new balance is announced";
    Get<OnCurrencyAmountUpdatedSignal>()->RemoveAllListeners(&counter);
}

TEST_F(BaseFixture, ABaseLevelMissingFromTheTableIsAConfigurationError) {
    // Levels count from 0, so a table of two entries ends at level 1.
    progress->BaseUpgradeLevel = 5;
    PlayerBaseView* base = LoadBase();
    EXPECT_TRUE(
        tw->Logged("assets/Config/BaseUpgradeConfig.json: member \"levels\" has 2 entries and none for the "
                   "base level 5"));
    EXPECT_EQ(tw->CountLogged("none for the base level 5"), 1) << "reported once";
    // Without an entry the base gets 0 hit points instead of borrowing another level's.
    EXPECT_FLOAT_EQ(base->CurrentHp(), 0.0f);
}

TEST_F(BaseFixture, TheIncomeIsBoostedByEveryHeldBoostAndPaidInWholeCoins) {
    struct Case {
        std::vector<int> boosts;  // the percents held, in order
        int paid;
    };
    // Income 4: the first boost's percent counts once for every boost held, then truncation.
    const Case cases[] = {
        {{}, 4},
        {{10, 10}, 4},  // 4.8
        {{10, 20}, 4},  // still 4 + 4 x 2 x 10 / 100
        {{50}, 6},
        {{10, 10, 10}, 5},  // 5.2
        {{25, 0, 0, 0}, 8},
    };
    for (const Case& c : cases) {
        skills->PlayerAcquiredSkills.clear();
        for (int percent : c.boosts) {
            auto boost = std::make_shared<InfinitePassiveIncomeBoostInfo>();
            boost->Percent = percent;
            skills->PlayerAcquiredSkills.push_back(boost);
        }
        Platform::GameObject* map = LoadMap(CorridorMap());
        // Read after loading, since entering the level resets the coins.
        const int start = CoinsHeld();
        tw->Seconds(4.9);
        EXPECT_EQ(CoinsHeld(), start) << "nothing before the first period";
        tw->Seconds(0.2);
        EXPECT_EQ(CoinsHeld(), start + c.paid) << c.boosts.size() << " boosts";
        // 10.1 s in all, so exactly two periods of five seconds have been paid.
        tw->Seconds(5.0);
        EXPECT_EQ(CoinsHeld(), start + 2 * c.paid);
        auto* base = map->GetComponentInChildren<PlayerBaseView>();
        EXPECT_EQ(base->floatingCoinsText->text->text, "+" + std::to_string(c.paid));
        tw->world.DestroyImmediate(map);
        tw->Frames(1);
    }
}

TEST_F(BaseFixture, TheIncomeStopsWhileTheGameIsPausedAndPulsesTheBase) {
    PlayerBaseView* base = LoadBase();
    const int start = CoinsHeld();
    Platform::Time::SetTimeScale(0.0f);
    // More than two periods go by in real time, none of them in game time.
    tw->Seconds(12.0);
    EXPECT_EQ(CoinsHeld(), start);
    Platform::Time::SetTimeScale(1.0f);
    // Stops only 0.05 s after the payment is due, while the pulse is still running. The second
    // that follows ends the pulse well before the next payment.
    tw->Seconds(5.05);
    EXPECT_EQ(CoinsHeld(), start + 4);
    EXPECT_TRUE(Platform::Tweens::IsTweening(base->playerMesh)) << "the payment pulses the base";
    tw->Seconds(1.0);
    EXPECT_EQ(base->playerMesh->localScale(), Platform::Vector3(1.0f));
}
