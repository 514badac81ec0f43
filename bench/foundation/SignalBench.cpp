// Signal dispatch against the plain way of making a dispatch safe against listener changes:
// copying the list of callbacks on every dispatch.
#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <vector>

#include "Platform/Framework/Signal.h"

namespace {

// Times sending one int to 1, 10 or 100 listeners, through the framework's signal and through a
// baseline that copies its callback list first. Both benchmarks register one listener per receiver
// before the timed loop, so registration is not measured, and count one item per listener per
// dispatch, so rates compare across list sizes.
struct Receiver {
    long sum = 0;
    void OnValue(int v) { sum += v; }
};

class CopyingSignal {
public:
    void AddListener(Receiver* r) {
        listeners.push_back([r](int v) { r->OnValue(v); });
    }
    void Dispatch(int v) {
        // Callbacks run from the copy, so one that adds a listener cannot invalidate this loop;
        // the newcomer is first called by the next dispatch.
        const std::vector<std::function<void(int)>> snapshot = listeners;
        for (const auto& l : snapshot) l(v);
    }

private:
    std::vector<std::function<void(int)>> listeners;
};

void BM_SignalDispatch(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    std::vector<Receiver> receivers(static_cast<size_t>(count));
    Platform::Framework::Signal<int> signal;
    for (auto& r : receivers) signal.AddListener(&r, &Receiver::OnValue);
    for (auto _ : state) signal.Dispatch(1);
    benchmark::DoNotOptimize(receivers.front().sum);
    state.SetItemsProcessed(state.iterations() * count);
}

void BM_SignalDispatchBaselineCopyingList(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    // Sized up front and not grown afterwards, because the callbacks hold raw pointers to these
    // elements.
    std::vector<Receiver> receivers(static_cast<size_t>(count));
    CopyingSignal signal;
    for (auto& r : receivers) signal.AddListener(&r);
    for (auto _ : state) signal.Dispatch(1);
    benchmark::DoNotOptimize(receivers.front().sum);
    state.SetItemsProcessed(state.iterations() * count);
}

}  // namespace

BENCHMARK(BM_SignalDispatch)->Arg(1)->Arg(10)->Arg(100);
BENCHMARK(BM_SignalDispatchBaselineCopyingList)->Arg(1)->Arg(10)->Arg(100);
