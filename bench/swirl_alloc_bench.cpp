// Heap allocations per frame while the result screen's swirl turns, drawn as the window draws
// it (SDL's software renderer into a 540 x 960 XRGB8888 frame): the turned copy made by SDL
// (`sdl_turns`: SDL_RenderCopyExF, which makes and frees its surfaces on every copy; the same
// as --sdl-blits) beside the one made here into kept surfaces (`kept_turns`), in the same run,
// on the same reveal. Ours (allocs_*) go through the replaced operator new, SDL's (sdl_allocs_*)
// through SDL_malloc, counted by memory functions handed to SDL before it starts. The frames
// counted are those the swirl is on show, from the first after it appeared (its first copy
// grows the kept surfaces) to the last; each run reports the mean, the worst frame and how many
// frames allocated at all, over all of them and over those it only turns at its full size
// (`turning_*`): while it grows in and shrinks away the picture cache makes the swirl anew at
// each size, which is its own and counted in both runs alike. Ours are also split into those of
// stepping the game (`step_allocs_per_frame`, the same in both runs) and those of building and
// drawing the frame (`draw_allocs_per_frame`); `draw_ms_per_frame` and `draw_ms_worst` are the
// time building and drawing a frame of the show takes. CHIMERA_ALLOC_TRACE=sdl prints a backtrace of
// each of SDL's allocations in the frames counted to stderr. The reveal is then shown once more
// (`again_*`): the allocations of drawing (ours) and SDL's over every frame the swirl shows.
#include <SDL.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>

#include <execinfo.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <filesystem>
#include <memory>

#include "engine/backend/sdl/SdlCanvasRenderer.h"
#include "engine/core/Engine.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/ParticleEffect.h"
#include "game/data/DataManager.h"
#include "game/data/DataUser.h"
#include "game/screens/creation/home/ScreenHome.h"
#include "game/screens/creation/result/ScreenResult.h"
#include "game/shell/UIManager.h"
#include "tests/common/CountingAllocator.h"
#include "tests/common/HeadlessGame.h"

namespace {
const bool kCountingFromTheStart = (counting_allocator::counting = true);
std::atomic<long>& g_allocs = counting_allocator::allocations;

std::atomic<long> g_sdlAllocs{0};
// Set while a counted frame runs with tracing asked for.
std::atomic<bool> g_traceSdl{false}, g_inTrace{false};
void CountSdl(size_t size) {
    g_sdlAllocs.fetch_add(1, std::memory_order_relaxed);
    if (!g_traceSdl.load(std::memory_order_relaxed) || g_inTrace.exchange(true)) return;
    void* frames[24];
    int n = backtrace(frames, 24);
    char head[64];
    int len = std::snprintf(head, sizeof head, "-- SDL allocation of %zu bytes\n", size);
    if (len > 0) (void)!write(2, head, size_t(len));
    backtrace_symbols_fd(frames + 1, n - 1, 2);
    g_inTrace = false;
}
void* SdlMalloc(size_t size) {
    CountSdl(size);
    return std::malloc(size);
}
void* SdlCalloc(size_t count, size_t size) {
    CountSdl(count * size);
    return std::calloc(count, size);
}
void* SdlRealloc(void* p, size_t size) {
    CountSdl(size);
    return std::realloc(p, size);
}
void SdlFree(void* p) {
    std::free(p);
}
const bool g_sdlCounted = SDL_SetMemoryFunctions(SdlMalloc, SdlCalloc, SdlRealloc, SdlFree) == 0;

using namespace engine;

void BM_SwirlFrames(benchmark::State& state) {
    const bool sdlTurns = state.range(0) == 0;
    (void)kCountingFromTheStart;
    auto data = std::filesystem::temp_directory_path() / "chimera_swirl_alloc_bench";
    std::filesystem::remove_all(data);
    Engine e;
    headless_game::Register(e, data);
    e.scenes().LoadScene(0);
    if (!headless_game::StepUntilHome(e)) {
        state.SkipWithError("the home screen did not show");
        return;
    }
    TTF_Init();
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_RGB888));
    RendererPtr renderer(SDL_CreateSoftwareRenderer(surface.get()));
    SdlOptions options = SdlOptions{}.Resolved();
    options.sdlBlits = sdlTurns;
    auto canvas = std::make_unique<SdlCanvasRenderer>(renderer.get(), options, e.log());
    canvas->SetOutputFormat(SDL_PIXELFORMAT_RGB888);
    canvas->SetTargetSurface(surface.get());
    const Letterbox box = Letterbox::Fit(540, 960);
    DrawList list;

    // The result of two picks, as the mixing screen hands over.
    UIManager* ui = UIManager::Instance();
    DataUser* user = DataManager::Instance()->GetData<DataUser>();
    user->firstAnimal = AnimalNameEnum(1);
    user->secondAnimal = AnimalNameEnum(2);
    user->thirdAnimal = AnimalNameEnum(-1);
    ui->HideScreen<ScreenHome>();
    ScreenResult* result = ui->GetScreen<ScreenResult>();
    result->SetMixType(MixType::Mix2);
    ui->ShowScreen<ScreenResult>();

    const char* traceWanted = std::getenv("CHIMERA_ALLOC_TRACE");
    const bool trace = traceWanted && std::string_view(traceWanted) == "sdl";
    if (trace) {
        // The unwinder loads on its first use: outside the frames counted.
        void* frames[2];
        backtrace(frames, 2);
    }
    long stepTotal = 0;
    double drawTotalMs = 0, drawWorstMs = 0;
    long frames = 0, total = 0, sdlTotal = 0, worst = 0, sdlWorst = 0, allocating = 0;
    long turning = 0, turningTotal = 0, turningSdl = 0, turningWorst = 0;
    float lastScale = -1;
    bool seen = false;
    for (auto _ : state) {
        // The reveal up to the creature (about six seconds); the swirl shows in the middle.
        for (int i = 0; i < 60 * 8; ++i) {
            const long start = g_allocs.load(), sdlStart = g_sdlAllocs.load();
            // Only frames after the first the swirl showed are counted (see below).
            g_traceSdl = trace && seen;
            e.StepFrame();
            const long stepped = g_allocs.load() - start;
            const auto drawStart = std::chrono::steady_clock::now();
            list.Build(e);
            canvas->Draw(list.commands(), box);
            SDL_RenderFlush(renderer.get());
            const double drawMs =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() -
                                                          drawStart)
                    .count();
            g_traceSdl = false;
            const bool showing =
                result->fxMixing && result->fxMixing->gameObject->activeInHierarchy();
            // The first frame it shows grows what is kept; from the next on, steady.
            if (showing && !seen) {
                seen = true;
                continue;
            }
            if (!showing) {
                if (seen) break;
                continue;
            }
            const long n = g_allocs.load() - start, sdl = g_sdlAllocs.load() - sdlStart;
            const float scale = result->fxMixing->transform()->localScale.x;
            if (scale == lastScale) {
                ++turning;
                turningTotal += n;
                turningSdl += sdl;
                turningWorst = std::max(turningWorst, n + sdl);
            }
            lastScale = scale;
            ++frames;
            total += n;
            stepTotal += stepped;
            drawTotalMs += drawMs;
            drawWorstMs = std::max(drawWorstMs, drawMs);
            sdlTotal += sdl;
            worst = std::max(worst, n);
            sdlWorst = std::max(sdlWorst, sdl);
            allocating += n + sdl > 0;
        }
    }
    if (frames == 0) {
        state.SkipWithError("the swirl never showed");
        return;
    }
    // The same reveal once more: what grew in the first is kept, so every frame of the show,
    // the first one too, is counted.
    ui->HideScreen<ScreenResult>();
    result->SetMixType(MixType::Mix2);
    ui->ShowScreen<ScreenResult>();
    if (trace) std::fputs("== the reveal again\n", stderr);
    long againFrames = 0, againDraw = 0, againSdl = 0;
    bool againSeen = false;
    for (int i = 0; i < 60 * 8; ++i) {
        e.StepFrame();
        const long start = g_allocs.load(), sdlStart = g_sdlAllocs.load();
        g_traceSdl = trace && againSeen;
        list.Build(e);
        canvas->Draw(list.commands(), box);
        SDL_RenderFlush(renderer.get());
        g_traceSdl = false;
        const bool showing = result->fxMixing && result->fxMixing->gameObject->activeInHierarchy();
        if (!showing) {
            if (againSeen) break;
            continue;
        }
        againSeen = true;
        ++againFrames;
        againDraw += g_allocs.load() - start;
        againSdl += g_sdlAllocs.load() - sdlStart;
    }
    if (againFrames > 0) {
        state.counters["again_frames"] = double(againFrames);
        state.counters["again_draw_allocs_per_frame"] = double(againDraw) / double(againFrames);
        state.counters["again_sdl_allocs_per_frame"] = double(againSdl) / double(againFrames);
    }
    state.counters["frames"] = double(frames);
    state.counters["allocs_per_frame"] = double(total) / double(frames);
    state.counters["worst_frame"] = double(worst);
    state.counters["draw_ms_per_frame"] = drawTotalMs / double(frames);
    state.counters["draw_ms_worst"] = drawWorstMs;
    state.counters["step_allocs_per_frame"] = double(stepTotal) / double(frames);
    state.counters["draw_allocs_per_frame"] = double(total - stepTotal) / double(frames);
    if (g_sdlCounted) {
        state.counters["sdl_allocs_per_frame"] = double(sdlTotal) / double(frames);
        state.counters["sdl_worst_frame"] = double(sdlWorst);
    }
    state.counters["frames_allocating"] = double(allocating);
    if (turning > 0) {
        state.counters["turning_frames"] = double(turning);
        state.counters["turning_allocs_per_frame"] = double(turningTotal) / double(turning);
        state.counters["turning_sdl_allocs_per_frame"] = double(turningSdl) / double(turning);
        state.counters["turning_worst_frame"] = double(turningWorst);
    }
    state.counters["turned_here"] = double(canvas->rotatedHere());
    canvas.reset();
    TTF_Quit();
}
BENCHMARK(BM_SwirlFrames)
    ->Arg(0)
    ->Arg(1)
    ->ArgName("kept_turns")
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
