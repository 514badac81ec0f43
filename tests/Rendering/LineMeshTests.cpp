#include <gtest/gtest.h>

#include "Platform/Rendering/LineMesh.h"

using namespace Platform;

TEST(LineMesh, RibbonsFaceTheCameraAtTheirWidth) {
    const std::vector<LinePoint> points = {{{0, 0, 0}, 0.2f, Color::White()}, {{2, 0, 0}, 0.4f, Color(1, 0, 0)}};
    const Vector3 camera(1, 5, 0);  // straight above the middle
    std::vector<LineVertex> out;
    LineMesh::Append(points, false, nullptr, camera, out);
    ASSERT_EQ(out.size(), 6u);
    // The corners at each end lie across the line, flat under a camera above it.
    EXPECT_NEAR(glm::distance(out[0].position, out[1].position), 0.2f, 1e-5f);
    EXPECT_NEAR(glm::distance(out[2].position, out[5].position), 0.4f, 1e-5f);
    for (const LineVertex& v : out) EXPECT_NEAR(v.position.y, 0.0f, 1e-5f);
    EXPECT_EQ(out[2].color, Color(1, 0, 0));
}

TEST(LineMesh, DashesGapsLoopsAndDegenerateLines) {
    struct Case {
        const char* name;
        std::vector<Vector3> positions;
        bool loop;
        bool dashed;
        DashPattern dashes;
        size_t pieces;
    };
    const Case cases[] = {
        {"one point", {{0, 0, 0}}, false, false, {}, 0},
        {"zero length", {{1, 0, 1}, {1, 0, 1}}, false, false, {}, 0},
        {"three points", {{0, 0, 0}, {1, 0, 0}, {1, 0, 1}}, false, false, {}, 2},
        {"a loop closes", {{0, 0, 0}, {1, 0, 0}, {1, 0, 1}}, true, false, {}, 3},
        {"a loop of two is a line", {{0, 0, 0}, {1, 0, 0}}, true, false, {}, 1},
        // 0–0.3 and 0.5–0.8 along a line of 1.
        {"dashes", {{0, 0, 0}, {1, 0, 0}}, false, true, {0.3f, 0.2f, 0.0f}, 2},
        // Shifted by 0.1: 0–0.2, 0.4–0.7, 0.9–1.
        {"shifted dashes", {{0, 0, 0}, {1, 0, 0}}, false, true, {0.3f, 0.2f, 0.1f}, 3},
        // The dash from 0.5 to 0.8 crosses the corner at 0.6: a piece on each side of it.
        {"dashes around a corner", {{0, 0, 0}, {0.6f, 0, 0}, {0.6f, 0, 0.4f}}, false, true, {0.3f, 0.2f, 0.0f}, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<LinePoint> points;
        for (const Vector3& p : c.positions) points.push_back({p, 0.1f, Color::White()});
        std::vector<LineVertex> out;
        LineMesh::Append(points, c.loop, c.dashed ? &c.dashes : nullptr, Vector3(0, 10, -5), out);
        EXPECT_EQ(out.size(), c.pieces * 6);
    }
}
