#include <gtest/gtest.h>

#include "Views/UI/BaseOffscreenIndicatorView.h"

using Hexhold::BaseOffscreenIndicatorView;

// The screen is 1000 x 2000 pixels with limits 65..935 across and 64..1936 up.
TEST(OffscreenIndicator, ATargetOffScreenClingsToTheEdgeAndOneBehindTheCameraIsMirrored) {
    struct Case {
        Platform::Vector3 target;
        Platform::Vector3 placed;
        bool onScreen;
    };
    const Case cases[] = {
        {{500, 1000, 10}, {500, 1000, 10}, true},
        {{65, 64, 10}, {65, 64, 10}, true},          // on the limits is still on screen
        {{-300, 1000, 10}, {65, 1000, 10}, false},   // left
        {{1400, 2500, 10}, {935, 1936, 10}, false},  // up and to the right: the corner
        {{500, -50, 10}, {500, 64, 10}, false},      // below
        {{-200, -400, -10}, {200, 400, 10}, true},   // behind the camera: mirrored, and inside
        {{300, 500, -10}, {65, 64, 10}, false},      // behind, mirrored off the bottom-left
    };
    for (const Case& c : cases) {
        const auto placement = BaseOffscreenIndicatorView::Place(c.target, 65, 935, 64, 1936);
        SCOPED_TRACE(testing::Message() << c.target.x << ", " << c.target.y << ", " << c.target.z);
        EXPECT_EQ(placement.onScreen, c.onScreen);
        EXPECT_FLOAT_EQ(placement.position.x, c.placed.x);
        EXPECT_FLOAT_EQ(placement.position.y, c.placed.y);
        EXPECT_FLOAT_EQ(placement.position.z, c.placed.z);
    }
}
