/*
 * Moves small trigger spheres through a world of targets and checks which ones their listener is
 * told of, how often and in what order. Fire makes the sphere, adds a Projectile as its listener
 * and registers the two as a trigger mover; MoveTo only changes the position. The sweep from the
 * last place to the new one is made when tw.Frames runs, so a test sets the position first, then
 * runs a frame, then reads entered. Names are kept in the order of the reports, and a target
 * entered again appears again.
 */
#include <gtest/gtest.h>

#include <functional>

#include "Physics/PhysicsFixture.h"
#include "Platform/Physics/LayerMask.h"
#include "Platform/Physics/Physics.h"
#include "Platform/Physics/PhysicsSystem.h"
#include "Platform/Physics/TriggerListener.h"
#include "TestWorld.h"

using namespace Platform;
using namespace PhysicsTesting;

namespace {

// A projectile: a small trigger sphere that the test moves, recording what it enters.
class Projectile : public Component, public TriggerListener {
public:
    SphereCollider* trigger = nullptr;
    std::vector<std::string> entered;
    // Optional; runs after the name has been recorded, so a callback that retires the projectile
    // still leaves its last contact in entered.
    std::function<void(Collider*)> onEnter;

    void OnTriggerEnter(Collider* other) override {
        entered.push_back(other->gameObject()->name);
        if (onEnter) onEnter(other);
    }
};

int EnemyLayer() { return LayerMask::NameToLayer("Enemy"); }
int EnemyMask() { return LayerMask::GetMask({"Enemy"}); }

// The sphere has to be a trigger with a listener before it is registered, hence the order here.
// The check is an EXPECT because gtest's ASSERT macros cannot be used in a function that returns a
// value.
Projectile* Fire(const Vector3& from, float radius = 0.1f, int mask = EnemyMask()) {
    SphereCollider* trigger = MakeSphere(from, radius, 0, "Projectile");
    trigger->SetIsTrigger(true);
    auto* projectile = trigger->gameObject()->AddComponent<Projectile>();
    projectile->trigger = trigger;
    EXPECT_TRUE(Physics::AddTriggerMover(trigger, projectile, mask));
    return projectile;
}

void MoveTo(Projectile* p, const Vector3& to) { p->transform()->SetLocalPosition(to); }

using Names = std::vector<std::string>;

// A unit hex prism turned a quarter about y, so a vertex points along -z toward the path.
Collider* TurnedHex(float z) {
    // The vertex reaches 0.2 toward the path and the default projectile adds 0.1, so contact ends
    // at a centre distance of 0.3: a z of -0.299 is a hit and -0.301 a miss.
    HexPrismCollider* hex = MakeHex({5, 0, z}, 0.2f, 0.4f, EnemyLayer(), "Unit");
    hex->transform()->SetEulerAngles({0, 90, 0});
    return hex;
}

}  // namespace

TEST(TriggerMover, ReportsEveryUnitCrossedInOneStepInOrderAlongTheSweep) {
    TestWorld tw;
    // Made far one first, so the order along the sweep is not the order of ids.
    MakeSphere({7, 0, 0}, 0.2f, EnemyLayer(), "Far");
    // Off the line by 0.25, yet within the summed radii of 0.2 + 0.1 = 0.3, so it is grazed.
    MakeSphere({3, 0, 0.25f}, 0.2f, EnemyLayer(), "Near");
    MakeSphere({5, 0, 0}, 0.2f, LayerMask::NameToLayer("Cell"), "Cell");  // not on the mask
    MakeSphere({5, 0, 2}, 0.2f, EnemyLayer(), "Aside");                   // off the path
    Projectile* p = Fire({0, 0, 0});
    tw.Frames(1);
    EXPECT_TRUE(p->entered.empty()) << "nothing at the start";
    MoveTo(p, {10, 0, 0});
    tw.Frames(1);
    EXPECT_EQ(p->entered, (Names{"Near", "Far"}));
}

TEST(TriggerMover, NeverPassesThroughAUnitOfAnyShape) {
    struct Case {
        const char* name;
        std::function<Collider*()> build;
    };
    const Case cases[] = {
        {"sphere",
         [] {
             return MakeSphere({5, 0, 0}, 0.2f, EnemyLayer(), "Unit");
         }},
        {"box",
         [] {
             return MakeBox({5, 0, 0}, {0.4f, 0.4f, 0.4f}, EnemyLayer(), "Unit");
         }},
        {"turned box",
         [] {
             auto* b = MakeBox({5, 0, 0}, {0.4f, 0.4f, 0.4f}, EnemyLayer(), "Unit");
             b->transform()->SetEulerAngles({30, 45, 10});
             return b;
         }},
        {"hex prism",
         [] {
             return MakeHex({5, 0, 0}, 0.2f, 0.4f, EnemyLayer(), "Unit");
         }},
        {"hex prism, grazed on its flat side",
         [] {
             // The flat side is 0.2 * 0.866 = 0.1732 from the prism's centre; with the
             // projectile's 0.1 that makes 0.2732. This offset is 0.001 inside that reach.
             return MakeHex({5, 0, -0.2722f}, 0.2f, 0.4f, EnemyLayer(), "Unit");
         }},
        {"hex prism, grazed at a vertex", [] { return TurnedHex(-0.299f); }},
    };
    for (const Case& c : cases) {
        TestWorld tw;
        c.build();
        Projectile* p = Fire({0, 0, 0});
        // A frame at rest first, so that the next one sweeps the whole way from the origin.
        tw.Frames(1);
        MoveTo(p, {10, 0, 0});  // 10 units in one frame, far past the unit
        tw.Frames(1);
        EXPECT_EQ(p->entered, Names{"Unit"}) << c.name;
    }
    // Just missing is a miss.
    const std::function<Collider*()> misses[] = {
        [] {
            // The counterpart of the flat side graze above, 0.001 beyond the reach of 0.2732.
            return MakeHex({5, 0, -0.2742f}, 0.2f, 0.4f, EnemyLayer(), "Unit");
        },
        [] { return TurnedHex(-0.301f); },
    };
    for (const auto& build : misses) {
        TestWorld tw;
        build();
        Projectile* p = Fire({0, 0, 0});
        tw.Frames(1);
        MoveTo(p, {10, 0, 0});
        tw.Frames(1);
        EXPECT_TRUE(p->entered.empty());
    }
}

TEST(TriggerMover, EntersOncePerContinuousContactAndAgainAfterLeaving) {
    TestWorld tw;
    MakeSphere({2, 0, 0}, 0.5f, EnemyLayer(), "Unit");
    Projectile* p = Fire({0, 0, 0});
    // Contact begins at a centre distance of 0.5 + 0.1 = 0.6, that is at x = 1.4, so the step to
    // 1.5 is the first inside. Steps of 0.25 are exact in binary, so the loop does reach 2.0.
    for (float x = 0.0f; x <= 2.0f; x += 0.25f) {  // in, and sitting inside for several frames
        MoveTo(p, {x, 0, 0});
        tw.Frames(1);
    }
    tw.Frames(5);
    EXPECT_EQ(p->entered, Names{"Unit"});

    // This sweep begins in contact and leaves it, which must not count as a new entry.
    MoveTo(p, {5, 0, 0});  // out
    tw.Frames(1);
    EXPECT_EQ(p->entered, Names{"Unit"});
    // Entry and exit fall within one step. The contact must be over by the end of it, or the next
    // pass would not be reported.
    MoveTo(p, {-5, 0, 0});  // back through in one step
    tw.Frames(1);
    MoveTo(p, {5, 0, 0});  // and through again
    tw.Frames(1);
    EXPECT_EQ(p->entered, (Names{"Unit", "Unit", "Unit"}));
}

TEST(TriggerMover, ReportsWhatItStartsInAndNeverItsOwnObject) {
    TestWorld tw;
    MakeSphere({0, 0, 0}, 1, EnemyLayer(), "Unit");
    // With every layer on the mask, the projectile's own colliders would qualify too; the box
    // added below even encloses the trigger. Only their belonging to the same object keeps them
    // out.
    Projectile* p = Fire({0.5f, 0, 0}, 0.1f, LayerMask::Everything);
    auto* extra = p->gameObject()->AddComponent<BoxCollider>();  // on the projectile itself
    extra->SetSize({3, 3, 3});
    p->gameObject()->SetLayer(EnemyLayer());
    tw.Frames(1);
    EXPECT_EQ(p->entered, Names{"Unit"});
}

TEST(TriggerMover, StopsReportingOnceTheCallbackRetiresTheProjectile) {
    TestWorld tw;
    MakeSphere({3, 0, 0}, 0.2f, EnemyLayer(), "First");
    MakeSphere({6, 0, 0}, 0.2f, EnemyLayer(), "Second");
    Projectile* p = Fire({0, 0, 0});
    // Runs in the middle of the sweep, while the second unit still lies ahead on the path.
    p->onEnter = [p](Collider*) { p->gameObject()->SetActive(false); };  // back to the pool
    tw.Frames(1);
    MoveTo(p, {10, 0, 0});
    tw.Frames(1);
    EXPECT_EQ(p->entered, Names{"First"});

    // Taken from the pool behind both units: the sweep starts there, not where it was put away.
    p->onEnter = nullptr;
    // Placed while still inactive. Had the sweep kept its old start at x = 10, the way to -10
    // would cross both units and add names to the list.
    MoveTo(p, {-10, 0, 0});
    p->gameObject()->SetActive(true);
    tw.Frames(1);
    MoveTo(p, {-10, 0, 1});
    tw.Frames(1);
    EXPECT_EQ(p->entered, Names{"First"});
}

TEST(TriggerMover, SkipsUnitsKilledEarlierInTheSameSweep) {
    TestWorld tw;
    MakeSphere({3, 0, 0}, 0.2f, EnemyLayer(), "First");
    SphereCollider* second = MakeSphere({6, 0, 0}, 0.2f, EnemyLayer(), "Second");
    MakeSphere({8, 0, 0}, 0.2f, EnemyLayer(), "Third");
    Projectile* p = Fire({0, 0, 0});
    // Hitting the first unit kills one and disables another further along.
    p->onEnter = [&](Collider* other) {
        // The first unit's death is queued and the second is switched off at once. The sweep has
        // to notice that before reporting the second, and still go on to the third.
        if (other->gameObject()->name == "First") {
            Destroy(other->gameObject());
            second->gameObject()->SetActive(false);
        }
    };
    tw.Frames(1);
    MoveTo(p, {10, 0, 0});
    tw.Frames(1);
    EXPECT_EQ(p->entered, (Names{"First", "Third"}));
}

TEST(TriggerMover, ResetStartsTheNextSweepWhereTheTriggerIs) {
    TestWorld tw;
    MakeSphere({5, 0, 0}, 0.2f, EnemyLayer(), "Unit");
    Projectile* p = Fire({0, 0, 0});
    tw.Frames(1);
    MoveTo(p, {10, 0, 0});
    // Called after the move and before the frame; otherwise the sweep from 0 to 10 would run
    // through the unit at 5.
    EXPECT_TRUE(Physics::ResetTriggerMover(p->trigger));  // a teleport, not a flight
    tw.Frames(1);
    EXPECT_TRUE(p->entered.empty());
}

TEST(TriggerMover, EndsWithItsTriggerOrItsListener) {
    TestWorld tw;
    MakeSphere({5, 0, 0}, 0.2f, EnemyLayer(), "Unit");
    PhysicsSystem& physics = PhysicsSystem::Current();

    Projectile* removed = Fire({0, 0, 0});
    EXPECT_TRUE(Physics::RemoveTriggerMover(removed->trigger));
    EXPECT_FALSE(Physics::RemoveTriggerMover(removed->trigger));

    Projectile* destroyed = Fire({0, 0, 1});
    Projectile* listenerGone = Fire({0, 0, -1});
    // Kept apart because the listener is about to be destroyed while its object and trigger live
    // on.
    SphereCollider* orphan = listenerGone->trigger;
    EXPECT_EQ(physics.TriggerMoverCount(), 2);
    tw.Frames(1);
    Destroy(destroyed->gameObject());
    // Destroys the listener component alone, not its object; the cast picks the Component base of
    // a class that has two bases.
    Destroy(static_cast<Component*>(listenerGone));
    tw.Frames(1);
    EXPECT_EQ(physics.TriggerMoverCount(), 0);

    MoveTo(removed, {10, 0, 0});
    orphan->transform()->SetLocalPosition({10, 0, -1});
    tw.Frames(1);  // nothing left to report to
    EXPECT_TRUE(removed->entered.empty());
    EXPECT_FALSE(Physics::AddTriggerMover(nullptr, removed, EnemyMask()));
    EXPECT_TRUE(tw.Logged("must both be given"));
}

TEST(TriggerMover, ReportsEqualContactsByInstanceId) {
    TestWorld tw;
    // Both units are 0.5 off the path and the radii sum to 0.6, so both are met at x = 5 - 0.332 =
    // 4.668. With equal distances, the one made first comes first.
    MakeSphere({5, 0, 0.5f}, 0.2f, EnemyLayer(), "Left");
    MakeSphere({5, 0, -0.5f}, 0.2f, EnemyLayer(), "Right");
    Projectile* p = Fire({0, 0, 0}, 0.4f);
    tw.Frames(1);
    MoveTo(p, {10, 0, 0});
    tw.Frames(1);
    EXPECT_EQ(p->entered, (Names{"Left", "Right"}));
}
