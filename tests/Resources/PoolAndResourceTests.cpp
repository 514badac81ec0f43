/*
 * Exercises the object pool's bookkeeping and the asynchronous resource loader inside a small test
 * world, which steps frames and collects the log that the checks read. One prefab builder serves
 * both halves: the pool builds its objects from it, and the loader finds it registered under a
 * path. The last test uses a builder of its own that numbers its products and points them at a
 * shared list, so the order of updates can be compared with the order in which the pool handed the
 * objects out.
 */
#include <gtest/gtest.h>

#include "SimplePool.h"
#include "TestWorld.h"
#include "Utils/ResourceUtils.h"

using namespace Hexhold;
using namespace Platform;

namespace {
struct Pooled : Component {};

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
    // Taking b out leaves the others in the order they were got.
    EXPECT_EQ(pool.Instances, (std::vector<Pooled*>{a, c}));
    EXPECT_FALSE(b->gameObject()->activeSelf());
    pool.Release(b);
    EXPECT_TRUE(tw.Logged("already been released")) << "a second release is refused";
    EXPECT_EQ(pool.Get(), b) << "released instances are reused before new ones are built";
    pool.ReleaseInstances();
    EXPECT_TRUE(pool.Instances.empty());
    for (Pooled* p : {a, b, c}) EXPECT_FALSE(p->gameObject()->activeSelf());
    // With b queued twice by the refused release, this would count four.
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
    auto wrong = ResourceUtils::LoadAsync<TextAsset>("Tests/Pooled");
    auto missing = ResourceUtils::LoadAsync<TextAsset>("Tests/Nothing");
    EXPECT_FALSE(prefab.Task().IsCompleted());
    tw.Frames(1);
    EXPECT_NE(prefab.Task().Result(), nullptr);
    EXPECT_EQ(wrong.Task().Result(), nullptr);
    EXPECT_EQ(missing.Task().Result(), nullptr);
    // Both requests for a TextAsset fail with the same message: one path holds a prefab, the other
    // holds nothing.
    EXPECT_EQ(tw.CountLogged("[ResourceLoadTask] Failed to load resource of type TextAsset"), 2);
}

namespace {
// Each update writes the object's number down, so a frame's list shows the order of updates.
struct Ticker : Component {
    // Must be set before the first update, which uses it unchecked; the builder below does so for
    // pooled tickers.
    std::vector<int>* log = nullptr;
    int number = 0;
    void Update() override { log->push_back(number); }
};
}  // namespace

TEST(SimplePool, ABatchMadeAheadIsHandedOutInOrderAndUpdatesAsIfMadeOnUse) {
    TestWorld tw;
    std::vector<int> log;
    int made = 0;
    auto prefab = std::make_shared<Prefab>();
    prefab->build = [&](Transform* parent) {
        GameObject* go = GameObject::Create("ticker", parent);
        auto* ticker = go->AddComponent<Ticker>();
        ticker->log = &log;
        ticker->number = ++made;
        return go;
    };
    GameObject* container = GameObject::Create("container");
    SimplePool<Ticker> pool(prefab, container->transform());
    std::vector<Ticker*> renewed;
    pool.GrowInBatches([&](Ticker* t) { renewed.push_back(t); });
    std::vector<Ticker*> out;
    for (int i = 0; i < 4; ++i) out.push_back(pool.Get());
    // The first two gets find the pool dry and make one each, the third makes two, and the fourth
    // takes the one kept.
    EXPECT_EQ(made, 4) << "the pool doubles: one, two, four";
    // Dry again: four more are made at once, the first handed out, the others kept.
    out.push_back(pool.Get());
    EXPECT_EQ(made, 8);
    // Eight made less five handed out.
    EXPECT_EQ(pool.CountInactive(), 3u);
    // Something made between the batch and the next use updates before that next one.
    auto* other = GameObject::Create("other")->AddComponent<Ticker>();
    other->log = &log;
    other->number = 100;
    pool.Release(out[1]);
    EXPECT_EQ(pool.Get(), out[1]) << "a released one goes out before those made ahead";
    out.push_back(pool.Get());
    out.push_back(pool.Get());
    EXPECT_EQ(out[5]->number, 6);
    EXPECT_EQ(out[6]->number, 7);
    // The callback runs for objects that waited in a batch before their first use. It skips those
    // handed out as soon as they were made, such as out[4], and the reused out[1].
    EXPECT_EQ(renewed, (std::vector<Ticker*>{out[3], out[5], out[6]}));
    EXPECT_EQ(made, 8);
    tw.Frames(2);
    // Clearing here leaves exactly one frame's updates to compare.
    log.clear();
    tw.Frames(1);
    // Number 8 is still in the pool and does not update, while number 2 kept its early place
    // through release and reuse.
    EXPECT_EQ(log, (std::vector<int>{1, 2, 3, 4, 5, 100, 6, 7}));
}
