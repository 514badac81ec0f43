/*
 * Checks the pool that hands out particle effects and the look table that supplies their
 * templates. The pool keeps a queue for each FXType: GetFX takes from the front, places the effect
 * and switches it on, and ReturnFX puts it at the back while it is still playing. With prompt
 * returns the queue works as a ring, and the effect returned longest ago is restarted. The
 * template counts copies built and each effect counts its plays, which is how the tests tell a
 * reused copy from a new one.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "FXLook.h"
#include "FXPool.h"
#include "Platform/GameObject.h"
#include "Platform/Rendering/ParticleEffect.h"
#include "Platform/Transform.h"
#include "Platform/World.h"
#include "TestWorld.h"

using namespace Hexhold;

namespace {
// The build function keeps the pointer, so the counter has to live as long as copies can be made.
// PoolTest passes its own member for that reason.
std::shared_ptr<Platform::Prefab> BurstTemplate(int* built) {
    auto prefab = std::make_shared<Platform::Prefab>();
    prefab->name = "Burst";
    prefab->build = [built](Platform::Transform* parent) {
        ++*built;
        Platform::GameObject* go = Platform::GameObject::Create("Burst", parent);
        auto* effect = go->AddComponent<Platform::ParticleEffect>();
        effect->settings.count = 4;
        // Playing is tied to being switched on, so the play count also reveals a copy that was
        // activated too early.
        effect->playOnEnable = true;
        return go;
    };
    return prefab;
}

struct PoolTest : ::testing::Test {
    TestWorld tw;
    int built = 0;
    FXPool* pool = nullptr;

    // A pool made as a scene makes it: its entries are set before it wakes.
    void Build(int initialCount) {
        Platform::GameObject* go = Platform::Instantiate([&](Platform::Transform*) {
            Platform::GameObject* root = Platform::GameObject::Create("FXPool");
            auto* p = root->AddComponent<FXPool>();
            p->fxEntries = {FXEntry{FXType::Explosion, BurstTemplate(&built), initialCount}};
            return root;
        });
        pool = go->GetComponent<FXPool>();
    }
    int Plays(Platform::GameObject* fx) const { return fx->GetComponent<Platform::ParticleEffect>()->playCount(); }
};
}  // namespace

TEST_F(PoolTest, ThePoolMakesItsCopiesUpFrontWithoutPlayingThem) {
    Build(10);
    EXPECT_EQ(FXPool::Instance, pool);
    EXPECT_EQ(built, 10);
    EXPECT_EQ(pool->QueuedCount(FXType::Explosion), 10);
    ASSERT_EQ(pool->transform()->childCount(), 10);
    for (Platform::Transform* child : pool->transform()->Children()) {
        EXPECT_FALSE(child->gameObject()->activeSelf());
        // Being inactive now would not rule out a copy that was switched on for a moment and off
        // again; a play count of 0 does.
        EXPECT_EQ(Plays(child->gameObject()), 0);
    }
}

TEST_F(PoolTest, TheEleventhOfTenExplosionsRestartsTheFirst) {
    Build(10);
    std::vector<Platform::GameObject*> taken;
    for (int i = 0; i < 11; ++i) {
        // Each pass uses another position, so a reused copy has to be moved as well: the first one
        // goes from x 0 to x 10 on the last pass.
        const Platform::Vector3 at(static_cast<float>(i), 0.0f, 2.0f);
        Platform::GameObject* fx = pool->GetFX(FXType::Explosion, at, Platform::Quaternion(1, 0, 0, 0));
        ASSERT_NE(fx, nullptr);
        EXPECT_TRUE(fx->activeSelf());
        EXPECT_EQ(fx->transform()->position(), at);
        // The effect goes back right after it is taken, without waiting for its end. That puts it
        // behind the other nine, so passes 0 to 9 use ten different copies and pass 10 meets the
        // first again.
        pool->ReturnFX(FXType::Explosion, fx);
        EXPECT_TRUE(fx->activeSelf()) << "a returned effect plays on";
        taken.push_back(fx);
        tw.Frames(1);
    }
    for (int i = 1; i < 10; ++i) EXPECT_NE(taken[static_cast<size_t>(i)], taken[0]);
    EXPECT_EQ(taken[10], taken[0]);
    EXPECT_EQ(Plays(taken[0]), 2) << "restarted";
    EXPECT_EQ(Plays(taken[1]), 1);
    EXPECT_EQ(built, 10) << "no copy beyond the first ten";
}

TEST_F(PoolTest, AnEmptyQueueMakesANewCopy) {
    // The kind has an entry, so its template is known, but its queue starts empty. The first copy
    // is still out when the second is asked for, so each call has to build one.
    Build(0);
    Platform::GameObject* first = pool->GetFX(FXType::Explosion, {}, Platform::Quaternion(1, 0, 0, 0));
    Platform::GameObject* second = pool->GetFX(FXType::Explosion, {}, Platform::Quaternion(1, 0, 0, 0));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second) << "neither was handed back";
    EXPECT_EQ(built, 2);
    EXPECT_EQ(first->transform()->parent(), pool->transform());
    // Handed back from elsewhere, it comes under the pool again.
    Platform::GameObject* elsewhere = Platform::GameObject::Create("Elsewhere");
    second->transform()->SetParent(elsewhere->transform());
    pool->ReturnFX(FXType::Explosion, second);
    EXPECT_EQ(second->transform()->parent(), pool->transform());
    // Only the second copy was returned. The first is still out, so the queue holds one.
    EXPECT_EQ(pool->QueuedCount(FXType::Explosion), 1);
}

TEST_F(PoolTest, AKindWithoutAnEntryWarnsThenFailsAndStaysWithoutEffects) {
    Build(1);
    // This call does two things in order: it warns and creates a queue for the kind, then finds no
    // prefab to fill it from and logs an error. That is why the warning is the last line but one.
    EXPECT_EQ(pool->GetFX(FXType::Fire, {}, Platform::Quaternion(1, 0, 0, 0)), nullptr);
    // The size is asserted first because the index below subtracts 2 from an unsigned number,
    // which would wrap round on a shorter list.
    ASSERT_GE(tw.lines.size(), 2u);
    const auto& warning = tw.lines[tw.lines.size() - 2];
    const auto& error = tw.lines.back();
    EXPECT_EQ(warning.first, Platform::LogType::Warning);
    EXPECT_EQ(warning.second, "FXPool: No pool found for FXType Fire. Creating one.");
    EXPECT_EQ(error.first, Platform::LogType::Error);
    EXPECT_EQ(error.second, "FXPool: No prefab registered for FXType Fire.");
    EXPECT_EQ(pool->GetFX(FXType::Fire, {}, Platform::Quaternion(1, 0, 0, 0)), nullptr);
    EXPECT_EQ(tw.CountLogged("No pool found for FXType Fire"), 1) << "the kind's queue exists now";
    // A kind that failed leaves the others alone: the one explosion made up front is still handed
    // out.
    EXPECT_NE(pool->GetFX(FXType::Explosion, {}, Platform::Quaternion(1, 0, 0, 0)), nullptr);
}

TEST_F(PoolTest, AnEffectDestroyedElsewhereIsNotHandedOut) {
    Build(2);
    Platform::GameObject* fx = pool->GetFX(FXType::Explosion, {}, Platform::Quaternion(1, 0, 0, 0));
    pool->ReturnFX(FXType::Explosion, fx);
    // The queue now holds the untouched copy, then fx, which is destroyed at once while still
    // queued. The first GetFX below gets the untouched copy; the second meets the dead entry, has
    // to pass over it, and still delivers a live effect other than the first.
    tw.world.DestroyImmediate(fx);
    Platform::GameObject* next = pool->GetFX(FXType::Explosion, {}, Platform::Quaternion(1, 0, 0, 0));
    Platform::GameObject* after = pool->GetFX(FXType::Explosion, {}, Platform::Quaternion(1, 0, 0, 0));
    EXPECT_NE(next, nullptr);
    EXPECT_NE(after, nullptr);
    EXPECT_NE(after, next);
}

TEST_F(PoolTest, TheGamesEffectsPlayTheirParticleKinds) {
    for (FXType type : {FXType::Explosion, FXType::StunnedFirst, FXType::Merge, FXType::MergeMaxLevel}) {
        auto prefab = FXLook::Template(type);
        ASSERT_NE(prefab, nullptr) << ToString(type);
        Platform::GameObject* fx = prefab->Instantiate();
        auto* effect = fx->GetComponent<Platform::ParticleEffect>();
        ASSERT_NE(effect, nullptr);
        EXPECT_EQ(effect->settings.kind, FXLook::ParticleKind(type));
        EXPECT_TRUE(effect->playOnEnable);
        EXPECT_GE(effect->playCount(), 1) << "it plays when it is switched on";
    }
    EXPECT_EQ(FXLook::Template(FXType::Fire), nullptr) << "the game never shows fire";
    EXPECT_FALSE(tw.Logged("no particle kind named"));
    const std::vector<FXEntry> entries = FXLook::PoolEntries();
    // The four entries match the four kinds in the loop above. When a kind is added to the look
    // table, both the loop and this count need extending.
    EXPECT_EQ(entries.size(), 4u);
}
