/*
 * Sets out spheres, boxes and hex prisms in a TestWorld, casts rays at them and checks which
 * collider is met, how far along, and with what point and normal. Physics::Raycast gives the
 * nearest hit and Physics::RaycastAll a list ordered by distance. The world must exist before its
 * colliders are made. Poses are read once a frame, so a test that moves a collider has to run a
 * frame or call Physics::SyncTransforms before the ray meets it in its new place.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "Physics/PhysicsFixture.h"
#include "Platform/Physics/LayerMask.h"
#include "Platform/Physics/Physics.h"
#include "TestWorld.h"

using namespace Platform;
using namespace PhysicsTesting;

namespace {

// The distance from the centre to a flat side when the vertices lie 1 from the centre: half the
// square root of 3. A ray coming straight at such a side from 10 away meets it after 10 - 0.866 =
// 9.134.
constexpr float Apothem = 0.866025403f;  // of a unit hexagon
constexpr float Tolerance = 1e-4f;

void ExpectNear(const Vector3& actual, const Vector3& expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, Tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, Tolerance) << what;
    EXPECT_NEAR(actual.z, expected.z, Tolerance) << what;
}

// The collider comes from a function so that it is created inside the world of its own case.
// distance and normal are read only when hits is true; normal is normalized before the comparison,
// so it may have any length but zero.
struct RayCase {
    const char* name;
    std::function<Collider*()> build;
    Ray ray;
    bool hits;
    float distance;
    Vector3 normal;
};

}  // namespace

TEST(Raycast, MeetsEachKindOfColliderWhereItsSurfaceIs) {
    const RayCase cases[] = {
        {"sphere, head on",
         [] {
             return MakeSphere({0, 0, 5}, 1);
         },
         Ray({0, 0, 0}, {0, 0, 1}),
         true,
         4,
         {0, 0, -1}},
        {"sphere, grazing off",
         [] {
             return MakeSphere({0, 0, 5}, 1);
         },
         Ray({1.01f, 0, 0}, {0, 0, 1}),
         false,
         0,
         {}},
        {"sphere, behind the ray",
         [] {
             return MakeSphere({0, 0, -5}, 1);
         },
         Ray({0, 0, 0}, {0, 0, 1}),
         false,
         0,
         {}},
        {"box, face",
         [] {
             return MakeBox({0, 0, 5}, {2, 2, 2});
         },
         Ray({0, 0, 0}, {0, 0, 1}),
         true,
         4,
         {0, 0, -1}},
        {"box, from above",
         [] {
             // The size is the full extent: a height of 4 puts the top at y = 2, and 10 - 2 = 8.
             return MakeBox({3, 0, 0}, {1, 4, 1});
         },
         Ray({3, 10, 0}, {0, -1, 0}),
         true,
         8,
         {0, 1, 0}},
        {"box, turned 45 degrees: the edge first",
         [] {
             auto* b = MakeBox({0, 0, 5}, {2, 2, 2});
             // Turned like this, the box points an upright edge at the ray, the square root of 2
             // from its centre, so the hit comes at about 3.586. The expected normal lies midway
             // between those of the two faces that meet there.
             b->transform()->SetEulerAngles({0, 45, 0});
             return b;
         },
         Ray({0, 0, 0}, {0, 0, 1}),
         true,
         5 - std::sqrt(2.0f),
         {0, 0, -1}},
        {"box, just past the corner",
         [] {
             return MakeBox({0, 0, 5}, {2, 2, 2});
         },
         Ray({1.001f, 0, 0}, {0, 0, 1}),
         false,
         0,
         {}},
        {"hex prism, top",
         [] {
             return MakeHex({0, 0, 0}, 1, 0.5f);
         },
         Ray({0.3f, 10, 0.2f}, {0, -1, 0}),
         true,
         9.75f,
         {0, 1, 0}},
        {"hex prism, flat side at 90 degrees",
         [] {
             return MakeHex({0, 0, 0}, 1, 0.5f);
         },
         Ray({0, 0, 10}, {0, 0, -1}),
         true,
         10 - Apothem,
         {0, 0, 1}},
        {"hex prism, flat side at 30 degrees",
         [] {
             return MakeHex({0, 0, 0}, 1, 0.5f);
         },
         Ray(Direction(30) * 10.0f, -Direction(30)), true, 10 - Apothem, Direction(30)},
        {"hex prism, vertex at 0 degrees",
         [] {
             // A vertex lies a full radius from the centre, hence 10 - 1 = 9. The normal is
             // expected to point straight out, between those of the two sides that meet there.
             return MakeHex({0, 0, 0}, 1, 0.5f);
         },
         Ray({10, 0, 0}, {-1, 0, 0}),
         true,
         9,
         {1, 0, 0}},
        {"hex prism, vertex at 60 degrees",
         [] {
             return MakeHex({0, 0, 0}, 1, 0.5f);
         },
         Ray(Direction(60) * 10.0f, -Direction(60)), true, 9, Direction(60)},
        {"hex prism, past the vertex",
         [] {
             return MakeHex({0, 0, 0}, 1, 0.5f);
         },
         Ray({1.01f, 0, 10}, {0, 0, -1}),
         false,
         0,
         {}},
        {"hex prism, inside the vertex's reach",
         [] {
             // The side from the vertex at (1, 0) to the one at (0.5, 0.866) rises 0.866 in z over
             // 0.5 in x. At x = 0.99, which is 0.01 short of the vertex, it stands at z = 0.01 *
             // 1.732 = 0.0173, so the ray travels about 9.983.
             return MakeHex({0, 0, 0}, 1, 0.5f);
         },
         Ray({0.99f, 0, 10}, {0, 0, -1}), true, 10 - 2 * Apothem * 0.01f, Direction(30)},
        {"hex prism, past the flat side",
         [] {
             return MakeHex({0, 0, 0}, 1, 0.5f);
         },
         Ray({10, 0, Apothem + 0.001f}, {-1, 0, 0}),
         false,
         0,
         {}},
        {"hex prism, under it",
         [] {
             return MakeHex({0, 0, 0}, 1, 0.5f);
         },
         Ray({0, -10, 0}, {0, 1, 0}),
         true,
         9.75f,
         {0, -1, 0}},
        {"hex prism, scaled and lifted",
         [] {
             auto* h = MakeHex({2, 1, 0}, 1, 0.5f);
             // The y scale of 4 turns the height of 0.5 into 2, so the top is 1 above the centre
             // at y = 1, and 10 - 2 = 8.
             h->transform()->SetLocalScale({2, 4, 2});
             return h;
         },
         Ray({2, 10, 0}, {0, -1, 0}),
         true,
         8,
         {0, 1, 0}},
    };
    for (const RayCase& c : cases) {
        TestWorld tw;
        Collider* collider = c.build();
        RaycastHit hit;
        ASSERT_EQ(Physics::Raycast(c.ray, hit), c.hits) << c.name;
        if (!c.hits) continue;
        EXPECT_EQ(hit.collider, collider) << c.name;
        EXPECT_EQ(hit.transform(), collider->transform()) << c.name;
        EXPECT_NEAR(hit.distance, c.distance, Tolerance) << c.name;
        // The point is worked out from the expected distance, so it is checked independently of
        // hit.distance.
        ExpectNear(hit.point, c.ray.GetPoint(c.distance), std::string(c.name) + ": point");
        ExpectNear(hit.normal, glm::normalize(c.normal), std::string(c.name) + ": normal");
        // The collider's own test agrees with the world's.
        RaycastHit own;
        ASSERT_TRUE(collider->Raycast(c.ray, own, Physics::Infinity)) << c.name;
        EXPECT_FLOAT_EQ(own.distance, hit.distance) << c.name;
    }
}

TEST(Raycast, StopsAtMaxDistance) {
    TestWorld tw;
    MakeSphere({0, 0, 5}, 1);
    const Ray ray({0, 0, 0}, {0, 0, 1});
    // The sphere's surface is exactly 4 away and the limit is inclusive: 3.99 falls short, 4.0
    // reaches it.
    EXPECT_FALSE(Physics::Raycast(ray, 3.99f));
    EXPECT_TRUE(Physics::Raycast(ray, 4.0f));
    EXPECT_TRUE(Physics::Raycast(ray, 4.01f));
    EXPECT_FALSE(Physics::Raycast(ray, -1.0f));
    EXPECT_FALSE(Physics::Raycast(Ray({0, 0, 0}, {0, 0, 0})));  // no direction, no hit
}

TEST(Raycast, SeesOnlyTheLayersInTheMask) {
    TestWorld tw;
    const int cell = LayerMask::NameToLayer("Cell");
    const int enemy = LayerMask::NameToLayer("Enemy");
    SphereCollider* near = MakeSphere({0, 0, 5}, 1, enemy, "Unit");
    SphereCollider* far = MakeSphere({0, 0, 10}, 1, cell, "Cell");
    const Ray ray({0, 0, 0}, {0, 0, 1});
    RaycastHit hit;
    // The nearer sphere is on a layer the mask leaves out, so the ray has to pass through it
    // instead of being stopped.
    ASSERT_TRUE(Physics::Raycast(ray, hit, Physics::Infinity, LayerMask::GetMask({"Cell"})));
    EXPECT_EQ(hit.collider, far);
    ASSERT_TRUE(Physics::Raycast(ray, hit, Physics::Infinity, LayerMask::GetMask({"Cell", "Enemy"})));
    EXPECT_EQ(hit.collider, near);
    EXPECT_FALSE(Physics::Raycast(ray, hit, Physics::Infinity, LayerMask::GetMask({"Default"})));
    EXPECT_FALSE(Physics::Raycast(ray, hit, Physics::Infinity, LayerMask::Nothing));
}

TEST(Raycast, IgnoresWhatDoesNotCount) {
    TestWorld tw;
    const Ray ray({0, 0, 0}, {0, 0, 1});
    RaycastHit hit;
    SphereCollider* sphere = MakeSphere({0, 0, 5}, 1);
    SphereCollider* beyond = MakeSphere({0, 0, 20}, 1);

    // From here to the queued destruction no frame is run: each change to the near sphere has to
    // count at the very next query, which then reaches the sphere behind it.
    sphere->gameObject()->SetActive(false);
    ASSERT_TRUE(Physics::Raycast(ray, hit));
    EXPECT_EQ(hit.collider, beyond) << "inactive object";
    sphere->gameObject()->SetActive(true);
    ASSERT_TRUE(Physics::Raycast(ray, hit));
    EXPECT_EQ(hit.collider, sphere) << "active again";

    sphere->SetEnabled(false);
    ASSERT_TRUE(Physics::Raycast(ray, hit));
    EXPECT_EQ(hit.collider, beyond) << "disabled collider";
    sphere->SetEnabled(true);

    GameObject* parent = GameObject::Create("Parent");
    sphere->transform()->SetParent(parent->transform());
    parent->SetActive(false);
    ASSERT_TRUE(Physics::Raycast(ray, hit));
    EXPECT_EQ(hit.collider, beyond) << "inactive parent";
    parent->SetActive(true);

    Destroy(sphere->gameObject());
    ASSERT_TRUE(Physics::Raycast(ray, hit));
    EXPECT_EQ(hit.collider, beyond) << "queued for destruction";
    tw.Frames(1);
    ASSERT_TRUE(Physics::Raycast(ray, hit));
    EXPECT_EQ(hit.collider, beyond) << "destroyed";

    // This sphere is the only collider left by now, so the result hangs on the trigger setting
    // alone.
    beyond->SetIsTrigger(true);
    tw.Frames(1);
    Physics::SetQueriesHitTriggers(false);
    EXPECT_FALSE(Physics::Raycast(ray, hit)) << "triggers left out";
    Physics::SetQueriesHitTriggers(true);
    EXPECT_TRUE(Physics::Raycast(ray, hit)) << "triggers let in";
}

TEST(Raycast, DoesNotHitAColliderItStartsIn) {
    TestWorld tw;
    MakeBox({0, 0, 0}, {2, 2, 2});
    // Both shapes surround the ray's origin. If the way out through a surface counted, the box
    // would answer at 1 and the prism at 2.598, well before the sphere at 9.
    MakeHex({0, 0, 0}, 3, 3);
    SphereCollider* outer = MakeSphere({0, 0, 10}, 1);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Ray({0, 0, 0}, {0, 0, 1}), hit));
    EXPECT_EQ(hit.collider, outer);
}

TEST(Raycast, TakesTheNearestOfSeveralAndTheLowerIdOnATie) {
    TestWorld tw;
    // Made from far to near, so that neither the order of creation nor that of ids can pass for
    // the order by distance.
    SphereCollider* far = MakeSphere({0, 0, 15}, 1, 0, "Far");
    HexPrismCollider* middle = MakeHex({0, 0, 10}, 1, 1, 0, "Middle");
    BoxCollider* near = MakeBox({0, 0, 5}, {1, 1, 1}, 0, "Near");
    const Ray ray({0, 0, 0}, {0, 0, 1});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(ray, hit));
    EXPECT_EQ(hit.collider, near);

    const std::vector<RaycastHit> all = Physics::RaycastAll(ray);
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].collider, near);
    EXPECT_EQ(all[1].collider, middle);
    EXPECT_EQ(all[2].collider, far);
    EXPECT_NEAR(all[1].distance, 10 - Apothem, Tolerance);
    // The hits lie at 4.5, 9.134 and 14, so a limit of 12 drops the last.
    EXPECT_EQ(Physics::RaycastAll(ray, 12.0f).size(), 2u);

    // Two colliders met at the same distance: the one made first.
    SphereCollider* first = MakeSphere({0, 0, -5}, 1, 0, "First");
    MakeSphere({0, 0, -5}, 1, 0, "Second");
    ASSERT_TRUE(Physics::Raycast(Ray({0, 0, 0}, {0, 0, -1}), hit));
    EXPECT_EQ(hit.collider, first);
}

TEST(Raycast, SeesCollidersWhereTheyWereAtTheFramesFirstQuery) {
    TestWorld tw;
    SphereCollider* sphere = MakeSphere({0, 0, 5}, 1);
    const Ray ray({0, 0, 0}, {0, 0, 1});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(ray, hit));

    // Moves the near surface from 4 to 7, but the query above has already fixed the poses for this
    // frame.
    sphere->transform()->SetLocalPosition({0, 0, 8});
    ASSERT_TRUE(Physics::Raycast(ray, hit));
    EXPECT_NEAR(hit.distance, 4, Tolerance) << "the frame's poses were already read";
    Physics::SyncTransforms();
    ASSERT_TRUE(Physics::Raycast(ray, hit));
    EXPECT_NEAR(hit.distance, 7, Tolerance) << "read again on request";

    sphere->transform()->SetLocalPosition({0, 0, 3});
    tw.Frames(1);
    ASSERT_TRUE(Physics::Raycast(ray, hit));
    EXPECT_NEAR(hit.distance, 2, Tolerance) << "read again in the next frame";

    // A collider that starts counting mid-frame is read at the next query.
    SphereCollider* fresh = MakeSphere({0, 0, 1.5f}, 0.5f);
    // The new sphere's surface is at 1, in front of the old one's at 2, and neither a frame nor a
    // sync has run since it was made.
    ASSERT_TRUE(Physics::Raycast(ray, hit));
    EXPECT_EQ(hit.collider, fresh);
}
