/*
 * Checks how walking units get a new path when the map or their barrack's plan changes. Units
 * spawned with a barrack rejoin its path when its signal fires; units without one search their own
 * way to the base when a tower rises on their path or one falls. The fixture loads one map and
 * finds its barrack, a test then changes the plan by hand or with a tower, and the unit's path is
 * compared with a reference answer or a direct search. The last test needs no fixture: it puts the
 * same questions to the unit's static planner and to the reference on generated maps.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "ReferenceRejoin.h"
#include "TestHexMap.h"
#include "TestWorld.h"
#include "UnitFixture.h"

using namespace Hexhold;
using namespace UnitTesting;

namespace {

// Five columns of nine rows, the base at the foot of column 1, a barrack at the top of column 2.
const char* FieldMap() {
    // The barrack's cell appears twice, as an EnemyHex cell and in the barracks list. Both must
    // name the same place, because the fixture asserts that the barrack stands on (2, 8).
    return R"({
  "cells": [
    {"col": 0, "row": 0}, {"col": 0, "row": 1}, {"col": 0, "row": 2}, {"col": 0, "row": 3}, {"col": 0, "row": 4},
    {"col": 0, "row": 5}, {"col": 0, "row": 6}, {"col": 0, "row": 7}, {"col": 0, "row": 8},
    {"col": 1, "row": 0}, {"col": 1, "row": 1}, {"col": 1, "row": 2}, {"col": 1, "row": 3}, {"col": 1, "row": 4},
    {"col": 1, "row": 5}, {"col": 1, "row": 6}, {"col": 1, "row": 7}, {"col": 1, "row": 8},
    {"col": 2, "row": 0}, {"col": 2, "row": 1}, {"col": 2, "row": 2}, {"col": 2, "row": 3}, {"col": 2, "row": 4},
    {"col": 2, "row": 5}, {"col": 2, "row": 6}, {"col": 2, "row": 7}, {"col": 2, "row": 8, "kind": "EnemyHex"},
    {"col": 3, "row": 0}, {"col": 3, "row": 1}, {"col": 3, "row": 2}, {"col": 3, "row": 3}, {"col": 3, "row": 4},
    {"col": 3, "row": 5}, {"col": 3, "row": 6}, {"col": 3, "row": 7}, {"col": 3, "row": 8},
    {"col": 4, "row": 0}, {"col": 4, "row": 1}, {"col": 4, "row": 2}, {"col": 4, "row": 3}, {"col": 4, "row": 4},
    {"col": 4, "row": 5}, {"col": 4, "row": 6}, {"col": 4, "row": 7}, {"col": 4, "row": 8}
  ],
  "base": {"col": 1, "row": 0},
  "barracks": [{"col": 2, "row": 8, "barrack_type": "EnemyBarack", "wave_script": "Waves/EnemyBarack"}]
})";
}

// The cast turns the signed result of std::count into an unsigned one, to compare with 0u and 1u.
size_t Count(const std::vector<FieldHex*>& path, FieldHex* hex) {
    return static_cast<size_t>(std::count(path.begin(), path.end(), hex));
}

}  // namespace

class ReplanFixture : public UnitFixture {
protected:
    // The map has to be loaded before a barrack can be found. A failed ASSERT here makes
    // GoogleTest skip the test body, so the tests use `barrack` and its first path without
    // checking them again.
    void SetUp() override {
        UnitFixture::SetUp();
        LoadMap(FieldMap());
        barrack = Barrack();
        ASSERT_NE(barrack, nullptr);
        ASSERT_EQ(barrack->GetFieldHex(), Cell(2, 8));
        ASSERT_FALSE(barrack->PathToPlayerBase.empty());
    }
    // The barrack re-plans and tells its units.
    void SetBarrackPath(std::vector<FieldHex*> path) {
        // The signal carries no path, so listeners have to read it from the barrack. Store the new
        // one first, or they would plan from the old one.
        barrack->PathToPlayerBase = std::move(path);
        barrack->OnPathChangedSignal.Dispatch();
    }
    EnemyBarracksView* barrack = nullptr;
};

// From (4, 6) the unit crosses to (2, 6), which is point 4, and then walks points 5 to 10, from
// (1, 5) to the base at (1, 0). Joining at point 2 would be just as near but would add the detour
// over (1, 6).
TEST_F(ReplanFixture, AUnitRejoinsAtTheNearestPointAndAmongEqualsTheOneNearerTheBase) {
    // A winding path whose points 2 and 4 are both two steps from (4, 6) and the others further.
    const std::vector<FieldHex*> path =
        Cells({{2, 8}, {1, 7}, {2, 7}, {1, 6}, {2, 6}, {1, 5}, {1, 4}, {1, 3}, {1, 2}, {1, 1}, {1, 0}});
    FieldHex* at = Cell(4, 6);
    std::vector<int> steps;
    for (FieldHex* point : path) steps.push_back(hexManager->GetHexDistance(at, point));
    ASSERT_EQ(steps[2], 2);
    ASSERT_EQ(steps[4], 2);
    // With the other points strictly further away, only the rule for ties can decide between
    // points 2 and 4.
    for (size_t i = 0; i < steps.size(); ++i)
        if (i != 2 && i != 4) {
            ASSERT_GT(steps[i], 2) << i;
        }

    // The unit must have the barrack as its origin and exist before the signal fires, or it would
    // not hear it. Its own two-cell path stops at (4, 5), so ending on the base shows that a new
    // plan was made.
    AttackingUnitView* unit = Spawn(Stats(UnitType::Normal), {at, Cell(4, 5)}, barrack);
    SetBarrackPath(path);
    const std::vector<FieldHex*>& walked = unit->CurrentPath();
    ASSERT_FALSE(walked.empty());
    EXPECT_EQ(unit->CurrentPoint(), 0);
    EXPECT_EQ(walked.front(), at) << "the new path starts on the unit's cell";
    EXPECT_EQ(walked.back(), Cell(1, 0));
    EXPECT_EQ(Count(walked, path[4]), 1u) << "it heads for point 4, which appears once";
    EXPECT_EQ(Count(walked, path[2]), 0u);
    EXPECT_EQ(Count(walked, path[3]), 0u);
    const auto joined = std::find(walked.begin(), walked.end(), path[4]);
    EXPECT_TRUE(std::equal(path.begin() + 5, path.end(), joined + 1, walked.end()))
        << "then it follows the barrack's path from there";
    // The checks above fix the joining point and the tail; this one also fixes the stretch between
    // the unit's cell and point 4.
    EXPECT_EQ(walked, Reference::Rejoin(*hexManager, *Get<PathfindingManager>(), at, path));
}

TEST_F(ReplanFixture, ATowerOnTheBarracksPathMakesItsUnitsRejoinTheNewPath) {
    std::vector<AttackingUnitView*> units;
    // Speeds 2, 3 and 4 spread the units out during the next second, so they rejoin from different
    // places.
    for (int i = 0; i < 3; ++i)
        units.push_back(Spawn(Stats(UnitType::Normal, 20, 2.0f + i), barrack->PathToPlayerBase, barrack));
    tw->Seconds(1.0);
    // A copy, because building the tower makes the barrack replace its path.
    const std::vector<FieldHex*> oldPath = barrack->PathToPlayerBase;
    FieldHex* blocked = oldPath[oldPath.size() / 2];
    hexManager->BuyHex(blocked, true);
    BuildTower(blocked->CoordinatesX, blocked->CoordinatesY, 1);
    ASSERT_NE(barrack->PathToPlayerBase, oldPath) << "the barrack planned around the tower";
    for (AttackingUnitView* unit : units) {
        const std::vector<FieldHex*>& walked = unit->CurrentPath();
        ASSERT_FALSE(walked.empty());
        EXPECT_EQ(walked.front(), unit->CurrentFieldHex());
        EXPECT_EQ(walked.back(), hexManager->PlayerBaseHex);
        // A unit that stood on the cell as the tower went up starts from it; nobody walks through it.
        EXPECT_EQ(Count({walked.begin() + 1, walked.end()}, blocked), 0u);
        // Each unit is compared from its own cell, since the rejoin depends on where it stands
        // when the signal comes.
        EXPECT_EQ(walked, Reference::Rejoin(*hexManager, *Get<PathfindingManager>(), unit->CurrentFieldHex(),
                                            barrack->PathToPlayerBase));
    }
    // They walk on to the base and deal their damage there.
    BaseDamageRecorder base;
    Get<DamagePlayerBaseSignal>()->AddListener(&base, &BaseDamageRecorder::OnDamage);
    tw->Seconds(8.0);
    // One hit per unit: none is lost on the detour and none strikes twice.
    EXPECT_EQ(base.hits.size(), units.size());
    // `base` lives on this test's stack and the signal does not, so the listener has to go before
    // the function returns.
    Get<DamagePlayerBaseSignal>()->RemoveAllListeners(&base);
}

TEST_F(ReplanFixture, AUnitWhoseBarrackLostItsPathWaitsWhereItStandsUntilThereIsOneAgain) {
    AttackingUnitView* unit = Spawn(Stats(UnitType::Normal), barrack->PathToPlayerBase, barrack);
    tw->Seconds(0.8);
    // Copied now, because the next call empties the barrack's path and the same one is given back
    // later.
    const std::vector<FieldHex*> path = barrack->PathToPlayerBase;
    // An empty path is a valid message: it takes the unit's path away but must neither move nor
    // kill it.
    SetBarrackPath({});
    EXPECT_TRUE(unit->CurrentPath().empty());
    const Platform::Vector3 held = Position(unit);
    FieldHex* cell = unit->CurrentFieldHex();
    tw->Seconds(1.0);
    EXPECT_EQ(Position(unit), held);
    EXPECT_EQ(unit->CurrentFieldHex(), cell);
    EXPECT_FALSE(unit->IsDying());

    SetBarrackPath(path);
    ASSERT_FALSE(unit->CurrentPath().empty());
    // The unit plans from the cell it held, not from the start of the restored path.
    EXPECT_EQ(unit->CurrentPath().front(), cell);
    tw->Seconds(0.5);
    EXPECT_NE(Position(unit), held);
}

TEST_F(ReplanFixture, ADeadUnitNoLongerFollowsItsBarrack) {
    AttackingUnitView* unit = Spawn(Stats(UnitType::Normal, 5), barrack->PathToPlayerBase, barrack);
    const size_t listening = barrack->OnPathChangedSignal.ListenerCount();
    // Five damage against 5 HP kills at once. The listeners are counted with no frame in between,
    // so the unit has to stop listening during the blow itself, not when its object is removed
    // later.
    unit->ApplyDamage(5);
    EXPECT_EQ(barrack->OnPathChangedSignal.ListenerCount(), listening - 1);
    const std::vector<FieldHex*> before = unit->CurrentPath();
    SetBarrackPath(Cells({{2, 8}, {2, 7}}));
    EXPECT_EQ(unit->CurrentPath(), before);
}

TEST_F(ReplanFixture, AFreeUnitReplansWhenATowerStandsOnItsPathAndWhenAnyTowerFalls) {
    // No barrack is given, so this unit is free. Its seven cells run down column 4 from row 6 to
    // (4, 0), which is not the base; a re-planned path can be told by its end on the base at (1,
    // 0).
    AttackingUnitView* unit = Spawn(Stats(UnitType::Normal, 20, 1.0f), Column(6, 0, 4));
    tw->Seconds(0.6);
    const int pointBefore = unit->CurrentPoint();
    // The unit has to be past its first point, since a re-plan shows itself by setting the point
    // back to 0.
    ASSERT_GT(pointBefore, 0);

    // A tower beside the path changes nothing.
    hexManager->BuyHex(Cell(2, 2), true);
    TowerView* aside = BuildTower(2, 2, 1);
    EXPECT_EQ(unit->CurrentPoint(), pointBefore);
    EXPECT_EQ(unit->CurrentPath(), Column(6, 0, 4));

    // A tower on it sends the unit round.
    hexManager->BuyHex(Cell(4, 3), true);
    BuildTower(4, 3, 1);
    EXPECT_EQ(unit->CurrentPoint(), 0);
    ASSERT_FALSE(unit->CurrentPath().empty());
    EXPECT_EQ(unit->CurrentPath().front(), unit->CurrentFieldHex());
    EXPECT_EQ(unit->CurrentPath().back(), hexManager->PlayerBaseHex);
    EXPECT_EQ(Count(unit->CurrentPath(), Cell(4, 3)), 0u);
    EXPECT_EQ(unit->CurrentPath(),
              Get<PathfindingManager>()->FindPath(unit->CurrentFieldHex(), hexManager->PlayerBaseHex));

    // Any tower that falls sends it on the shortest way again.
    tw->Seconds(0.5);
    // This tower stood beside the unit's path, not on it, yet its fall may open a shorter way, so
    // the unit searches again from its present cell.
    aside->Die();
    EXPECT_EQ(unit->CurrentPoint(), 0);
    EXPECT_EQ(unit->CurrentPath().front(), unit->CurrentFieldHex());
    EXPECT_EQ(unit->CurrentPath(),
              Get<PathfindingManager>()->FindPath(unit->CurrentFieldHex(), hexManager->PlayerBaseHex));
}

TEST_F(ReplanFixture, BarrackUnitsIgnoreTheTowerSignalsThemselves) {
    AttackingUnitView* unit = Spawn(Stats(UnitType::Normal), barrack->PathToPlayerBase, barrack);
    tw->Seconds(0.5);
    // A re-plan would count points from 0 again, so the unit walks for half a second first and the
    // point it reached is kept for comparison.
    const int point = unit->CurrentPoint();
    // A tower off the barrack's path: the barrack keeps its path and says nothing.
    hexManager->BuyHex(Cell(4, 1), true);
    BuildTower(4, 1, 1);
    EXPECT_EQ(unit->CurrentPoint(), point);
}

// The shared, single-walk planning gives exactly the literal planning's paths, on maps with holes,
// missing cells and towers, for repeated questions and after the map changes.
TEST(UnitRejoinPlanning, GivesTheLiteralAnswerOnGeneratedMaps) {
    for (uint32_t seed = 1; seed <= 6; ++seed) {
        SCOPED_TRACE(seed);
        // The cells go before the managers they were injected with.
        MapTesting::MapServices services;
        TestWorld tw;
        MapTesting::TestHexMap map(*services.hexManager);
        MapTesting::RandomMapOptions options;
        options.Columns = 16;
        options.Rows = 16;
        MapTesting::BuildRandomMap(map, options, seed);
        map.Register();
        HexManager& hm = *services.hexManager;
        PathfindingManager& pf = *services.pathfinding;
        std::vector<FieldHex*> walkable;
        for (FieldHex* hex : map.Cells)
            if (hex->Walkable()) walkable.push_back(hex);
        ASSERT_GT(walkable.size(), 20u);
        std::mt19937 random(seed);
        // Draws from the list as it is at each call, so cells taken out after a tower goes up are
        // not drawn again.
        auto pick = [&] { return walkable[random() % walkable.size()]; };
        int compared = 0, nonEmpty = 0;
        for (int round = 0; round < 3; ++round) {
            std::vector<std::vector<FieldHex*>> barrackPaths;
            // Planned anew each round, since towers from earlier rounds may stand on the old
            // paths.
            for (int b = 0; b < 4; ++b) barrackPaths.push_back(pf.FindPath(pick(), pick()));
            // Every third question starts from the middle of its path: q = 2, 5, 8 and 11 use
            // paths 2, 1, 0 and 3, and q = 14 comes back to path 2 and the same cell. If no path
            // is empty, 20 of the 60 questions fall on these four middle cells, five on each.
            for (int q = 0; q < 60; ++q) {
                const auto& origin = barrackPaths[static_cast<size_t>(q) % barrackPaths.size()];
                // Units of one barrack often stand on one cell: ask some cells twice.
                FieldHex* at = q % 3 == 2 && !origin.empty() ? origin[origin.size() / 2] : pick();
                const auto expected = Reference::Rejoin(hm, pf, at, origin);
                EXPECT_EQ(AttackingUnitView::PlanRejoin(hm, pf, at, origin), expected);
                // Now and then everything kept is forgotten: the next answer is searched afresh.
                if (q % 20 == 0) AttackingUnitView::ClearSharedRejoinSearches();
                // For q = 0, 20 and 40 this follows a clearing, so kept and fresh searches alike
                // must agree with the reference.
                EXPECT_EQ(AttackingUnitView::PlanRejoin(hm, pf, at, origin), expected) << "asked again";
                ++compared;
                nonEmpty += expected.empty() ? 0 : 1;
            }
            // A tower goes up somewhere: every answer must follow the new map.
            FieldHex* hex = pick();
            // The cell is told directly, without a towers manager, and then leaves the list
            // because units can no longer walk there.
            hex->OnTowerBuilt(MapTesting::FakeTower(round));
            std::erase(walkable, hex);
        }
        EXPECT_EQ(compared, 180);
        // More than a third of the 180 answers must be real paths, so the agreement can't rest on
        // empty results alone.
        EXPECT_GT(nonEmpty, 60);
    }
}
