// Drawing cost of the idle home screen of the real game as the window draws it: the software
// renderer into a 540 x 960 frame in the window's own pixel format (XRGB8888 on an X display),
// only what changed redrawn, beside the same frames drawn whole in the same run. Frames run on
// the fixed clock, 600 of them (10 s of play, five changes of the showcase picture); times
// are per frame. Also the run to profile: `--benchmark_filter=WhereChanged` under callgrind
// with --toggle-collect='*MeasuredFrame*'.
#include <benchmark/benchmark.h>

#include "bench/IdleHomeWindow.h"
#include "engine/core/Engine.h"
#include "engine/ui/CanvasGroup.h"

namespace {

using namespace engine;

constexpr int kFrames = 600;

struct IdleWindow : bench::IdleHomeWindow {
    // Past the entrance, so the frames measured are the idle ones.
    explicit IdleWindow(Uint32 format)
        : IdleHomeWindow("chimera_window_idle_bench", format, 60 * 4) {}
    void Frame(bool onlyChanges) {
        e.StepFrame();
        Draw(onlyChanges);
    }
};

// The measured frames, apart from the set-up (callgrind: --toggle-collect=*MeasuredFrame*).
[[gnu::noinline]] void MeasuredFrame(IdleWindow& w, bool onlyChanges) {
    w.Frame(onlyChanges);
}

void Run(benchmark::State& state, bool onlyChanges) {
    IdleWindow w(SDL_PIXELFORMAT_RGB888);
    if (!w.shown) {
        state.SkipWithError("the home screen did not show");
        return;
    }
    for (auto _ : state) MeasuredFrame(w, onlyChanges);
}

void BM_IdleWindowFrameWhereChanged(benchmark::State& state) {
    Run(state, true);
}
BENCHMARK(BM_IdleWindowFrameWhereChanged)->Iterations(kFrames)->Unit(benchmark::kMillisecond);

void BM_IdleWindowFrameDrawnWhole(benchmark::State& state) {
    Run(state, false);
}
BENCHMARK(BM_IdleWindowFrameDrawnWhole)->Iterations(kFrames)->Unit(benchmark::kMillisecond);

// The draw list of the idle home screen alone, beside the same walk with a group somewhere that
// ignores its parents, which makes the walk visit the hidden screens' subtrees too.
void DrawListBuild(benchmark::State& state, bool walkHidden) {
    IdleWindow w(SDL_PIXELFORMAT_RGB888);
    if (!w.shown) {
        state.SkipWithError("the home screen did not show");
        return;
    }
    CanvasGroup* ignoring = nullptr;
    if (walkHidden) {
        ignoring = w.e.CreateObject("ignoring")->AddComponent<CanvasGroup>();
        ignoring->ignoreParentGroups = true;
    }
    for (auto _ : state) {
        w.list.Build(w.e);
        benchmark::DoNotOptimize(w.list.commands().data());
    }
    state.counters["commands"] = double(w.list.commands().size());
}

void BM_IdleHomeDrawList(benchmark::State& state) {
    DrawListBuild(state, false);
}
BENCHMARK(BM_IdleHomeDrawList)->Unit(benchmark::kMicrosecond);

void BM_IdleHomeDrawListWalkingHidden(benchmark::State& state) {
    DrawListBuild(state, true);
}
BENCHMARK(BM_IdleHomeDrawListWalkingHidden)->Unit(benchmark::kMicrosecond);

}  // namespace
