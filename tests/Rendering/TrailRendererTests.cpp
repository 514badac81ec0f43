#include <gtest/gtest.h>

#include "Platform/Rendering/TrailRenderer.h"
#include "TestWorld.h"

using namespace Platform;

namespace {
struct Mover : Component {
    Vector3 step{0.0f};
    void Update() override { transform()->SetLocalPosition(transform()->localPosition() + step); }
};
}  // namespace

TEST(TrailRenderer, RecordsPositionsAndForgetsOldOnes) {
    TestWorld tw;
    GameObject* go = GameObject::Create("bullet");
    auto* mover = go->AddComponent<Mover>();
    mover->step = Vector3(0.1f, 0, 0);
    auto* trail = go->AddComponent<TrailRenderer>();
    trail->time = 0.105f;  // a little over six frames
    tw.Frames(4);
    ASSERT_EQ(trail->positionCount(), 4);
    EXPECT_NEAR(trail->Points().front().position.x, 0.1f, 1e-5f);
    EXPECT_NEAR(trail->Points().back().position.x, 0.4f, 1e-5f);
    tw.Frames(20);
    // Only points at most 0.105 s old remain: this frame's and the six before it.
    EXPECT_EQ(trail->positionCount(), 7);
    EXPECT_NEAR(trail->Points().back().position.x, 2.4f, 1e-4f);

    // At rest, the trail shrinks to the object's own point: nothing left to draw.
    mover->step = Vector3(0.0f);
    tw.Frames(10);
    ASSERT_EQ(trail->positionCount(), 1);
    EXPECT_NEAR(trail->Points().front().position.x, 2.4f, 1e-4f);
    std::vector<LinePoint> ribbon;
    trail->WorldPoints(tw.world.GetClock().time, ribbon);
    EXPECT_EQ(ribbon.size(), 1u);
}

TEST(TrailRenderer, SkipsSmallMovesAndStopsWhenNotEmitting) {
    TestWorld tw;
    GameObject* go = GameObject::Create("shell");
    auto* mover = go->AddComponent<Mover>();
    mover->step = Vector3(0, 0, 0.02f);
    auto* trail = go->AddComponent<TrailRenderer>();
    trail->time = 10.0f;
    trail->minVertexDistance = 0.05f;
    tw.Frames(9);
    // Points at 0.02, 0.08 and 0.14: a point is recorded only 0.05 or more past the last one.
    EXPECT_EQ(trail->positionCount(), 3);

    trail->emitting = false;
    tw.Frames(10);
    EXPECT_EQ(trail->positionCount(), 3);
    std::vector<LinePoint> points;
    trail->WorldPoints(tw.world.GetClock().time, points);
    EXPECT_EQ(points.size(), 3u);  // no head while not emitting

    trail->emitting = true;
    go->SetActive(false);
    go->SetActive(true);  // a pooled object coming back starts afresh
    EXPECT_EQ(trail->positionCount(), 0);
}

TEST(TrailRenderer, WidthAndColourRunFromTheHeadToTheOldestPoint) {
    TestWorld tw;
    GameObject* go = GameObject::Create("missile");
    auto* mover = go->AddComponent<Mover>();
    mover->step = Vector3(0.5f, 0, 0);
    auto* trail = go->AddComponent<TrailRenderer>();
    trail->time = 0.5f;
    trail->startWidth = 0.2f;
    trail->endWidth = 0.0f;
    trail->startColor = Color(1, 1, 1, 1);
    trail->endColor = Color(1, 1, 1, 0);
    tw.Frames(60);
    std::vector<LinePoint> points;
    const double now = tw.world.GetClock().time;
    trail->WorldPoints(now, points);
    ASSERT_GE(points.size(), 2u);
    EXPECT_FLOAT_EQ(points.back().width, 0.2f);
    EXPECT_FLOAT_EQ(points.back().color.a, 1.0f);
    EXPECT_LT(points.front().width, 0.05f);
    EXPECT_LT(points.front().color.a, 0.25f);
    for (size_t i = 1; i < points.size(); ++i) EXPECT_GE(points[i].width, points[i - 1].width);
}
