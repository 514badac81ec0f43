/*
 * Checks the challenge banner, which pays out experience when a completion has been shown, and the
 * one-time tips, whose flags are saved with the player's progress. The tests send the game's
 * signals and let set amounts of time pass, looking just before and just after each moment that
 * matters. Banner() must load its level first, because the banner is added to a running world.
 */
#include <gtest/gtest.h>

#include "Barracks/BarrackFixture.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/RectTransform.h"
#include "Views/UI/ChallengeView.h"
#include "Views/UI/TipView.h"

using namespace BarrackTesting;

namespace {

class BannerAndTips : public BarrackFixture {
protected:
    ChallengeView* Banner() {
        // A barrack keeps the level from being won while the banner plays.
        LoadLevel(RectangleMap(1, 3, 0, {{0, 2, "EnemyHex", "EnemyBarack"}}), {ScriptJson({})});
        // The banner's fields are filled in between BeginBuild and EndBuild, so the view wakes
        // with its canvas group and both children in place.
        tw->world.BeginBuild();
        Platform::GameObject* holder = Platform::GameObject::Create("ChallengeBanner");
        auto* view = holder->AddComponent<ChallengeView>();
        Platform::GameObject* banner = Platform::GameObject::Create("Banner", holder->transform());
        banner->AddComponent<Platform::RectTransform>();
        view->canvasGroup = banner->AddComponent<Platform::CanvasGroup>();
        view->startObject = Platform::GameObject::Create("Start", banner->transform());
        view->completeObject = Platform::GameObject::Create("Complete", banner->transform());
        tw->world.EndBuild();
        tw->world.Step(Step);
        return view;
    }
    // Experience the level's next player level is worth.
    float LevelWorth() const {
        const std::vector<int>& needed = config->balanceConfig.NeededXpToUpLevel;
        const int level = progress->PlayerLevel;
        // The thresholds are running totals, so a level is worth the difference to the one before.
        // With thresholds 10 and 25, level 0 needs 10 and level 1 needs 25 - 10 = 15.
        return static_cast<float>(needed[static_cast<size_t>(level)] -
                                  (level > 0 ? needed[static_cast<size_t>(level) - 1] : 0));
    }
};

}  // namespace

TEST_F(BannerAndTips, ACompletedChallengeGrantsOneLevelOnceItsBannerHasPlayed) {
    ChallengeView* banner = Banner();
    EXPECT_FALSE(banner->IsShowing());
    const float xp = progress->CollectedXp;
    // Read before the grant, because the grant raises the player's level and LevelWorth would then
    // give the next level's amount.
    const float worth = LevelWorth();
    Get<OnChallengeWaveCompletedSignal>()->Dispatch(nullptr);
    EXPECT_TRUE(banner->IsShowing());
    EXPECT_TRUE(banner->completeObject->activeSelf());
    EXPECT_FALSE(banner->startObject->activeSelf());
    // The banner lasts 2.0 seconds in all: 1.9 is just short of its end, and the 0.2 that follow
    // go past it.
    Run(1.9f);
    EXPECT_FLOAT_EQ(progress->CollectedXp, xp) << "fade in 0.25, hold 1.5, fade out 0.25";
    Run(0.2f);
    EXPECT_FLOAT_EQ(progress->CollectedXp - xp, worth);
    EXPECT_FALSE(banner->IsShowing());
    Run(3.0f);
    EXPECT_FLOAT_EQ(progress->CollectedXp - xp, worth) << "exactly one level";
}

TEST_F(BannerAndTips, ACompletionBannerCutShortStillGrantsItsLevelAndAStartBannerGrantsNone) {
    ChallengeView* banner = Banner();
    const float xp = progress->CollectedXp;
    const float worth = LevelWorth();
    Get<OnChallengeWaveCompletedSignal>()->Dispatch(nullptr);
    // Half a second in, the completion banner is still holding, so the start signal cuts it off.
    Run(0.5f);
    Get<OnChallengeWaveStartedSignal>()->Dispatch(nullptr);
    EXPECT_FLOAT_EQ(progress->CollectedXp - xp, worth) << "granted as it is cut";
    EXPECT_TRUE(banner->startObject->activeSelf());
    EXPECT_FALSE(banner->completeObject->activeSelf());
    // (The level gained opens the skill choice, which pauses the game and the banner with it.)
    Run(2.2f);
    EXPECT_FLOAT_EQ(progress->CollectedXp - xp, worth);
    EXPECT_TRUE(tw->Logged("Haptics: MediumImpact")) << "a challenge starts";
}

TEST_F(BannerAndTips, ATipShowsOnceInThePlayersLifeAndClosesByATapAfterTwoSeconds) {
    TipView* tip = TipView::Create(nullptr, TipType::Treasure, 2.0f);
    tw->world.Step(Step);
    tip->OnBecomeVisible();
    EXPECT_TRUE(progress->ShowedTreasureTip);
    EXPECT_NE(store.GetString(ProgressManager::TIPS_INFO).find("\"treasureTip\": true"), std::string::npos)
        << "saved at once";
    Run(0.9f);
    EXPECT_FALSE(tip->IsShowingTip()) << "a second of game time first";
    Run(0.2f);
    EXPECT_TRUE(tip->IsShowingTip());
    EXPECT_TRUE(tip->body->activeSelf());
    // The tip has now been up for about 0.7 seconds, so the tap below comes too early; 1.5 seconds
    // later it has been up for about 2.2 and the same tap closes it.
    Run(0.6f);
    EXPECT_FLOAT_EQ(tip->Alpha(), 1.0f);
    Get<OnTouchEndSignal>()->Dispatch();
    EXPECT_TRUE(tip->IsShowingTip()) << "not closable in its first two seconds";
    Run(1.5f);
    Get<OnTouchEndSignal>()->Dispatch();
    EXPECT_FALSE(tip->IsShowingTip());
    Run(0.6f);
    EXPECT_FLOAT_EQ(tip->Alpha(), 0.0f);

    // Another level, another treasure, after the game restarted from its save: never again.
    progress->ShowedTreasureTip = false;
    // The flag is cleared in memory only, so finding it set again shows that it came back from the
    // store.
    progress->LoadTipsInfo();
    EXPECT_TRUE(progress->ShowedTreasureTip);
    TipView* later = TipView::Create(nullptr, TipType::Treasure, 2.0f);
    tw->world.Step(Step);
    later->OnBecomeVisible();
    // Longer than the 1.1 seconds after which the first tip was up, so a tip still hidden now is
    // not just late.
    Run(1.5f);
    EXPECT_FALSE(later->IsShowingTip());
    EXPECT_FALSE(progress->ShowedChallengeTip) << "each kind of tip has its own flag";
}

TEST_F(BannerAndTips, APortalComingIntoViewShowsItsTipOnce) {
    LoadLevel(RectangleMap(1, 4, 0, {{0, 3, "Challenge", "Challenge"}}), {ScriptJson({{{"Normal", 0, 1, 1}}})});
    TipView* tip = barracks[0]->tip;
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->type, TipType::Challenge);
    // Making the portal's cell visible is all it takes: the flag is set at once and the tip itself
    // follows after its second of delay.
    barracks[0]->GetFieldHex()->SetVisible(true);
    EXPECT_TRUE(progress->ShowedChallengeTip);
    Run(1.1f);
    EXPECT_TRUE(tip->IsShowingTip());
    EXPECT_FALSE(progress->ShowedTreasureTip);
}
