#include <benchmark/benchmark.h>

#include <deque>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "game/shell/AudioSourcePool.h"
#include "tests/common/CountingAllocator.h"

// Counts the heap allocations made while `counting` is set, so a benchmark can show what a
// steady stream of pool requests costs in allocations, not only in time.
namespace {
using counting_allocator::allocations;
using counting_allocator::counting;

constexpr int kCycles = 10000;
// Sources taken each frame: the pool's working size once it has grown.
constexpr int kPerFrame = 4;

// The audio service's pool: each frame takes kPerFrame sources; the ones taken the frame
// before have not been played, so the frame's first request hands them back first.
void BM_AudioSourcePool(benchmark::State& state) {
    engine::Engine e;
    auto* owner = e.CreateObject("AudioManager");
    auto* templ = owner->CreateChild("templateSource")->AddComponent<engine::AudioSource>();
    AudioSourcePool pool(templ, owner);
    for (int f = 0; f < 4; ++f) {  // grow to the working size
        e.StepFrame();
        for (int i = 0; i < kPerFrame; ++i) pool.GetSource();
    }
    long perRun = 0;
    for (auto _ : state) {
        allocations = 0;
        for (int c = 0; c < kCycles; c += kPerFrame) {
            e.StepFrame();
            counting = true;
            for (int i = 0; i < kPerFrame; ++i) benchmark::DoNotOptimize(pool.GetSource());
            counting = false;
        }
        perRun = allocations.load();
    }
    state.counters["allocations_per_10000"] = double(perRun);
    state.counters["sources"] = double(pool.totalCount());
}
BENCHMARK(BM_AudioSourcePool)->Unit(benchmark::kMillisecond);

// The idle queue the pool used before: a std::deque taking members at the front and
// putting them back at the back, the same number of times.
void BM_DequeIdleQueue(benchmark::State& state) {
    std::deque<int*> queue;
    int members[kPerFrame] = {};
    for (int& m : members) queue.push_back(&m);
    long perRun = 0;
    for (auto _ : state) {
        allocations = 0;
        counting = true;
        for (int c = 0; c < kCycles; ++c) {
            int* m = queue.front();
            queue.pop_front();
            benchmark::DoNotOptimize(m);
            queue.push_back(m);
        }
        counting = false;
        perRun = allocations.load();
    }
    state.counters["allocations_per_10000"] = double(perRun);
}
BENCHMARK(BM_DequeIdleQueue)->Unit(benchmark::kMillisecond);

}  // namespace
