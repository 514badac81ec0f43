// Physics queries on a level-sized scene of 2,000 colliders (1,520 hex cells, 480 walking units),
// the grid against the loop over every collider, in the same run; and what keeping the grid up to
// date costs each frame against merely reading every collider's pose.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <random>
#include <vector>

#include "Platform/Camera.h"
#include "Platform/GameObject.h"
#include "Platform/Physics/HexPrismCollider.h"
#include "Platform/Physics/LayerMask.h"
#include "Platform/Physics/PhysicsSystem.h"
#include "Platform/Physics/SphereCollider.h"
#include "Platform/Transform.h"
#include "Platform/World.h"

using namespace Platform;

namespace {

// Builds one scene of hex cells and spheres, then times overlap queries, raycasts and the pose
// sync on it, each beside a plainer counterpart. The constructor prepares the query inputs and
// runs them through both the grid and the loop; Report turns a mismatch into a benchmark error.
// The benchmarks share this scene through Scene(), so the steps taken by Walk in the sync
// benchmarks stay in place for whatever runs later.
constexpr int Columns = 40, Rows = 38, Units = 480;
constexpr int QueryCount = 1024;
constexpr float HexSize = 0.9f;

struct BenchScene {
    World world;
    PhysicsSystem* physics = nullptr;
    std::vector<Collider*> colliders;
    std::vector<SphereCollider*> units;
    std::vector<Vector3> sphereCentres;
    std::vector<Ray> taps;
    // The fixed seed repeats the same scene on each run. Units, query points and steps draw from
    // this one generator in turn, so an extra draw anywhere shifts the values after it.
    std::mt19937 random{2024};
    int enemyMask = LayerMask::GetMask({"Enemy"});
    int cellMask = LayerMask::GetMask({"Cell"});
    bool identical = true;

    // The remainder runs from 0 to 100000, so both ends can come up: 50000 between 0 and 1080
    // gives 540.
    float Uniform(float lo, float hi) { return lo + (hi - lo) * float(random() % 100001u) / 100000.0f; }
    Vector3 OnBoard(float y) {
        // The range follows the cell grid's pitch: 1.5 * 0.9 * 40 = 54 along x and about 59.2
        // along z. Braces evaluate left to right, so x is drawn before z whatever the compiler.
        return {Uniform(0, 1.5f * HexSize * Columns), y, Uniform(0, std::sqrt(3.0f) * HexSize * Rows)};
    }

    BenchScene() {
        physics = &PhysicsSystem::Current();
        for (int c = 0; c < Columns; ++c)
            for (int r = 0; r < Rows; ++r) {
                GameObject* go = GameObject::Create("Cell");
                go->SetLayer(LayerMask::NameToLayer("Cell"));
                // Columns stand 1.35 apart and rows about 1.56, with odd columns pushed half a row
                // along z so the hexes interlock: column 1, row 0 lands at x 1.35, z about 0.78.
                go->transform()->SetLocalPosition(
                    {1.5f * HexSize * float(c), 0, std::sqrt(3.0f) * HexSize * (float(r) + 0.5f * float(c & 1))});
                auto* hex = go->AddComponent<HexPrismCollider>();
                hex->SetCircumradius(HexSize);
                hex->SetHeight(0.2f);
                colliders.push_back(hex);
            }
        for (int i = 0; i < Units; ++i) {
            GameObject* go = GameObject::Create("Unit");
            go->SetLayer(LayerMask::NameToLayer("Enemy"));
            go->transform()->SetLocalPosition(OnBoard(0.4f));
            auto* sphere = go->AddComponent<SphereCollider>();
            sphere->SetRadius(0.3f);
            units.push_back(sphere);
            colliders.push_back(sphere);
        }
        GameObject* cameraObject = GameObject::Create("Main Camera");
        // An x of 27 is the middle of the 54-wide board.
        cameraObject->transform()->SetLocalPosition({27, 30, -10});
        cameraObject->transform()->SetEulerAngles({60, 0, 0});
        Camera* camera = cameraObject->AddComponent<Camera>();
        for (int i = 0; i < QueryCount; ++i) {
            sphereCentres.push_back(OnBoard(0));
            // Rays are made here, ahead of the timed loops, so the raycast figures leave out the
            // camera's work.
            taps.push_back(camera->ScreenPointToRay({Uniform(0, 1080), Uniform(0, 1920)}));
        }
        // Has to come last: it needs the finished scene and both query lists.
        CheckSameAnswers();
    }

    void CheckSameAnswers() {
        std::vector<Collider*> a, b;
        for (int i = 0; i < QueryCount; ++i) {
            physics->OverlapSphere(sphereCentres[size_t(i)], 3.0f, a, enemyMask);
            physics->OverlapSphereBruteForce(sphereCentres[size_t(i)], 3.0f, b, enemyMask);
            // Vectors compare element by element, so the two searches must agree on the order of
            // the colliders as well as on which ones they find.
            identical = identical && a == b;
            RaycastHit x, y;
            const bool hx = physics->Raycast(taps[size_t(i)], x, 1000.0f, cellMask);
            const bool hy = physics->RaycastBruteForce(taps[size_t(i)], y, 1000.0f, cellMask);
            // Two misses count as agreement, and the hit records are compared only when both rays
            // hit. Distances must match exactly, with no tolerance, so both paths have to arrive
            // at the same float.
            identical = identical && hx == hy && (!hx || (x.collider == y.collider && x.distance == y.distance));
        }
    }

    // Every unit takes a small step, as they do each frame.
    void Walk() {
        for (SphereCollider* unit : units) {
            Vector3 p = unit->transform()->localPosition();
            p.x += Uniform(-0.05f, 0.05f);
            p.z += Uniform(-0.05f, 0.05f);
            unit->transform()->SetLocalPosition(p);
        }
    }
};

BenchScene& Scene() {
    // Built on the first call. Each benchmark calls this before its timed loop, so the setup and
    // the cross-check stay out of the figures.
    static std::unique_ptr<BenchScene> scene = std::make_unique<BenchScene>();
    return *scene;
}

void Report(benchmark::State& state, const BenchScene& scene) {
    state.counters["colliders"] = double(scene.physics->ColliderCount());
    state.counters["identical"] = scene.identical ? 1 : 0;
    if (!scene.identical) state.SkipWithError("the grid and the loop disagree");
}

void BM_OverlapSphere_Grid(benchmark::State& state) {
    BenchScene& s = Scene();
    std::vector<Collider*> results;
    // The running total is handed to DoNotOptimize after the loop, which keeps the queries from
    // being discarded as unused work.
    size_t next = 0, found = 0;
    for (auto _ : state) {
        found += size_t(s.physics->OverlapSphere(s.sphereCentres[next], 3.0f, results, s.enemyMask));
        // Wraps from 1023 back to 0, so long runs cycle through the prepared centres.
        next = (next + 1) % QueryCount;
    }
    benchmark::DoNotOptimize(found);
    Report(state, s);
}

void BM_OverlapSphere_BruteForce(benchmark::State& state) {
    // Uses the same centres, radius and mask as the grid version, in the same order, so the two
    // times differ by the search alone.
    BenchScene& s = Scene();
    std::vector<Collider*> results;
    size_t next = 0, found = 0;
    for (auto _ : state) {
        found += size_t(s.physics->OverlapSphereBruteForce(s.sphereCentres[next], 3.0f, results, s.enemyMask));
        next = (next + 1) % QueryCount;
    }
    benchmark::DoNotOptimize(found);
    Report(state, s);
}

void BM_Raycast_Grid(benchmark::State& state) {
    BenchScene& s = Scene();
    RaycastHit hit;
    size_t next = 0, hits = 0;
    for (auto _ : state) {
        // Only cells are in the mask, so the spheres above the board cannot be hit.
        hits += s.physics->Raycast(s.taps[next], hit, 1000.0f, s.cellMask) ? 1 : 0;
        next = (next + 1) % QueryCount;
    }
    benchmark::DoNotOptimize(hits);
    Report(state, s);
}

void BM_Raycast_BruteForce(benchmark::State& state) {
    BenchScene& s = Scene();
    RaycastHit hit;
    size_t next = 0, hits = 0;
    for (auto _ : state) {
        hits += s.physics->RaycastBruteForce(s.taps[next], hit, 1000.0f, s.cellMask) ? 1 : 0;
        next = (next + 1) % QueryCount;
    }
    benchmark::DoNotOptimize(hits);
    Report(state, s);
}

// The once-a-frame read of the poses that changed (the units'), with the grid re-binned for the
// units that moved cells.
void BM_FrameSync_Grid(benchmark::State& state) {
    BenchScene& s = Scene();
    for (auto _ : state) {
        // The walk is kept off the clock, but it has to happen every iteration: without it no pose
        // would have changed since the previous sync.
        state.PauseTiming();
        s.Walk();
        state.ResumeTiming();
        s.physics->SyncTransforms();
    }
    Report(state, s);
}

// The reference: reading every collider's world shape from its transform, as a sync that did not
// know what had changed would.
void BM_FrameSync_ReadPosesOnly(benchmark::State& state) {
    BenchScene& s = Scene();
    float sum = 0.0f;
    for (auto _ : state) {
        state.PauseTiming();
        s.Walk();
        state.ResumeTiming();
        // Visits all 2,000 colliders although only the 480 units moved. Summing a coordinate gives
        // each shape a use, so the reads cannot be dropped.
        for (Collider* c : s.colliders) sum += c->WorldShape().Center().x;
    }
    benchmark::DoNotOptimize(sum);
    Report(state, s);
}

}  // namespace

BENCHMARK(BM_OverlapSphere_Grid);
BENCHMARK(BM_OverlapSphere_BruteForce);
BENCHMARK(BM_Raycast_Grid);
BENCHMARK(BM_Raycast_BruteForce);
// Registered after the queries, so in a default run the overlap and raycast timings see the units
// where the constructor placed and checked them.
BENCHMARK(BM_FrameSync_Grid);
BENCHMARK(BM_FrameSync_ReadPosesOnly);

BENCHMARK_MAIN();
