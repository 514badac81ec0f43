/*
 * Drives the enemy spawner through its signals and checks how units enter, take hits, die, pay
 * rewards and return to their pools. The tests ask for a unit by dispatching the spawn signal and
 * read it from the enemy manager's list of living units, kept in spawn order. Deaths come back on
 * another signal, which the fixture records. A test that changes what the spawner reads at its
 * start destroys it and makes a new one.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Barracks/BarrackFixture.h"
#include "InGameSkills.h"
#include "Managers/SkillsManager.h"

using namespace BarrackTesting;

// Loads a corridor with a barrack and an empty script, so the units come from the tests' own Spawn
// calls, and records the reported deaths in order.
class EnemySpawner : public BarrackFixture {
protected:
    void SetUp() override {
        BarrackFixture::SetUp();
        AddSpawner();
        LoadLevel(CorridorWithBarrack(), {ScriptJson({})});
        Get<OnEnemyDeadSignal>()->AddListener(this, [this](AttackingUnitView* unit) { dead.push_back(unit); });
    }
    void TearDown() override {
        // The listener captures this fixture, so it goes before the base class tears down; the
        // signal can only be reached while there is a context.
        if (context != nullptr) Get<OnEnemyDeadSignal>()->RemoveAllListeners(this);
        BarrackFixture::TearDown();
    }
    AttackingUnitView* Spawn(UnitType type, EnemyBarracksView* origin = nullptr, int fromRow = 5) {
        const std::vector<FieldHex*> path =
            Get<PathfindingManager>()->FindPath(Cell(0, fromRow), hexManager->PlayerBaseHex);
        // The result is read straight after the dispatch, when a new unit is already last in the
        // list. Null comes back only when the list is empty, so a test that expects a refused
        // spawn starts with no living units.
        Get<SpawnEnemySignal>()->Dispatch(type, path, 1.0f, origin);
        return enemies->AttackingUnits.empty() ? nullptr : enemies->AttackingUnits.back();
    }
    std::vector<AttackingUnitView*> dead;
};

TEST_F(EnemySpawner, AUnitEntersAtTheFirstPointOfItsPathWithTheStatisticsOfItsKind) {
    AttackingUnitView* unit = Spawn(UnitType::Brute, barracks[0], 6);
    ASSERT_NE(unit, nullptr);
    EXPECT_EQ(unit->UnitType(), UnitType::Brute);
    EXPECT_EQ(unit->Origin(), barracks[0]);
    EXPECT_EQ(unit->CurrentFieldHex(), Cell(0, 6));
    EXPECT_EQ(unit->transform()->position(), Cell(0, 6)->transform()->position());
    EXPECT_FLOAT_EQ(unit->StartHP(), static_cast<float>(config->BalanceConfig().GetUnitInfo(UnitType::Brute)->HP));
    EXPECT_EQ(unit->transform()->parent(), spawner->transform()) << "pooled under the spawner";
    EXPECT_EQ(enemies->AttackingUnits.size(), 1u);
}

// One pool per kind: a dead unit goes back to the pool of its kind, inactive, and the next unit of
// that kind is the same object.
TEST_F(EnemySpawner, DeadUnitsAreRecycledThroughThePoolOfTheirKind) {
    for (UnitType type : AllUnitTypes) EXPECT_NE(spawner->Pool(type), nullptr) << ToString(type);
    AttackingUnitView* first = Spawn(UnitType::Normal);
    AttackingUnitView* brute = Spawn(UnitType::Brute);
    Kill(first);
    ASSERT_EQ(dead, std::vector<AttackingUnitView*>{first});
    EXPECT_FALSE(first->gameObject()->activeSelf());
    EXPECT_EQ(spawner->Pool(UnitType::Normal)->CountInactive(), 1u);
    EXPECT_EQ(spawner->Pool(UnitType::Brute)->CountInactive(), 0u);
    EXPECT_EQ(enemies->AttackingUnits, std::vector<AttackingUnitView*>{brute});
    EXPECT_EQ(tw->CountLogged("Haptics: LightImpact"), 1);

    EXPECT_EQ(Spawn(UnitType::Normal), first);
    EXPECT_TRUE(first->gameObject()->activeSelf());
    EXPECT_NE(Spawn(UnitType::Speedling), first);
}

// A hit reaches the unit whose object has the hit's id, exactly the one a scan of the living
// units in spawn order finds; an id no living unit has is dropped.
TEST_F(EnemySpawner, HitsAreRoutedToTheUnitWithTheObjectsId) {
    std::vector<AttackingUnitView*> units;
    for (UnitType type : {UnitType::Normal, UnitType::Brute, UnitType::Normal, UnitType::BruteElite})
        units.push_back(Spawn(type));
    Kill(units[2]);  // recycled: its id belongs to no living unit now
    std::vector<int> ids;
    for (AttackingUnitView* unit : units) ids.push_back(unit->gameObject()->GetInstanceID());
    // Besides the recycled unit's id, two more that match no living unit: that of the spawner's
    // own object and a plain -1.
    ids.push_back(spawner->gameObject()->GetInstanceID());
    ids.push_back(-1);
    for (int id : ids) {
        AttackingUnitView* reference = nullptr;
        for (AttackingUnitView* unit : enemies->AttackingUnits)
            if (unit->gameObject()->GetInstanceID() == id) {
                reference = unit;
                break;
            }
        EXPECT_EQ(spawner->FindUnit(id), reference) << id;
        std::vector<float> before;
        for (AttackingUnitView* unit : units) before.push_back(unit->CurrentHP());
        Get<DamageUnitSignal>()->Dispatch(id, 1.0f);
        // The recycled unit is compared as well, so a hit that also reached a second unit, alive
        // or pooled, would show.
        for (size_t i = 0; i < units.size(); ++i)
            EXPECT_FLOAT_EQ(units[i]->CurrentHP(), before[i] - (units[i] == reference ? 1.0f : 0.0f)) << id << " " << i;
    }
}

// Every death pays coins; only a kill pays experience, a unit that reaches the base pays none.
TEST_F(EnemySpawner, AKillPaysCoinsAndExperienceAnArrivalOnlyCoins) {
    const int coins = Coins();
    const float xp = progress->CollectedXp;
    Kill(Spawn(UnitType::Normal));
    EXPECT_EQ(Coins(), coins + 3);
    EXPECT_FLOAT_EQ(progress->CollectedXp, xp + 2.0f);

    AttackingUnitView* runner = Spawn(UnitType::Normal, nullptr, 1);
    // The runner starts one row from the base and is left to walk in; the count of 2 includes the
    // unit killed above.
    ASSERT_TRUE(RunUntil([&] { return dead.size() == 2; }, 10.0f));
    EXPECT_EQ(dead.back(), runner);
    EXPECT_TRUE(runner->DeathByAttackingBase());
    EXPECT_EQ(Coins(), coins + 6);
    EXPECT_FLOAT_EQ(progress->CollectedXp, xp + 2.0f);
}

TEST_F(EnemySpawner, KillRewardsFollowTheLevelAndTheSkills) {
    config->levelsConfig.Levels[0].EXPMultiplier = 2.5f;
    // The spawner reads the level when it starts.
    Platform::Destroy(spawner->gameObject());
    // The step carries out the destruction, so the old spawner is gone before its successor is
    // added and the two do not both answer the signals.
    tw->world.Step(Step);
    AddSpawner();
    auto coins = std::make_shared<ExtraCoinsOnKillInfo>();
    coins->Coins = 4;
    auto exp = std::make_shared<ExtraExpOnKillInfo>();
    exp->Percent = 50;
    Get<SkillsManager>()->PlayerAcquiredSkills = {coins, exp};
    const int before = Coins();
    const float xp = progress->CollectedXp;
    Kill(Spawn(UnitType::Normal));
    const SkillsManager& skills = *Get<SkillsManager>();
    // The expected values go through the skills manager itself, so the test does not repeat the
    // skills' formula. The bases are 3 coins and 2.5 * 2 = 5 experience, and the coins are cut to
    // a whole number.
    EXPECT_EQ(Coins() - before,
              static_cast<int>(skills.ModifyValueBySkillsIfPossible(3.0f, typeid(ExtraCoinsOnKillInfo))));
    EXPECT_FLOAT_EQ(progress->CollectedXp - xp,
                    skills.ModifyValueBySkillsIfPossible(2.5f * 2.0f, typeid(ExtraExpOnKillInfo)));
    // The comparison above would also hold for a skill that changes nothing, so the gain is
    // checked on its own.
    EXPECT_GT(Coins() - before, 3) << "the skill adds coins";
}

TEST_F(EnemySpawner, AKindWithoutATemplateIsAConfigurationError) {
    Platform::Destroy(spawner->gameObject());
    tw->world.Step(Step);
    spawner = Platform::GameObject::Create("EnemySpawner")->AddComponent<EnemySpawnerView>();
    // Only Normal gets a template. The lack of one for Brute is logged in the step below; that
    // kind then has no pool and its spawn is ignored, while Normal units still come.
    spawner->unitPrefabs.push_back({UnitType::Normal, UnitTemplates::Get(UnitType::Normal)});
    tw->world.Step(Step);
    EXPECT_TRUE(tw->Logged("EnemySpawnerView: no unit template for Brute; units of this kind cannot be spawned"));
    EXPECT_EQ(spawner->Pool(UnitType::Brute), nullptr);
    Spawn(UnitType::Brute);
    EXPECT_TRUE(enemies->AttackingUnits.empty());
    EXPECT_NE(Spawn(UnitType::Normal), nullptr);
}

TEST_F(EnemySpawner, ADestroyedSpawnerTakesItsUnitsOutOfTheList) {
    Spawn(UnitType::Normal);
    Spawn(UnitType::Brute);
    Platform::Destroy(spawner->gameObject());
    tw->world.Step(Step);
    EXPECT_TRUE(enemies->AttackingUnits.empty());
    Get<DamageUnitSignal>()->Dispatch(1, 1.0f);  // nobody listens any more
}
