/*
 * Plays particle effects in a TestWorld and reads back the live particles and the playing and
 * emitting flags. The tests start from one 16-particle burst lasting at most half a second,
 * altered where a stream or another count is needed. The world is made before the objects, and
 * stepping it is what moves, fades and ends the particles.
 */
#include <gtest/gtest.h>

#include "Platform/Random.h"
#include "Platform/Rendering/ParticleEffect.h"
#include "Platform/Rendering/ParticleKinds.h"
#include "Platform/Time.h"
#include "TestWorld.h"

using namespace Platform;

namespace {
ParticleSettings Explosion() {
    ParticleSettings s;
    s.kind = "explosion";
    s.count = 16;
    s.lifetime = 0.5f;
    s.speed = 3.0f;
    s.gravity = 4.0f;
    s.color = Color(1.0f, 0.6f, 0.2f);
    return s;
}

// Positions of every particle after `frames` frames of a world with one effect played at once.
std::vector<Vector3> PlayBurst(uint32_t seed, int frames, int plays = 1) {
    TestWorld tw;
    GameObject* go = GameObject::Create("fx");
    go->transform()->SetLocalPosition(Vector3(1, 0, 2));
    auto* fx = go->AddComponent<ParticleEffect>(Explosion());
    // The seed goes in before Play, since Play emits the burst at once.
    fx->seed = seed;
    for (int i = 0; i < plays; ++i) fx->Play();
    tw.Frames(frames);
    std::vector<Vector3> out;
    for (const Particle& p : fx->Particles()) out.push_back(p.position);
    return out;
}
}  // namespace

TEST(ParticleEffect, TheSameSeedPlaysTheSameBurst) {
    const auto first = PlayBurst(7, 10);
    ASSERT_EQ(first.size(), 16u);
    EXPECT_EQ(PlayBurst(7, 10), first);
    EXPECT_NE(PlayBurst(8, 10), first);
    // A second play draws afresh rather than repeating the first burst.
    const auto twice = PlayBurst(7, 10, 2);
    // The second burst is appended behind the first, so particles 16 to 31 are its own; the size
    // must hold before begin() + 16 is taken.
    ASSERT_EQ(twice.size(), 32u);
    EXPECT_NE(std::vector<Vector3>(twice.begin() + 16, twice.end()), first);
}

TEST(ParticleEffect, ABurstPlaysOutWithinItsLifetime) {
    TestWorld tw;
    GameObject* go = GameObject::Create("fx");
    auto* fx = go->AddComponent<ParticleEffect>(Explosion());
    EXPECT_FALSE(fx->IsPlaying());
    fx->Play();
    EXPECT_TRUE(fx->IsPlaying());
    // Play has already emitted the whole burst, so nothing is left to emit while its particles
    // live.
    EXPECT_FALSE(fx->IsEmitting());
    tw.Frames(3);
    ASSERT_EQ(fx->Particles().size(), 16u);
    for (const Particle& p : fx->Particles()) {
        EXPECT_GT(glm::length(p.position), 0.0f);  // moved out of the origin
        EXPECT_LT(p.color.a, 1.0f);                // fading
        EXPECT_LE(p.lifetime, 0.5f);
    }
    tw.Seconds(0.5);
    EXPECT_TRUE(fx->Particles().empty());
    EXPECT_FALSE(fx->IsPlaying());
}

TEST(ParticleEffect, AStreamEmitsUntilStoppedAndPausesWithTheGame) {
    TestWorld tw;
    ParticleSettings stun = Explosion();
    stun.kind = "stun";
    stun.loop = true;
    stun.count = 30;  // per lifetime of 0.5 s: 60 a second
    auto* fx = GameObject::Create("fx")->AddComponent<ParticleEffect>(stun);
    fx->Play();
    tw.Seconds(0.25);
    // 60 a second for 0.25 s gives 15; one either way allows for where the frames fall.
    EXPECT_NEAR(int(fx->Particles().size()), 15, 1);
    EXPECT_TRUE(fx->IsEmitting());

    Time::SetTimeScale(0.0f);
    const auto frozen = fx->Particles().size();
    const Vector3 where = fx->Particles().front().position;
    tw.Frames(10);
    EXPECT_EQ(fx->Particles().size(), frozen);
    EXPECT_EQ(fx->Particles().front().position, where);
    // Back to 1 before the stop below, or the remaining particles would never age out.
    Time::SetTimeScale(1.0f);

    fx->Stop();
    // A plain Stop ends only the emitting: live particles keep the effect playing until they
    // expire, and 0.6 s outlasts their 0.5 s. Stop(true) drops them at once.
    EXPECT_TRUE(fx->IsPlaying());
    tw.Seconds(0.6);
    EXPECT_FALSE(fx->IsPlaying());
    fx->Play();
    fx->Stop(true);
    EXPECT_FALSE(fx->IsPlaying());
}

TEST(ParticleEffect, LeavesTheGamesRandomAlone) {
    const auto draws = [](bool withEffect) {
        TestWorld tw;
        // Both runs start from state 42, so a single draw by the effect from the shared generator,
        // in Play or during the five frames, would shift the three numbers.
        Random::InitState(42);
        if (withEffect) GameObject::Create("fx")->AddComponent<ParticleEffect>(Explosion())->Play();
        tw.Frames(5);
        return std::vector<uint32_t>{Random::NextUInt(), Random::NextUInt(), Random::NextUInt()};
    };
    EXPECT_EQ(draws(true), draws(false));
}

TEST(ParticleEffect, KindsComeFromTheWorldsTable) {
    TestWorld tw;
    ParticleSettings merge = Explosion();
    merge.kind = "merge";
    merge.count = 5;
    ParticleKinds::Current().Define(merge);
    GameObject* go = GameObject::Create("tower");
    auto* fx = go->AddComponent<ParticleEffect>();
    EXPECT_TRUE(fx->SetKind("merge"));
    EXPECT_EQ(fx->settings, merge);
    // An unknown name returns false and leaves the settings as they were.
    EXPECT_FALSE(fx->SetKind("merge_max"));
    EXPECT_TRUE(tw.Logged("no particle kind named 'merge_max' (on 'tower')"));
    EXPECT_EQ(fx->settings.kind, "merge");

    // Deactivating (a pooled effect going back) stops and clears it; playOnEnable restarts it.
    fx->playOnEnable = true;
    go->SetActive(false);
    EXPECT_FALSE(fx->IsPlaying());
    go->SetActive(true);
    EXPECT_EQ(fx->Particles().size(), 5u);
}
