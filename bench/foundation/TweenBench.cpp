// Updating 10,000 running float tweens per frame, against the same tweens done the naive way:
// a list of shared tween objects driven by heap-allocated closures re-created every frame.
// Both figures, their ratio and the heap allocations per frame are reported on the tween row.
#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <list>
#include <memory>
#include <vector>

#include "HeapCount.h"
#include "Platform/Tween/Tweens.h"
#include "Platform/World.h"

// Heap allocations made by this program, to show the tween update makes none.
using HeapCount::allocations;

namespace {

constexpr int TweenCount = 10000;
constexpr float FrameStep = 1.0f / 60.0f;

// Ends run from 1 to 7 and durations from 0.5 to 1.4 seconds: tween 9 goes to 3 in 1.4 seconds.
// The mix keeps the tweens from all turning round on the same frame.
float EndOf(int i) { return 1.0f + static_cast<float>(i % 7); }
float DurationOf(int i) { return 0.5f + 0.1f * static_cast<float>(i % 10); }

// The naive way: every frame makes one closure per tween (too big for std::function's small
// buffer, so each is a heap allocation) and runs them.
class NaiveTweens {
public:
    struct Item {
        std::function<float()> getter;
        std::function<void(float)> setter;
        float start = 0, end = 0, duration = 1, elapsed = 0;
        bool started = false;
    };

    // Keeps the bare pointer in both closures, so the float must stay at its address for as long
    // as `Update` is called.
    void Add(float* value, float end, float duration) {
        auto item = std::make_shared<Item>();
        item->getter = [value] { return *value; };
        item->setter = [value](float v) { *value = v; };
        item->end = end;
        item->duration = duration;
        items.push_back(std::move(item));
    }

    void Update(float dt) {
        // Clearing destroys last frame's closures but keeps the vector's capacity, so later frames
        // allocate for the closures and not for the list.
        work.clear();
        for (const std::shared_ptr<Item>& item : items)
            work.push_back([item, dt] {
                if (!item->started) {
                    // The start value is read on the first update, not when the tween is added.
                    item->start = item->getter();
                    item->started = true;
                }
                item->elapsed += dt;
                // Endless yoyo with OutQuad, as the tweens below.
                const float cycle = item->elapsed / item->duration;
                // Whole cycles done; odd ones run backwards. With a duration of 0.5 and 0.6
                // elapsed, `cycle` is 1.2, `loop` is 1 and `t` goes from 0.2 to 0.8. The easing
                // gives -0.8 * (0.8 - 2) = 0.96, so a tween from 0 to 1 stands at 0.96.
                const int loop = static_cast<int>(cycle);
                float t = cycle - static_cast<float>(loop);
                if (loop % 2 == 1) t = 1.0f - t;
                const float eased = -t * (t - 2.0f);
                item->setter(item->start + (item->end - item->start) * eased);
            });
        for (const std::function<void()>& w : work) w();
    }

private:
    std::list<std::shared_ptr<Item>> items;
    std::vector<std::function<void()>> work;
};

// Reads the clock only before and after all the frames and divides the span, so the cost of the
// clock itself is spread over them. `frames` must be above zero.
template <class Step>
double NanosecondsPerFrame(int frames, const Step& step) {
    const auto begin = std::chrono::steady_clock::now();
    for (int i = 0; i < frames; ++i) step();
    const auto end = std::chrono::steady_clock::now();
    return std::chrono::duration<double, std::nano>(end - begin).count() / frames;
}

// The tweens hold pointers into `values`, which must already have `TweenCount` elements and must
// not be resized afterwards. Endless loops keep all of them running however many iterations the
// benchmark library chooses.
void MakeTweens(std::vector<float>& values) {
    Platform::Tweens::SetCapacity(TweenCount, 10);
    for (int i = 0; i < TweenCount; ++i) {
        float* v = &values[static_cast<size_t>(i)];
        Platform::Tweens::To([v] { return *v; }, [v](float x) { *v = x; }, EndOf(i), DurationOf(i))
            ->SetLoops(-1, Platform::LoopType::Yoyo);
    }
}

// Uses the same ends and durations as `MakeTweens`, so both sides compute the same kind of motion.
void MakeNaive(NaiveTweens& naive, std::vector<float>& values) {
    for (int i = 0; i < TweenCount; ++i) naive.Add(&values[static_cast<size_t>(i)], EndOf(i), DurationOf(i));
}

void BM_TweenUpdate10k(benchmark::State& state) {
    Platform::World world;
    std::vector<float> values(TweenCount, 0.0f);
    MakeTweens(values);
    world.Step(FrameStep);  // the tweens start on the frame after they are made
    world.Step(FrameStep);

    const size_t allocationsBefore = allocations;
    for (auto _ : state) {
        world.Step(FrameStep);
        benchmark::ClobberMemory();
    }
    const double allocationsPerFrame =
        static_cast<double>(allocations - allocationsBefore) / static_cast<double>(state.iterations());
    benchmark::DoNotOptimize(values.data());

    // The baseline, in the same run on the same machine state, timed the same way as the tweens.
    constexpr int frames = 200;
    const double tweenNs = NanosecondsPerFrame(frames, [&] { world.Step(FrameStep); });
    std::vector<float> naiveValues(TweenCount, 0.0f);
    NaiveTweens naive;
    MakeNaive(naive, naiveValues);
    naive.Update(FrameStep);
    const size_t naiveBefore = allocations;
    const double naiveNs = NanosecondsPerFrame(frames, [&] { naive.Update(FrameStep); });
    const double naiveAllocationsPerFrame = static_cast<double>(allocations - naiveBefore) / frames;
    benchmark::DoNotOptimize(naiveValues.data());

    state.counters["tween_ns_per_frame"] = tweenNs;
    state.counters["naive_ns_per_frame"] = naiveNs;
    state.counters["speedup_vs_naive"] = naiveNs / tweenNs;
    state.counters["allocs_per_frame"] = allocationsPerFrame;
    state.counters["naive_allocs_per_frame"] = naiveAllocationsPerFrame;
    state.SetItemsProcessed(state.iterations() * TweenCount);
}

void BM_TweenUpdate10kBaselineNaive(benchmark::State& state) {
    std::vector<float> values(TweenCount, 0.0f);
    NaiveTweens naive;
    MakeNaive(naive, values);
    naive.Update(FrameStep);
    const size_t allocationsBefore = allocations;
    for (auto _ : state) {
        naive.Update(FrameStep);
        benchmark::ClobberMemory();
    }
    state.counters["allocs_per_frame"] =
        static_cast<double>(allocations - allocationsBefore) / static_cast<double>(state.iterations());
    benchmark::DoNotOptimize(values.data());
    state.SetItemsProcessed(state.iterations() * TweenCount);
}

}  // namespace

// The row's time is shown in microseconds while its `_ns_per_frame` counters are in nanoseconds, a
// factor of 1,000 when comparing them.
BENCHMARK(BM_TweenUpdate10k)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TweenUpdate10kBaselineNaive)->Unit(benchmark::kMicrosecond);
