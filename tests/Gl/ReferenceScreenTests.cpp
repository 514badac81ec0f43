/*
 * Checks the arithmetic that fits a 1080×1920 portrait screen into a window of another shape. One
 * scale is used for both axes and the spare room is split into equal bars, so window points,
 * viewports and safe areas all depend on the same fit. Window coordinates run down from the top
 * left while reference ones run up from the bottom left, so vertical values are flipped on the
 * way.
 */
#include <gtest/gtest.h>

#include "Platform/Backends/Gl/ReferenceScreen.h"

using Platform::ReferenceScreen;
using Platform::Vector2;

TEST(ReferenceScreen, WindowPointsMapToBottomLeftReferencePixels) {
    struct Case {
        const char* name;
        int windowWidth, windowHeight;
        double x, y;  // window point, origin top-left
        Vector2 expected;
    };
    const Case cases[] = {
        {"top-left of the default window", 540, 960, 0, 0, {0, 1920}},
        {"bottom-right of the default window", 540, 960, 540, 960, {1080, 0}},
        {"centre of the default window", 540, 960, 270, 480, {540, 960}},
        {"reference-sized window", 1080, 1920, 100, 1820, {100, 100}},
        // 1000×1000 shows the screen 562.5 wide, centred: bars of 218.75 left and right.
        {"square window, left edge of the screen", 1000, 1000, 218.75, 500, {0, 960}},
        {"square window, in the left bar", 1000, 1000, 0, 0, {-420, 1920}},
        // 540×1200 is taller: 540×960 centred, bars of 120 above and below.
        {"tall window, top of the screen", 540, 1200, 270, 120, {540, 1920}},
        {"tall window, in the bottom bar", 540, 1200, 270, 1200, {540, -240}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Take away the bar, divide by the scale, then flip y. For the bottom of the 540×1200
        // window: 1200 - 120 = 1080, at scale 0.5 that is 2160, and 1920 - 2160 = -240. Points in
        // a bar are not clamped, which lets Contains reject them; the screen's edges count as
        // inside.
        const Vector2 p = ReferenceScreen::FromWindow(c.x, c.y, c.windowWidth, c.windowHeight);
        EXPECT_NEAR(p.x, c.expected.x, 1e-3);
        EXPECT_NEAR(p.y, c.expected.y, 1e-3);
        EXPECT_EQ(ReferenceScreen::Contains(p),
                  c.expected.x >= 0 && c.expected.x <= 1080 && c.expected.y >= 0 && c.expected.y <= 1920);
    }
}

TEST(ReferenceScreen, ViewportLetterboxesAndCollapsesForEmptySurfaces) {
    // The height fits at scale 1, so the width left over is 2000 - 1080 = 920, or 460 on each
    // side.
    const ReferenceScreen::Viewport wide = ReferenceScreen::Fit(2000, 1920);
    EXPECT_FLOAT_EQ(wide.x, 460.0f);
    EXPECT_FLOAT_EQ(wide.y, 0.0f);
    EXPECT_FLOAT_EQ(wide.width, 1080.0f);
    EXPECT_FLOAT_EQ(wide.height, 1920.0f);

    const ReferenceScreen::Viewport minimised = ReferenceScreen::Fit(0, 0);
    EXPECT_EQ(minimised.width, 0.0f);
    // An empty surface has no scale to divide by, so the answer is the zero point instead of an
    // infinite or undefined one.
    EXPECT_EQ(ReferenceScreen::FromWindow(10, 10, 0, 0), Vector2(0.0f));
}

TEST(ReferenceScreen, ThePortraitWindowIsTheLargestOfTheScreensShapeThatFits) {
    struct Case {
        const char* name;
        int areaWidth, areaHeight;
        int width, height;
    };
    // Sizes are whole pixels: a width of 600 gives 600 × 16 / 9 = 1066.67, expected as 1066. In
    // the last case the minimum wins over the area, so the result may be larger than the space
    // asked for.
    const Case cases[] = {
        {"a landscape desktop: the height decides", 1920, 1040, 538, 956},
        {"a tall narrow area: the width decides", 600, 2000, 600, 1066},
        {"a tiny area: never below a tenth of the reference", 50, 50, 108, 192},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ReferenceScreen::Size size = ReferenceScreen::PortraitWindow(c.areaWidth, c.areaHeight);
        EXPECT_EQ(size.width, c.width);
        EXPECT_EQ(size.height, c.height);
    }
}

TEST(ReferenceScreen, SafeAreaKeepsOnlyTheBandsThatReachIntoTheScreen) {
    using Insets = ReferenceScreen::Insets;
    struct Case {
        const char* name;
        int width, height;
        // The order is top, right, bottom, left, in window pixels. In the side-band case at half
        // size, left 20 becomes x = 40 and right 10 takes another 20, leaving 1080 - 60 = 1020.
        Insets insets;
        Platform::Rect expected;
    };
    const Case cases[] = {
        {"no bands", 540, 960, {}, {0, 0, 1080, 1920}},
        // 540×960 shows the screen at half size: 44 px of notch are 88 reference pixels.
        {"notch and home bar on an exact fit", 540, 960, {44, 0, 17, 0}, {0, 34, 1080, 1798}},
        // 540×1200: bars of 120 above and below swallow a 44 px notch, a 150 px one reaches 30 in.
        {"notch inside the letterbox bar", 540, 1200, {44, 0, 0, 0}, {0, 0, 1080, 1920}},
        {"notch past the letterbox bar", 540, 1200, {150, 0, 0, 0}, {0, 0, 1080, 1860}},
        {"landscape-side bands", 540, 960, {0, 10, 0, 20}, {40, 0, 1020, 1920}},
        {"no surface", 0, 0, {50, 50, 50, 50}, {0, 0, 1080, 1920}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Only the part of a band beyond the letterbox bar counts: 150 - 120 = 30 pixels, or 60 in
        // reference units, lowers the height to 1860. A top band shortens the area, while a bottom
        // band also raises y.
        const Platform::Rect area = ReferenceScreen::SafeArea(c.width, c.height, c.insets);
        EXPECT_NEAR(area.x, c.expected.x, 1e-3);
        EXPECT_NEAR(area.y, c.expected.y, 1e-3);
        EXPECT_NEAR(area.width, c.expected.width, 1e-3);
        EXPECT_NEAR(area.height, c.expected.height, 1e-3);
    }
}
