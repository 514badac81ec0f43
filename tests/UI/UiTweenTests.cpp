/*
 * Runs interface tweens on stepped time and checks the values they leave on their components.
 * Between checks the tests advance time through t, so an expected value follows from the seconds
 * stepped and the tween's duration. The cases cover unscaled time against a paused game clock, the
 * exact end values, and tweens that end with a Kill or with the object they belong to.
 */
#include <gtest/gtest.h>

#include "Platform/Time.h"
#include "Platform/Tween/Tweens.h"
#include "Platform/UI/UiTweens.h"
#include "UiRig.h"

using namespace Platform;

namespace {

class UiTweenTest : public UiRig {};

TEST_F(UiTweenTest, AFadeInUnscaledTimeRunsWhileTheGameIsPaused) {
    GameObject* panel = MakeCanvas("Panel");
    auto* group = panel->AddComponent<CanvasGroup>();
    group->alpha = 0.0f;
    auto* frozen = MakeImage(panel, "Frozen", {100, 100}, {100, 100});
    Time::SetTimeScale(0.0f);
    DOFade(group, 1.0f, 0.25f).SetUpdate(true).SetEase(Ease::Linear);
    UiTweens::DOFade(frozen, 0.0f, 0.25f);  // game time: stands still while paused
    // Half of the 0.25 s has passed, so the linear fade stands near 0.125 / 0.25 = 0.5; the
    // tolerance leaves room for the frame step.
    t.Seconds(0.125);
    EXPECT_NEAR(group->alpha, 0.5f, 0.05f);
    t.Seconds(0.2);
    EXPECT_FLOAT_EQ(group->alpha, 1.0f);
    EXPECT_FLOAT_EQ(frozen->color.a, 1.0f);
    // The time scale is static state: left at 0, it would outlive this test.
    Time::SetTimeScale(1.0f);
}

TEST_F(UiTweenTest, InterfaceTweensReachTheirEnds) {
    GameObject* canvas = MakeCanvas("Canvas");
    Image* image = MakeImage(canvas, "Bar", {100, 100}, {100, 100});
    image->fillMethod = Image::FillMethod::Horizontal;
    auto* rt = image->rectTransform();
    UiTweens::DOAnchorPos(rt, {300, 400}, 0.2f);
    UiTweens::DOFillAmount(image, 0.25f, 0.2f);
    UiTweens::DOColor(image, Color(0, 1, 0, 0.5f), 0.2f);
    t.Seconds(0.3);
    EXPECT_EQ(rt->anchoredPosition, Vector2(300, 400));
    EXPECT_FLOAT_EQ(image->fillAmount, 0.25f);
    EXPECT_EQ(image->color, Color(0, 1, 0, 0.5f));
}

TEST_F(UiTweenTest, TweensAreFoundByTheirComponentAndDieWithItsObject) {
    GameObject* canvas = MakeCanvas("Canvas");
    auto* group = canvas->AddComponent<CanvasGroup>();
    Image* image = MakeImage(canvas, "Icon", {100, 100}, {100, 100});
    DOFade(group, 0.0f, 1.0f);
    UiTweens::DOFade(image, 0.0f, 1.0f);
    UiTweens::DOAnchorPosY(image->rectTransform(), 500.0f, 1.0f);
    t.Frames(2);
    EXPECT_TRUE(Tweens::IsTweening(group));
    EXPECT_EQ(Tweens::Kill(group), 1);
    EXPECT_FALSE(Tweens::IsTweening(group));
    EXPECT_TRUE(Tweens::IsTweening(image));

    // Two tweens remain here, one on the image and one on its RectTransform. Both must go with the
    // object, which the total of 0 below shows.
    Destroy(image->gameObject());
    t.Frames(2);  // the tweens of the destroyed object are gone, and never touch it again
    EXPECT_EQ(Tweens::TotalActiveTweens(), 0);
}

}  // namespace
