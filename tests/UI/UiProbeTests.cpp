/*
 * Checks the prediction of the colour at a screen point, worked out from a built frame instead of
 * a rendered picture. Since the scene behind the interface is unknown, the answer is a range: low
 * takes it as black, high as white, and an opaque item closes the range to one colour. Where the
 * colour cannot be worked out, Predict returns false and names the item that stands in the way.
 */
#include <gtest/gtest.h>

#include <string>

#include "Platform/UI/UiFrame.h"
#include "Platform/UI/UiProbe.h"
#include "UiRig.h"

using namespace Platform;

namespace {

class UiProbeTest : public UiRig {
protected:
    // The prediction at a canvas point (the headless screen is the canvas).
    bool Predict(Vector2 at, UiProbe::Prediction& out, std::string& why, bool ignoreTexts = false) {
        // The frame is built anew for each call, so a prediction reflects the objects as they are
        // at that moment.
        return UiProbe::Predict(UiFrame::Build(), at, out, why, ignoreTexts);
    }
};

TEST_F(UiProbeTest, OpaqueItemsGiveTheirColourAndTranslucentOnesARangeOverTheScene) {
    GameObject* hud = MakeCanvas("Hud");
    Image* card = MakeImage(hud, "Card", {400, 300}, {540, 960});
    card->shape = SpriteShape::RoundedSquare;
    card->cornerRadius = 40;
    card->color = Color(0.2f, 0.4f, 0.6f, 0.5f);
    card->borderWidth = 10;
    card->borderColor = Color(1, 1, 1, 1);
    Image* icon = MakeImage(hud, "Icon", {100, 100}, {540, 960});
    icon->shape = SpriteShape::Disc;
    icon->color = Color(1, 0, 0, 1);

    UiProbe::Prediction p;
    std::string why;
    ASSERT_TRUE(Predict({540, 960}, p, why)) << why;
    EXPECT_EQ(p.Expected(), Color(1, 0, 0, 1)) << "the opaque disc hides everything under it";
    EXPECT_FLOAT_EQ(p.Spread(), 0.0f);

    ASSERT_TRUE(Predict({540, 1060}, p, why)) << why;  // the card alone, half see-through
    // Red is 0.2 at half alpha: 0.1 over black and 0.1 + 0.5 = 0.6 over white. The spread is half
    // of that gap, 0.25.
    EXPECT_NEAR(p.low.r, 0.1f, 1e-5f);
    EXPECT_NEAR(p.high.r, 0.6f, 1e-5f);
    EXPECT_NEAR(p.Spread(), 0.25f, 1e-5f);

    ASSERT_TRUE(Predict({540 - 200 + 5, 960}, p, why)) << why;
    // The point is 5 units inside the card's left edge, the middle of the 10 unit border.
    EXPECT_EQ(p.Expected(), Color(1, 1, 1, 1)) << "the border lies inside the edge";

    struct Miss {
        Vector2 at;
        const char* because;
    };
    // These points lie exactly on a boundary between two colours, where neither side's colour can
    // be promised. Just part of the message is compared, so its other words may change.
    const Miss misses[] = {
        {{540 + 50, 960}, "edge of Icon"},
        {{540 - 200 + 10, 960}, "inner edge of the border of Card"},
        {{540 - 200, 960}, "edge of Card"},
    };
    for (const Miss& m : misses) {
        EXPECT_FALSE(Predict(m.at, p, why)) << m.because;
        EXPECT_NE(why.find(m.because), std::string::npos) << why;
    }
    // The rounded corner's cut-out shows the scene alone.
    ASSERT_TRUE(Predict({540 - 200 + 8, 960 + 150 - 8}, p, why)) << why;
    // The point is 8 units in from both sides of the corner. The arc's centre is 32 units further
    // along each axis, about 45 units away and so outside the radius of 40, though still within
    // the card's rectangle.
    EXPECT_EQ(p.low, Color::Black());
    EXPECT_EQ(p.high, Color::White());
}

TEST_F(UiProbeTest, TextsAndShapesItDoesNotWorkOutAreNotPredicted) {
    GameObject* hud = MakeCanvas("Hud");
    MakeImage(hud, "Back", {400, 400}, {300, 300})->color = Color(0, 0, 1, 1);
    MakeRect(hud, "Label", {200, 60}, {300, 300})->gameObject()->AddComponent<Text>("12");
    Image* star = MakeImage(hud, "Star", {100, 100}, {800, 300});
    star->shape = SpriteShape::Star;

    UiProbe::Prediction p;
    std::string why;
    EXPECT_FALSE(Predict({300, 300}, p, why));
    EXPECT_NE(why.find("text of Label"), std::string::npos) << why;
    // With texts ignored the label is passed over and the opaque blue behind it decides, which
    // suits points around the letters.
    ASSERT_TRUE(Predict({300, 300}, p, why, true)) << "around a text: " << why;
    EXPECT_EQ(p.Expected(), Color(0, 0, 1, 1));
    EXPECT_FALSE(Predict({800, 300}, p, why));
    EXPECT_NE(why.find("Star"), std::string::npos) << why;
}

}  // namespace
