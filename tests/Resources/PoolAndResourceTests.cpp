/*
 * Exercises the component pool and the loading of resources by path. The pool builds objects from
 * a prefab under a container, hands out their components and takes them back deactivated for
 * reuse. Loads return a task that finishes on a later frame, except for an empty path, which
 * finishes at once; failures give a null result and a logged error.
 */
#include <gtest/gtest.h>

#include "SimplePool.h"
#include "TestWorld.h"
#include "Utils/ResourceUtils.h"

using namespace Hexhold;
using namespace Platform;

namespace {
// An empty component that gives the pool a type to hand out.
struct Pooled : Component {};

// The build function has to add the component itself, because the pool is asked for Pooled and not
// for the object.
std::shared_ptr<Prefab> PooledPrefab() {
    auto prefab = std::make_shared<Prefab>();
    prefab->build = [](Transform* parent) {
        GameObject* go = GameObject::Create("pooled", parent);
        go->AddComponent<Pooled>();
        return go;
    };
    return prefab;
}
}  // namespace

TEST(SimplePool, CountsFollowGetsAndReleases) {
    TestWorld tw;
    GameObject* container = GameObject::Create("container");
    SimplePool<Pooled> pool(PooledPrefab(), container->transform());
    Pooled* a = pool.Get();
    Pooled* b = pool.Get();
    Pooled* c = pool.Get();
    EXPECT_EQ(a->transform()->parent(), container->transform());
    pool.Release(b);
    EXPECT_EQ(pool.Instances, (std::vector<Pooled*>{a, c}));
    EXPECT_FALSE(b->gameObject()->activeSelf());
    pool.Release(b);
    EXPECT_TRUE(tw.Logged("already been released")) << "a second release is refused";
    EXPECT_EQ(pool.Get(), b) << "released instances are reused before new ones are built";
    pool.ReleaseInstances();
    EXPECT_TRUE(pool.Instances.empty());
    for (Pooled* p : {a, b, c}) EXPECT_FALSE(p->gameObject()->activeSelf());
    // Three, not four: the Get after the refused release handed \"b\" out again and built nothing
    // new.
    EXPECT_EQ(pool.CountInactive(), 3u);
}

TEST(ResourceUtils, EmptyPathCompletesAtOnceWithNoneAndOneError) {
    TestWorld tw;
    auto task = ResourceUtils::LoadAsync<Prefab>("");
    EXPECT_TRUE(task.Task().IsCompleted());
    EXPECT_EQ(task.Task().Result(), nullptr);
    EXPECT_EQ(tw.CountLogged("[ResourcesUtils] Resource path is null or empty."), 1);
}

TEST(ResourceUtils, LoadsOnALaterFrameAndReportsTheWrongType) {
    TestWorld tw;
    Resources::RegisterPrefab("Tests/Pooled", PooledPrefab()->build);
    auto prefab = ResourceUtils::LoadAsync<Prefab>("Tests/Pooled");
    // The path exists but holds a prefab, so asking for text fails just like the missing path
    // below. Those two account for the two logged errors.
    auto wrong = ResourceUtils::LoadAsync<TextAsset>("Tests/Pooled");
    auto missing = ResourceUtils::LoadAsync<TextAsset>("Tests/Nothing");
    // Results may be read only once a frame has run; before that the task is still pending.
    EXPECT_FALSE(prefab.Task().IsCompleted());
    tw.Frames(1);
    EXPECT_NE(prefab.Task().Result(), nullptr);
    EXPECT_EQ(wrong.Task().Result(), nullptr);
    EXPECT_EQ(missing.Task().Result(), nullptr);
    EXPECT_EQ(tw.CountLogged("[ResourceLoadTask] Failed to load resource of type TextAsset"), 2);
}
