// A transform keeps its world pose between writes. Whatever changes it — a write on the transform
// or on one above it, in local or world terms, a new parent — the next read must give the very
// numbers a transform that never kept anything computes, and the pose version must move with it.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "Platform/GameObject.h"
#include "Platform/Transform.h"
#include "TestWorld.h"

using namespace Platform;

namespace {

// Compares the raw bytes, which is stricter than ==: 0.0f and -0.0f differ here, and so do two
// results one rounding step apart. T must have no padding, whose bytes would be compared too.
template <class T>
bool SameBits(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

// root -> mid -> leaf, a sibling of the leaf, and a second root to move things under.
struct Tree {
    Transform* root;
    Transform* mid;
    Transform* leaf;
    Transform* sibling;
    Transform* other;

    // The root's scale is uneven and mid is turned beneath it, so the world matrices further down
    // carry shear and cannot be rebuilt from a position, a rotation and a scale alone.
    Tree() {
        root = GameObject::Create("Root")->transform();
        root->SetLocalPosition({1.25f, -0.5f, 3.0f});
        root->SetLocalEulerAngles({10, 35, -5});
        root->SetLocalScale({1.5f, 0.75f, 2.0f});
        mid = GameObject::Create("Mid", root)->transform();
        mid->SetLocalPosition({-2.0f, 0.3f, 0.7f});
        mid->SetLocalEulerAngles({0, -80, 20});
        mid->SetLocalScale(Vector3(0.9f));
        leaf = GameObject::Create("Leaf", mid)->transform();
        leaf->SetLocalPosition({0.4f, 1.1f, -0.6f});
        leaf->SetLocalEulerAngles({45, 0, 0});
        sibling = GameObject::Create("Sibling", mid)->transform();
        sibling->SetLocalPosition({3, 0, 0});
        other = GameObject::Create("Other")->transform();
        other->SetLocalPosition({-4, 2, 1});
        other->SetLocalEulerAngles({0, 90, 0});
        other->SetLocalScale(Vector3(1.3f));
    }
    std::vector<Transform*> All() const { return {root, mid, leaf, sibling, other}; }
};

// Makes t keep a world pose and its inverse before a change comes. Without these reads the change
// would meet transforms that had kept nothing, and a stale value could go unseen.
void ReadEverything(const Transform* t) {
    (void)t->position();
    (void)t->worldToLocalMatrix();
}

// A chain of new transforms with the same local poses as `t` and its ancestors: nothing kept.
Transform* FreshCopy(const Transform* t) {
    // Climbs to the root before anything is created, so each copy is made under the finished copy
    // of its parent; for the leaf that is three new objects, root first.
    Transform* parent = t->parent() != nullptr ? FreshCopy(t->parent()) : nullptr;
    Transform* copy = GameObject::Create("Copy", parent)->transform();
    copy->SetLocalPosition(t->localPosition());
    // The rotation is carried over as it is, not through Euler angles, where a round trip could
    // change the last bits and fail SameBits.
    copy->SetLocalRotation(t->localRotation());
    copy->SetLocalScale(t->localScale());
    return copy;
}

// Builds a separate chain on each call and never attaches it to the tested tree. What it proves is
// that the world pose agrees with the local values t holds now, not that a world-space setter
// reached the numbers it was given.
void ExpectAsFresh(const Transform* t, const std::string& what) {
    const Transform* fresh = FreshCopy(t);
    const std::string name = what + ", " + t->gameObject()->name;
    EXPECT_TRUE(SameBits(t->position(), fresh->position())) << name;
    EXPECT_TRUE(SameBits(t->rotation(), fresh->rotation())) << name;
    EXPECT_TRUE(SameBits(t->lossyScale(), fresh->lossyScale())) << name;
    EXPECT_TRUE(SameBits(t->localToWorldMatrix(), fresh->localToWorldMatrix())) << name;
    EXPECT_TRUE(SameBits(t->worldToLocalMatrix(), fresh->worldToLocalMatrix())) << name;
}

struct Change {
    const char* what;
    std::function<void(Tree&)> apply;
};

const Change Changes[] = {
    {"the root moves",
     [](Tree& t) {
         t.root->SetLocalPosition({0.5f, 2, -1});
     }},
    {"the root turns",
     [](Tree& t) {
         t.root->SetLocalRotation(EulerDegrees({0, 200, 0}));
     }},
    {"the root is scaled",
     [](Tree& t) {
         t.root->SetLocalScale({0.5f, 3, 1});
     }},
    {"the root rotates by a step",
     [](Tree& t) {
         t.root->Rotate({0, 15, 0});
     }},
    {"the middle moves in world terms",
     [](Tree& t) {
         t.mid->SetPosition({7, -1, 2});
     }},
    {"the middle translates",
     [](Tree& t) {
         t.mid->Translate({0.25f, 0, -0.5f});
     }},
    {"the leaf turns in world terms",
     [](Tree& t) {
         t.leaf->SetRotation(EulerDegrees({0, 30, 60}));
     }},
    {"the leaf looks at a point",
     [](Tree& t) {
         t.leaf->LookAt({5, 5, 5});
     }},
    {"the middle moves to another parent, keeping its world pose", [](Tree& t) { t.mid->SetParent(t.other, true); }},
    {"the middle moves to another parent, keeping its local pose", [](Tree& t) { t.mid->SetParent(t.other, false); }},
    {"the leaf leaves the hierarchy", [](Tree& t) { t.leaf->SetParent(nullptr, true); }},
    {"the root is written again as it stands", [](Tree& t) { t.root->SetLocalPosition(t.root->localPosition()); }},
    {"a write above, one below, another above",
     [](Tree& t) {
         // No read comes between the three writes, so the later two fall on transforms already out
         // of date from the first. The leaf must still end up with all three changes.
         t.root->SetLocalPosition({1, 1, 1});
         t.leaf->SetLocalScale(Vector3(2));
         t.mid->SetLocalEulerAngles({0, 0, 90});
     }},
};

}  // namespace

TEST(Transform, AKeptWorldPoseIsTheOneAFreshTransformComputes) {
    for (const Change& c : Changes) {
        TestWorld tw;
        Tree tree;
        for (Transform* t : tree.All()) ReadEverything(t);
        c.apply(tree);
        for (Transform* t : tree.All()) ExpectAsFresh(t, c.what);
        // Read once more, with everything kept now.
        for (Transform* t : tree.All()) ExpectAsFresh(t, std::string(c.what) + ", read again");
    }
}

TEST(Transform, APoseVersionMovesWithAChangeOnItOrAboveItOnly) {
    struct Case {
        const char* what;
        std::function<void(Tree&)> apply;
        // Whether the leaf's version must differ afterwards. The size of the step is not checked,
        // so two parent moves may count as one or as two.
        bool leafMoves;
    };
    const Case cases[] = {
        {"nothing", [](Tree&) {}, false},
        {"its own position written again as it stands",
         [](Tree& t) { t.leaf->SetLocalPosition(t.leaf->localPosition()); }, false},
        {"a sibling moves",
         [](Tree& t) {
             t.sibling->SetLocalPosition({0, 9, 0});
         },
         false},
        {"a child of it moves",
         [](Tree& t) {
             GameObject::Create("Child", t.leaf)->transform()->SetLocalPosition({1, 0, 0});
         },
         false},
        {"a transform elsewhere turns",
         [](Tree& t) {
             t.other->SetLocalEulerAngles({0, 5, 0});
         },
         false},
        {"it moves",
         [](Tree& t) {
             t.leaf->SetLocalPosition({0, 0, 1});
         },
         true},
        {"its root is scaled", [](Tree& t) { t.root->SetLocalScale(Vector3(2)); }, true},
        {"its parent moves twice",
         [](Tree& t) {
             t.mid->SetLocalPosition({1, 0, 0});
             t.mid->SetLocalPosition({2, 0, 0});
         },
         true},
        {"its parent gets a new parent", [](Tree& t) { t.mid->SetParent(t.other, false); }, true},
    };
    for (const Case& c : cases) {
        TestWorld tw;
        Tree tree;
        // Taken after the tree is built, so the writes in its constructor don't count. The test
        // reads no pose before the change, so the version has to move without one.
        const uint32_t before = tree.leaf->poseVersion();
        EXPECT_EQ(tree.leaf->poseVersion(), before) << c.what << ": reading it changes nothing";
        c.apply(tree);
        if (c.leafMoves)
            EXPECT_NE(tree.leaf->poseVersion(), before) << c.what;
        else
            EXPECT_EQ(tree.leaf->poseVersion(), before) << c.what;
    }
}

// Writes of every kind, on random transforms of a random hierarchy, between reads of random parts
// of random transforms: whatever was kept, every read is what a fresh transform computes.
TEST(Transform, AHierarchyStirredBetweenPartialReadsIsAlwaysReadRight) {
    TestWorld tw;
    // The seed is fixed, and std::mt19937 gives the same sequence everywhere, so a failing step
    // comes back on the next run.
    std::mt19937 random(5);
    // Both ends can come up: the draw is 0 to 100000, so for -3 to 3 a draw of 50000 gives 0 and
    // 100000 gives 3.
    auto uniform = [&](float lo, float hi) { return lo + (hi - lo) * float(random() % 100001u) / 100000.0f; };
    auto pick = [&](size_t n) { return size_t(random() % uint32_t(n)); };
    std::vector<Transform*> all;
    for (int i = 0; i < 3; ++i) all.push_back(GameObject::Create("Root")->transform());
    for (int i = 0; i < 17; ++i) all.push_back(GameObject::Create("Node", all[pick(all.size())])->transform());
    for (int step = 0; step < 300; ++step) {
        Transform* t = all[pick(all.size())];
        switch (pick(6)) {
            // The braces fix the order of the draws from left to right; as plain call arguments
            // they could be drawn in an order that differs between compilers.
            case 0: t->SetLocalPosition({uniform(-3, 3), uniform(-3, 3), uniform(-3, 3)}); break;
            case 1: t->SetLocalEulerAngles({uniform(-90, 90), uniform(0, 360), uniform(-90, 90)}); break;
            case 2: t->SetLocalScale({uniform(0.5f, 2), uniform(0.5f, 2), uniform(0.5f, 2)}); break;
            case 3: t->SetPosition({uniform(-5, 5), uniform(-5, 5), uniform(-5, 5)}); break;
            case 4:
                // A parent that is t or sits below it is passed over, since a cycle would have
                // FreshCopy climbing without end.
                if (Transform* p = all[pick(all.size())]; p != t && !p->IsChildOf(t)) t->SetParent(p, pick(2) == 0);
                break;
            default: break;
        }
        const Transform* read = all[pick(all.size())];
        // Reads one thing or nothing, so a transform can hold a current position while its inverse
        // matrix is still out of date when the next write comes.
        switch (pick(4)) {
            case 0: (void)read->position(); break;
            case 1: (void)read->localToWorldMatrix(); break;
            case 2: (void)read->worldToLocalMatrix(); break;
            default: break;
        }
        // The check reads every value of all 20 transforms, so doing it at each step would leave
        // no partly read state to test; it runs at steps 0, 10 and so on to 290.
        if (step % 10 == 0)
            for (const Transform* each : all) ExpectAsFresh(each, "step " + std::to_string(step));
        if (HasFailure()) return;
    }
}
