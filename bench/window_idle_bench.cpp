// Drawing cost of the idle home screen of the real game as the window draws it: the software
// renderer into a 540 x 960 frame in the window's own pixel format (XRGB8888 on an X display),
// only what changed redrawn, beside the same frames drawn whole in the same run. Frames run on
// the fixed clock, 600 of them (10 s of play, five changes of the showcase picture); times
// are per frame. Also the run to profile: `--benchmark_filter=WhereChanged` under callgrind
// with --toggle-collect='*MeasuredFrame*'.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "engine/backend/sdl/FrameDiff.h"
#include "engine/backend/sdl/SdlCanvasRenderer.h"
#include "engine/core/Engine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/DrawList.h"
#include "tests/common/HeadlessGame.h"

namespace {

using namespace engine;

constexpr int kFrames = 600;

struct IdleWindow {
    Engine e;
    bool shown = false;
    SurfacePtr surface;
    RendererPtr renderer;
    std::unique_ptr<SdlCanvasRenderer> canvas;
    Letterbox box = Letterbox::Fit(540, 960);
    DrawList list;
    FrameDiff diff;
    std::vector<FrameDiff::Box> regions;

    explicit IdleWindow(Uint32 format) {
        auto data = std::filesystem::temp_directory_path() / "chimera_window_idle_bench";
        std::filesystem::remove_all(data);
        headless_game::Register(e, data);
        e.scenes().LoadScene(0);
        shown = headless_game::StepUntilHome(e);
        surface.reset(SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, format));
        renderer.reset(SDL_CreateSoftwareRenderer(surface.get()));
        canvas =
            std::make_unique<SdlCanvasRenderer>(renderer.get(), SdlOptions{}.Resolved(), e.log());
        canvas->SetOutputFormat(format);
        canvas->SetTargetSurface(surface.get());
        // Past the entrance, so the frames measured are the idle ones.
        for (int i = 0; i < 60 * 4; ++i) Frame(true);
    }
    void Frame(bool onlyChanges) {
        e.StepFrame();
        list.Build(e);
        if (!onlyChanges) {
            canvas->Draw(list.commands(), box);
        } else {
            canvas->Prepare(list.commands(), box);
            switch (diff.Compare(canvas->prepared(), canvas->CanvasBox(), regions)) {
                case FrameDiff::Outcome::Unchanged:
                    break;
                case FrameDiff::Outcome::Regions:
                    canvas->DrawRegions(list.commands(), regions);
                    break;
                case FrameDiff::Outcome::Full:
                    canvas->DrawPrepared(list.commands());
                    break;
            }
        }
        SDL_RenderFlush(renderer.get());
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
