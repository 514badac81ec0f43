// Saving a store of many members: the store's own writer, member by member, against the same text
// built the slow way, by inserting every member into an ordered JSON object (each insertion looks
// the key up among those before it) and dumping it. Both write and sync the file the same way.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "Platform/KeyValueStore.h"

namespace {

namespace fs = std::filesystem;

std::string Key(int i) { return "CHEST_" + std::to_string(i) + "_INFO"; }
std::string Value(int i) { return "{\n  \"ChestID\": " + std::to_string(i) + ",\n  \"TimerStarted\": false\n}"; }

fs::path BenchDirectory() {
    const fs::path dir = fs::temp_directory_path() / ("hexhold_bench_store_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    return dir;
}

void BM_Save_MemberByMember(benchmark::State& state) {
    const fs::path dir = BenchDirectory();
    Platform::KeyValueStore store;
    store.Open(dir.string());
    for (int i = 0; i < state.range(0); ++i) store.SetString(Key(i), Value(i));
    for (auto _ : state) benchmark::DoNotOptimize(store.Save());
    state.SetComplexityN(state.range(0));
    fs::remove_all(dir);
}

void BM_Save_ThroughOrderedObject(benchmark::State& state) {
    const fs::path dir = BenchDirectory();
    fs::create_directories(dir);
    const std::string path = (dir / "store.json").string();
    for (auto _ : state) {
        nlohmann::ordered_json root = nlohmann::ordered_json::object();
        for (int i = 0; i < state.range(0); ++i) root[Key(i)] = Value(i);
        const std::string text = root.dump(2) + "\n";
        FILE* f = std::fopen((path + ".tmp").c_str(), "wb");
        std::fwrite(text.data(), 1, text.size(), f);
        std::fflush(f);
        ::fsync(::fileno(f));
        std::fclose(f);
        benchmark::DoNotOptimize(std::rename((path + ".tmp").c_str(), path.c_str()));
    }
    state.SetComplexityN(state.range(0));
    fs::remove_all(dir);
}

}  // namespace

BENCHMARK(BM_Save_MemberByMember)->RangeMultiplier(4)->Range(1250, 20000)->Complexity()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Save_ThroughOrderedObject)
    ->RangeMultiplier(4)
    ->Range(1250, 20000)
    ->Complexity()
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
