/*
 * Sends tower, skill, purchase and pause events through MapFixture and reads cell states back at
 * chosen moments, so the tests pin both which cells change and when. Tower reveals spread ring by
 * ring in real time, an opening chain claims its cells step by step, and enemy spawns wait for
 * game time. The clock steps are picked to land between two expected changes, so a step length can
 * be altered only together with the checks around it.
 */
#include <memory>
#include <vector>

#include "InGameSkills.h"
#include "MapFixture.h"
#include "Types/UnitType.h"

using namespace Hexhold;
using State = HexVisibilityState;

namespace {
std::shared_ptr<TowersRevealExtraRadiusInfo> ExtraRadius(int radius) {
    auto skill = std::make_shared<TowersRevealExtraRadiusInfo>();
    skill->ExtraRadius = radius;
    return skill;
}
}  // namespace

TEST_F(MapFixture, ATowerRevealsItsReachRingByRingInRealTimeWhilePaused) {
    LoadMap(CorridorMap());
    tw->Seconds(0.5);  // the level's opening is over
    Acquire(ExtraRadius(1));
    int mapChanges = 0;
    // The listener writes to a local by reference, so it has to be removed before the test
    // returns; the last line does that.
    Get<MapVisibilityChangedSignal>()->AddListener(this, [&] { ++mapChanges; });
    Get<GamePauseWithDelaySignal>()->Dispatch(true, 0.0f);
    ASSERT_EQ(Platform::Time::timeScale(), 0.0f);

    // Range 2 plus 1 from the skill: rings 1, 2 and 3 around (0, 5).
    BuildTower(0, 5, 2);
    EXPECT_EQ(State(0, 4), State::Visible) << "ring 1 at once";
    EXPECT_EQ(State(0, 6), State::Visible);
    EXPECT_EQ(State(0, 7), State::Closed);
    // Running totals bracket each wave: ring 2 opens between 0.3 s and 0.5 s, ring 3 between 0.5 s
    // and 0.9 s, and the change signal comes between 0.9 s and 1.3 s.
    tw->Seconds(0.3);
    EXPECT_EQ(State(0, 7), State::Closed);
    EXPECT_EQ(State(0, 3), State::Closed);
    tw->Seconds(0.2);  // one wave time in
    EXPECT_EQ(State(0, 7), State::Visible) << "ring 2 one wave time later";
    EXPECT_EQ(State(0, 3), State::Visible);
    EXPECT_EQ(State(0, 8), State::Closed);
    tw->Seconds(0.4);  // two wave times in
    EXPECT_EQ(State(0, 8), State::Visible) << "ring 3 one wave time after ring 2";
    EXPECT_EQ(State(0, 9), State::Closed);
    // (0, 2) is three cells from the tower and so lies in ring 3, yet it keeps the state it had
    // before the wave.
    EXPECT_EQ(State(0, 2), State::CanBePurchased) << "only closed cells change";
    EXPECT_EQ(mapChanges, 0);
    tw->Seconds(0.4);  // three wave times in
    EXPECT_EQ(mapChanges, 1) << "the map is announced changed after the last ring";
    EXPECT_EQ(State(0, 9), State::Closed);
    Get<MapVisibilityChangedSignal>()->RemoveAllListeners(this);
}

TEST_F(MapFixture, ARevealSkillRevealsAgainAroundEveryTower) {
    LoadMap(CorridorMap());
    BuildTower(0, 6, 1);
    tw->Seconds(1.0);
    EXPECT_EQ(State(0, 7), State::Visible);
    EXPECT_EQ(State(0, 8), State::Closed);
    Acquire(ExtraRadius(2));
    // The reach is now 1 + 2 = 3, but the new reveal starts at ring 1 again. That is row 7,
    // already visible, so row 8 has to wait for the second wave.
    EXPECT_EQ(State(0, 8), State::Closed);
    tw->Seconds(0.45);
    EXPECT_EQ(State(0, 8), State::Visible);
    EXPECT_EQ(State(0, 9), State::Closed);
    tw->Seconds(0.4);
    EXPECT_EQ(State(0, 9), State::Visible);
}

TEST_F(MapFixture, AFreeOpeningChainOpensItsCellsOneAfterAnother) {
    auto chain = std::make_shared<FreeHexesOpen>();
    // Two entries of 100 carry the chain two cells past the bought one, to rows 3 and 4. As the
    // sole skill, with a unique chance of 100, it is sure to land on the bought cell.
    chain->NextHexesOpenProbability = {100, 100};
    config->balanceConfig.HexSkills = {chain};
    config->balanceConfig.UniqueHexChance = 100;
    SetCoins(1000);
    LoadMap(CorridorMap());
    hexManager->BuyHex(Cell(0, 2), false);
    EXPECT_EQ(Cell(0, 2)->AcquiredSkill(), chain.get());
    EXPECT_EQ(State(0, 2), State::Purchased);
    EXPECT_NE(State(0, 3), State::Purchased);
    tw->Seconds(0.45);
    EXPECT_EQ(State(0, 3), State::Purchased);
    EXPECT_NE(State(0, 4), State::Purchased);
    tw->Seconds(0.4);
    EXPECT_EQ(State(0, 4), State::Purchased);
    EXPECT_EQ(State(0, 5), State::Closed);
    tw->Seconds(0.4);
    EXPECT_EQ(State(0, 5), State::CanBePurchased);
    EXPECT_EQ(hexManager->BoughtHexesCount, 1) << "the chain's cells are free";
    // 1000 - 990 = 10, a single price for three purchased cells.
    EXPECT_EQ(Coins(), 990);
}

TEST_F(MapFixture, ACellThatSpawnsEnemiesSendsThemInGameTime) {
    LoadMap(CorridorMap());
    std::vector<std::vector<FieldHex*>> paths;
    Get<SpawnEnemySignal>()->AddListener(
        this, [&](UnitType type, const std::vector<FieldHex*>& path, float hp, EnemyBarracksView* origin) {
            EXPECT_EQ(type, UnitType::Brute);
            EXPECT_FLOAT_EQ(hp, 1.0f);
            EXPECT_EQ(origin, nullptr);
            paths.push_back(path);
        });
    auto spawn = std::make_shared<SpawnEnemiesInfo>();
    spawn->UnitType = UnitType::Brute;
    spawn->Amount = 2;
    Get<GamePauseWithDelaySignal>()->Dispatch(true, 0.0f);
    Get<OnHexSkillAcquiredSignal>()->Dispatch(spawn.get(), Cell(0, 3));
    tw->Seconds(1.0);
    EXPECT_TRUE(paths.empty()) << "game time stands still while paused";
    Get<GamePauseWithDelaySignal>()->Dispatch(false, 0.0f);
    tw->Seconds(0.55);
    ASSERT_EQ(paths.size(), 1u);
    // The path runs from the cell that acquired the skill down to the base, both ends included.
    EXPECT_EQ(paths[0], (std::vector<FieldHex*>{Cell(0, 3), Cell(0, 2), Cell(0, 1), Cell(0, 0)}));
    tw->Seconds(0.5);
    EXPECT_EQ(paths.size(), 2u);
    Get<SpawnEnemySignal>()->RemoveAllListeners(this);
}
