#include <benchmark/benchmark.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include "engine/core/Engine.h"
#include "engine/services/desktop/DesktopReachability.h"
#include "tests/common/CountingAllocator.h"

// The reachability check the idle home screen asks for once a second, on this machine's
// interface list: the game's own beside the directory iterator and a stream per interface it
// used before, with the heap allocations each makes per check.
namespace {

const bool kCountingFromTheStart = (counting_allocator::counting = true);
std::atomic<long>& g_allocs = counting_allocator::allocations;

bool StreamsCheck(const std::filesystem::path& interfaces) {
    std::error_code ec;
    std::filesystem::directory_iterator it(interfaces, ec), end;
    if (ec) return true;
    for (; it != end; it.increment(ec)) {
        if (ec) break;
        if (it->path().filename() == "lo") continue;
        std::ifstream state(it->path() / "operstate");
        std::string word;
        if (state >> word && (word == "up" || word == "unknown")) return true;
    }
    return false;
}

void BM_ReachabilityCheck(benchmark::State& state) {
    engine::Engine e;
    engine::DesktopReachability reach(e);
    long allocs = 0;
    for (auto _ : state) {
        // A second of real time between checks, as the screen sees them.
        e.time().Advance(engine::kTicksPerSecond);
        const long before = g_allocs.load();
        benchmark::DoNotOptimize(reach.internetReachability());
        allocs += g_allocs.load() - before;
    }
    state.counters["allocs_per_check"] = double(allocs) / double(state.iterations());
}
BENCHMARK(BM_ReachabilityCheck);

void BM_ReachabilityCheckWithStreams(benchmark::State& state) {
    const std::filesystem::path interfaces = "/sys/class/net";
    long allocs = 0;
    for (auto _ : state) {
        const long before = g_allocs.load();
        benchmark::DoNotOptimize(StreamsCheck(interfaces));
        allocs += g_allocs.load() - before;
    }
    state.counters["allocs_per_check"] = double(allocs) / double(state.iterations());
}
BENCHMARK(BM_ReachabilityCheckWithStreams);

}  // namespace
