#include <benchmark/benchmark.h>
#include <malloc.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/services/simulated/SimulatedAdUnit.h"

// What an advertisement unit keeps over a long session: the heap it holds after one and after
// ten hours of the game's reloads (one a minute, each failing, as with no fill), beside the
// same requests kept whole in a vector, as the unit's record was before.
namespace {

size_t HeapInUse() {
    return mallinfo2().uordblks;
}

engine::AdRequest Request(int i) {
    engine::AdRequest r;
    r.unitId = "house-interstitial-" + std::to_string(i % 3);
    r.keywords = {"animals", "creatures", "mixing"};
    r.extras = {{"collapsible", "bottom"}, {"placement", "create_click"}};
    return r;
}

void BM_AdUnitSession(benchmark::State& state) {
    const int loads = int(state.range(0)) * 60;
    long long kept = 0;
    for (auto _ : state) {
        engine::Engine e;
        auto unit =
            std::make_unique<engine::SimulatedAdUnit>(e, engine::AdFormat::Interstitial, "house");
        e.StepFrame();
        const size_t before = HeapInUse();
        for (int i = 0; i < loads; ++i) {
            unit->Load(Request(i));
            e.StepFrame();
            unit->Show("create_click");
            e.StepFrame();
        }
        kept = (long long)HeapInUse() - (long long)before;
        benchmark::DoNotOptimize(unit->loads.size());
    }
    state.counters["hours"] = double(state.range(0));
    state.counters["heap_kept_bytes"] = double(kept);
}
BENCHMARK(BM_AdUnitSession)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);

// The record as it was: every request, failure time and placement, kept.
void BM_EveryRequestKept(benchmark::State& state) {
    const int loads = int(state.range(0)) * 60;
    long long kept = 0;
    for (auto _ : state) {
        std::vector<engine::SimulatedAdUnit::LoadCall> calls;
        std::vector<engine::Ticks> failures;
        std::vector<std::string> shows;
        const size_t before = HeapInUse();
        for (int i = 0; i < loads; ++i) {
            calls.push_back({engine::Ticks(i), Request(i)});
            failures.push_back(engine::Ticks(i));
            shows.emplace_back("create_click");
        }
        kept = (long long)HeapInUse() - (long long)before;
        benchmark::DoNotOptimize(calls.data());
    }
    state.counters["hours"] = double(state.range(0));
    state.counters["heap_kept_bytes"] = double(kept);
}
BENCHMARK(BM_EveryRequestKept)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);

}  // namespace
