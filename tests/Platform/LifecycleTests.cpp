/*
 * Pins the order in which a world calls component hooks, using a component that writes each call
 * into a shared log. Creating and activating objects wakes them at once, while Start, the updates
 * and the end of a destroyed object wait for a frame to run. Inside Instantiate even waking is
 * held back until the builder returns. The last tests cover lookup by id and by type around that
 * deferred destruction.
 */
#include <gtest/gtest.h>

#include "TestWorld.h"

using namespace Platform;

namespace {
// Writes "tag:Hook" for each hook into a log it does not own. The vector must be declared before
// the TestWorld, because the world's teardown can still call OnDisable and OnDestroy.
struct Recorder : Component {
    std::vector<std::string>* out = nullptr;
    std::string tag;
    explicit Recorder(std::vector<std::string>* o, std::string t) : out(o), tag(std::move(t)) {}
    void Awake() override { out->push_back(tag + ":Awake"); }
    void OnEnable() override { out->push_back(tag + ":OnEnable"); }
    void Start() override { out->push_back(tag + ":Start"); }
    void Update() override { out->push_back(tag + ":Update"); }
    void LateUpdate() override { out->push_back(tag + ":LateUpdate"); }
    void OnDisable() override { out->push_back(tag + ":OnDisable"); }
    void OnDestroy() override { out->push_back(tag + ":OnDestroy"); }
};
}  // namespace

TEST(Lifecycle, HooksRunInEngineOrderAndDestroyIsDeferred) {
    std::vector<std::string> log;  // outlives the world, which destroys the recorders
    TestWorld tw;
    GameObject* go = GameObject::Create("a");
    go->AddComponent<Recorder>(&log, "a");
    EXPECT_EQ(log, (std::vector<std::string>{"a:Awake", "a:OnEnable"}));
    tw.Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"a:Awake", "a:OnEnable", "a:Start", "a:Update", "a:LateUpdate"}));
    log.clear();
    // Marks the object and calls no hook yet: IsDestroyed is true straight away, but the log stays
    // empty until the next frame.
    Destroy(go);
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(go->IsDestroyed());
    tw.Frames(1);
    // The marked object still gets a full Update and LateUpdate in its last frame, and OnDisable
    // and OnDestroy come after them.
    EXPECT_EQ(log, (std::vector<std::string>{"a:Update", "a:LateUpdate", "a:OnDisable", "a:OnDestroy"}));
}

TEST(Lifecycle, InactiveObjectsWakeWhenActivatedAndParentsGateChildren) {
    std::vector<std::string> log;  // outlives the world, which destroys the recorders
    TestWorld tw;
    GameObject* parent = GameObject::Create("parent");
    parent->SetActive(false);
    GameObject* child = GameObject::Create("child", parent->transform());
    child->AddComponent<Recorder>(&log, "c");
    // activeSelf is the child's own flag, and activeInHierarchy also needs its parents active. The
    // second one decides whether hooks run.
    EXPECT_TRUE(child->activeSelf());
    EXPECT_FALSE(child->activeInHierarchy());
    tw.Frames(1);
    EXPECT_TRUE(log.empty());
    parent->SetActive(true);
    // Awake was put off from AddComponent to this moment and runs inside SetActive. Start is
    // absent because no frame has passed since.
    EXPECT_EQ(log, (std::vector<std::string>{"c:Awake", "c:OnEnable"}));
    parent->SetActive(false);
    EXPECT_EQ(log.back(), "c:OnDisable");
}

TEST(Lifecycle, BuildScopeWakesAfterTheWholeHierarchyExists) {
    std::vector<std::string> log;  // outlives the world, which destroys the recorders
    TestWorld tw;
    Instantiate([&](Transform* parent) {
        GameObject* root = GameObject::Create("root", parent);
        root->AddComponent<Recorder>(&log, "r");
        GameObject* kid = GameObject::Create("kid", root->transform());
        kid->AddComponent<Recorder>(&log, "k");
        EXPECT_TRUE(log.empty());
        return root;
    });
    // The hooks go in passes over the whole hierarchy, all Awakes before the first OnEnable, so an
    // OnEnable can count on its relatives being awake.
    EXPECT_EQ(log, (std::vector<std::string>{"r:Awake", "k:Awake", "r:OnEnable", "k:OnEnable"}));
}

TEST(Lifecycle, InstanceIdsAreStableAndUnique) {
    TestWorld tw;
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b");
    EXPECT_NE(a->GetInstanceID(), b->GetInstanceID());
    EXPECT_EQ(tw.world.FindObject(a->GetInstanceID()), a);
    // Taken before Destroy, as the object should not be touched once the frame has removed it.
    const int id = a->GetInstanceID();
    Destroy(a);
    tw.Frames(1);
    EXPECT_EQ(tw.world.FindObject(id), nullptr);
}

// GetComponent keeps its last answer: a component destroyed (marked, then removed at the frame's
// end) is not given again, and the next of its type is.
TEST(Lifecycle, GetComponentForgetsADestroyedComponent) {
    std::vector<std::string> log;
    TestWorld tw;
    GameObject* go = GameObject::Create("a");
    Recorder* first = go->AddComponent<Recorder>(&log, "first");
    Recorder* second = go->AddComponent<Recorder>(&log, "second");
    // This call makes first the remembered answer, which the Destroy below has to invalidate.
    EXPECT_EQ(go->GetComponent<Recorder>(), first);
    Destroy(first);
    // No frame has run yet: the mark alone is enough for the lookup to pass over first.
    EXPECT_EQ(go->GetComponent<Recorder>(), second);
    tw.Frames(1);
    EXPECT_EQ(go->GetComponent<Recorder>(), second);
    Destroy(second);
    tw.Frames(1);
    EXPECT_EQ(go->GetComponent<Recorder>(), nullptr);
}
