/*
 * Checks sphere overlap queries for which colliders they list, in what order, how exactly they
 * judge a touch, and what they do to the caller's list. Each test opens a TestWorld first and then
 * places its colliders with the fixture's builders, so nothing is left over from another test.
 * Most expected counts follow from distances that can be worked out by hand, chosen just inside or
 * just outside the radius.
 */
#include <gtest/gtest.h>

#include "Physics/PhysicsFixture.h"
#include "Platform/Physics/LayerMask.h"
#include "Platform/Physics/Physics.h"
#include "TestWorld.h"

using namespace Platform;
using namespace PhysicsTesting;

namespace {

// Keeps the order of the results, so comparing the names also checks the sorting.
std::vector<std::string> Names(const std::vector<Collider*>& colliders) {
    std::vector<std::string> names;
    for (const Collider* c : colliders) names.push_back(c->gameObject()->name);
    return names;
}

}  // namespace

TEST(OverlapSphere, ListsCollidersByInstanceIdWhateverTheirPlace) {
    TestWorld tw;
    const int enemy = LayerMask::NameToLayer("Enemy");
    // Its near side lies at 2.5 - 0.5 = 2, exactly the query's radius. Sorted by distance the
    // answer would be B, C, A, so only sorting by id gives the expected list.
    MakeSphere({2.5f, 0, 0}, 0.5f, enemy, "A");  // far, made first
    MakeBox({-1, 0, 0}, {1, 1, 1}, enemy, "B");  // near
    MakeHex({0, 0, 2}, 1, 1, enemy, "C");        // middle
    MakeSphere({0, 0, 0}, 0.2f, 0, "D");         // the centre, another layer
    MakeSphere({5, 0, 0}, 0.5f, enemy, "E");     // out of reach

    EXPECT_EQ(Names(Physics::OverlapSphere({0, 0, 0}, 2, LayerMask::GetMask({"Enemy"}))),
              (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_EQ(Names(Physics::OverlapSphere({0, 0, 0}, 2)), (std::vector<std::string>{"A", "B", "C", "D"}));
    EXPECT_EQ(Names(Physics::OverlapSphere({0, 0, 0}, 2, LayerMask::GetMask({"Cell"}))), std::vector<std::string>{});
    // A negative radius finds nothing, not even D, which covers the centre.
    EXPECT_TRUE(Physics::OverlapSphere({0, 0, 0}, -1).empty());
}

TEST(OverlapSphere, CountsTouchingAndTheExactShape) {
    struct Case {
        const char* name;
        Vector3 center;
        float radius;
        bool overlaps;
    };
    // A unit hexagon at the origin, 1 high: vertices at 0°, 60°, …, sides 0.866 from the axis.
    const Case cases[] = {
        {"just touching the vertex", {1.5f, 0, 0}, 0.5f, true},
        {"short of the vertex", {1.5f, 0, 0}, 0.49f, false},
        {"short of the flat side", {0, 0, 1.5f}, 0.63f, false},
        {"on the flat side", {0, 0, 1.5f}, 0.64f, true},
        {"off the corner between side and top", {0, 1.5f, 1.5f}, 1.1f, false},
        {"onto the corner between side and top", {0, 1.5f, 1.5f}, 1.2f, true},
        {"inside", {0.1f, 0, 0.1f}, 0.01f, true},
    };
    // The flat side is 1.5 - 0.866 = 0.634 away, between 0.63 and 0.64. The corner is 1 away in y
    // and 0.634 in z, so about 1.184 in all, between 1.1 and 1.2.
    for (const Case& c : cases) {
        TestWorld tw;
        MakeHex({0, 0, 0}, 1, 1);
        EXPECT_EQ(Physics::OverlapSphere(c.center, c.radius).size(), c.overlaps ? 1u : 0u) << c.name;
    }
    TestWorld tw;
    MakeSphere({2, 0, 0}, 1);
    BoxCollider* box = MakeBox({0, 0, -3}, {2, 2, 2});
    // Turned by 45 degrees, the box points an upright edge at the origin, √2 from its centre, so
    // the gap is 3 - 1.414 = 1.586. Unturned, its face would be 2 away and both queries below
    // would miss it.
    box->transform()->SetEulerAngles({0, 45, 0});
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 0}, 1).size(), 1u) << "spheres touching";
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 0}, 3 - std::sqrt(2.0f) + 0.01f).size(), 2u) << "turned box's edge";
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 0}, 3 - std::sqrt(2.0f) - 0.01f).size(), 1u) << "short of the edge";
}

TEST(OverlapSphere, FillsTheCallersListWithoutGrowingIt) {
    TestWorld tw;
    for (int i = 0; i < 10; ++i) MakeSphere({float(i), 0, 0}, 0.4f);
    std::vector<Collider*> results;
    results.reserve(16);
    // The same address and capacity at the end show that the list was refilled in place. Ten
    // results fit into the 16 reserved.
    const Collider* const* storage = results.data();
    // The spheres at 4 and 5 are 0.5 - 0.4 = 0.1 away, while those at 3 and 6 are 1.1 away and
    // stay out.
    EXPECT_EQ(Physics::OverlapSphereNonAlloc({4.5f, 0, 0}, 1, results), 2);
    EXPECT_EQ(Physics::OverlapSphereNonAlloc({4.5f, 0, 0}, 100, results), 10);
    EXPECT_EQ(Physics::OverlapSphereNonAlloc({100, 0, 0}, 1, results), 0);
    EXPECT_EQ(results.data(), storage);
    EXPECT_EQ(results.capacity(), 16u);
}

TEST(OverlapSphere, FollowsUnitsThatWalk) {
    TestWorld tw;
    SphereCollider* unit = MakeSphere({0, 0, 0}, 0.3f, LayerMask::NameToLayer("Enemy"), "Unit");
    int found = 0;
    for (int step = 0; step < 40; ++step) {
        unit->transform()->SetLocalPosition({0.25f * float(step), 0, 0});
        tw.Frames(1);
        const bool inRange = !Physics::OverlapSphere({5, 0, 0}, 1, LayerMask::GetMask({"Enemy"})).empty();
        // In reach means within 1 + 0.3 = 1.3 of the centre. Positions are multiples of 0.25, so
        // the nearest ones to that limit are 1.25 and 1.5, and rounding cannot tip the answer.
        // Steps 15 to 25 qualify, which makes the 11 below.
        const float distance = std::abs(0.25f * float(step) - 5.0f);
        EXPECT_EQ(inRange, distance <= 1.3f) << "step " << step;
        found += inRange ? 1 : 0;
    }
    EXPECT_EQ(found, 11);
}
