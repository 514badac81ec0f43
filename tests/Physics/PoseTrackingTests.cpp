// A frame's sync computes again only the shapes that may have changed. Whatever moves a shape —
// its collider's own numbers, its transform, any transform above it, a new parent — must be seen
// by the next frame's queries, exactly as if every shape were computed afresh.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "Physics/PhysicsFixture.h"
#include "Platform/Physics/LayerMask.h"
#include "Platform/Physics/Physics.h"
#include "Platform/Physics/TriggerListener.h"
#include "TestWorld.h"

using namespace Platform;
using namespace PhysicsTesting;

namespace {

// Every ray's hits as the physics gives them against each collider tested alone at its pose now.
void ExpectQueriesSeeCurrentPoses(const std::vector<Collider*>& colliders, const std::vector<Ray>& rays,
                                  const std::string& stage) {
    // The collider list passed in must hold each collider the rays can meet in the world, since a
    // hit on one left out makes the counts differ. No mask is given and no trigger is filtered out
    // of the reference, so it suits plain colliders only.
    std::vector<RaycastHit> hits;
    for (size_t r = 0; r < rays.size(); ++r) {
        Physics::RaycastNonAlloc(rays[r], hits, 100.0f);
        std::vector<RaycastHit> reference;
        for (Collider* c : colliders) {
            RaycastHit hit;
            // The reference asks the collider directly, past the physics' stored shapes, so it
            // shows the pose as it is now. Disabled and inactive colliders are left out here
            // because the physics must not report them either.
            if (c->isActiveAndEnabled() && c->Raycast(rays[r], hit, 100.0f)) reference.push_back(hit);
        }
        // Nearest first, and by instance id at equal distances. The second key is needed because
        // overlapping shapes can be hit at the same distance, and std::sort promises no order
        // among equals.
        std::sort(reference.begin(), reference.end(), [](const RaycastHit& a, const RaycastHit& b) {
            return a.distance != b.distance ? a.distance < b.distance
                                            : a.collider->GetInstanceID() < b.collider->GetInstanceID();
        });
        // Stops before the loop if the counts differ, since the loop indexes both lists. It leaves
        // only this helper, so a caller that wants to stop as well has to ask for the failure
        // itself.
        ASSERT_EQ(hits.size(), reference.size()) << stage << ", ray " << r;
        for (size_t i = 0; i < hits.size(); ++i) {
            EXPECT_EQ(hits[i].collider, reference[i].collider) << stage << ", ray " << r << ", hit " << i;
            EXPECT_EQ(hits[i].distance, reference[i].distance) << stage << ", ray " << r << ", hit " << i;
        }
    }
}

// Rays straight down on a grid of points, and some slanted ones.
std::vector<Ray> Rays(float extent, int steps) {
    // Steps must be above zero, as it divides the extent. Both ends are included, so Rays(5, 20)
    // puts 21 by 21 points 0.5 apart, which makes 441 rays straight down and 147 slanted ones.
    std::vector<Ray> rays;
    for (int i = 0; i <= steps; ++i)
        for (int j = 0; j <= steps; ++j) {
            const float x = -extent + 2.0f * extent * float(i) / float(steps);
            const float z = -extent + 2.0f * extent * float(j) / float(steps);
            rays.emplace_back(Vector3(x, 20, z), Vector3(0, -1, 0));
            // Starting 10 up and drifting 0.3 in x and -0.2 in z for each unit of fall, such a ray
            // crosses the ground 3 further along x and 2 back along z. It can meet the sides of
            // shapes, which the upright rays do not.
            if ((i + j) % 3 == 0) rays.emplace_back(Vector3(x, 10, z), Vector3(0.3f, -1, -0.2f));
        }
    return rays;
}

}  // namespace

TEST(PoseTracking, EveryKindOfChangeIsSeenByTheNextFrame) {
    // The sphere and the box hang under the parent, the hex directly under the grandparent. A
    // change to the grandparent must therefore reach all three, while one to the parent must reach
    // two and leave the third right. Elsewhere is a root of its own.
    struct Scene {
        Transform* grandparent;
        Transform* parent;
        SphereCollider* sphere;
        BoxCollider* box;
        HexPrismCollider* hex;
        Transform* elsewhere;
    };
    struct Case {
        const char* what;
        std::function<void(Scene&)> change;
    };
    const Case cases[] = {
        {"the grandparent moves",
         [](Scene& s) {
             // The grandparent starts at (-1, 0, 0) and the parent at (1, 0, 1) below it, so the
             // sphere goes from (0, 0, 1) to (3, 0, 2) although neither its own transform nor its
             // parent's was touched.
             s.grandparent->SetLocalPosition({2, 0, 1});
         }},
        {"the grandparent turns",
         [](Scene& s) {
             s.grandparent->SetEulerAngles({0, 40, 0});
         }},
        {"the parent moves",
         [](Scene& s) { s.parent->SetLocalPosition(s.parent->localPosition() + Vector3(-1.5f, 0, 0.5f)); }},
        {"the parent is scaled", [](Scene& s) { s.parent->SetLocalScale(Vector3(1.7f)); }},
        {"the collider's own object moves",
         [](Scene& s) {
             Transform* t = s.sphere->transform();
             t->SetLocalPosition(t->localPosition() + Vector3(1, 0, 0));
         }},
        {"a radius grows", [](Scene& s) { s.sphere->SetRadius(1.2f); }},
        {"a centre moves",
         [](Scene& s) {
             s.box->SetCenter({0.5f, 0, -0.8f});
         }},
        {"a box grows",
         [](Scene& s) {
             s.box->SetSize({2.5f, 1, 0.4f});
         }},
        {"a prism widens", [](Scene& s) { s.hex->SetCircumradius(1.4f); }},
        {"a prism is lowered below the rays' reach",
         [](Scene& s) {
             s.hex->SetCenter({0, -30, 0});
         }},
        {"the parent gets a new parent, keeping its local pose",
         [](Scene& s) { s.parent->SetParent(s.elsewhere, false); }},
        {"a collider's object gets a new parent, keeping its world pose",
         [](Scene& s) { s.box->transform()->SetParent(s.elsewhere, true); }},
        {"the parent leaves the hierarchy", [](Scene& s) { s.parent->SetParent(nullptr, false); }},
    };
    // Each case gets a fresh world and hierarchy, so changes do not add up and a failure points to
    // the one kind of change named in its message.
    for (const Case& c : cases) {
        TestWorld tw;
        Scene s{};
        s.grandparent = GameObject::Create("Grandparent")->transform();
        s.grandparent->SetLocalPosition({-1, 0, 0});
        s.parent = GameObject::Create("Parent", s.grandparent)->transform();
        s.parent->SetLocalPosition({1, 0, 1});
        s.sphere = GameObject::Create("Sphere", s.parent)->AddComponent<SphereCollider>();
        s.box = GameObject::Create("Box", s.parent)->AddComponent<BoxCollider>();
        s.box->transform()->SetLocalPosition({-1.5f, 0, -1});
        s.hex = GameObject::Create("Hex", s.grandparent)->AddComponent<HexPrismCollider>();
        s.hex->transform()->SetLocalPosition({2, 0, -2});
        s.elsewhere = GameObject::Create("Elsewhere")->transform();
        s.elsewhere->SetLocalPosition({-3, 0, 3});
        // Both shifted and turned, so a parent that is moved here with its local pose kept ends up
        // somewhere else in the world. With the world pose kept, the box has to stay where it was
        // although its local numbers change.
        s.elsewhere->SetEulerAngles({0, 90, 0});
        const std::vector<Collider*> colliders{s.sphere, s.box, s.hex};
        const std::vector<Ray> rays = Rays(5, 20);

        tw.Frames(1);
        // Right answers before the change show that the shapes were read correctly to begin with,
        // so a later failure can be put down to the change or to keeping them.
        ExpectQueriesSeeCurrentPoses(colliders, rays, std::string(c.what) + ", before");
        tw.Frames(3);  // nothing moves: the shapes are kept
        ExpectQueriesSeeCurrentPoses(colliders, rays, std::string(c.what) + ", still");
        c.change(s);
        // Exactly one frame lies between the change and the queries. With more, a change picked up
        // a frame late would go unnoticed.
        tw.Frames(1);
        ExpectQueriesSeeCurrentPoses(colliders, rays, c.what);
    }
}

TEST(PoseTracking, AHierarchyStirredEveryFrameIsAlwaysReadRight) {
    TestWorld tw;
    std::mt19937 random(11);
    auto uniform = [&](float lo, float hi) { return lo + (hi - lo) * float(random() % 100001u) / 100000.0f; };
    auto pick = [&](size_t n) { return size_t(random() % uint32_t(n)); };
    std::vector<Transform*> holders;
    for (int i = 0; i < 4; ++i) holders.push_back(GameObject::Create("Root")->transform());
    // Each new holder hangs under one picked from all those made before it, roots or not. The tree
    // comes out uneven, with chains of up to nine holders, so one change can touch many colliders
    // or none.
    for (int i = 0; i < 8; ++i)
        holders.push_back(GameObject::Create("Mid", holders[pick(holders.size())])->transform());
    std::vector<Collider*> colliders;
    for (int i = 0; i < 60; ++i) {
        GameObject* go = GameObject::Create("Collider", holders[pick(holders.size())]);
        go->transform()->SetLocalPosition({uniform(-4, 4), 0, uniform(-4, 4)});
        Collider* c = nullptr;
        switch (pick(3)) {
            case 0: c = go->AddComponent<SphereCollider>(); break;
            case 1: c = go->AddComponent<BoxCollider>(); break;
            default: c = go->AddComponent<HexPrismCollider>(); break;
        }
        colliders.push_back(c);
    }
    const std::vector<Ray> rays = Rays(9, 8);
    for (int frame = 0; frame < 30; ++frame) {
        // A few changes of every kind, most things left as they are.
        for (int k = 0; k < 3; ++k) {
            // The same holder can be picked more than once in a frame, so changes may also pile up
            // on one transform before the sync sees them.
            Transform* t = holders[pick(holders.size())];
            switch (pick(4)) {
                case 0: t->SetLocalPosition({uniform(-3, 3), uniform(-0.5f, 0.5f), uniform(-3, 3)}); break;
                case 1: t->SetEulerAngles({0, uniform(0, 360), uniform(-10, 10)}); break;
                case 2: t->SetLocalScale(Vector3(uniform(0.5f, 1.5f))); break;
                default:
                    // A holder must not be hung under itself or under something below it, which
                    // would close the hierarchy into a loop. If the draw gives such a pair, this
                    // round changes nothing. The last argument decides by a coin toss whether the
                    // world pose or the local one is kept.
                    if (Transform* p = holders[pick(holders.size())]; p != t && !p->IsChildOf(t))
                        t->SetParent(p, pick(2) == 0);
            }
        }
        Collider* c = colliders[pick(colliders.size())];
        // Each kind of collider has a different number of its own changed: the radius, the centre
        // or the height. The transforms are not involved, so the sync must notice this by another
        // sign than a move.
        if (auto* sphere = dynamic_cast<SphereCollider*>(c)) sphere->SetRadius(uniform(0.2f, 1.2f));
        if (auto* box = dynamic_cast<BoxCollider*>(c)) box->SetCenter({uniform(-1, 1), 0, uniform(-1, 1)});
        if (auto* hex = dynamic_cast<HexPrismCollider*>(c)) hex->SetHeight(uniform(0.2f, 2.0f));
        // Moves a single leaf, which may be the collider just changed. The nudges add up over the
        // frames, as each starts from the current local position.
        Transform* nudged = colliders[pick(colliders.size())]->transform();
        nudged->SetLocalPosition(nudged->localPosition() + Vector3(0, 0, uniform(-1, 1)));
        tw.Frames(1);
        ExpectQueriesSeeCurrentPoses(colliders, rays, "frame " + std::to_string(frame));
        // A failed ASSERT in the helper does not end this test by itself. Without this check, one
        // wrong count would be followed by the failures of all remaining frames.
        if (HasFatalFailure()) return;
    }
}

namespace {

// Being a component, it can be added to the trigger's object, and being a listener, it can be
// registered for that trigger's contacts. Only entering counts, so one pass across the target adds
// one.
struct ContactCounter : Component, TriggerListener {
    int contacts = 0;
    void OnTriggerEnter(Collider*) override { ++contacts; }
};

}  // namespace

// The grid keeps each collider with its layer, so that queries for other layers pass over it; a
// collider whose object changes layer, and nothing else, is found by its new layer's queries only.
TEST(PoseTracking, ALayerChangeAloneIsSeenByEveryKindOfQuery) {
    TestWorld tw;
    const int a = LayerMask::AddLayer("PoseTrackingA");
    const int b = LayerMask::AddLayer("PoseTrackingB");
    // The masks below shift 1 by these numbers, which is undefined for a negative one, so the test
    // must not go on without both layers.
    ASSERT_GE(a, 0);
    ASSERT_GE(b, 0);
    SphereCollider* target = MakeSphere({0, 0, 0}, 0.5f, a, "Target");
    // A trigger swept across the target every frame, back and forth, listening for layer b only.
    SphereCollider* trigger = MakeSphere({-3, 0, 0}, 0.2f, 0, "Trigger");
    trigger->SetIsTrigger(true);
    auto* counter = trigger->gameObject()->AddComponent<ContactCounter>();
    ASSERT_TRUE(Physics::AddTriggerMover(trigger, counter, 1 << b));
    const Ray down({0, 10, 0}, {0, -1, 0});
    auto sweep = [&](int frame) {
        // The trigger starts at -3, so the frame numbers passed in must alternate between even and
        // odd, beginning with an even one; otherwise it stays where it is and crosses nothing. At
        // either end a gap of 3 - 0.2 - 0.5 = 2.3 remains to the target, so it is met only on the
        // way.
        trigger->transform()->SetLocalPosition({frame % 2 == 0 ? 3.0f : -3.0f, 0, 0});
        tw.Frames(1);
    };

    sweep(0);
    EXPECT_TRUE(Physics::Raycast(down, 100, 1 << a));
    EXPECT_FALSE(Physics::Raycast(down, 100, 1 << b));
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 0}, 1, 1 << a).size(), 1u);
    // The trigger has just passed through the target, but the target is still on layer a, which
    // its mask leaves out.
    EXPECT_EQ(counter->contacts, 0);

    // The layer is the only thing that changes. The target's transform and radius stay as they
    // are, so a sync that looks at poses alone would keep the old layer.
    target->gameObject()->SetLayer(b);
    sweep(1);
    EXPECT_FALSE(Physics::Raycast(down, 100, 1 << a));
    EXPECT_TRUE(Physics::Raycast(down, 100, 1 << b));
    EXPECT_TRUE(Physics::OverlapSphere({0, 0, 0}, 1, 1 << a).empty());
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 0}, 1, 1 << b).size(), 1u);
    EXPECT_EQ(counter->contacts, 1) << "the sweep after the change meets it";

    // Going back tests the other direction: the stored layer must be replaced again, and the count
    // must stay at the 1 from the sweep before.
    target->gameObject()->SetLayer(a);
    sweep(2);
    EXPECT_EQ(counter->contacts, 1) << "back on its old layer it is passed over";
    EXPECT_TRUE(Physics::Raycast(down, 100, 1 << a));
}

// Far below a moving transform, deeper than any chain of parents a shape was ever checked along.
TEST(PoseTracking, AChangeFarAboveAColliderIsSeen) {
    TestWorld tw;
    Transform* top = GameObject::Create("Top")->transform();
    Transform* holder = top;
    // Ten levels of 0.1 each put the sphere 1 along x from the top, so it follows the top's
    // position with that offset.
    for (int depth = 0; depth < 10; ++depth) {
        holder = GameObject::Create("Level", holder)->transform();
        holder->SetLocalPosition({0.1f, 0, 0});
    }
    auto* sphere = GameObject::Create("Deep", holder)->AddComponent<SphereCollider>();
    const std::vector<Collider*> colliders{sphere};
    const std::vector<Ray> rays = Rays(4, 16);
    // Two frames, so that the shape has been read and then kept once before anything moves.
    tw.Frames(2);
    ExpectQueriesSeeCurrentPoses(colliders, rays, "before");
    for (int frame = 0; frame < 4; ++frame) {
        // The top goes from (-2, 0, 0) to (1, 0, 1.5), which takes the sphere's centre from x = -1
        // to x = 2, well inside the rays' extent of 4. None of the transforms between is touched.
        top->SetLocalPosition({-2.0f + float(frame), 0, 0.5f * float(frame)});
        tw.Frames(1);
        ExpectQueriesSeeCurrentPoses(colliders, rays, "frame " + std::to_string(frame));
    }
}

// One collider on a child object, kept unread for a few frames, then one change: the probe that
// follows answers otherwise than before the change, so a slot the sync left as it was answers wrong.
TEST(PoseTracking, EachChangeIsReadIntoItsSlotByTheNextFrame) {
    struct Scene {
        Transform* parent;
        Transform* elsewhere;    // at (0, 0, 5)
        SphereCollider* sphere;  // on a child of the parent, at (2, 0, 0), radius 0.5, on layer A
        int layerA, layerB;
    };
    // The probe is placed where the change turns the answer around, so a case whose answer would
    // stay the same does not belong here. For the grown radius, the sphere at x = 2 reaches 2.5
    // before and 3.5 after, and the probe stands at 3.2.
    struct Case {
        const char* what;
        std::function<void(Scene&)> change;
        Vector3 probe;    // a ray straight down through this point
        bool onLayerB;    // the probe's mask: layer B, else layer A
        bool hitsBefore;  // and after the change, the other answer
    };
    const Case cases[] = {
        {"the parent moves",
         [](Scene& s) {
             // The child sits 2 along x from its parent, so the parent at 3 brings the sphere to
             // the probe at 5.
             s.parent->SetLocalPosition({3, 0, 0});
         },
         {5, 0, 0},
         false,
         false},
        {"the collider's object moves",
         [](Scene& s) {
             s.sphere->transform()->SetLocalPosition({2, 0, 3});
         },
         {2, 0, 3},
         false,
         false},
        {"the radius grows", [](Scene& s) { s.sphere->SetRadius(1.5f); }, {3.2f, 0, 0}, false, false},
        {"the centre moves",
         [](Scene& s) {
             s.sphere->SetCenter({0, 0, -2});
         },
         {2, 0, -2},
         false,
         false},
        {"it becomes a trigger, which queries pass over",
         [](Scene& s) { s.sphere->SetIsTrigger(true); },
         {2, 0, 0},
         false,
         true},
        {"its object leaves layer A",
         [](Scene& s) { s.sphere->gameObject()->SetLayer(s.layerB); },
         {2, 0, 0},
         false,
         true},
        {"its object joins layer B",
         [](Scene& s) { s.sphere->gameObject()->SetLayer(s.layerB); },
         {2, 0, 0},
         true,
         false},
        {"its object is switched off",
         [](Scene& s) { s.sphere->gameObject()->SetActive(false); },
         {2, 0, 0},
         false,
         true},
        {"the parent is switched off, moved and switched on again",
         [](Scene& s) {
             // All three calls come before the next frame, so the sync finds the object as active
             // as it left it and only the pose differs. The move happens while the collider is
             // inactive, and must still be read once it is back.
             s.parent->gameObject()->SetActive(false);
             s.parent->SetLocalPosition({3, 0, 0});
             s.parent->gameObject()->SetActive(true);
         },
         {5, 0, 0},
         false,
         false},
        {"the collider is switched off, grown and switched on again",
         [](Scene& s) {
             // The same with the collider's own switch and its own number: the radius changes
             // while it is disabled, and the probe at 3.2 is hit only if the new 1.5 is read.
             s.sphere->SetEnabled(false);
             s.sphere->SetRadius(1.5f);
             s.sphere->SetEnabled(true);
         },
         {3.2f, 0, 0},
         false,
         false},
        {"its object is destroyed", [](Scene& s) { Destroy(s.sphere->gameObject()); }, {2, 0, 0}, false, true},
        {"its object gets a new parent, keeping its local pose",
         [](Scene& s) { s.sphere->transform()->SetParent(s.elsewhere, false); },
         {2, 0, 5},
         false,
         false},
        {"the parent gets a new parent, keeping its local pose",
         [](Scene& s) { s.parent->SetParent(s.elsewhere, false); },
         {2, 0, 5},
         false,
         false},
    };
    for (const Case& c : cases) {
        TestWorld tw;
        // The case that turns the sphere into a trigger depends on this. If queries hit triggers,
        // the ray would go on hitting it and the answer would not change.
        Physics::SetQueriesHitTriggers(false);
        Scene s{};
        s.layerA = LayerMask::AddLayer("SlotA");
        s.layerB = LayerMask::AddLayer("SlotB");
        ASSERT_GE(s.layerA, 0);
        ASSERT_GE(s.layerB, 0);
        s.parent = GameObject::Create("Parent")->transform();
        s.elsewhere = GameObject::Create("Elsewhere")->transform();
        s.elsewhere->SetLocalPosition({0, 0, 5});
        GameObject* child = GameObject::Create("Child", s.parent);
        child->SetLayer(s.layerA);
        child->transform()->SetLocalPosition({2, 0, 0});
        s.sphere = child->AddComponent<SphereCollider>();
        s.sphere->SetRadius(0.5f);
        // The ray starts 10 above the probe and passes straight through it, so in x and z only the
        // probe's place decides what it meets.
        const Ray down(c.probe + Vector3(0, 10, 0), {0, -1, 0});
        const int mask = 1 << (c.onLayerB ? s.layerB : s.layerA);

        tw.Frames(4);  // read once, then kept
        EXPECT_EQ(Physics::Raycast(down, 100, mask), c.hitsBefore) << c.what << ", before";
        // One of the changes destroys the sphere's object, so s.sphere must not be used from here
        // on. The checks below need only the probe and the mask.
        c.change(s);
        tw.Frames(1);
        EXPECT_EQ(Physics::Raycast(down, 100, mask), !c.hitsBefore) << c.what;
        // A second kind of query must give the same answer. Its radius of 0.1 is too small to
        // reach the old shape: in the grown radius case the old edge at 2.5 is 0.7 from the probe.
        EXPECT_EQ(Physics::OverlapSphere(c.probe, 0.1f, mask).size(), c.hitsBefore ? 0u : 1u) << c.what;
    }
}

// A collider switched on again hears of its object's later moves; one destroyed hears of none,
// though its object lives on and moves.
TEST(PoseTracking, ACollidersComingAndGoingLeaveItsObjectsMovesRightlyHeard) {
    TestWorld tw;
    GameObject* go = GameObject::Create("Holder");
    auto* sphere = go->AddComponent<SphereCollider>();
    auto* box = go->AddComponent<BoxCollider>();
    // The box is set 4 away from the sphere on the same object, so each ray tells of one collider
    // while a single move of the object concerns both.
    box->SetCenter({0, 0, 4});
    const Ray atSphere({0, 10, 0}, {0, -1, 0}), atBox({0, 10, 4}, {0, -1, 0});
    tw.Frames(2);
    ASSERT_TRUE(Physics::Raycast(atSphere, 100));

    // Only the sphere is switched off. The box stays on the same object, so the object's moves
    // still matter to the physics while the sphere is out.
    sphere->SetEnabled(false);
    tw.Frames(2);
    EXPECT_FALSE(Physics::Raycast(atSphere, 100));
    sphere->SetEnabled(true);
    // These frames pass before the move, so the sphere is read at its old place first. The move
    // then has to be noticed as a change, not merely picked up with the switching on.
    tw.Frames(2);
    go->transform()->SetLocalPosition({3, 0, 0});
    tw.Frames(1);
    EXPECT_FALSE(Physics::Raycast(atSphere, 100)) << "the sphere went along";
    EXPECT_TRUE(Physics::Raycast(Ray({3, 10, 0}, {0, -1, 0}), 100));
    EXPECT_TRUE(Physics::Raycast(Ray({3, 10, 4}, {0, -1, 0}), 100)) << "and the box";

    // Only the component is destroyed. The object stays with its box, and the frame that follows
    // lets the removal take effect before the object moves again.
    Destroy(static_cast<Component*>(sphere));
    tw.Frames(1);
    go->transform()->SetLocalPosition({0, 0, 0});
    tw.Frames(1);
    // The two rays catch different leftovers: this one would hit a sphere left standing at its
    // last place, the next one a sphere that still follows the object back to the origin.
    EXPECT_FALSE(Physics::Raycast(Ray({3, 10, 0}, {0, -1, 0}), 100));
    EXPECT_FALSE(Physics::Raycast(atSphere, 100)) << "the sphere is gone";
    EXPECT_TRUE(Physics::Raycast(atBox, 100)) << "the box is still told of its object's moves";
}
