/*
 * Feeds hand-made cell paths to the path shower and checks the lines it draws. The cutting rule is
 * tested alone through the static CutIntoPieces; the other tests go through ShowPath or
 * HidePathAnimated and watch line widths, the active list and the pool as simulated time advances.
 * An animated show has two stages, shrinking what is on display and then growing the new pieces,
 * so several tests stop in the middle of a stage. The fixture counts the lines built from the
 * template, which tells reuse from new construction.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "EnemyPathShower.h"
#include "Platform/GameObject.h"
#include "Platform/Rendering/LineRenderer.h"
#include "Platform/Resources.h"
#include "Platform/Transform.h"
#include "Platform/Tween/Tweens.h"
#include "TestHexMap.h"
#include "TestWorld.h"

using namespace Hexhold;
using Platform::LineRenderer;
using Platform::Vector3;

namespace {

constexpr float Y = 0.07f;

// A straight path along x, one cell per letter: V is a cell the player sees, F one under fog.
// Index 0 is the barrack's end, the last index the base's.
struct PathFixture {
    // Members are built in this order and destroyed in reverse, so the world exists before the
    // services and map and outlives them both. The map also needs the services' hex manager
    // already in place.
    TestWorld tw;
    MapTesting::MapServices services;
    MapTesting::TestHexMap map{*services.hexManager};
    EnemyPathShower* shower = nullptr;
    int linesBuilt = 0;

    PathFixture() {
        Platform::GameObject* go = Platform::GameObject::Create("Barrack");
        shower = go->AddComponent<EnemyPathShower>();
        shower->linePrefab = std::make_shared<Platform::Prefab>();
        // The builder captures this fixture by pointer to count its calls, so the fixture must
        // stay at one address while the shower can still build lines.
        shower->linePrefab->build = [this](Platform::Transform* parent) {
            ++linesBuilt;
            Platform::GameObject* line = Platform::GameObject::Create("PathLine", parent);
            line->AddComponent<LineRenderer>();
            return line;
        };
    }

    std::vector<FieldHex*> Path(const std::string& pattern) {
        std::vector<FieldHex*> path;
        for (char c : pattern) {
            // x is the number of cells already in the map, so a second path made in the same
            // fixture continues beyond the first instead of lying on top of it.
            FieldHex* hex = map.AddCellAt(Vector3(float(map.Cells.size()), 0.5f, 0.0f));
            hex->InitVisibilityState(c == 'V' ? HexVisibilityState::Purchased : HexVisibilityState::Closed);
            path.push_back(hex);
        }
        return path;
    }
    std::vector<LineRenderer*> AllLines() const {
        return shower->gameObject()->GetComponentsInChildren<LineRenderer>(true);
    }
    void Run(float seconds) {
        // Adding 0.5 before truncating rounds to the nearest whole step. 0.15 / 0.05 may come out
        // slightly under 3 in floating point, and plain truncation would then run two steps
        // instead of three.
        for (int i = 0, n = int(seconds / 0.05f + 0.5f); i < n; ++i) tw.world.Step(0.05f);
    }
};

Vector3 Centre(const std::vector<FieldHex*>& path, int i) {
    return path[size_t(i)]->transform()->position() + Vector3(0.0f, Y, 0.0f);
}
Vector3 Between(const std::vector<FieldHex*>& path, int a, int b) { return (Centre(path, a) + Centre(path, b)) * 0.5f; }

}  // namespace

// Expected points name cells: {i, i} a cell's centre, {i, j} the midpoint of two cells.
TEST(EnemyPathShower, CutsThePathWhereItPassesUnderFog) {
    using Point = std::pair<int, int>;
    struct Case {
        const char* pattern;
        std::vector<std::vector<Point>> expected;
    };
    // Points run from the base's end back to the barrack's, hence the descending indices. For VFV
    // the first piece starts at cell 2 and stops half-way to the fogged cell 1; the second starts
    // half-way between 1 and 0 and ends at 0. In FVF both ends are half-way points. A single
    // visible cell without neighbours yields only one point, too few for a line, so it gives no
    // piece.
    const std::vector<Case> cases = {
        {"VVVV", {{{3, 3}, {2, 2}, {1, 1}, {0, 0}}}},
        {"VFV", {{{2, 2}, {1, 2}}, {{1, 0}, {0, 0}}}},
        {"VFFV", {{{3, 3}, {2, 3}}, {{1, 0}, {0, 0}}}},
        {"FVF", {{{2, 1}, {1, 1}, {0, 1}}}},
        {"VVFVVF", {{{5, 4}, {4, 4}, {3, 3}, {2, 3}}, {{2, 1}, {1, 1}, {0, 0}}}},
        {"FFF", {}},
        {"V", {}},
        {"F", {}},
        {"", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pattern);
        PathFixture f;
        const std::vector<FieldHex*> path = f.Path(c.pattern);
        const auto pieces = EnemyPathShower::CutIntoPieces(path, Y);
        ASSERT_EQ(pieces.size(), c.expected.size());
        for (size_t p = 0; p < pieces.size(); ++p) {
            ASSERT_EQ(pieces[p].size(), c.expected[p].size()) << "piece " << p;
            for (size_t i = 0; i < pieces[p].size(); ++i) {
                const auto [a, b] = c.expected[p][i];
                const Vector3 want = a == b ? Centre(path, a) : Between(path, a, b);
                EXPECT_NEAR(glm::distance(pieces[p][i], want), 0.0f, 1e-5f) << "piece " << p << " point " << i;
            }
        }
    }
}

TEST(EnemyPathShower, ShowsPiecesAtOnceAndReusesThemOnTheNextShow) {
    PathFixture f;
    const std::vector<FieldHex*> path = f.Path("VFVVV");
    f.shower->ShowPath(path, false);
    ASSERT_EQ(f.shower->ActiveLines().size(), 2u);
    for (LineRenderer* line : f.shower->ActiveLines()) {
        EXPECT_TRUE(line->isActiveAndEnabled());
        EXPECT_EQ(line->transform()->parent(), f.shower->transform());
        EXPECT_FLOAT_EQ(line->startWidth, 0.1f);
        EXPECT_FLOAT_EQ(line->endWidth, 0.1f);
        EXPECT_TRUE(line->useWorldSpace);
    }
    EXPECT_EQ(f.shower->ActiveLines()[0]->positionCount(), 4);  // cells 4, 3, 2 and half-way into 1
    // The short piece has two points: half-way between cells 1 and 0, and cell 0 itself.
    EXPECT_EQ(f.shower->ActiveLines()[1]->positionCount(), 2);

    f.shower->ShowPath(path, false);
    EXPECT_EQ(f.shower->ActiveLines().size(), 2u) << "one set of pieces on show";
    EXPECT_EQ(f.linesBuilt, 2) << "the pieces came back from the pool";
    EXPECT_EQ(f.AllLines().size(), 2u);

    // A path with one piece leaves the other in the pool, switched off with no width.
    f.shower->ShowPath(f.Path("VVV"), false);
    EXPECT_EQ(f.shower->ActiveLines().size(), 1u);
    EXPECT_EQ(f.shower->PooledLines(), 1u);
    int off = 0;
    for (LineRenderer* line : f.AllLines())
        if (!line->isActiveAndEnabled()) {
            ++off;
            EXPECT_FLOAT_EQ(line->startWidth, 0.0f);
            EXPECT_FALSE(line->gameObject()->activeSelf());
        }
    EXPECT_EQ(off, 1);

    // A path wholly under fog has no pieces, yet showing it still clears the display: the active
    // line joins the one already pooled, and nothing new is built.
    f.shower->ShowPath(f.Path("FFFF"), false);
    EXPECT_TRUE(f.shower->ActiveLines().empty());
    EXPECT_EQ(f.shower->PooledLines(), 2u);
    EXPECT_EQ(f.linesBuilt, 2);
}

TEST(EnemyPathShower, AnimatedShowShrinksTheOldPiecesThenGrowsTheNew) {
    PathFixture f;
    f.shower->ShowPath(f.Path("VVV"), true);  // nothing on show: the new piece grows at once
    ASSERT_EQ(f.shower->ActiveLines().size(), 1u);
    LineRenderer* first = f.shower->ActiveLines()[0];
    EXPECT_FLOAT_EQ(first->startWidth, 0.0f);
    // Three steps land inside the growth, so the width must lie strictly between 0 and the full
    // 0.1. The loose bounds leave the easing curve free.
    f.Run(0.15f);
    EXPECT_GT(first->startWidth, 0.02f);
    EXPECT_LT(first->startWidth, 0.08f);
    EXPECT_FLOAT_EQ(first->startWidth, first->endWidth);
    f.Run(0.3f);
    EXPECT_FLOAT_EQ(first->startWidth, 0.1f);

    f.shower->ShowPath(f.Path("VVFVV"), true);
    EXPECT_TRUE(f.shower->IsHiding());
    EXPECT_EQ(f.shower->ActiveLines(), std::vector<LineRenderer*>{first}) << "the new pieces wait for the shrink";
    f.Run(0.15f);
    EXPECT_LT(first->startWidth, 0.08f);
    EXPECT_GT(first->startWidth, 0.0f);
    f.Run(0.25f);
    EXPECT_FALSE(f.shower->IsHiding());
    ASSERT_EQ(f.shower->ActiveLines().size(), 2u);
    // Two pieces are needed and one line already exists, so only one more is built. A total of
    // three would mean the shrunk line had not returned to the pool before the new pieces were
    // taken.
    EXPECT_EQ(f.linesBuilt, 2) << "the shrunk piece was reused";
    f.Run(0.5f);
    for (LineRenderer* line : f.shower->ActiveLines()) EXPECT_FLOAT_EQ(line->startWidth, 0.1f);
}

TEST(EnemyPathShower, HidingAnimatedPutsEveryPieceAwayAtTheEnd) {
    PathFixture f;
    f.shower->ShowPath(f.Path("VFVFV"), false);
    // Three separate visible cells give three pieces: a two-point one at each end and a
    // three-point one around cell 2.
    ASSERT_EQ(f.shower->ActiveLines().size(), 3u);
    f.shower->HidePathAnimated();
    f.Run(0.15f);
    for (LineRenderer* line : f.shower->ActiveLines()) {
        EXPECT_GT(line->startWidth, 0.0f);
        EXPECT_LT(line->startWidth, 0.1f);
    }
    f.Run(0.3f);
    EXPECT_TRUE(f.shower->ActiveLines().empty());
    EXPECT_EQ(f.shower->PooledLines(), 3u);
    for (LineRenderer* line : f.AllLines()) {
        EXPECT_FALSE(line->isActiveAndEnabled());
        EXPECT_FLOAT_EQ(line->startWidth, 0.0f);
    }
}

// An instant show in the middle of an animated one wins: the waiting path is dropped.
TEST(EnemyPathShower, AnInstantShowCancelsAWaitingAnimatedOne) {
    PathFixture f;
    f.shower->ShowPath(f.Path("VVV"), false);
    f.shower->ShowPath(f.Path("VFVFV"), true);
    f.Run(0.1f);
    f.shower->ShowPath(f.Path("VV"), false);
    EXPECT_FALSE(f.shower->IsHiding());
    ASSERT_EQ(f.shower->ActiveLines().size(), 1u);
    EXPECT_FLOAT_EQ(f.shower->ActiveLines()[0]->startWidth, 0.1f);
    // Had the waiting path survived, its three pieces would have appeared within this second, and
    // a leftover shrink would have changed the width. One two-point line at full width rules out
    // both.
    f.Run(1.0f);
    ASSERT_EQ(f.shower->ActiveLines().size(), 1u);
    EXPECT_EQ(f.shower->ActiveLines()[0]->positionCount(), 2);
    EXPECT_FLOAT_EQ(f.shower->ActiveLines()[0]->startWidth, 0.1f);
}

TEST(EnemyPathShower, WithoutALineTemplateNothingIsDrawnAndTheReasonIsLogged) {
    PathFixture f;
    f.shower->linePrefab = nullptr;
    f.shower->ShowPath(f.Path("VVV"), false);
    f.shower->ShowPath(f.Path("VVV"), true);
    f.Run(0.5f);
    EXPECT_TRUE(f.shower->ActiveLines().empty());
    // Two shows, one instant and one animated, must produce a single message, so the shower
    // reports the missing template once rather than on every call.
    EXPECT_EQ(f.tw.CountLogged("EnemyPathShower on 'Barrack': no line template (linePrefab) is set"), 1);
}

TEST(EnemyPathShower, DestroyedWhileAnimatingLeavesNothingRunning) {
    PathFixture f;
    f.shower->ShowPath(f.Path("VVV"), false);
    f.shower->ShowPath(f.Path("VFV"), true);
    f.Run(0.1f);
    Platform::Destroy(f.shower->gameObject());
    // The world keeps stepping after the object is gone, in the middle of the shrink, so a tween
    // left behind would still touch a destroyed line or be counted below.
    f.Run(1.0f);
    EXPECT_EQ(Platform::Tweens::TotalActiveTweens(), 0);
}
