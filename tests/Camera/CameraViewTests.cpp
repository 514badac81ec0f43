/*
 * Checks the level camera: how it frames a map, how far it can be panned, how it glides to a
 * fallen base, how it shakes, and how labels turn to face it. The rig tests load a map and mostly
 * judge the result by projection, sending ground points to the screen or screen points back to the
 * ground. Panning works through a velocity that drags add to and that damping wears down each
 * frame, with the rig held inside a padded area. The shaker and label tests build their own small
 * world without a map, so that nothing else moves the objects they measure.
 */
#include <cmath>

#include "MapManager/MapFixture.h"
#include "Platform/Time.h"
#include "Utils/CameraShaker.h"
#include "Utils/PositionsHelper.h"
#include "Views/BillboardBehaviorView.h"
#include "Views/CameraView.h"
#include "Views/HexMapView.h"
#include "Views/LookAtCamera.h"

using namespace Hexhold;
using Platform::Vector2;
using Platform::Vector3;

namespace {

// Five columns by four rows, the base in the bottom row.
const char* FieldMap() {
    // The bounds used in the tests follow from this layout. Columns lie 0.9 apart, so the fifth is
    // at x = 3.6. Rows lie 1 apart and odd columns sit half a row higher, so the farthest centre
    // is at z = 3.5 and the map's far edge at 4.0.
    return R"({
  "cells": [
    {"col": 0, "row": 0}, {"col": 1, "row": 0}, {"col": 2, "row": 0}, {"col": 3, "row": 0}, {"col": 4, "row": 0},
    {"col": 0, "row": 1}, {"col": 1, "row": 1}, {"col": 2, "row": 1}, {"col": 3, "row": 1}, {"col": 4, "row": 1},
    {"col": 0, "row": 2}, {"col": 1, "row": 2}, {"col": 2, "row": 2}, {"col": 3, "row": 2}, {"col": 4, "row": 2},
    {"col": 0, "row": 3}, {"col": 1, "row": 3}, {"col": 2, "row": 3}, {"col": 3, "row": 3}, {"col": 4, "row": 3}
  ],
  "base": {"col": 2, "row": 0}
})";
}

class CameraTest : public MapFixture {
protected:
    CameraView* View() const { return tw->world.FindObjectOfType<CameraView>(); }
    Platform::GameObject* Map() const {
        HexMapView* map = tw->world.FindObjectOfType<HexMapView>();
        return map != nullptr ? map->gameObject() : nullptr;
    }
    // Tests the ground point the rig looks at, not the camera's own position, which lies off to
    // the side by a fixed offset. The small slack is needed because the rig may rest exactly on a
    // border, where float rounding can fall either way.
    void ExpectInsideArea(const CameraView& view) const {
        const Vector3 q = view.LookPoint();
        EXPECT_GE(q.x, view.MapMinX() - 1e-4f);
        EXPECT_LE(q.x, view.MapMaxX() + 1e-4f);
        EXPECT_GE(q.z, view.MapMinZ() - 1e-4f);
        EXPECT_LE(q.z, view.MapMaxZ() + 1e-4f);
    }
};

TEST_F(CameraTest, NothingIsDrawnUntilTheMapIsFramed) {
    // The rig started before any map: a frame drawn now would show whatever part of the map
    // came first, unframed.
    EXPECT_FALSE(camera->enabled());
    ASSERT_NE(LoadMap(FieldMap()), nullptr);
    EXPECT_TRUE(camera->enabled()) << "the framed map is the first thing drawn";
}

TEST_F(CameraTest, TheRigIsAFixedAnglePerspectiveCameraOverThePaddedMap) {
    ASSERT_NE(LoadMap(FieldMap()), nullptr);
    CameraView* view = View();
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(camera->orthographic);
    EXPECT_FLOAT_EQ(camera->fieldOfView, CameraView::FieldOfView);
    // A unit vector tilted down by the pitch has the height -sin(pitch), about -0.82 at 55
    // degrees.
    EXPECT_NEAR(camera->transform()->forward().y, -std::sin(glm::radians(CameraView::Pitch)), 1e-5f)
        << "looking down at 55°";
    EXPECT_NEAR(camera->transform()->forward().x, 0.0f, 1e-6f);

    const PaddingSetting& padding = config->CommonConfig().CameraPadding;
    EXPECT_FLOAT_EQ(view->MapMinX(), 0.0f - padding.Left);
    EXPECT_FLOAT_EQ(view->MapMaxX(), 3.6f + padding.Right);
    // The strict comparisons matter: the starting point must leave room to pan both ways along z.
    EXPECT_LT(view->MapMinZ(), view->LookPoint().z);
    EXPECT_GT(view->MapMaxZ(), view->LookPoint().z);
    ExpectInsideArea(*view);
    // The rig looks at its point from the offset, whatever it is.
    const Platform::Ray centre = camera->ViewportPointToRay(Vector2(0.5f, 0.5f));
    const Vector3 towardsLook = glm::normalize(view->LookPoint() - centre.origin);
    // Both vectors have length one, so a dot product of 1 means that the ray through the middle of
    // the screen runs to the look point.
    EXPECT_NEAR(glm::dot(towardsLook, centre.direction), 1.0f, 1e-4f);
}

TEST_F(CameraTest, AMapThatFitsTheScreenIsCentredInItAndFramedToItsWidth) {
    // Thirteen columns, two rows: wide and shallow.
    std::string wide = R"({"cells": [)";
    // The comma is left out only where c + r is 0, which is the first cell, so the list stays
    // valid JSON.
    for (int c = 0; c <= 12; ++c)
        for (int r = 0; r <= 1; ++r)
            wide += std::string(c + r > 0 ? ", " : "") + R"({"col": )" + std::to_string(c) + R"(, "row": )" +
                    std::to_string(r) + "}";
    wide += R"(], "base": {"col": 6, "row": 0}})";
    ASSERT_NE(LoadMap(wide), nullptr);
    CameraView* view = View();
    for (FieldHex* hex : hexManager->AllHexes) {
        // The z of a screen point is its depth. It is checked as well because a point behind the
        // camera could still give an x within the screen.
        const Vector3 screen = camera->WorldToScreenPoint(hex->transform()->position());
        EXPECT_GT(screen.z, 0.0f);
        EXPECT_GT(screen.x, 0.0f);
        EXPECT_LT(screen.x, 1080.0f);
    }
    // Its near and far edges, half a cell beyond the outermost centres, sit symmetrically
    // between the fitting rows.
    const float nearRow = camera->WorldToViewportPoint(Vector3(5.4f, 0.0f, -0.5f)).y;
    // x = 5.4 is the middle column, 6 x 0.9. The farthest centres are in row 1 of the odd columns
    // at z = 1.5, and half a row more makes 2.0.
    const float farRow = camera->WorldToViewportPoint(Vector3(5.4f, 0.0f, 2.0f)).y;
    EXPECT_GE(nearRow, view->fitViewportLow);
    EXPECT_LE(farRow, view->fitViewportHigh);
    EXPECT_NEAR((nearRow + farRow) * 0.5f, (view->fitViewportLow + view->fitViewportHigh) * 0.5f, 1e-3f);
    // At its nearest row the outermost cells' edges plus the margin just fill the screen's width.
    const Platform::Ray edge = camera->ViewportPointToRay(Vector2(0.0f, nearRow));
    // Follows the ray down to the ground at y = 0: from a height of 10 with a direction falling
    // 0.5 per unit, that takes 10 / 0.5 = 20 units.
    const Vector3 ground = edge.origin + edge.direction * (-edge.origin.y / edge.direction.y);
    // The outermost centre is at x = 0 and a cell reaches 0.6 to its side; the margin comes on top
    // of that.
    EXPECT_NEAR(ground.x, 0.0f - 0.6f - view->sideMargin, 0.02f);
    EXPECT_NEAR(ground.z, -0.5f, 0.02f);
}

TEST_F(CameraTest, ATallMapStartsWithTheBaseLowOnTheScreenAndANarrowOneKeepsAWideView) {
    // One column of thirty rows, the base at the foot.
    std::string tall = R"({"cells": [)";
    for (int r = 0; r < 30; ++r)
        tall += std::string(r > 0 ? ", " : "") + R"({"col": 0, "row": )" + std::to_string(r) + "}";
    tall += R"(], "base": {"col": 0, "row": 1}})";
    ASSERT_NE(LoadMap(tall), nullptr);
    CameraView* view = View();
    const Vector3 base = camera->WorldToScreenPoint(hexManager->PlayerBaseHex->transform()->position());
    // The base's height is turned into a fraction of the 1920 pixel screen. Across, a single
    // column must sit in the middle of 1080 pixels, at 540.
    EXPECT_NEAR(base.y / 1920.0f, view->baseViewportHeight, 0.01f);
    EXPECT_NEAR(base.x, 540.0f, 0.5f);
    // Never closer than the narrowest view: the width seen at the framing row.
    const Platform::Ray left = camera->ViewportPointToRay(Vector2(0.0f, view->framingViewportHeight));
    const Platform::Ray right = camera->ViewportPointToRay(Vector2(1.0f, view->framingViewportHeight));
    // Both edge rays are followed to the ground, and the distance between their x values is the
    // width visible at that row.
    const float seen = (right.origin + right.direction * (-right.origin.y / right.direction.y)).x -
                       (left.origin + left.direction * (-left.origin.y / left.direction.y)).x;
    EXPECT_NEAR(seen, 2.0f * view->minimumHalfWidth, 0.02f);
}

TEST_F(CameraTest, TheRigNeverLeavesThePaddedAreaWhateverItsVelocity) {
    LoadMap(FieldMap());
    CameraView* view = View();
    const float height = view->transform()->position().y;
    const Vector3 velocities[] = {{1000.0f, 0.0f, 0.0f},  {-1000.0f, 0.0f, 0.0f},  {0.0f, 0.0f, 1000.0f},
                                  {0.0f, 0.0f, -1000.0f}, {700.0f, 0.0f, -700.0f}, {-3.0f, 0.0f, 9.0f}};
    for (const Vector3& v : velocities) {
        SCOPED_TRACE(v.x + v.z);
        for (int frame = 0; frame < 90; ++frame) {
            // Set again on each frame, since damping and the borders would otherwise use the
            // velocity up after the first few.
            view->SetVelocity(v);
            tw->Frames(1);
            ExpectInsideArea(*view);
            ASSERT_FLOAT_EQ(view->transform()->position().y, height) << "the height never changes";
        }
    }
    // Pushes along both axes at once, so each has to be stopped at its own border and the rig ends
    // in the corner.
    view->SetVelocity(Vector3(1000.0f, 0.0f, 1000.0f));
    tw->Frames(1);
    EXPECT_NEAR(view->LookPoint().x, view->MapMaxX(), 1e-4f) << "it rests on the border it ran into";
    EXPECT_NEAR(view->LookPoint().z, view->MapMaxZ(), 1e-4f);
    // However far it is dragged, the map stays in the screen's free part: its near edge (half a
    // row below the first centres) never sinks under the build panel, its far edge (half a row
    // beyond the last, odd columns half a row higher) never rises under the top bar.
    const auto rowOf = [&](float z) { return camera->WorldToViewportPoint(Vector3(1.8f, 0.0f, z)).y; };
    EXPECT_NEAR(rowOf(-0.5f), view->fitViewportLow, 0.01f) << "dragged as far as it goes one way";
    view->SetVelocity(Vector3(0.0f, 0.0f, -1000.0f));
    tw->Frames(2);
    // The far edge is the last odd-column centre at 3.5 plus half a row. That it meets the upper
    // row exactly shows that the limits along z come from the same two fitting rows as the
    // framing.
    EXPECT_NEAR(rowOf(4.0f), view->fitViewportHigh, 0.01f) << "and the other";
}

TEST_F(CameraTest, AFastSwipeNeverGivesAVelocityAboveTheMaximum) {
    LoadMap(FieldMap());
    CameraView* view = View();
    const Vector2 start(540.0f, 900.0f);
    Platform::Input::FeedPointerDown(start);
    tw->Frames(1);
    for (int i = 1; i <= 6; ++i) {
        // Positions are absolute, so each frame moves the finger by another 300 by 200 pixels. The
        // release below is at the sixth position and adds no movement of its own.
        Platform::Input::FeedPointerMove(start +
                                         Vector2(300.0f * i, 200.0f * i));  // far past the screen in a few frames
        tw->Frames(1);
        // The slack is relative, because cutting a vector to a given length can leave it a
        // rounding error too long.
        EXPECT_LE(glm::length(view->Velocity()), view->maxVelocity * (1.0f + 1e-5f));
    }
    EXPECT_LT(view->Velocity().x, 0.0f) << "the rig moves against the finger, so the map follows it";
    EXPECT_LT(view->Velocity().z, 0.0f);
    EXPECT_FLOAT_EQ(view->Velocity().y, 0.0f);
    Platform::Input::FeedPointerUp(start + Vector2(1800.0f, 1200.0f));
    tw->Frames(1);

    // The capped velocity keeps the swipe's direction.
    view->SetVelocity(Vector3(0.0f));
    // 3000 by 4000 is 5000 long, so the direction is 0.6 by 0.8. The cap must scale both parts
    // alike, and both change sign because the rig moves against the finger. Screen y becomes world
    // z.
    Get<TouchManager>()->ScreenTouchDelta = Vector3(3000.0f, 4000.0f, 0.0f);
    view->OnDragSignal();
    EXPECT_NEAR(view->Velocity().x, -0.6f * view->maxVelocity, 1e-4f);
    EXPECT_NEAR(view->Velocity().z, -0.8f * view->maxVelocity, 1e-4f);
    // A small movement adds dragSpeed per pixel.
    view->SetVelocity(Vector3(0.0f));
    Get<TouchManager>()->ScreenTouchDelta = Vector3(10.0f, -20.0f, 0.0f);
    // The handler is called directly, with no frame in between, so damping cannot touch the result
    // before it is read.
    view->OnDragSignal();
    EXPECT_NEAR(view->Velocity().x, -10.0f * view->dragSpeed, 1e-6f);
    EXPECT_NEAR(view->Velocity().z, 20.0f * view->dragSpeed, 1e-6f);
}

TEST_F(CameraTest, WithDampingFiveAndFiftyFramesASecondTheVelocityLosesATenthPerFrame) {
    LoadMap(FieldMap());
    CameraView* view = View();
    view->damping = 5.0f;
    view->SetVelocity(Vector3(1.0f, 0.0f, -0.5f));
    const Vector3 before = view->transform()->position();
    // Steps the world by a chosen frame length, because the expected numbers depend on it: 1 - 5 x
    // 0.02 = 0.9.
    tw->world.Step(0.02f);
    EXPECT_NEAR(view->Velocity().x, 0.9f, 1e-6f);
    EXPECT_NEAR(view->Velocity().z, -0.45f, 1e-6f);
    // Moving by the undamped velocity gives 1.0 x 0.02 = 0.02; damping first would give 0.018.
    EXPECT_NEAR(view->transform()->position().x - before.x, 0.02f, 1e-5f) << "moved by the velocity first";
    tw->world.Step(0.02f);
    EXPECT_NEAR(view->Velocity().x, 0.81f, 1e-6f);
    // A frame longer than 1 / damping stops it at once.
    tw->world.Step(0.25f);
    // 5 x 0.25 = 1.25 would turn the factor into -0.25 and send the rig backwards, so the velocity
    // has to stop at zero.
    EXPECT_EQ(view->Velocity(), Vector3(0.0f));
}

TEST_F(CameraTest, AFallenBaseDrawsTheRigToItInRealTimeAndStopsPanningUntilRevived) {
    LoadMap(FieldMap());
    CameraView* view = View();
    view->SetVelocity(Vector3(4.0f, 0.0f, 4.0f));
    // Lets the rig drift away first, so that the glide back has a distance to cover.
    tw->Frames(10);
    Platform::Time::SetTimeScale(0.0f);  // paused: the glide goes on all the same
    Get<PlayerBaseDestroyedSignal>()->Dispatch();
    EXPECT_TRUE(view->BlockDrag());
    EXPECT_EQ(view->Velocity(), Vector3(0.0f));
    tw->Seconds(0.6);
    // Base position plus the rig's offset: once there, the rig looks straight at the base.
    const Vector3 target = hexManager->PlayerBaseHex->transform()->position() + view->startOfset;
    EXPECT_NEAR(glm::distance(view->transform()->position(), target), 0.0f, 1e-4f);

    Platform::Time::SetTimeScale(1.0f);
    Get<TouchManager>()->ScreenTouchDelta = Vector3(50.0f, 0.0f, 0.0f);
    // A drag during the block must be dropped, not stored, or the rig would jump after the revive.
    view->OnDragSignal();
    tw->Frames(5);
    EXPECT_EQ(view->Velocity(), Vector3(0.0f)) << "no panning while the base is down";
    EXPECT_NEAR(glm::distance(view->transform()->position(), target), 0.0f, 1e-4f);

    Get<ReviveSignal>()->Dispatch();
    EXPECT_FALSE(view->BlockDrag());
    // The touch delta from before is still set, so the same drag that was ignored now moves the
    // rig.
    view->OnDragSignal();
    EXPECT_LT(view->Velocity().x, 0.0f);
}

TEST_F(CameraTest, TheCameraPublishesItsViewAndBillboardsFollowIt) {
    LoadMap(FieldMap());
    auto* helper = Get<PositionsHelper>();
    EXPECT_EQ(helper->CameraTransform, camera->transform());
    Platform::GameObject* label = Platform::GameObject::Create("Label");
    auto* billboard = label->AddComponent<BillboardBehaviorView>();
    ASSERT_NE(billboard->GetMediator(), nullptr) << "paired with its mediator";
    // Two frames leave room for the label to be updated before the camera has published its view
    // within a frame.
    tw->Frames(2);
    EXPECT_NEAR(glm::distance(helper->CameraForward, camera->transform()->forward()), 0.0f, 1e-5f);
    EXPECT_NEAR(glm::distance(label->transform()->forward(), camera->transform()->forward()), 0.0f, 1e-5f);
    // Forward alone would leave the label free to roll; with up matching too, it lies parallel to
    // the screen.
    EXPECT_NEAR(glm::distance(label->transform()->up(), camera->transform()->up()), 0.0f, 1e-5f);
}

TEST_F(CameraTest, AShakeSignalShakesTheRigsShaker) {
    LoadMap(FieldMap());
    auto* shaker = tw->world.FindObjectOfType<CameraShaker>();
    ASSERT_NE(shaker, nullptr);
    EXPECT_TRUE(camera->transform()->IsChildOf(shaker->transform())) << "the camera rides on the shaker";
    // The shake is measured in local coordinates, as an offset on the shaker itself, apart from
    // where the rig stands.
    const Vector3 start = shaker->transform()->localPosition();
    Get<ShakeCameraSignal>()->Dispatch(ShakeType::TowerPlaced);
    tw->Frames(3);
    EXPECT_NE(shaker->transform()->localPosition(), start);
    // One second outlasts the preset for this type, so the shaker must be back at its start
    // without any remainder.
    tw->Seconds(1.0);
    EXPECT_EQ(shaker->transform()->localPosition(), start);
}

// ---- The shaker on its own ----

class ShakerTest : public ::testing::Test {
protected:
    // The shaker is moved off the origin first, so that a shake ending at zero instead of at its
    // start would be noticed.
    void SetUp() override {
        shaker = Platform::GameObject::Create("Shaker")->AddComponent<CameraShaker>();
        shaker->transform()->SetLocalPosition(start);
    }
    Vector3 Position() const { return shaker->transform()->localPosition(); }

    // As a member, the world is constructed before SetUp runs and creates an object in it.
    TestWorld tw;
    CameraShaker* shaker = nullptr;
    const Vector3 start{1.0f, 2.0f, 3.0f};
};

TEST_F(ShakerTest, AVerticalShakeWithVibratoFourCrossesItsStartAtTheQuartersAndEndsThere) {
    for (float t : {0.25f, 0.5f, 0.75f, 1.0f}) EXPECT_NEAR(CameraShaker::WaveOffset(t, 0.5f, 4), 0.0f, 1e-6f) << t;
    // With a vibrato of 4 the wave has four arcs of a quarter each, alternately up and down. The
    // samples are taken in the middle of each arc, where the sign is clear.
    EXPECT_GT(CameraShaker::WaveOffset(0.125f, 0.5f, 4), 0.0f);
    EXPECT_LT(CameraShaker::WaveOffset(0.375f, 0.5f, 4), 0.0f);
    EXPECT_GT(CameraShaker::WaveOffset(0.625f, 0.5f, 4), 0.0f);
    EXPECT_LT(CameraShaker::WaveOffset(0.875f, 0.5f, 4), 0.0f);

    // One second long with a strength of 0.5 and a vibrato of 4, the same wave as sampled above.
    shaker->shakeModels = {{ShakeDirection::Vertical, ShakeType::Example, 1.0f, 0.5f, 4}};
    shaker->Shake(ShakeType::Example);
    int crossings = 0;
    float last = 0.0f;
    while (shaker->ShakeTween().IsActive()) {
        tw.Frames(1);
        const Vector3 p = Position();
        ASSERT_EQ(p.x, start.x);
        ASSERT_EQ(p.z, start.z);
        const float offset = p.y - start.y;
        // Compares with the last offset that was not zero. For 0.1, 0, -0.1 the middle frame is
        // skipped and the change of sign is still counted, once.
        if (offset != 0.0f && last != 0.0f && (offset > 0.0f) != (last > 0.0f)) ++crossings;
        if (offset != 0.0f) last = offset;
    }
    // Four arcs meet at three points; the return to zero at the end is not a crossing.
    EXPECT_EQ(crossings, 3);
    EXPECT_EQ(Position(), start) << "exactly the start position at the end";
}

TEST_F(ShakerTest, EachDirectionShakesItsAxesAndReturnsToTheStart) {
    struct Case {
        ShakeDirection direction;
        bool x, y;
    };
    for (const Case& c : {Case{ShakeDirection::Vertical, false, true}, Case{ShakeDirection::Horizontal, true, false},
                          Case{ShakeDirection::BothAxes, true, true}, Case{ShakeDirection::Old, true, true}}) {
        SCOPED_TRACE(ToString(c.direction));
        shaker->shakeModels = {{c.direction, ShakeType::TowerDestroyed, 0.4f, 0.3f, 5}};
        shaker->Shake(ShakeType::TowerDestroyed);
        bool movedX = false, movedY = false;
        // The shake lasts 0.4 s and has to be over when the loop ends, since the checks after it
        // expect an idle shaker.
        for (int i = 0; i < 40; ++i) {
            tw.Frames(1);
            // Gathered over all frames, because a single frame can fall on a point where the wave
            // passes through zero.
            movedX |= Position().x != start.x;
            movedY |= Position().y != start.y;
            // Old is held only to moving on x and y and coming back; the others must also keep z
            // still.
            if (c.direction != ShakeDirection::Old) {
                ASSERT_EQ(Position().z, start.z);
                if (c.direction == ShakeDirection::BothAxes) {
                    // Both axes carry the same offset, so the shaker travels along a diagonal.
                    ASSERT_NEAR(Position().x - start.x, Position().y - start.y, 1e-5f);
                }
            }
        }
        EXPECT_EQ(movedX, c.x);
        EXPECT_EQ(movedY, c.y);
        EXPECT_FALSE(shaker->ShakeTween().IsActive());
        EXPECT_NEAR(glm::distance(Position(), start), 0.0f, 1e-6f);
    }
}

TEST_F(ShakerTest, AZeroDurationPresetDoesNothingButStillRewindsARunningShake) {
    shaker->shakeModels = {{ShakeDirection::Vertical, ShakeType::Example, 1.0f, 0.5f, 3},
                           {ShakeDirection::Vertical, ShakeType::TowerPlaced, 0.0f, 0.5f, 3}};
    shaker->Shake(ShakeType::TowerPlaced);
    tw.Frames(5);
    EXPECT_EQ(Position(), start);
    EXPECT_FALSE(shaker->ShakeTween().IsActive());

    shaker->Shake(ShakeType::Example);
    tw.Frames(8);
    // Makes sure that the first shake has really displaced the shaker; otherwise the rewind below
    // would prove nothing.
    ASSERT_NE(Position(), start);
    shaker->Shake(ShakeType::TowerPlaced);
    // Checked before a frame runs, so the rewind has to happen inside the call itself.
    EXPECT_EQ(Position(), start) << "rewound at once";
    tw.Frames(5);
    EXPECT_EQ(Position(), start);
    EXPECT_FALSE(shaker->ShakeTween().IsActive());
}

TEST_F(ShakerTest, ANewShakeStartsFromWhereTheRunningOneBegan) {
    shaker->shakeModels = {{ShakeDirection::Vertical, ShakeType::Example, 0.5f, 0.5f, 3}};
    shaker->Shake(ShakeType::Example);
    tw.Frames(6);
    // Interrupts the first shake after six frames, while it still runs. If the second took the
    // displaced position as its start, it would also end there, and each interruption would push
    // the camera further off.
    shaker->Shake(ShakeType::Example);
    tw.Seconds(1.0);
    EXPECT_EQ(Position(), start) << "not from the point the first shake had reached";
}

TEST_F(ShakerTest, ATypeWithoutAPresetDoesNothingAndEveryTypeHasOneByDefault) {
    shaker->shakeModels = {};
    shaker->Shake(ShakeType::BaseDestroyed);
    tw.Frames(3);
    EXPECT_EQ(Position(), start);
    EXPECT_FALSE(shaker->ShakeTween().IsActive());

    const std::vector<CameraShakeModel> presets = CameraShaker::DefaultShakeModels();
    for (ShakeType type :
         {ShakeType::Example, ShakeType::TowerPlaced, ShakeType::TowerDestroyed, ShakeType::BaseDestroyed}) {
        const auto found = std::find_if(presets.begin(), presets.end(),
                                        [type](const CameraShakeModel& m) { return m.ShakeType == type; });
        // Has to be an assertion that ends the test, since the lines below read through the
        // iterator.
        ASSERT_NE(found, presets.end()) << ToString(type);
        EXPECT_GT(found->Duration, 0.0f);
        EXPECT_GT(found->Strength, 0.0f);
        EXPECT_GT(found->Vibrato, 0);
        // A jolt, not a lurch: a few pixels at the level's camera distance.
        EXPECT_LT(found->Strength, 0.5f);
    }
}

TEST(ShakeType, NamesReadBack) {
    for (ShakeType type :
         {ShakeType::Example, ShakeType::TowerPlaced, ShakeType::TowerDestroyed, ShakeType::BaseDestroyed}) {
        ShakeType back{};
        // Each name must lead back to its own value, so the two conversions cannot drift apart
        // unnoticed.
        ASSERT_TRUE(TryParse(ToString(type), back));
        EXPECT_EQ(back, type);
    }
    ShakeDirection direction{};
    EXPECT_TRUE(TryParse("BothAxes", direction));
    EXPECT_EQ(direction, ShakeDirection::BothAxes);
    // Parsing is case-sensitive.
    EXPECT_FALSE(TryParse("bothaxes", direction));
    // Pins the numeric values, so that inserting or reordering enumerators shows up here.
    EXPECT_EQ(static_cast<int>(ShakeType::BaseDestroyed), 3);
    EXPECT_EQ(static_cast<int>(ShakeDirection::Old), 3);
}

}  // namespace

namespace {

// ---- Labels turned towards the camera ----

TEST(LookAtCamera, ALabelTiltsTowardsTheCameraAboutItsXAxisOnly) {
    TestWorld tw;
    Platform::GameObject* cameraObject = Platform::GameObject::Create("Main Camera");
    // The label is never handed a camera, so the one it turns to has to be found in the world.
    cameraObject->tag = "MainCamera";
    cameraObject->AddComponent<Platform::Camera>();
    Platform::GameObject* label = Platform::GameObject::Create("Label");
    label->AddComponent<LookAtCamera>();
    label->transform()->SetLocalPosition(Vector3(2.0f, 0.5f, 3.0f));
    struct Case {
        Vector3 camera;
        float expectedTilt;  // degrees the label's forward leans down
    };
    // Tilts follow from the offset to the label at (2, 0.5, 3). 10 up and 10 back give 45 degrees,
    // and equal height gives 0. An offset of (7, 10, -10) has the length sqrt(249), about 15.8,
    // which gives about 39.3 degrees. The last row works backwards from 55 degrees to the distance
    // that produces them.
    for (const Case& c : {Case{{2.0f, 10.5f, -7.0f}, 45.0f}, Case{{2.0f, 0.5f, -7.0f}, 0.0f},
                          // Off to the side the pitch is the full direction's elevation.
                          Case{{9.0f, 10.5f, -7.0f}, glm::degrees(std::asin(10.0f / std::sqrt(249.0f)))},
                          Case{{2.0f, 20.5f, 3.0f - 20.0f / std::tan(glm::radians(55.0f))}, 55.0f}}) {
        cameraObject->transform()->SetLocalPosition(c.camera);
        tw.Frames(1);
        const Vector3 forward = label->transform()->forward();
        EXPECT_NEAR(forward.x, 0.0f, 1e-5f) << "no yaw, even for a camera off to the side";
        EXPECT_NEAR(label->transform()->right().y, 0.0f, 1e-5f) << "no roll";
        // The height of a unit vector is the sine of its elevation, and the sign is turned because
        // leaning down counts as positive.
        EXPECT_NEAR(glm::degrees(std::asin(-forward.y)), c.expectedTilt, 0.05f);
    }
    // A pitch of -45 degrees is returned as 315, since the range starts at 0.
    EXPECT_NEAR(LookAtCamera::PitchTowards(Vector3(0.0f), Vector3(0.0f, 1.0f, -1.0f)), 315.0f, 1e-3f) << "in [0, 360)";
}

TEST(BillboardBehavior, ABillboardLooksAlongTheCamerasView) {
    TestWorld tw;
    auto* view = Platform::GameObject::Create("Bar")->AddComponent<BillboardBehaviorView>();
    const Vector3 forward = glm::normalize(Vector3(0.0f, -0.8f, 0.6f));
    // Three times the unit vector: only the direction may count, not the length.
    view->Refresh(forward * 3.0f);
    EXPECT_NEAR(glm::distance(view->transform()->forward(), forward), 0.0f, 1e-5f);
    EXPECT_NEAR(view->transform()->right().y, 0.0f, 1e-5f);
    view->Refresh(Vector3(0.0f, -1.0f, 0.0f));  // straight down: screen up is world +z
    // Looking straight down is the edge case, because forward is then parallel to the world's up
    // and the two no longer define a sideways axis.
    EXPECT_NEAR(glm::distance(view->transform()->up(), Vector3(0.0f, 0.0f, 1.0f)), 0.0f, 1e-5f);
}

}  // namespace
