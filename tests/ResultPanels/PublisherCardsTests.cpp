/*
 * Runs the advert and rating cards on top of the real win flow. A small guard object connects them
 * to the publisher's hooks for the length of a test, and the tests then press the cards' buttons
 * and watch the game carry on beneath. The rating test also follows the stored mark that keeps the
 * prompt from coming back.
 */
#include "Platform/Services.h"
#include "Platform/UI/UiLookup.h"
#include "ResultPanelFixture.h"
#include "Views/Panels/WinPanelView.h"
#include "Views/UI/PublisherCards.h"

using namespace Hexhold;

namespace {
// The stand-in cards plugged in as the game's executable plugs them in.
struct WithCards {
    WithCards() {
        Platform::Publisher::SetSdk({.trackEvent = nullptr,
                                     .showInterstitial = &PublisherCards::ShowAdvert,
                                     .requestRateApp = &PublisherCards::ShowRatePrompt});
    }
    // Clears the hooks even when an ASSERT leaves the test early, so later tests do not open these
    // cards.
    ~WithCards() { Platform::Publisher::SetSdk({}); }
};
}  // namespace

TEST_F(ResultPanelFixture, AnAdvertLiesOverTheGameWhileItGoesOnAndClosesAfterItsCountdown) {
    WithCards cards;
    BootIntoLevel(1);
    Win();
    ASSERT_TRUE(Press("ContinueButton"));
    world->Seconds(1.5);
    EXPECT_TRUE(PublisherCards::IsShowing());
    EXPECT_EQ(Find<WinPanelView>(), nullptr) << "the panel hid right after asking";
    EXPECT_EQ(loadingSceneLoads, 1) << "the flow went on without waiting for the advert";
    EXPECT_EQ(Platform::UiLookup::FindPressable("AdvertClose"), nullptr) << "no closing before the countdown";

    // Waits out the rest of the countdown, as 1.5 s have passed since the press.
    world->Seconds(PublisherCards::AdvertCountdown - 1.5);
    ASSERT_TRUE(Press("AdvertClose"));
    world->Frames(2);
    EXPECT_FALSE(PublisherCards::IsShowing());
    EXPECT_EQ(Logged("Publisher: advert closed"), 1);
}

TEST_F(ResultPanelFixture, TheRatePromptAfterTheTutorialShowsOncePerPlayer) {
    WithCards cards;
    BootIntoLevel(0);
    // Ends the tutorial's opening pause, which would hold back the win panel and the prompt with
    // it.
    Get<GamePauseWithDelaySignal>()->Dispatch(false, 0.0f);
    world->Frames(2);
    Win();
    ASSERT_TRUE(PublisherCards::IsShowing());
    for (int star = 1; star <= PublisherCards::Stars; ++star)
        EXPECT_NE(Platform::UiLookup::FindPressable("RateStar" + std::to_string(star)), nullptr);
    ASSERT_TRUE(Press("RateNotNow"));
    world->Frames(2);
    EXPECT_FALSE(PublisherCards::IsShowing());
    EXPECT_EQ(store.GetInt(PublisherCards::RatePromptShownKey), 1);

    Platform::Publisher::RequestRateApp();  // a second ask, as after a cleared tutorial
    world->Frames(2);
    EXPECT_FALSE(PublisherCards::IsShowing());
    // Both requests reach the publisher, but the stored mark keeps the second from opening a card,
    // so only one is put off.
    EXPECT_EQ(Logged("Publisher: rate prompt"), 2);
    EXPECT_EQ(Logged("Publisher: rating put off"), 1);
}
