/*
 * Loads a small map with two barracks, hits, reveals or signals them directly, and checks what the
 * rest of the game gets to hear and show. The fixture records the death and alarm-pointer signals
 * from before the map loads, so a test can count how often each was raised for a given barrack.
 * Hit points, rewards and starting waves come from the scripts passed to LoadLevel, matched to the
 * barracks by map order.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "Barracks/BarrackFixture.h"
#include "Components/FloatingCoinsTextView.h"
#include "Components/SpriteHitpointsBar.h"
#include "Platform/Rendering/TextMesh.h"

using namespace BarrackTesting;

namespace {
// Both barracks stand on the top row, in the outer columns, with the base at the foot of the
// middle one. A test passes two scripts, since LoadLevel asserts one per barrack.
std::string TwoBarracks() {
    return RectangleMap(3, 10, 1, {{0, 9, "EnemyHex", "EnemyBarack"}, {2, 9, "EnemyHex", "EnemyBarack"}});
}
}  // namespace

class BarrackDeath : public BarrackFixture {
protected:
    // The base class builds the context that Get reads, so it goes first. Listening starts before
    // any LoadLevel, because pointers are already raised while the map starts.
    void SetUp() override {
        BarrackFixture::SetUp();
        Get<EnemyBarrackDiedSignal>()->AddListener(this, [this](EnemyBarracksView* b) { died.push_back(b); });
        Get<SetStatusForBarrackAlarmPointerSignal>()->AddListener(this, [this](EnemyBarracksView* b, bool shown) {
            pointers.push_back({b, shown});
        });
    }
    // The listeners capture this fixture and are removed while the context still exists; the base
    // class then destroys it. The context is null when the set-up failed before making it.
    void TearDown() override {
        if (context != nullptr) {
            Get<EnemyBarrackDiedSignal>()->RemoveAllListeners(this);
            Get<SetStatusForBarrackAlarmPointerSignal>()->RemoveAllListeners(this);
        }
        BarrackFixture::TearDown();
    }
    // One entry per signal, repeats included, so a death reported twice would show in the size.
    std::vector<EnemyBarracksView*> died;
    std::vector<std::pair<EnemyBarracksView*, bool>> pointers;
};

// The level's hit-point multiplier scales the barrack, and the bar measures against the scaled
// value.
TEST_F(BarrackDeath, HitPointsFollowTheLevelsMultiplier) {
    // Set before the load, since the barracks take their hit points when the map starts.
    config->levelsConfig.Levels[0].HPMultiplier = 1.5f;
    LoadLevel(TwoBarracks(), {ScriptJson({}, 0, 0, 100), ScriptJson({}, 0, 0, 40)});
    EXPECT_FLOAT_EQ(barracks[0]->Hp(), 150.0f);
    EXPECT_FLOAT_EQ(barracks[0]->BarrackConfig.startHp, 150.0f);
    barracks[0]->TakeDamage(30.0f);
    // 100 * 1.5 = 150, less 30 leaves 120, and 120 / 150 = 0.8; measured against the unscaled 100
    // it would be 1.2.
    EXPECT_FLOAT_EQ(barracks[0]->HitpointsProgress(), 0.8f);
    EXPECT_FLOAT_EQ(barracks[0]->spriteHitpoints->Progress(), 0.8f);
    const std::vector<std::string>& triggers = barracks[0]->animator->TriggerHistory();
    EXPECT_EQ(std::count(triggers.begin(), triggers.end(), EnemyBarracksView::WoundTrigger), 1);
}

// Killing a barrack pays its reward once, even when more projectiles hit it afterwards; its cell is
// freed and offered, and the map, the pointers and the wave logic hear of it.
TEST_F(BarrackDeath, KillingABarrackPaysItsRewardOnce) {
    LoadLevel(TwoBarracks(), {ScriptJson({{{"Normal", 0, 1, 1}}}, 0, 40, 50), ScriptJson({}, 0, 0, 50)});
    EnemyBarracksView* barrack = barracks[0];
    FieldHex* cell = barrack->GetFieldHex();
    const int coins = Coins();
    // Of 50 hit points the first hit leaves 20, and the second takes more than is left.
    barrack->TakeDamage(30);
    EXPECT_FALSE(barrack->IsDead());
    barrack->TakeDamage(30);
    EXPECT_TRUE(barrack->IsDead());
    // These hits land on a dead barrack; the counts of one below would grow if any of them were
    // handled as another death.
    for (int i = 0; i < 3; ++i) barrack->TakeDamage(30);
    EXPECT_EQ(Coins(), coins + 40);
    ASSERT_EQ(died.size(), 1u);
    EXPECT_EQ(died[0], barrack);
    EXPECT_EQ(std::count(pointers.begin(), pointers.end(), std::make_pair(barrack, false)), 1);
    EXPECT_EQ(cell->SpawnHexType(), HexType::Empty);
    EXPECT_EQ(cell->VisibilityState(), HexVisibilityState::CanBePurchased) << "the map offers the freed cell";
    EXPECT_EQ(enemies->BarracksCount(), 1);
    EXPECT_EQ(std::count(enemies->EnemyBarracks.begin(), enemies->EnemyBarracks.end(), barrack), 0);
    EXPECT_TRUE(barrack->floatingCoinsText->gameObject()->activeSelf());
    EXPECT_EQ(barrack->floatingCoinsText->text->text, "+40");
    EXPECT_EQ(barrack->floatingCoinsText->transform()->parent(), nullptr) << "the pop-up outlives the barrack";
    EXPECT_FALSE(barrack->spriteHitpoints->gameObject()->activeSelf());
    const std::vector<std::string>& triggers = barrack->animator->TriggerHistory();
    EXPECT_EQ(std::count(triggers.begin(), triggers.end(), EnemyBarracksView::DeathTrigger), 1);
    EXPECT_EQ(tw->CountLogged("Haptics: MediumImpact"), 1);

    // The script's single unit has no start delay, so a living barrack would have sent it within
    // this second.
    StartWave();
    Run(1.0f);
    EXPECT_EQ(SpawnsFrom(barrack), 0) << "a destroyed barrack sends nothing";
}

// A barrack that dies in the middle of its wave stops spawning at once.
TEST_F(BarrackDeath, DeathStopsTheRunningWave) {
    LoadLevel(TwoBarracks(), {ScriptJson({{{"Normal", 0, 1, 5}}}, 0, 0, 10), ScriptJson({}, 0, 0, 50)});
    StartWave();
    // At one unit a second the first two come at about 0 and 1 s, and 1.5 s falls clear of the
    // third.
    Run(1.5f);
    ASSERT_EQ(SpawnsFrom(barracks[0]), 2);
    barracks[0]->TakeDamage(100);
    // Long enough for the three remaining units, had the wave gone on.
    Run(5.0f);
    EXPECT_EQ(SpawnsFrom(barracks[0]), 2);
    EXPECT_FALSE(barracks[0]->IsCurrentlySpawningWave);
}

// The reveal is made straight on the cell, with no purchase leading up to it. SetVisible shows the
// barrack here even though its argument is false.
TEST_F(BarrackDeath, ARevealedBarrackShowsItselfAndGivesItsCellItsLook) {
    LoadLevel(TwoBarracks(), {ScriptJson({}), ScriptJson({})});
    EnemyBarracksView* barrack = barracks[0];
    EXPECT_FALSE(barrack->barrackMesh->activeSelf()) << "hidden under fog";
    barrack->GetFieldHex()->SetVisible(false);
    EXPECT_TRUE(barrack->barrackMesh->activeSelf());
    EXPECT_TRUE(barrack->towerMesh->activeSelf());
    EXPECT_TRUE(barrack->spriteHitpoints->gameObject()->activeSelf());
    EXPECT_EQ(barrack->GetFieldHex()->MeshRenderer.Material, barrack->enemyHexMaterial);
}

// The alarm pointer of an active regular barrack is switched on with every plan of its path and
// at the end of every wave; a dormant one stays off until it takes part.
TEST_F(BarrackDeath, ActiveBarracksRaiseTheirAlarmPointer) {
    // The scripts differ only in the wave number to start at: 0 takes part from the beginning, 1
    // is still dormant.
    LoadLevel(TwoBarracks(), {ScriptJson({}, 0), ScriptJson({}, 1)});
    EXPECT_EQ(std::count(pointers.begin(), pointers.end(), std::make_pair(barracks[0], true)), 1);
    EXPECT_EQ(std::count(pointers.begin(), pointers.end(), std::make_pair(barracks[1], true)), 0);
    // Dispatched by hand without running a wave, so the active barrack's count rises from 1 to 2
    // through this signal alone.
    Get<OnWaveEndedSignal>()->Dispatch();
    EXPECT_EQ(std::count(pointers.begin(), pointers.end(), std::make_pair(barracks[0], true)), 2);
    EXPECT_EQ(std::count(pointers.begin(), pointers.end(), std::make_pair(barracks[1], true)), 0);
}
