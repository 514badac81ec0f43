/*
 * Exercises the player base's hit points: damage, the shield in front of them, the ways of
 * healing, the base's own turret and the level-up effect. Each test loads a base, drives it with
 * the fixture's helpers or with dispatched signals, steps the test world's clock and then compares
 * the numbers with the bars that show them. Changes to the configuration come before the base is
 * loaded, because the loaded base is expected to reflect them. Timed behaviour is checked just
 * before and just after the moment it is due.
 */
#include <gtest/gtest.h>

#include "Base/BaseFixture.h"
#include "Platform/GameObject.h"

using namespace Hexhold;

TEST_F(BaseFixture, TheBaseStartsWithTheHitPointsOfItsLevelAndAFullBar) {
    PlayerBaseView* base = LoadBase();
    ASSERT_NE(base, nullptr);
    EXPECT_EQ(base->GetFieldHex(), Cell(0, 0));
    EXPECT_EQ(Cell(0, 0)->SpawnHexType(), HexType::PlayerBase);
    EXPECT_FLOAT_EQ(base->CurrentHp(), 100.0f);
    EXPECT_FLOAT_EQ(base->spriteHitpoints->Progress(), 1.0f);
    EXPECT_FALSE(base->spriteHitpointsShield->gameObject()->activeSelf()) << "no shield before the skill";
}

TEST_F(BaseFixture, DamageComesOffTheHitPointsAndShowsOnThePunchedBar) {
    PlayerBaseView* base = LoadBase();
    Damage(25.0f);
    EXPECT_FLOAT_EQ(base->CurrentHp(), 75.0f);
    EXPECT_FLOAT_EQ(base->spriteHitpoints->Progress(), 0.75f);
    EXPECT_TRUE(Platform::Tweens::IsTweening(base->spriteHitpoints->transform())) << "the bar punches";
    tw->Frames(1);
    EXPECT_EQ(base->baseAnimator->TriggerHistory().back(), PlayerBaseView::WoundTrigger);
    // One second outlasts the punch. The scale must come back to the stored start value exactly,
    // or repeated hits would leave the bar at a drifting size.
    tw->Seconds(1.0);
    EXPECT_EQ(base->spriteHitpoints->transform()->localScale(), base->spriteHitpoints->startHealthBarScale);
}

TEST_F(BaseFixture, TheShieldTakesTheHitFirstAndRefillsAfterItsCooldown) {
    PlayerBaseView* base = LoadBase();
    Acquire(shield);
    ASSERT_TRUE(base->ShieldIsOn());
    EXPECT_TRUE(base->spriteHitpointsShield->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(base->spriteHitpointsShield->Progress(), 1.0f);

    // 30 on a shield of 20: the shield empties, 10 reach the hit points.
    Damage(30.0f);
    EXPECT_FLOAT_EQ(base->ShieldHpCurrent(), 0.0f);
    EXPECT_FLOAT_EQ(base->CurrentHp(), 90.0f);
    EXPECT_FALSE(base->spriteHitpointsShield->gameObject()->activeSelf()) << "an empty shield's bar hides";
    EXPECT_TRUE(base->ShieldRecoveryBlocked());

    // A second hit on the empty shield goes to the hit points and does not restart the cooldown.
    tw->Seconds(1.0);
    Damage(5.0f);
    EXPECT_FLOAT_EQ(base->CurrentHp(), 85.0f);
    EXPECT_TRUE(base->ShieldRecoveryBlocked());
    // This is 1.0 + 1.05 = 2.05 s after the first hit. Had the second hit restarted the two
    // seconds, the recovery would still be blocked until about 3 s.
    tw->Seconds(1.05);
    EXPECT_FALSE(base->ShieldRecoveryBlocked()) << "two seconds after the first hit";
    EXPECT_TRUE(base->ShieldRecovering());
    EXPECT_TRUE(base->spriteHitpointsShield->gameObject()->activeSelf());

    // 20 points at 10 a second.
    tw->Seconds(0.95);
    // The refill had already run for about 0.05 s, so roughly one second has passed: 10 of 20
    // points, half a bar. The tolerances absorb the rounding to whole frames.
    EXPECT_NEAR(base->ShieldHpCurrent(), 10.0f, 0.5f);
    EXPECT_NEAR(base->spriteHitpointsShield->Progress(), 0.5f, 0.03f);
    tw->Seconds(1.1);
    EXPECT_FLOAT_EQ(base->ShieldHpCurrent(), 20.0f);
    EXPECT_FLOAT_EQ(base->spriteHitpointsShield->Progress(), 1.0f);
    EXPECT_FALSE(base->ShieldRecovering());
}

TEST_F(BaseFixture, AHitThatTheShieldHoldsLeavesTheHitPointsAlone) {
    PlayerBaseView* base = LoadBase();
    Acquire(shield);
    // 20 - 8 leaves 12 on the shield, and 12 / 20 is the 0.6 its bar shows.
    Damage(8.0f);
    EXPECT_FLOAT_EQ(base->ShieldHpCurrent(), 12.0f);
    EXPECT_FLOAT_EQ(base->CurrentHp(), 100.0f);
    EXPECT_FLOAT_EQ(base->spriteHitpointsShield->Progress(), 0.6f);
    EXPECT_TRUE(base->spriteHitpointsShield->gameObject()->activeSelf());
    // The wound trigger is looked for one frame after a hit, so the same frame has to pass here
    // before its absence means anything.
    tw->Frames(1);
    for (const std::string& trigger : base->baseAnimator->TriggerHistory())
        EXPECT_NE(trigger, PlayerBaseView::WoundTrigger) << "the base itself was not hit";
}

TEST_F(BaseFixture, TheShieldCooldownRunsInRealTimeAndTheRefillInGameTime) {
    PlayerBaseView* base = LoadBase();
    Acquire(shield);
    // The hit equals the shield's 20 points, so the shield is emptied and the cooldown starts with
    // nothing left over for the hit points.
    Damage(20.0f);
    Platform::Time::SetTimeScale(0.0f);
    tw->Seconds(2.1);
    EXPECT_FALSE(base->ShieldRecoveryBlocked()) << "the cooldown went on during the pause";
    EXPECT_TRUE(base->ShieldRecovering());
    EXPECT_FLOAT_EQ(base->ShieldHpCurrent(), 0.0f) << "the refill waits for the game";
    Platform::Time::SetTimeScale(1.0f);
    // 2.1 s at 10 a second would be 21 points; the refill stops at the shield's 20.
    tw->Seconds(2.1);
    EXPECT_FLOAT_EQ(base->ShieldHpCurrent(), 20.0f);
}

TEST_F(BaseFixture, HealingTruncatesToWholePointsAndStopsAtFull) {
    config->baseUpgradeConfig.Levels[0].LevelHp = 250;
    PlayerBaseView* base = LoadBase();
    struct Case {
        float hpBefore;
        float percent;
        float hpAfter;
    };
    const Case cases[] = {
        {100.0f, 15.0f, 137.0f},                          // 37.5 heals 37
        {240.0f, 15.0f, 250.0f},                          // never above full
        {250.0f, 15.0f, 250.0f}, {100.0f, 0.3f, 100.0f},  // 0.75 heals nothing
        {10.0f, 100.0f, 250.0f},
    };
    for (const Case& c : cases) {
        // A revive puts each row back to full hit points. The half second after it keeps the bar's
        // earlier tweens out of the check at the end of the row.
        Get<ReviveSignal>()->Dispatch();
        tw->Seconds(0.5);
        if (c.hpBefore < 250.0f) Damage(250.0f - c.hpBefore);
        ASSERT_FLOAT_EQ(base->CurrentHp(), c.hpBefore);
        tw->Seconds(0.5);  // the damage punch is over
        base->RestoreHp(c.percent);
        EXPECT_FLOAT_EQ(base->CurrentHp(), c.hpAfter) << c.hpBefore << " healed " << c.percent << " %";
        EXPECT_FLOAT_EQ(base->spriteHitpoints->Progress(), c.hpAfter / 250.0f);
        // The rows 250 at 15 % and 100 at 0.3 % leave the hit points as they were, so no punch may
        // start there.
        EXPECT_EQ(Platform::Tweens::IsTweening(base->spriteHitpoints->transform()), c.hpAfter != c.hpBefore)
            << "the bar punches only when the hit points changed";
    }
}

TEST_F(BaseFixture, HealingSkillsRestoreTheBase) {
    PlayerBaseView* base = LoadBase();
    Damage(50.0f);
    auto restore = std::make_shared<InfiniteRestoreBaseHpInfo>();
    // 20 % is taken of the full 100, not of the 50 that are left, so each heal is worth 20 points.
    restore->RestorePercent = 20;
    Acquire(restore);
    EXPECT_FLOAT_EQ(base->CurrentHp(), 70.0f) << "once, at acquisition";

    // A bought hex with the restoring skill heals as well.
    Get<OnHexSkillAcquiredSignal>()->Dispatch(restore.get(), Cell(0, 1));
    EXPECT_FLOAT_EQ(base->CurrentHp(), 90.0f);
}

TEST_F(BaseFixture, TheAutoHealLoopTakesTheConfiguredEntryAndStopsWhenTheBaseIsUpgraded) {
    PlayerBaseView* base = LoadBase();
    Damage(50.0f);
    // The entry picked has other numbers: the configured first entry is the one that counts.
    auto picked = std::make_shared<BaseAutoHealInfo>();
    // With these numbers the base would be full after half a second, so the 50 still seen at 1.9 s
    // rules them out.
    picked->Percent = 90;
    picked->Time = 0.5f;
    Acquire(picked);
    tw->Seconds(1.9);
    EXPECT_FLOAT_EQ(base->CurrentHp(), 50.0f);
    tw->Seconds(0.2);
    EXPECT_FLOAT_EQ(base->CurrentHp(), 60.0f) << "10 % after 2 s";
    tw->Seconds(2.0);
    EXPECT_FLOAT_EQ(base->CurrentHp(), 70.0f);

    Get<OnBaseUpgradedSignal>()->Dispatch();
    EXPECT_FLOAT_EQ(base->CurrentHp(), 100.0f);
    Damage(50.0f);
    // Two periods of the loop fit into 4.1 s; if it were still running, the base would stand at
    // 70.
    tw->Seconds(4.1);
    EXPECT_FLOAT_EQ(base->CurrentHp(), 50.0f) << "the upgrade stopped the heal loop";
}

TEST_F(BaseFixture, TheChanceToHealOnAKillIsDrawnForEveryEnemyDeath) {
    PlayerBaseView* base = LoadBase();
    Damage(50.0f);
    auto onKill = std::make_shared<ChanceToRestoreBaseHpOnKillInfo>();
    // Chances of 100 and 0 take the randomness out of the draw: two deaths at 5 % each bring 50 to
    // 60, and the third brings nothing.
    onKill->ChancePercent = 100;
    onKill->RestorePercent = 5;
    Acquire(onKill);
    // A unit that died by reaching the base is an enemy death like any other.
    Get<OnEnemyDeadSignal>()->Dispatch(nullptr);
    Get<OnEnemyDeadSignal>()->Dispatch(nullptr);
    EXPECT_FLOAT_EQ(base->CurrentHp(), 60.0f);
    // The skill is changed after it was acquired, so this passes only if the chance is read at
    // each death.
    onKill->ChancePercent = 0;
    Get<OnEnemyDeadSignal>()->Dispatch(nullptr);
    EXPECT_FLOAT_EQ(base->CurrentHp(), 60.0f);
}

TEST_F(BaseFixture, TheAutoShootSkillArmsTheBasesTurret) {
    auto turret = std::make_shared<BaseAutoShootInfo>();
    turret->Name = "Turret";
    turret->TowerInfo.Damage = 7;
    // The entry goes in at the front, ahead of other entries of its kind, and before the base is
    // loaded.
    config->balanceConfig.AllSkills.insert(config->balanceConfig.AllSkills.begin(), turret);
    PlayerBaseView* base = LoadBase();
    ASSERT_NE(base->BaseTowerView, nullptr);
    EXPECT_FALSE(base->BaseTowerView->gameObject()->activeSelf());
    Acquire(std::make_shared<BaseAutoShootInfo>());
    EXPECT_TRUE(base->BaseTowerView->gameObject()->activeSelf());
    // Compares pointers: the skill acquired above is a separate object, so equality shows that the
    // turret uses the entry from the configuration.
    EXPECT_EQ(base->BaseTowerView->Info(), turret.get()) << "armed with the configured entry";
}

TEST_F(BaseFixture, TheLevelUpEffectShowsForASecondAndAHalf) {
    PlayerBaseView* base = LoadBase();
    EXPECT_FALSE(base->levelUpEffectObject->activeSelf());
    Get<PlayLevelUpEffectSignal>()->Dispatch();
    tw->Frames(1);
    EXPECT_TRUE(base->levelUpEffectObject->activeSelf());
    tw->Seconds(1.0);
    Get<PlayLevelUpEffectSignal>()->Dispatch();  // a second level-up starts the effect again
    // Now 2.3 s after the first signal but only 1.3 s after the second, so the effect is visible
    // only if the second signal restarted its time. Another 0.3 s makes 1.6 s and passes the end.
    tw->Seconds(1.3);
    EXPECT_TRUE(base->levelUpEffectObject->activeSelf());
    tw->Seconds(0.3);
    EXPECT_FALSE(base->levelUpEffectObject->activeSelf());
}
