// Experience and level-ups: the thresholds, the timed sequence and the panel it opens.
#include "Skills/SkillsFixture.h"

using namespace Hexhold;

namespace {
struct LevelUpRecorder {
    std::vector<double> effects;  // unpaused game time of each level-up effect
    int panels = 0;
};
}  // namespace

// Starting at level 0, 30 experience raises the level to 2 at once, while the effects and panels
// follow one at a time. The second effect waits until the first panel has closed and the game runs
// again.
TEST_F(SkillsFixture, OneJumpOfExperienceTakesTwoLevelUpsEachWithItsEffectAndPanel) {
    LevelUpRecorder seen;
    Get<PlayLevelUpEffectSignal>()->AddListener(this, [&] { seen.effects.push_back(Platform::Time::timeAsDouble()); });
    Get<OnSceneViewLoadedSignal>()->AddListener(this, [&](const SceneInfo* info) {
        if (info != nullptr && info->Type == SceneType::LevelUpPanel) ++seen.panels;
    });
    progress->CollectedXp = 8.0f;
    // Taken before the experience is added, so both effects are measured from the same moment.
    const double start = Platform::Time::timeAsDouble();
    xp->AddXp(22.0f);  // 30: past 10 and 25, short of 45
    tw->Frames(2);
    EXPECT_EQ(progress->PlayerLevel, 2) << "the first rise takes every level reached";
    EXPECT_TRUE(tw->Logged("Player level 3 reached"));
    EXPECT_FALSE(xp->CanLevelUp);

    tw->Seconds(1.2);
    ASSERT_NE(Panel(), nullptr);
    EXPECT_EQ(seen.panels, 1);
    EXPECT_TRUE(Paused());
    EXPECT_EQ(seen.effects.size(), 1u);
    // The call goes straight to the panel and passes no skill; the panel still closes and the
    // sequence goes on.
    Panel()->OnUpgradeButtonClicked(0, nullptr);
    tw->Seconds(2.0);  // the panel hides in real time, the game runs again
    EXPECT_EQ(Panel(), nullptr);
    tw->Seconds(1.5);
    EXPECT_EQ(seen.panels, 2);
    ASSERT_EQ(seen.effects.size(), 2u);
    EXPECT_NEAR(seen.effects[0] - start, 0.0, 0.05);
    EXPECT_NEAR(seen.effects[1] - start, 1.5, 0.05) << "in game time: the pause does not count";
    Get<PlayLevelUpEffectSignal>()->RemoveAllListeners(this);
    Get<OnSceneViewLoadedSignal>()->RemoveAllListeners(this);
}

// 50 experience would pass all three thresholds, so a sum of 0 shows that it was dropped on
// arrival and not merely kept from raising the level.
TEST_F(SkillsFixture, TheFirstLevelGivesNoExperience) {
    progress->MaxPassedActualLevelNum = 0;
    xp->AddXp(50.0f);
    tw->Seconds(2.0);
    EXPECT_EQ(progress->CollectedXp, 0.0f);
    EXPECT_EQ(progress->PlayerLevel, 0);
    EXPECT_EQ(Panel(), nullptr);
}

TEST_F(SkillsFixture, AWholeLevelStepFillsTheCurrentStepAndNothingPastTheLastLevel) {
    const struct {
        int level;
        // The step is the gap between neighbouring thresholds. At level 0 it is 10 - 0 = 10; at
        // level 1 it is 25 - 10 = 15, so 12 becomes 27 and the 2 already earned in that step are
        // kept. Level 3 has no next threshold, so 50 stays 50.
        float before, after;
    } cases[] = {{0, 0, 10}, {1, 12, 27}, {3, 50, 50}};
    for (const auto& c : cases) {
        progress->PlayerLevel = c.level;
        progress->CollectedXp = c.before;
        xp->CanLevelUp = false;  // only the sum is looked at here
        xp->AddPlayerLevel();
        EXPECT_FLOAT_EQ(progress->CollectedXp, c.after) << "at player level " << c.level;
    }
}

// Three thresholds give levels 0 to 3. At level 3 the sum still grows, 45 + 100 = 145, but no
// sequence starts, so CanLevelUp is never left at false.
TEST_F(SkillsFixture, ExperiencePastTheLastThresholdAccumulatesWithoutALevelUp) {
    progress->PlayerLevel = 3;
    progress->CollectedXp = 45.0f;
    xp->AddXp(100.0f);
    tw->Seconds(2.0);
    EXPECT_FLOAT_EQ(progress->CollectedXp, 145.0f);
    EXPECT_EQ(progress->PlayerLevel, 3);
    EXPECT_EQ(Panel(), nullptr);
    EXPECT_TRUE(xp->CanLevelUp);
}

TEST_F(SkillsFixture, AnExperienceCellPaysItsExperience) {
    LoadMap(CorridorMap());
    auto cell = Skill<InfiniteReceiveExpInfo>("Knowledge");
    cell->ExpAmount = 7;
    // Dispatching the signal stands for a purchase of the cell. The 7 stay below the first
    // threshold of 10, so no level-up joins in.
    Get<OnHexSkillAcquiredSignal>()->Dispatch(cell.get(), Cell(0, 1));
    EXPECT_FLOAT_EQ(progress->CollectedXp, 7.0f);
}
