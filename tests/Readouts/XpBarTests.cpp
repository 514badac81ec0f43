/*
 * Checks how the XP bar turns level and collected XP into a fill and a label, and how the fill
 * moves there. A test sets the progress, builds the bar with MakeBar, and after the first frame
 * reports changes through XpChanged, which dispatches the update signal. The expected fills come
 * from the fixture's thresholds 10, 25 and 45. Most waits last 0.6 s of game time, longer than a
 * move across the whole bar.
 */
#include <gtest/gtest.h>

#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Slider.h"
#include "Platform/UI/Text.h"
#include "Readouts/ReadoutFixture.h"

using namespace Hexhold;
using ReadoutTesting::BuildScope;
using ReadoutTesting::ReadoutFixture;

namespace {

XpProgressBarView* MakeBar() {
    // Keeps the bar asleep until the slider and the label are assigned; it wakes as the function
    // returns.
    BuildScope build;
    Platform::GameObject* go = Platform::GameObject::Create("XpProgressBar");
    go->AddComponent<Platform::RectTransform>();
    auto* view = go->AddComponent<XpProgressBarView>();
    view->slider = go->AddComponent<Platform::Slider>();
    view->levelText = Platform::GameObject::Create("LevelText", go->transform())->AddComponent<Platform::Text>();
    return view;
}

// The manager's redraw after XP changed.
void XpChanged(ReadoutFixture& f, float collectedXp) {
    // Writes the progress directly instead of adding XP through the manager, so a test can pair
    // any level with any amount, even 4 XP at level 1.
    f.progress->CollectedXp = collectedXp;
    f.xpUpdated->Dispatch();
}

}  // namespace

// The progress is set before the bar exists, since its first display reads it. Levels count from 0
// and the label from 1, so level 1 reads "Player lvl 2"; the fill is (17.5 - 10) / (25 - 10) =
// 0.5.
TEST(XpBar, StartsOnTheLevelAndItsProgressWithoutAnimating) {
    ReadoutFixture f;
    f.progress->PlayerLevel = 1;
    f.progress->CollectedXp = 17.5f;  // half of the span from 10 to 25
    XpProgressBarView* bar = MakeBar();
    f.Frames(1);
    EXPECT_TRUE(bar->IsInited());
    EXPECT_EQ(bar->levelText->text, "Player lvl 2");
    EXPECT_FLOAT_EQ(bar->Value(), 0.5f);
    EXPECT_FALSE(bar->IsAnimating());
}

// The fill is the XP gathered into the current level's span; the move animates in game time.
TEST(XpBar, FillsTowardsTheShareOfTheCurrentLevelsSpan) {
    // The fill is (xp - start) / span: 13 XP at level 1 gives (13 - 10) / 15 = 0.2.
    const struct {
        int level;
        float xp;
        float fill;
    } cases[] = {
        {0, 5.0f, 0.5f},   // span 10
        {1, 13.0f, 0.2f},  // span 15 from 10
        {2, 35.0f, 0.5f},  // span 20 from 25
        {1, 4.0f, 0.0f},   // below the level's start: clamped
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level) + ", xp " + std::to_string(c.xp));
        ReadoutFixture f;
        f.progress->PlayerLevel = c.level;
        XpProgressBarView* bar = MakeBar();
        f.Frames(1);
        bar->slider->SetValue(0.0f);
        XpChanged(f, c.xp);
        EXPECT_EQ(bar->levelText->text, "Player lvl " + std::to_string(c.level + 1));
        // The bar moves 0.02 in a hundredth of a second, so a full sweep takes 0.5 s and 0.6 s
        // covers every case.
        f.Seconds(0.6);
        EXPECT_FALSE(bar->IsAnimating());
        EXPECT_NEAR(bar->Value(), c.fill, 1e-5f);
    }
}

// XP reaching the span fills the bar, then it starts the next level from empty; the XP beyond
// shows with the update after the level-up.
TEST(XpBar, XpBeyondTheSpanFillsResetsAndShowsTheNewLevel) {
    ReadoutFixture f;
    XpProgressBarView* bar = MakeBar();
    f.Frames(1);
    // At level 0 the span is 10, so 13 XP sends the bar to full, with 3 XP left over.
    XpChanged(f, 13.0f);
    ASSERT_TRUE(bar->IsAnimating());
    f.Frames(3);
    EXPECT_GT(bar->Value(), 0.0f);
    // Raised while the bar still fills, so that the label shows the new level once the fill ends.
    f.progress->PlayerLevel = 1;  // the level-up taken meanwhile
    f.Seconds(0.6);
    EXPECT_FALSE(bar->IsAnimating());
    // Empty, not 0.2: the leftover XP is not shown until the next update, which then gives (13 -
    // 10) / 15.
    EXPECT_FLOAT_EQ(bar->Value(), 0.0f);
    EXPECT_EQ(bar->levelText->text, "Player lvl 2");

    f.xpUpdated->Dispatch();
    f.Seconds(0.6);
    EXPECT_NEAR(bar->Value(), 0.2f, 1e-5f);
}

// Level 3 starts at the last threshold, 45, so there is no next one to measure a span with. The
// fill is held at 1 while the label still shows the level.
TEST(XpBar, PastTheLastThresholdTheBarStaysFull) {
    ReadoutFixture f;
    f.progress->PlayerLevel = 3;
    XpProgressBarView* bar = MakeBar();
    f.Frames(1);
    XpChanged(f, 60.0f);
    f.Seconds(0.6);
    EXPECT_FLOAT_EQ(bar->Value(), 1.0f);
    EXPECT_EQ(bar->levelText->text, "Player lvl 4");
}

// A move shorter than a hundredth of a second (0.02 of the bar) jumps in the same frame.
TEST(XpBar, SmallMovesJump) {
    // The move is xp / 10: 0.19 XP is 0.019 of the bar, just under the 0.02 limit, and jumps; 0.25
    // XP is 0.025 and animates.
    const struct {
        float xp;  // the first level's span is 10
        bool jumps;
    } cases[] = {{0.1f, true}, {0.19f, true}, {0.25f, false}, {3.0f, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.xp);
        ReadoutFixture f;
        XpProgressBarView* bar = MakeBar();
        f.Frames(1);
        XpChanged(f, c.xp);
        // Read before any frame runs, so a jump has to be complete when the dispatch returns.
        EXPECT_EQ(bar->IsAnimating(), !c.jumps);
        if (c.jumps) {
            EXPECT_FLOAT_EQ(bar->Value(), c.xp / 10.0f);
        }
        f.Seconds(0.6);
        EXPECT_NEAR(bar->Value(), c.xp / 10.0f, 1e-5f);
    }
}

TEST(XpBar, StandsStillWhileTheGameIsPaused) {
    ReadoutFixture f;
    XpProgressBarView* bar = MakeBar();
    f.Frames(1);
    // A move to 0.8 takes about 0.4 s, so two frames leave it well under way when the pause comes.
    XpChanged(f, 8.0f);
    f.Frames(2);
    const float before = bar->Value();
    Platform::Time::SetTimeScale(0.0f);
    // Unscaled time goes on during the pause, far longer than the move needs. The animation must
    // stay suspended, not be dropped, to finish once the scale is back.
    f.Seconds(3.0);
    EXPECT_FLOAT_EQ(bar->Value(), before);
    EXPECT_TRUE(bar->IsAnimating());
    Platform::Time::SetTimeScale(1.0f);
    f.Seconds(0.6);
    EXPECT_NEAR(bar->Value(), 0.8f, 1e-5f);
}

// On a normal level the same 5 XP would fill half of the first span; here the update leaves both
// the fill and the label as they were.
TEST(XpBar, TheTutorialLevelDoesNotMoveTheBar) {
    ReadoutFixture f(true);
    XpProgressBarView* bar = MakeBar();
    f.Frames(1);
    XpChanged(f, 5.0f);
    EXPECT_FALSE(bar->IsAnimating());
    f.Seconds(0.6);
    EXPECT_FLOAT_EQ(bar->Value(), 0.0f);
    EXPECT_EQ(bar->levelText->text, "Player lvl 1");
}

TEST(XpBar, TheSpaceKeyAddsTenXp) {
    ReadoutFixture f;
    XpProgressBarView* bar = MakeBar();
    f.Frames(1);
    f.progress->PlayerLevel = 1;  // the next level-up is at 25
    f.progress->CollectedXp = 12.0f;
    // From 12 XP the key leads to 22, still below 25, so no level-up interferes with the amount.
    Platform::Input::FeedKeyDown(Platform::KeyCode::Space);
    f.Frames(1);
    EXPECT_FLOAT_EQ(f.progress->CollectedXp, 22.0f);
    f.Frames(2);
    EXPECT_TRUE(bar->IsAnimating()) << "the manager has the bar redraw";
    // More frames without a new key press must not add XP again.
    f.Frames(5);
    EXPECT_FLOAT_EQ(f.progress->CollectedXp, 22.0f) << "once per press";
}

TEST(XpBar, ADestroyedBarStopsItsAnimationAndListening) {
    ReadoutFixture f;
    XpProgressBarView* bar = MakeBar();
    f.Frames(1);
    const size_t listeners = f.xpUpdated->ListenerCount();
    XpChanged(f, 9.0f);
    ASSERT_TRUE(bar->IsAnimating());
    // The animation runs on the world's persistent runner and not on the bar's object, so
    // destroying the bar has to stop it explicitly; the count falling by one shows that.
    const size_t running = Platform::World::Current().PersistentRunner().RunningCount();
    Platform::Destroy(bar->gameObject());
    f.Frames(1);
    EXPECT_EQ(Platform::World::Current().PersistentRunner().RunningCount(), running - 1);
    EXPECT_EQ(f.xpUpdated->ListenerCount(), listeners - 1);
    // An update after the bar is gone must reach no listener of it; the time that follows would
    // let a leftover animation step run.
    XpChanged(f, 5.0f);
    f.Seconds(0.6);
}
