/*
 * Checks which target a tower picks among units and enemy barracks, and that the fast search by
 * cell agrees with a slow, literal statement of the rule. The nearest in hex steps wins, a unit
 * beats a barrack at the same distance, and among equal units the earlier in AttackingUnits wins.
 * The first tests use standing units with distances worked out by hand; later ones compare against
 * ReferenceTarget on random layouts and on walking units that die and return. Since the list's
 * order settles ties, the helpers that add or remove units keep that order meaningful.
 */
#include <algorithm>
#include <limits>
#include <memory>
#include <string>

#include "Platform/Random.h"
#include "Prefabs/UnitTemplates.h"
#include "Towers/TowerFixture.h"

using namespace Hexhold;
using namespace TowerTesting;

namespace {

// The target as the tower's rule reads literally: every unit's cell looked up in the aim list
// (first match), strictly nearer wins, then the cached barracks by the same rule.
Platform::Transform* ReferenceTarget(TowerView& tower, const EnemiesManager& enemies) {
    // Stays null when nothing is in range. With best starting at the largest float, the first
    // candidate found always qualifies.
    Platform::Transform* target = nullptr;
    float best = std::numeric_limits<float>::max();
    for (AttackingUnitView* unit : enemies.AttackingUnits) {
        if (unit->IsDying()) continue;
        for (const auto& [hex, distance] : tower.FieldHexesUnderAim())
            if (hex == unit->CurrentFieldHex()) {
                // Strictly nearer is what leaves a tie with the earlier unit: if two units stand 2
                // steps away, the second compares 2 < 2 and changes nothing.
                if (static_cast<float>(distance) < best) {
                    best = static_cast<float>(distance);
                    target = unit->transform();
                }
                break;
            }
    }
    // The barracks come last and carry on with the units' best distance, so a barrack at 2 steps
    // loses to a unit at 2 steps but beats one at 3. Destroyed barracks can still be in the cache
    // and are passed over here.
    for (const auto& [barrack, distance] : tower.HexDistancesAndBasesCache())
        if (!barrack->IsDead() && static_cast<float>(distance) < best) {
            best = static_cast<float>(distance);
            target = barrack->transform();
        }
    return target;
}

}  // namespace

class TargetingFixture : public TowerFixture {
protected:
    void SetUp() override {
        TowerFixture::SetUp();
        // Barracks two and three steps above the tower's cell (3, 3); a portal beside the first.
        ASSERT_NE(
            LoadMap(RectangleMap(7, 8, {{{3, 5}, "EnemyBarack"}, {{3, 6}, "EnemyBarack"}, {{4, 5}, "Challenge"}})),
            nullptr);
        // Set before the tower is placed, so its aim list and barrack cache are built for 3 steps.
        // A test that changes the range or the barracks later must call UpdateStats to have them
        // rebuilt.
        MachineGunInfo().Range = 3;
        tower = PlaceTower(3, 3);
    }
    int Steps(int col, int row) { return hexManager->GetHexDistance(Cell(3, 3), Cell(col, row)); }
    // The tower chooses in its Update, so a change to the units shows in Target only after a
    // frame.
    Platform::Transform* TargetAfterAFrame() {
        tw->Frames(1);
        return tower->Target();
    }

    TowerView* tower = nullptr;
};

TEST_F(TargetingFixture, TheAimListHoldsEveryCellInRangeButItsOwnWithItsStepDistance) {
    int inRange = 0;
    for (FieldHex* hex : hexManager->AllHexes) {
        const int steps = hexManager->GetHexDistance(Cell(3, 3), hex);
        // The lower bound leaves out the tower's own cell, whose distance is 0.
        if (steps >= 1 && steps <= 3) ++inRange;
    }
    ASSERT_EQ(static_cast<int>(tower->FieldHexesUnderAim().size()), inRange);
    int previous = 0;
    for (const auto& [hex, distance] : tower->FieldHexesUnderAim()) {
        EXPECT_EQ(distance, hexManager->GetHexDistance(Cell(3, 3), hex));
        // Distances may repeat but never fall along the list, so nearer cells are met first.
        EXPECT_GE(distance, previous) << "breadth-first order";
        previous = distance;
        EXPECT_EQ(tower->AimDistance(hex), distance);
    }
    EXPECT_EQ(tower->AimDistance(Cell(3, 3)), -1) << "the tower's own cell is not aimed at";
}

TEST_F(TargetingFixture, TheBarrackCacheHoldsRegularBarracksInRangeOnly) {
    ASSERT_EQ(Steps(3, 5), 2);
    ASSERT_EQ(Steps(3, 6), 3);
    const auto& cache = tower->HexDistancesAndBasesCache();
    ASSERT_EQ(cache.size(), 2u) << "the portal is never a target";
    // The cache is ordered by distance as well: the barrack at 2 steps comes before the one at 3.
    EXPECT_EQ(cache[0].first->GetFieldHex(), Cell(3, 5));
    EXPECT_EQ(cache[0].second, 2);
    EXPECT_EQ(cache[1].second, 3);

    MachineGunInfo().Range = 2;
    tower->UpdateStats();
    ASSERT_EQ(tower->HexDistancesAndBasesCache().size(), 1u) << "the farther barrack is now out of range";
}

TEST_F(TargetingFixture, TheNearestEnemyWinsAndTiesGoToUnitsThenToTheEarlierListed) {
    // Cells two steps from the tower, like the nearer barrack, and one and three steps away.
    ASSERT_EQ(Steps(3, 1), 2);
    ASSERT_EQ(Steps(1, 3), 2);
    ASSERT_EQ(Steps(3, 4), 1);
    ASSERT_EQ(Steps(0, 3), 3);

    EXPECT_EQ(TargetAfterAFrame(), BarrackAt(3, 5)->transform()) << "no unit: the nearer barrack";

    // Three steps against the barrack's two. It stays first in the list for the rest of the test,
    // showing that an early place does not make up for distance.
    StandingUnit* far = PlaceUnit(0, 3);
    EXPECT_EQ(TargetAfterAFrame(), BarrackAt(3, 5)->transform()) << "a unit farther than the barrack loses";

    StandingUnit* first = PlaceUnit(3, 1);
    EXPECT_EQ(TargetAfterAFrame(), first->transform()) << "a unit as near as the barrack beats it";

    StandingUnit* second = PlaceUnit(1, 3);
    EXPECT_EQ(TargetAfterAFrame(), first->transform()) << "of two as near, the earlier listed";
    // The list is far, first, second; swapping entries 1 and 2 puts second ahead of first while
    // neither unit moves.
    std::swap(enemies->AttackingUnits[1], enemies->AttackingUnits[2]);
    EXPECT_EQ(TargetAfterAFrame(), second->transform()) << "the list's order decides, not the place";

    StandingUnit* nearest = PlaceUnit(3, 4);
    EXPECT_EQ(TargetAfterAFrame(), nearest->transform()) << "the nearest wins, wherever it is listed";

    // A dying unit is still in the list and still nearest, so it must be skipped by its state. The
    // choice falls back to the units at 2 steps, where the swap has left second in front.
    nearest->StartDying();
    EXPECT_EQ(TargetAfterAFrame(), second->transform()) << "a dying unit is shot no more";
    (void)far;
}

TEST_F(TargetingFixture, UnitsInTheFogAreTargetedButNotBeyondTheRange) {
    ASSERT_EQ(Cell(0, 3)->VisibilityState(), HexVisibilityState::Closed);
    // Without this the barracks in range would be chosen and a missing target could not be seen.
    // UpdateStats then empties the tower's cache too.
    enemies->EnemyBarracks.clear();
    tower->UpdateStats();
    StandingUnit* beyond = PlaceUnit(3, 7);
    ASSERT_EQ(Steps(3, 7), 4);
    EXPECT_EQ(TargetAfterAFrame(), nullptr);
    StandingUnit* fogged = PlaceUnit(0, 3);
    EXPECT_EQ(TargetAfterAFrame(), fogged->transform());
    (void)beyond;
}

TEST_F(TargetingFixture, ADestroyedBarrackIsSkipped) {
    EnemyBarracksView* nearer = BarrackAt(3, 5);
    // Far more damage than the barrack can take. UpdateStats is not called afterwards, so the
    // tower has to notice the death by itself and turn to the barrack at 3 steps.
    nearer->TakeDamage(1e9f);
    ASSERT_TRUE(nearer->IsDead());
    EXPECT_EQ(TargetAfterAFrame(), BarrackAt(3, 6)->transform());
}

TEST_F(TargetingFixture, TheCellTableGivesTheListsFirstMatchAnswer) {
    // A fixed seed makes every run use the same layouts, so a failing round can be repeated.
    Platform::Random::InitState(7);
    for (int round = 0; round < 40; ++round) {
        for (AttackingUnitView* unit : enemies->AttackingUnits) Platform::Destroy(unit->gameObject());
        enemies->AttackingUnits.clear();
        // Lets the destroyed units go and the tower choose with an empty list before new ones are
        // placed.
        tw->Frames(1);
        // The upper bound is exclusive: 0 to 5 units on columns 0 to 6 and rows 0 to 7, about one
        // in five of them dying. Several can share a cell, which tests the order within it.
        const int count = Platform::Random::Range(0, 6);
        for (int i = 0; i < count; ++i) {
            StandingUnit* unit = PlaceUnit(Platform::Random::Range(0, 7), Platform::Random::Range(0, 8));
            if (Platform::Random::Range(0, 5) == 0) unit->StartDying();
        }
        // From here on only the farther barrack is alive, so the remaining rounds also cover a
        // dead one.
        if (round == 20) BarrackAt(3, 5)->TakeDamage(1e9f);
        tw->Frames(1);
        EXPECT_EQ(tower->Target(), ReferenceTarget(*tower, *enemies)) << "round " << round;
    }
}

// ---- Walking units: the per-cell search against the list, every frame ----

namespace {

// A tower that checks its own choice against the literal rule right after making it, while the
// units stand where the choice saw them.
class CheckedTower : public TowerView {
public:
    int checks = 0;
    std::vector<std::string> mismatches;

protected:
    // The comparison has to happen here and not after the frame: units updated later in the same
    // frame may cross into another cell, and the rule would then be applied to places the tower
    // never saw. Mismatches are collected so that the test can report them together.
    void Update() override {
        TowerView::Update();
        ++checks;
        if (Target() != ReferenceTarget(*this, *enemiesManager))
            mismatches.push_back("frame " + std::to_string(Platform::Time::frameCount()));
    }
};

// Takes a unit off the list when its death clip reports, as the spawner does.
struct ListKeeper {
    EnemiesManager* enemies = nullptr;
    std::vector<AttackingUnitView*> gone;
    void OnUnitDied(AttackingUnitView* unit, bool) {
        // std::erase keeps the remaining units in their order, which ties depend on. The unit is
        // also kept in gone, from which a test can send it out again.
        std::erase(enemies->AttackingUnits, unit);
        gone.push_back(unit);
    }
};

}  // namespace

class WalkingTargetsFixture : public TargetingFixture {
protected:
    void SetUp() override {
        TargetingFixture::SetUp();
        // Must follow the base SetUp, which is what makes enemies usable.
        keeper.enemies = enemies;
    }

    // A real unit, given a life on the way down the column from the top row, listed last.
    AttackingUnitView* Walk(int column, AttackingUnitView* reuse = nullptr) {
        // A reused unit already has the keeper as its listener, so only a new one is given it;
        // adding it again could report one death twice.
        AttackingUnitView* unit = reuse;
        if (unit == nullptr) {
            Platform::GameObject* go = UnitTemplates::Get(UnitType::Normal)->Instantiate();
            unit = go->GetComponent<AttackingUnitView>();
            unit->OnUnitDiedSignal.AddListener(&keeper, &ListKeeper::OnUnitDied);
        }
        UnitInfo info;
        info.UnitType = UnitType::Normal;
        info.HP = 10;
        // Each column walks at its own speed, from 2.0 in column 0 to 4.1 in column 6, so the
        // units cross cells in different frames.
        info.Speed = 2.0f + 0.35f * static_cast<float>(column);
        std::vector<FieldHex*> path;
        for (int row = 7; row >= 0; --row) path.push_back(Cell(column, row));
        // Init gives the unit a new life and path, but a reused one still stands where it died, so
        // it is moved to the first cell of the path before it is listed again.
        unit->Init(info, path, 1.0f, nullptr);
        unit->transform()->SetPosition(path.front()->transform()->position());
        enemies->AttackingUnits.push_back(unit);
        return unit;
    }

    ListKeeper keeper;
};

TEST_F(WalkingTargetsFixture, UnitsSitInTheListOfTheCellTheyStandOnUntilTheyLeaveTheList) {
    AttackingUnitView* unit = Walk(3);
    UnitsByCell& byCell = enemies->Units();
    std::vector<FieldHex*> visited;
    for (int frame = 0; frame < 300 && !unit->IsDying(); ++frame) {
        tw->Frames(1);
        // The unit has moved during the frame, so the cell lists are refreshed before they are
        // compared with the cell it is on now.
        byCell.Refresh(enemies->AttackingUnits, *hexManager, Platform::Time::frameCount());
        // Only changes of cell are recorded, so the eight rows of the column give at least eight
        // entries.
        if (visited.empty() || visited.back() != unit->CurrentFieldHex()) visited.push_back(unit->CurrentFieldHex());
        for (FieldHex* hex : hexManager->AllHexes) {
            const auto& entries = byCell.At(hexManager->FindCellIndex(hex));
            const bool listed = std::any_of(entries.begin(), entries.end(),
                                            [unit](const UnitsByCell::Entry& e) { return e.unit == unit; });
            // The equality works both ways: the unit must be in the list of its own cell and in
            // that of no other.
            ASSERT_EQ(listed, hex == unit->CurrentFieldHex()) << "frame " << frame;
        }
    }
    EXPECT_GE(visited.size(), 8u) << "the unit walked the column";
    // At the base it dies; once its death is reported it leaves the list and every cell.
    for (int frame = 0; frame < 300 && keeper.gone.empty(); ++frame) tw->Frames(1);
    ASSERT_FALSE(keeper.gone.empty());
    byCell.Refresh(enemies->AttackingUnits, *hexManager, Platform::Time::frameCount());
    for (FieldHex* hex : hexManager->AllHexes)
        for (const UnitsByCell::Entry& e : byCell.At(hexManager->FindCellIndex(hex))) EXPECT_NE(e.unit, unit);
}

TEST_F(WalkingTargetsFixture, TheCellSearchAgreesWithTheListEveryFrameAsUnitsWalkDieAndComeBack) {
    // One tower updates before the units and one after them, so units cross cells between the
    // two looks of a frame.
    auto* before = PlaceTower<CheckedTower>(2, 3);
    std::vector<AttackingUnitView*> units;
    for (int column = 0; column < 7; ++column) units.push_back(Walk(column));
    auto* after = PlaceTower<CheckedTower>(4, 2);
    // Seeded after the units are made, so the same victims and columns come up in every run.
    Platform::Random::InitState(3);
    for (int frame = 0; frame < 240; ++frame) {
        // Strikes at frames 5, 22, 39 and so on, while returns are tried at multiples of 11. The
        // two rhythms rarely meet, which mixes deaths and returns in many ways.
        if (frame % 17 == 5) {
            AttackingUnitView* victim = units[static_cast<size_t>(Platform::Random::Range(0, 7))];
            if (!victim->IsDying()) victim->ApplyDamage(1e9f);
        }
        // A unit whose death has been reported comes back from the "pool" at the end of the list.
        if (!keeper.gone.empty() && frame % 11 == 0) {
            Walk(Platform::Random::Range(0, 7), keeper.gone.back());
            keeper.gone.pop_back();
        }
        // Changes the order halfway through without moving anyone. A search that remembered the
        // old order would now settle ties differently from the list.
        if (frame == 120 && enemies->AttackingUnits.size() > 2)
            std::swap(enemies->AttackingUnits.front(), enemies->AttackingUnits.back());
        tw->Frames(1);
    }
    for (CheckedTower* checked : {before, after}) {
        // Shows that both towers really compared their choice in each of the 240 frames, since an
        // empty mismatch list alone would also come from a tower that never updated.
        EXPECT_GE(checked->checks, 240);
        if (!checked->mismatches.empty())
            ADD_FAILURE() << checked->mismatches.size() << " frames differ, first " << checked->mismatches.front();
    }
}
