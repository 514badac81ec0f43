/*
 * Drives the pointer spawner on small maps, hiding and showing cells by hand and checking where
 * alarm pointers come to stand. Each test loads a level, fogs it, then opens cells, and each of
 * those steps ends in one visibility signal that makes the spawner look again. A barrack's request
 * (PointerHexOf) is kept apart from the pooled pointer on a cell (PointerAt), so a request can
 * exist while its pointer is shared, hidden or still waited for.
 */
#include <gtest/gtest.h>

#include "Barracks/BarrackFixture.h"
#include "Managers/TutorManager.h"
#include "Prefabs/AlarmPointerPrefab.h"
#include "Types/TutorStageInfo.h"
#include "Views/UI/PointerSpawnerView.h"

using namespace BarrackTesting;

namespace {

// Two barracks at the top whose roads both squeeze through the corridor of column 1 to the base:
//   row 5:  B . B        (0,5) and (2,5)
//   row 4:  . . .
//   rows 0-3: only column 1; the base at (1, 0).
std::string Corridor() {
    std::vector<CellSpec> cells = {{0, 5, "EnemyHex", "EnemyBarack"}, {2, 5, "EnemyHex", "EnemyBarack"}};
    for (int r = 0; r < 4; ++r) cells.push_back({0, r, "Hole", ""}), cells.push_back({2, r, "Hole", ""});
    return RectangleMap(3, 6, 1, cells);
}

class AlarmPointers : public BarrackFixture {
protected:
    // The spawner is built and stepped before the level loads, so it is already running when the
    // barracks arrive. barrackCount must match the barracks on the map, as each gets its own copy
    // of the same one-wave script.
    void Load(const std::string& map, int barrackCount, int poolSize) {
        tw->world.BeginBuild();  // woken once its fields are set, as in its scene
        pointers = Platform::GameObject::Create("PointerSpawner")->AddComponent<PointerSpawnerView>();
        pointers->poolSize = poolSize;
        pointers->pointerPrefab = AlarmPointerPrefab::Template();
        tw->world.EndBuild();
        tw->world.Step(Step);
        LoadLevel(map, std::vector<std::string>(barrackCount, ScriptJson({{{"Normal", 0, 1, 1}}})));
    }
    // Every cell in the fog but those named, then the map tells of the change.
    void Fog(const std::vector<std::pair<int, int>>& seen) {
        for (FieldHex* hex : hexManager->Grid()->Cells())
            if (hex != nullptr) hex->InitVisibilityState(HexVisibilityState::Closed);
        Open(seen);
    }
    void Open(const std::vector<std::pair<int, int>>& seen) {
        for (auto [c, r] : seen) Cell(c, r)->InitVisibilityState(HexVisibilityState::Visible);
        // Sent once after all the cells are set, so the spawner sees the finished picture and not
        // a half-opened road. Fog({}) reaches this line too, with nothing opened.
        Get<MapVisibilityChangedSignal>()->Dispatch();
    }
    bool ShownAt(int col, int row) const {
        // A pointer can be assigned to the cell and yet be inactive, as in the tutorial level, so
        // both are checked.
        Platform::GameObject* p = pointers->PointerAt(Cell(col, row));
        return p != nullptr && p->activeSelf();
    }
    PointerSpawnerView* pointers = nullptr;
};

}  // namespace

TEST_F(AlarmPointers, APointerStandsOnTheLastFoggedCellBeforeTheRoadComesOutOfTheFog) {
    Load(RectangleMap(1, 8, 0, {{0, 7, "EnemyHex", "EnemyBarack"}}), 1, 10);
    Fog({});
    EXPECT_EQ(pointers->PointerHexOf(barracks[0]), nullptr) << "the whole road is in the fog";
    // Rows 0 to 3 are seen and the barrack is at row 7, so going down the road the last fogged
    // cell is row 4.
    Open({{0, 0}, {0, 1}, {0, 2}, {0, 3}});
    EXPECT_EQ(pointers->PointerHexOf(barracks[0]), Cell(0, 4));
    EXPECT_TRUE(ShownAt(0, 4));
    Platform::GameObject* pointer = pointers->PointerAt(Cell(0, 4));
    EXPECT_EQ(pointer->transform()->position(), Cell(0, 4)->transform()->position());
    Open({{0, 4}, {0, 5}});
    EXPECT_EQ(pointers->PointerAt(Cell(0, 4)), nullptr) << "a seen cell loses its pointer";
    EXPECT_TRUE(ShownAt(0, 6));
    // Row 6 is still in the fog here, but seeing the barrack's own cell is enough to end the
    // request.
    Open({{0, 7}});
    EXPECT_EQ(pointers->PointerHexOf(barracks[0]), nullptr) << "the barrack itself is in view";
    EXPECT_EQ(pointers->FreePointers(), 10);
}

TEST_F(AlarmPointers, RoadsComingOutAtOneCellShareAPointerUntilBothHaveWithdrawn) {
    Load(Corridor(), 2, 10);
    Fog({{1, 0}, {1, 1}, {1, 2}});
    ASSERT_EQ(pointers->PointerHexOf(barracks[0]), Cell(1, 3));
    ASSERT_EQ(pointers->PointerHexOf(barracks[1]), Cell(1, 3));
    EXPECT_EQ(pointers->FreePointers(), 9) << "one pointer for both";
    // Only the first barrack's own cell opens, which withdraws its request and leaves the second
    // one holding the shared pointer.
    Open({{0, 5}});
    EXPECT_TRUE(ShownAt(1, 3)) << "the other barrack still wants it";
    Open({{2, 5}});
    EXPECT_EQ(pointers->PointerAt(Cell(1, 3)), nullptr);
    EXPECT_EQ(pointers->FreePointers(), 10);
}

TEST_F(AlarmPointers, AnEmptyPoolKeepsTheRequestAndCatchesUpOnceAPointerIsFree) {
    Load(Corridor(), 2, 1);
    // The left road comes out at its barrack's own neighbour, the right one a cell lower.
    Fog({{1, 0}, {1, 1}, {1, 2}, {1, 3}, {0, 4}, {1, 4}});
    FieldHex* left = pointers->PointerHexOf(barracks[0]);
    FieldHex* right = pointers->PointerHexOf(barracks[1]);
    ASSERT_NE(left, nullptr);
    ASSERT_NE(right, nullptr);
    ASSERT_NE(left, right);
    const bool leftHolds = pointers->PointerAt(left) != nullptr;
    // Comparing the two answers for inequality means exactly one cell has the pointer, without
    // fixing which barrack is served first.
    EXPECT_NE(leftHolds, pointers->PointerAt(right) != nullptr) << "one pointer in the pool: one cell waits";
    // The holder's barrack comes into view: its pointer goes to the waiting request.
    Open({{leftHolds ? 0 : 2, 5}});
    EXPECT_NE(pointers->PointerAt(leftHolds ? right : left), nullptr);
    EXPECT_EQ(pointers->FreePointers(), 0);
}

TEST_F(AlarmPointers, ADestroyedBarrackWithdrawsAtOnce) {
    Load(Corridor(), 2, 10);
    Fog({{1, 0}, {1, 1}, {1, 2}});
    Get<SetStatusForBarrackAlarmPointerSignal>()->Dispatch(barracks[0], false);
    EXPECT_EQ(pointers->PointerHexOf(barracks[0]), nullptr);
    Get<SetStatusForBarrackAlarmPointerSignal>()->Dispatch(barracks[1], false);
    EXPECT_EQ(pointers->FreePointers(), 10);
    // A barrack still followed would get a new cell further up its road now that (1, 3) is seen.
    Open({{1, 3}});
    EXPECT_EQ(pointers->PointerHexOf(barracks[1]), nullptr) << "and is no longer followed";
}

TEST_F(AlarmPointers, TheTutorialLevelShowsPointersOnlyDuringStageFour) {
    progress->MaxPassedActualLevelNum = 0;
    Load(RectangleMap(1, 8, 0, {{0, 7, "EnemyHex", "EnemyBarack"}}), 1, 10);
    Fog({{0, 0}, {0, 1}});
    ASSERT_EQ(pointers->PointerHexOf(barracks[0]), Cell(0, 2));
    EXPECT_FALSE(ShownAt(0, 2)) << "recorded, hidden";
    TutorStageInfo& info = Get<TutorManager>()->CurrentStageInfo;
    for (int stage : {3, 4, 5}) {
        info.StageNum = stage;
        info.CurrentState = TutorStageInfo::State::Started;
        Get<OnTutorStageChangeSignal>()->Dispatch(&info);
        EXPECT_EQ(ShownAt(0, 2), stage == 4) << "stage " << stage;
    }
    // No stage signal goes out with this change from 5 to 4, so the move below must go by the
    // stage as it stands at that time.
    info.StageNum = 4;
    Open({{0, 2}});
    EXPECT_TRUE(ShownAt(0, 3)) << "a moved pointer keeps to the stage's rule";
}
