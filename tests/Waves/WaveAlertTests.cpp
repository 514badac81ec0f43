/*
 * Checks the wave alert's banner over game time: how its alpha runs, and what a new wave, a pause,
 * its destruction or a level tip does to it. Each test adds an alert to a WaveFixture, runs one
 * step so that it starts, dispatches the new-wave signal and advances the clock. With no tip and
 * no tutorial wait, the banner has faded in by 0.35 s, is still full at 1.65 s and is gone by 2.15
 * s; the waits in the other tests rest on these marks.
 */
#include <gtest/gtest.h>

#include "Platform/GameObject.h"
#include "Platform/Tween/Tweens.h"
#include "Platform/UI/Text.h"
#include "Waves/WaveFixture.h"

using namespace Hexhold;
using WaveTesting::WaveFixture;

namespace {
// Runs `seconds` of game time in steps of 0.05 s.
void Advance(WaveFixture& f, float seconds) {
    // The added half rounds to the nearest count, as 0.9 / 0.05 may come out just under 18 and
    // would be cut to 17.
    for (int i = 0, n = int(seconds / 0.05f + 0.5f); i < n; ++i) f.Step(0.05f);
}
}  // namespace

// Fade in over fadeDuration, hold showTime, fade out, then the banner goes; the tutorial level
// waits one second first.
TEST(WaveAlert, FadesInHoldsAndFadesOutOnEveryWave) {
    for (bool tutorial : {false, true}) {
        SCOPED_TRACE(tutorial ? "tutorial level" : "regular level");
        WaveFixture f({5}, tutorial);
        WaveAlertView* alert = f.AddAlert();
        f.Step(TestWorld::Step);
        EXPECT_FLOAT_EQ(alert->canvasGroup.alpha, 0.0f);
        EXPECT_FALSE(alert->IsShown());
        EXPECT_FALSE(alert->alertObject->activeSelf());

        f.startNewWave->Dispatch();
        EXPECT_TRUE(alert->IsShown());
        EXPECT_TRUE(alert->alertObject->activeSelf());
        if (tutorial) {
            // The banner counts as shown from the dispatch on, yet stays transparent until the
            // tutorial's second is over; 0.9 s and 0.1 s use it up.
            Advance(f, 0.9f);
            EXPECT_FLOAT_EQ(alert->canvasGroup.alpha, 0.0f);
            Advance(f, 0.1f);
        }
        Advance(f, 0.1f);
        EXPECT_GT(alert->canvasGroup.alpha, 0.1f);
        EXPECT_LT(alert->canvasGroup.alpha, 0.9f);
        Advance(f, 0.25f);  // faded in, holding
        EXPECT_FLOAT_EQ(alert->canvasGroup.alpha, 1.0f);
        Advance(f, 1.3f);
        EXPECT_FLOAT_EQ(alert->canvasGroup.alpha, 1.0f);
        EXPECT_TRUE(alert->IsShown());
        Advance(f, 0.5f);  // past the fade-out
        EXPECT_FLOAT_EQ(alert->canvasGroup.alpha, 0.0f);
        EXPECT_FALSE(alert->IsShown());
        EXPECT_FALSE(alert->IsPlaying());
    }
}

TEST(WaveAlert, ANewWaveRestartsARunningAlert) {
    WaveFixture f({5});
    WaveAlertView* alert = f.AddAlert();
    f.Step(TestWorld::Step);
    f.startNewWave->Dispatch();
    Advance(f, 1.9f);  // fading out
    ASSERT_LT(alert->canvasGroup.alpha, 1.0f);
    f.startNewWave->Dispatch();
    // This is 2.4 s after the first dispatch, when the old run would have ended with the banner
    // gone; full alpha shows that only the new run counts.
    Advance(f, 0.5f);
    EXPECT_FLOAT_EQ(alert->canvasGroup.alpha, 1.0f) << "the old fade-out no longer runs";
    EXPECT_TRUE(alert->IsShown());
    Advance(f, 1.8f);
    EXPECT_FALSE(alert->IsShown());
}

TEST(WaveAlert, GamePauseHoldsTheAlert) {
    WaveFixture f({5});
    WaveAlertView* alert = f.AddAlert();
    f.Step(TestWorld::Step);
    f.startNewWave->Dispatch();
    Advance(f, 0.5f);
    // The steps go on but add no game time, so the alert stays in its hold through all 5 s. The
    // scale is a global setting, so the test puts it back to 1 afterwards.
    Platform::Time::SetTimeScale(0.0f);
    Advance(f, 5.0f);
    EXPECT_TRUE(alert->IsShown());
    EXPECT_FLOAT_EQ(alert->canvasGroup.alpha, 1.0f);
    Platform::Time::SetTimeScale(1.0f);
    Advance(f, 2.0f);
    EXPECT_FALSE(alert->IsShown());
}

TEST(WaveAlert, ADestroyedAlertStopsListeningAndKillsItsSequence) {
    WaveFixture f({5});
    WaveAlertView* alert = f.AddAlert();
    EXPECT_NE(alert->gameObject()->GetComponent<WaveAlertMediator>(), nullptr);
    f.Step(TestWorld::Step);
    const size_t listeners = f.startNewWave->ListenerCount();
    f.startNewWave->Dispatch();
    ASSERT_TRUE(alert->IsPlaying());
    const int tweensBefore = Platform::Tweens::TotalActiveTweens();
    Platform::Destroy(alert->gameObject());
    f.Step(TestWorld::Step);
    // The fixture's own listener stays on the signal, so the count falls by one and not to zero.
    EXPECT_EQ(f.startNewWave->ListenerCount(), listeners - 1);
    EXPECT_LT(Platform::Tweens::TotalActiveTweens(), tweensBefore);
    EXPECT_EQ(Platform::Tweens::TotalActiveTweens(), 0);
    Advance(f, 3.0f);  // nothing of it runs on
}

// A level that brings something new says so under the banner of its first wave, which then holds
// longer; later waves show the banner alone. A level without a tip never shows the line.
TEST(WaveAlert, TheFirstWaveOfALevelShowsItsTip) {
    for (const char* tip : {"Sappers blow up towers.", ""}) {
        SCOPED_TRACE(tip);
        WaveFixture f({5});
        f.levels.Levels[0].Tip = tip;
        WaveAlertView* alert = f.AddAlert();
        Platform::GameObject* line = Platform::GameObject::Create("Tip", alert->alertObject->transform());
        // AddAlert builds only the banner, so the tip line and its label are wired up here, before
        // the first step.
        alert->tipObject = line;
        alert->tipText = Platform::GameObject::Create("Label", line->transform())->AddComponent<Platform::Text>("");
        f.Step(TestWorld::Step);
        const bool withTip = *tip != '\0';

        f.startNewWave->Dispatch();
        EXPECT_EQ(line->activeSelf(), withTip);
        EXPECT_EQ(alert->tipText->text, tip);
        Advance(f, 2.5f);  // past the plain banner's time
        EXPECT_EQ(alert->IsShown(), withTip);
        Advance(f, alert->tipTime);
        EXPECT_FALSE(alert->IsShown());

        f.startNewWave->Dispatch();
        EXPECT_FALSE(line->activeSelf()) << "only the first wave";
        Advance(f, 2.5f);
        EXPECT_FALSE(alert->IsShown());
    }
}
