// Heap allocations per frame on the idle home screen of the real game: the engine's frame
// alone, and the frame drawn as the window draws it (only what changed) beside the frame drawn
// whole. Frames run on the fixed clock, 600 of them (10 s of play, five changes of the showcase
// picture), and 3600 (60 s) for the advertisement retries, whose back-off grows to a minute.
// Each reports the worst frame and the total beside the mean, so a single allocating frame
// cannot hide in an average.
//
// Ours and SDL's are counted apart. Ours (allocs_*) go through the replaced operator new: the
// game, the engine and the C++ library on their behalf; draw_allocs_total is the part of them
// made building and drawing the frame (the draw list and the renderer with its caches), the
// rest is the engine's step. SDL's (sdl_allocs_*) go through SDL_malloc, counted by memory
// functions handed to SDL before it starts: decoding a new picture, its surfaces and textures.
// What SDL_image's decoder allocates with plain malloc is in neither. The engine's step keeps
// one source of its own: the advertisement unit's test double records every load request
// (`SimulatedAdUnit::loads`), a copy per retry.
//
// CHIMERA_ALLOC_TRACE=1 prints a backtrace of every allocation of ours to stderr, =sdl of every
// one of SDL's; the frames are addresses (binary+offset) that
// `addr2line -Cfie bench/frame_alloc_bench` turns into lines.
#include <SDL.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>
#include <execinfo.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <new>
#include <string_view>

#include "bench/IdleHomeWindow.h"
#include "engine/core/Engine.h"
#include "game/scenes/GameScenes.h"
#include "game/shell/UIManager.h"

namespace {
std::atomic<long> g_allocs{0};
// Set while a measured frame runs with tracing on: of ours, of SDL's.
std::atomic<bool> g_trace{false}, g_traceSdl{false};
// Guards against the trace's own allocations (none expected once the unwinder is loaded).
std::atomic<bool> g_inTrace{false};

void Trace(const char* whose, std::size_t size) {
    if (g_inTrace.exchange(true)) return;
    void* frames[32];
    int n = backtrace(frames, 32);
    char head[64];
    int len = std::snprintf(head, sizeof head, "-- %sallocation of %zu bytes\n", whose, size);
    if (len > 0) (void)!write(2, head, size_t(len));
    backtrace_symbols_fd(frames + 1, n - 1, 2);
    g_inTrace = false;
}

[[gnu::noinline]] void* Take(std::size_t size) {
    g_allocs.fetch_add(1, std::memory_order_relaxed);
    if (g_trace.load(std::memory_order_relaxed)) Trace("", size);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
[[gnu::noinline]] void Give(void* p) noexcept {
    std::free(p);
}

// SDL's allocations, counted through its own memory functions. Set before main, ahead of any
// SDL call; they hand out the C library's blocks, so any freed here that came before match.
std::atomic<long> g_sdlAllocs{0};
void* SdlMalloc(size_t size) {
    g_sdlAllocs.fetch_add(1, std::memory_order_relaxed);
    if (g_traceSdl.load(std::memory_order_relaxed)) Trace("SDL ", size);
    return std::malloc(size);
}
void* SdlCalloc(size_t count, size_t size) {
    g_sdlAllocs.fetch_add(1, std::memory_order_relaxed);
    if (g_traceSdl.load(std::memory_order_relaxed)) Trace("SDL ", size);
    return std::calloc(count, size);
}
void* SdlRealloc(void* p, size_t size) {
    g_sdlAllocs.fetch_add(1, std::memory_order_relaxed);
    if (g_traceSdl.load(std::memory_order_relaxed)) Trace("SDL ", size);
    return std::realloc(p, size);
}
void SdlFree(void* p) {
    std::free(p);
}
const bool g_sdlCounted = SDL_SetMemoryFunctions(SdlMalloc, SdlCalloc, SdlRealloc, SdlFree) == 0;
}  // namespace

void* operator new(std::size_t size) {
    return Take(size);
}
void* operator new[](std::size_t size) {
    return Take(size);
}
void operator delete(void* p) noexcept {
    Give(p);
}
void operator delete[](void* p) noexcept {
    Give(p);
}
void operator delete(void* p, std::size_t) noexcept {
    Give(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    Give(p);
}

namespace {

using namespace engine;

constexpr int kFrames = 600;
constexpr int kLongFrames = 60 * 60;

enum class Traced { None, Ours, Sdl };
Traced TraceWanted() {
    const char* v = std::getenv("CHIMERA_ALLOC_TRACE");
    if (!v || !*v || *v == '0') return Traced::None;
    // The unwinder loads on its first use; let that happen outside the measured frames.
    void* frames[2];
    backtrace(frames, 2);
    return std::string_view(v) == "sdl" ? Traced::Sdl : Traced::Ours;
}

// The idle home as the window draws it, with the allocations of ours made building and drawing
// its frames (not stepping them) counted since the count began.
struct IdleHome : bench::IdleHomeWindow {
    long drawAllocs = 0;
    // Past the entrance and through a few showcase changes, so every cache and buffer grew.
    IdleHome() : IdleHomeWindow("chimera_frame_alloc_bench", SDL_PIXELFORMAT_RGB888, 60 * 8) {}
    void Frame(bool onlyChanges) {
        e.StepFrame();
        const long start = g_allocs.load();
        Draw(onlyChanges);
        drawAllocs += g_allocs.load() - start;
    }
};

void Count(benchmark::State& state, IdleHome& home, int mode) {
    if (!home.shown) {
        state.SkipWithError("the home screen did not show");
        return;
    }
    home.redrawnPixels = 0;
    home.drawAllocs = 0;
    const Traced trace = TraceWanted();
    long before = g_allocs.load(), sdlBefore = g_sdlAllocs.load();
    long worst = 0, framesAllocating = 0, sdlWorst = 0;
    for (auto _ : state) {
        long start = g_allocs.load(), sdlStart = g_sdlAllocs.load();
        g_trace = trace == Traced::Ours;
        g_traceSdl = trace == Traced::Sdl;
        if (mode == 0)
            home.e.StepFrame();
        else
            home.Frame(mode == 1);
        g_trace = g_traceSdl = false;
        long n = g_allocs.load() - start;
        worst = std::max(worst, n);
        framesAllocating += n > 0;
        sdlWorst = std::max(sdlWorst, g_sdlAllocs.load() - sdlStart);
    }
    const long total = g_allocs.load() - before;
    state.counters["allocs_per_frame"] = double(total) / double(state.iterations());
    state.counters["allocs_total"] = double(total);
    state.counters["worst_frame"] = double(worst);
    state.counters["frames_allocating"] = double(framesAllocating);
    if (g_sdlCounted) {
        state.counters["sdl_allocs_total"] = double(g_sdlAllocs.load() - sdlBefore);
        state.counters["sdl_worst_frame"] = double(sdlWorst);
    }
    if (mode != 0) state.counters["draw_allocs_total"] = double(home.drawAllocs);
    if (mode == 1)
        state.counters["redrawn_share"] = double(home.redrawnPixels) / double(state.iterations()) /
                                          double(home.canvas->CanvasBox().area());
}

void BM_IdleHomeEngineFrame(benchmark::State& state) {
    IdleHome home;
    Count(state, home, 0);
}
BENCHMARK(BM_IdleHomeEngineFrame)->Iterations(kFrames)->Unit(benchmark::kMillisecond);

void BM_IdleHomeFrameDrawnWhereChanged(benchmark::State& state) {
    IdleHome home;
    Count(state, home, 1);
}
BENCHMARK(BM_IdleHomeFrameDrawnWhereChanged)->Iterations(kFrames)->Unit(benchmark::kMillisecond);

void BM_IdleHomeFrameDrawnWhole(benchmark::State& state) {
    IdleHome home;
    Count(state, home, 2);
}
BENCHMARK(BM_IdleHomeFrameDrawnWhole)->Iterations(kFrames)->Unit(benchmark::kMillisecond);

// A minute: the advertisement retries back off to 64 s, so the 10 s window sees only the first.
BENCHMARK(BM_IdleHomeEngineFrame)
    ->Name("BM_IdleHomeEngineFrame/60s")
    ->Iterations(kLongFrames)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IdleHomeFrameDrawnWhereChanged)
    ->Name("BM_IdleHomeFrameDrawnWhereChanged/60s")
    ->Iterations(kLongFrames)
    ->Unit(benchmark::kMillisecond);

}  // namespace
