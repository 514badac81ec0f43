#include <gtest/gtest.h>

#include <algorithm>

#include "Barracks/BarrackFixture.h"
#include "Components/FloatingCoinsTextView.h"
#include "Components/SpriteHitpointsBar.h"
#include "Platform/Rendering/MeshRenderer.h"
#include "Platform/Rendering/TextMesh.h"

using namespace BarrackTesting;

namespace {
// A portal with waves of 4 and 6 units in one far corner of a 3 x 10 field, a regular barrack
// without waves in the other (so that a completed portal does not win the level), the base between
// them at the foot.
std::string PortalMap() {
    // The portal's column comes first, so it is barracks[0] and the regular barrack is
    // barracks[1].
    return RectangleMap(3, 10, 1, {{0, 9, "Challenge", "Challenge"}, {2, 9, "EnemyHex", "EnemyBarack"}});
}
// Eight units per second puts 0.125 s, exactly 8 steps, between spawns, and the two waves add up
// to 10 units.
const std::string PortalScript = ScriptJson({{{"Normal", 0, 8, 4}}, {{"Normal", 0, 8, 6}}});

// The fixture slows units to 0.5; tests that need them to reach the base raise the speed before
// buying the cell, so it is in place before the first spawn.
void SetSpeed(Config& config, UnitType type, float speed) {
    for (UnitInfo& info : config.balanceConfig.UnitInfos)
        if (info.UnitType == type) info.Speed = speed;
}
}  // namespace

class Portal : public BarrackFixture {
protected:
    void SetUp() override {
        BarrackFixture::SetUp();
        AddSpawner();
        // The empty script leaves the regular barrack without waves, so every recorded spawn comes
        // from the portal.
        LoadLevel(PortalMap(), {PortalScript, "{}"});
        portal = barracks[0];
        Get<OnChallengeWaveStartedSignal>()->AddListener(this, [this](EnemyBarracksView*) { ++started; });
        Get<DamagePlayerBaseSignal>()->AddListener(this, [this](float) { ++baseHits; });
    }
    void TearDown() override {
        if (context != nullptr) {
            Get<OnChallengeWaveStartedSignal>()->RemoveAllListeners(this);
            Get<DamagePlayerBaseSignal>()->RemoveAllListeners(this);
        }
        BarrackFixture::TearDown();
    }
    // The player buys the portal's cell.
    void Buy() { Cell(0, 9)->SetPurchased(); }

    EnemyBarracksView* portal = nullptr;
    int started = 0;
    // Counts arrivals that strike the base. The fixture sets attack damage to 0, yet the hits are
    // still signalled.
    int baseHits = 0;
};

TEST_F(Portal, StaysQuietThroughTheWavesUntilItsCellIsBought) {
    EXPECT_EQ(enemies->BarracksCount(), 1) << "portals are not counted as barracks";
    ASSERT_EQ(enemies->EnemyBarracks.size(), 2u);
    StartWave();
    Run(2.0f);
    EXPECT_TRUE(spawns.empty());
    EXPECT_EQ(portal->ChallengeEnemiesLeft(), 0);

    Cell(0, 9)->SetVisible(true);
    EXPECT_TRUE(portal->challengeMesh->activeSelf());
    EXPECT_TRUE(portal->towerMesh->activeSelf());
    EXPECT_FALSE(portal->spriteHitpoints->gameObject()->activeSelf());
    EXPECT_EQ(Cell(0, 9)->priceText.LocalPosition, Cell(0, 9)->posOfPriceForPortal);
    EXPECT_EQ(started, 0);

    Buy();
    EXPECT_EQ(started, 1);
    EXPECT_EQ(portal->ChallengeEnemiesLeft(), 1) << "units are counted as they are made";
    EXPECT_TRUE(portal->effects->activeSelf());
    EXPECT_EQ(portal->challengeRenderer->material, portal->challengeMaterials);
    EXPECT_EQ(portal->statueRenderer->material, portal->statueMaterial);
    EXPECT_TRUE(portal->IsCurrentlySpawningWave);
    Run(1.25f);
    EXPECT_EQ(spawns.size(), 10u) << "both waves, one after the other";
    EXPECT_EQ(portal->ChallengeEnemiesLeft(), 10) << "every unit of every wave";
    EXPECT_FALSE(portal->IsCurrentlySpawningWave);
    const std::vector<std::string>& triggers = portal->animator->TriggerHistory();
    EXPECT_EQ(std::count(triggers.begin(), triggers.end(), EnemyBarracksView::PortalSpawnTrigger), 10);
}

TEST_F(Portal, IsImmuneToDamage) {
    const float hp = portal->Hp();
    const int coins = Coins();
    for (int i = 0; i < 5; ++i) portal->TakeDamage(1e6f);
    EXPECT_FLOAT_EQ(portal->Hp(), hp);
    EXPECT_FALSE(portal->IsDead());
    EXPECT_EQ(Coins(), coins);
    EXPECT_EQ(enemies->EnemyBarracks.size(), 2u);
    EXPECT_FALSE(tw->Logged("destroyed"));
}

// The challenge is complete with the death of its tenth unit, whether units are shot or reach the
// base; portal units never end a regular wave.
TEST_F(Portal, CompletesAfterItsLastUnitWhereverItDied) {
    SetSpeed(*config, UnitType::Normal, 6.0f);  // two are shot, the rest run to the base
    Buy();
    Run(0.25f - Step);
    ASSERT_EQ(enemies->AttackingUnits.size(), 2u);
    Kill(enemies->AttackingUnits[0]);
    Kill(enemies->AttackingUnits[0]);
    EXPECT_EQ(portal->ChallengeEnemiesLeft(), 8);
    EXPECT_EQ(challengesCompleted, 0);
    EXPECT_EQ(wavesEnded, 0) << "portal units never end a wave";

    ASSERT_TRUE(RunUntil([&] { return challengesCompleted > 0; }, 10.0f));
    EXPECT_EQ(baseHits, 8);
    EXPECT_EQ(spawns.size(), 10u);
    EXPECT_TRUE(enemies->AttackingUnits.empty());
    EXPECT_EQ(portal->ChallengeEnemiesLeft(), 0);
    EXPECT_TRUE(portal->IsChallengeCompleted());
    EXPECT_TRUE(portal->endingEffect->activeSelf());
    EXPECT_EQ(portal->challengeRenderer->material, portal->completeMaterial);
    EXPECT_EQ(enemies->EnemyBarracks, std::vector<EnemyBarracksView*>{barracks[1]})
        << "a completed portal leaves the list";
    EXPECT_FALSE(portal->IsPathShown());
    EXPECT_EQ(wavesEnded, 0);
    Run(2.0f);
    EXPECT_EQ(challengesCompleted, 1);
}

// After completion the portal pays ChallengeXpIncome every ChallengeCooldown, in whole points,
// carrying the fraction over.
TEST_F(Portal, ACompletedPortalPaysExperienceAtASteadyPace) {
    SetSpeed(*config, UnitType::Normal, 6.0f);
    Buy();
    ASSERT_TRUE(RunUntil([&] { return challengesCompleted > 0; }, 10.0f));
    // The baseline is read after completion, so only the portal's income enters the differences.
    const float xp = progress->CollectedXp;
    Run(0.5f);
    EXPECT_FLOAT_EQ(progress->CollectedXp - xp, 1.0f) << "1.5 pays 1, 0.5 carried";
    EXPECT_TRUE(portal->floatingXpText->gameObject()->activeSelf());
    EXPECT_EQ(portal->floatingXpText->text->text, "+1");
    // The carried 0.5 plus 1.5 makes 2 with nothing left over, bringing the total to 3.
    Run(0.5f);
    EXPECT_FLOAT_EQ(progress->CollectedXp - xp, 3.0f) << "0.5 + 1.5 pays 2";
    EXPECT_EQ(portal->floatingXpText->text->text, "+2");
    // Two more payments repeat the pattern of 1 and then 2, so four payments of 1.5 come to
    // exactly 6.
    Run(1.0f);
    EXPECT_FLOAT_EQ(progress->CollectedXp - xp, 6.0f);
    EXPECT_EQ(wins, 0) << "a regular barrack still stands";
}

// Only the units the spawner makes are counted: a stage skipped for want of a spawn rate, or units
// of a kind the balance has no statistics for, hold nothing open. The challenge completes with the
// last unit made, or at the end of its routine when none is alive; its path goes off show.
namespace {
struct CountingCase {
    const char* name;
    std::string script;
    size_t made;
};
class PortalCounting : public BarrackFixture, public ::testing::WithParamInterface<CountingCase> {};
}  // namespace

TEST_P(PortalCounting, CompletesWithTheLastUnitMade) {
    const CountingCase& c = GetParam();
    std::erase_if(config->balanceConfig.UnitInfos,
                  [](const UnitInfo& info) { return info.UnitType == UnitType::Brute; });
    SetSpeed(*config, UnitType::Normal, 6.0f);  // they run to the base
    AddSpawner();
    LoadLevel(PortalMap(), {c.script, "{}"});
    EnemyBarracksView* portal = barracks[0];
    size_t made = 0;  // each unit made runs into the base once
    Get<OnEnemyDeadSignal>()->AddListener(this, [&](AttackingUnitView* unit) { made += unit->Origin() == portal; });
    Cell(0, 9)->SetPurchased();
    ASSERT_TRUE(RunUntil([&] { return challengesCompleted > 0; }, 10.0f)) << "left: " << portal->ChallengeEnemiesLeft();
    EXPECT_TRUE(portal->IsChallengeCompleted());
    EXPECT_EQ(portal->ChallengeEnemiesLeft(), 0);
    EXPECT_TRUE(portal->endingEffect->activeSelf());
    EXPECT_FALSE(portal->IsPathShown());
    EXPECT_EQ(enemies->EnemyBarracks, std::vector<EnemyBarracksView*>{barracks[1]});
    EXPECT_TRUE(enemies->AttackingUnits.empty());
    Run(2.0f);
    EXPECT_EQ(challengesCompleted, 1) << "once";
    Get<OnEnemyDeadSignal>()->RemoveAllListeners(this);
    EXPECT_EQ(made, c.made);
}

INSTANTIATE_TEST_SUITE_P(
    Barracks, PortalCounting,
    ::testing::Values(CountingCase{"AStageWithoutRate", ScriptJson({{{"Normal", 0, 8, 2}, {"Normal", 0, 0, 3}}}), 2},
                      CountingCase{"AKindWithoutStatistics", ScriptJson({{{"Normal", 0, 8, 2}}, {{"Brute", 0, 8, 3}}}),
                                   2},
                      CountingCase{"NothingMade", ScriptJson({{{"Brute", 0, 8, 2}, {"Normal", 0, 0, 3}}}), 0}),
    [](const ::testing::TestParamInfo<CountingCase>& info) { return std::string(info.param.name); });
