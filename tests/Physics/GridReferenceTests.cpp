// The grid must answer exactly as a loop over every collider: same colliders, same order, same
// distances, on a scene of every kind, size and turn, before and after things move.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>

#include "Physics/PhysicsFixture.h"
#include "Platform/Physics/LayerMask.h"
#include "Platform/Physics/Physics.h"
#include "Platform/Physics/PhysicsSystem.h"
#include "TestWorld.h"

using namespace Platform;
using namespace PhysicsTesting;

namespace {

// All choices draw from one seeded generator, so adding, removing or reordering a draw changes
// everything drawn after it, in the scene and in the queries alike.
class RandomScene {
public:
    explicit RandomScene(uint32_t seed) : random(seed) {}

    float Uniform(float lo, float hi) { return lo + (hi - lo) * float(random() % 1000001u) / 1000000.0f; }
    // Count must be above zero, as it is the divisor of the remainder.
    int Pick(int count) { return int(random() % uint32_t(count)); }

    Vector3 Point(float extent, float height) {
        return {Uniform(-extent, extent), Uniform(-height, height), Uniform(-extent, extent)};
    }

    // Has to run before RandomRay, which picks one of the colliders to aim at.
    void Build(int count) {
        for (int i = 0; i < count; ++i) {
            Collider* c = nullptr;
            switch (Pick(3)) {
                case 0: c = MakeSphere(Point(30, 2), Uniform(0.05f, 1.5f), Pick(3)); break;
                case 1:
                    c = MakeBox(Point(30, 2), {Uniform(0.1f, 3), Uniform(0.1f, 3), Uniform(0.1f, 3)}, Pick(3));
                    break;
                default: c = MakeHex(Point(30, 2), Uniform(0.2f, 1.5f), Uniform(0.1f, 2), Pick(3)); break;
            }
            if (Pick(2) == 0) c->transform()->SetEulerAngles({Uniform(0, 360), Uniform(0, 360), Uniform(0, 360)});
            c->SetIsTrigger(Pick(5) == 0);
            colliders.push_back(c);
        }
        // A few too large for the grid's cells, kept aside.
        for (int i = 0; i < 3; ++i) colliders.push_back(MakeBox(Point(20, 2), {40, 0.5f, 30}, 1));
    }

    // Of six rolls, 0 switches the collider on or off and also moves it, 1 and 2 only move it, and
    // 3 to 5 leave it alone. So some colliders move while disabled and may come back later in
    // another place.
    void Stir() {
        for (Collider* c : colliders) {
            const int roll = Pick(6);
            if (roll == 0) c->SetEnabled(!c->enabled());
            if (roll <= 2) c->transform()->SetLocalPosition(Point(35, 3));
        }
    }

    Ray RandomRay() {
        const Vector3 origin = Point(40, 10);
        Vector3 direction;
        switch (Pick(4)) {
            case 0: direction = {0, -1, 0}; break;                      // straight down
            case 1: direction = {Pick(2) ? 1.0f : -1.0f, 0, 0}; break;  // along a grid line
            case 2: direction = Point(1, 1); break;                     // anywhere
            // Aiming at a collider's position makes sure that some rays have something to hit. The
            // vector is as long as the distance, not a unit vector.
            default: direction = colliders[size_t(Pick(int(colliders.size())))]->transform()->position() - origin;
        }
        // A random point or a collider lying on the origin could give a zero vector, which points
        // nowhere.
        if (direction == Vector3(0.0f)) direction = {0, 0, 1};
        return Ray(origin, direction);
    }

    int RandomMask() {
        const int masks[] = {LayerMask::Everything, LayerMask::GetMask({"Cell"}),
                             LayerMask::GetMask({"Enemy", "Default"})};
        return masks[Pick(3)];
    }

    std::mt19937 random;
    std::vector<Collider*> colliders;
};

// Asks the grid and the plain loop the same random questions. An ASSERT that fails leaves only
// this function, so the calling test goes on to its next stage. The scene must already be built.
void Compare(PhysicsSystem& physics, RandomScene& scene, const std::string& stage) {
    std::vector<Collider*> grid, reference;
    std::vector<RaycastHit> gridHits, referenceHits;
    int overlaps = 0, hits = 0;
    for (int i = 0; i < 200; ++i) {
        const Vector3 center = scene.Point(40, 3);
        const float radius = scene.Uniform(0, 6);
        const int mask = scene.RandomMask();
        physics.OverlapSphere(center, radius, grid, mask);
        physics.OverlapSphereBruteForce(center, radius, reference, mask);
        // Comparing the whole lists checks their order as well as their members.
        ASSERT_EQ(grid, reference) << stage << ": sphere " << i;
        overlaps += int(grid.size());

        const Ray ray = scene.RandomRay();
        const float maxDistance = scene.Pick(2) ? Physics::Infinity : scene.Uniform(0, 60);
        RaycastHit a, b;
        const bool hitA = physics.Raycast(ray, a, maxDistance, mask);
        ASSERT_EQ(hitA, physics.RaycastBruteForce(ray, b, maxDistance, mask)) << stage << ": ray " << i;
        if (hitA) {
            ASSERT_EQ(a.collider, b.collider) << stage << ": ray " << i;
            // Distances are compared without a tolerance, so both ways must arrive at the very
            // same float.
            ASSERT_EQ(a.distance, b.distance) << stage << ": ray " << i;
            ++hits;
        }
        physics.RaycastAll(ray, gridHits, maxDistance, mask);
        physics.RaycastAllBruteForce(ray, referenceHits, maxDistance, mask);
        // The sizes must agree before the loop below, which indexes both lists by the grid's
        // count.
        ASSERT_EQ(gridHits.size(), referenceHits.size()) << stage << ": ray " << i;
        for (size_t k = 0; k < gridHits.size(); ++k) {
            ASSERT_EQ(gridHits[k].collider, referenceHits[k].collider) << stage << ": ray " << i << " hit " << k;
            ASSERT_EQ(gridHits[k].distance, referenceHits[k].distance) << stage << ": ray " << i << " hit " << k;
        }
    }
    // The scene is dense enough for the comparison to mean something.
    EXPECT_GT(overlaps, 200) << stage;
    // Two empty answers would also agree, so a scene thinned out by changed sizes or ranges must
    // fail here instead of passing unnoticed.
    EXPECT_GT(hits, 20) << stage;
}

}  // namespace

TEST(PhysicsGrid, AnswersAsALoopOverEveryCollider) {
    for (const float cellSize : {2.0f, 0.7f, 9.0f}) {
        TestWorld tw;
        PhysicsSystem& physics = PhysicsSystem::Current();
        physics.SetCellSize(cellSize);
        // The seed follows the cell size, so each size gets a different scene: 2.0 gives 7 + 20 =
        // 27 and 9.0 gives 7 + 90 = 97.
        RandomScene scene(7u + uint32_t(cellSize * 10));
        scene.Build(400);
        const std::string size = "cell " + std::to_string(cellSize);
        // No frame has run since the build, so the queries must already know colliders created a
        // moment ago.
        Compare(physics, scene, size + ", built");
        for (int round = 0; round < 3; ++round) {
            scene.Stir();
            // What was stirred is queried only after a frame has run, which is when moved shapes
            // are read again.
            tw.Frames(1);
            Compare(physics, scene, size + ", moved " + std::to_string(round + 1));
        }
    }
}

TEST(PhysicsGrid, RejectsACellSizeThatIsNoSize) {
    TestWorld tw;
    // Zero is turned down with a logged message, and the size read back afterwards is the default.
    PhysicsSystem::Current().SetCellSize(0.0f);
    EXPECT_TRUE(tw.Logged("cell size must be a positive number"));
    EXPECT_EQ(PhysicsSystem::Current().CellSize(), PhysicsSystem::DefaultCellSize);
}
