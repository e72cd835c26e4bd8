#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "tests/common/CountingAllocator.h"

// Every heap allocation of the process is counted, so a frame that allocates shows up.
namespace {
const bool kCountingFromTheStart = (counting_allocator::counting = true);
std::atomic<long>& g_allocs = counting_allocator::allocations;

using namespace engine;

// 500 objects carrying 1,000 endless tweens of the kinds the screens use.
struct World {
    Engine engine;
    std::vector<GameObject*> objects;
    std::vector<float> alphas = std::vector<float>(500, 1.f);

    explicit World(bool withSequences) {
        for (int i = 0; i < 500; ++i) objects.push_back(engine.CreateObject("o"));
        int made = 0;
        for (int i = 0; i < 500; ++i) {
            Transform* t = &objects[size_t(i)]->transform;
            DoScale(t, 0.95f, 0.5f + 0.001f * float(i)).SetLoops(-1, LoopType::Yoyo);
            ++made;
            if (withSequences && i % 5 == 0) {
                // 100 sequences of 5 tweens each
                NewSequence(engine)
                    .Append(DoLocalMoveX(t, 100, 0.3f))
                    .Append(DoLocalMoveY(t, 50, 60.f).SetSpeedBased())
                    .AppendCallback([] {})
                    .Append(DoRotate(t, {0, 0, 90}, 0.2f, RotateMode::WorldAxisAdd))
                    .Join(DoLocalMoveX(t, 0, 0.2f))
                    .Append(DoLocalMoveY(t, 0, 0.25f))
                    .SetLoops(-1)
                    .SetTarget(t);
                made += 5;
            } else if (!withSequences) {
                if (i % 10 == 0) {
                    float* a = &alphas[size_t(i)];
                    TweenFloat(
                        engine, a, {}, [a] { return *a; }, [a](float v) { *a = v; }, 0.f, 0.7f)
                        .SetLoops(-1, LoopType::Yoyo);
                } else if (i % 10 == 1) {
                    DoRotate(t, {0, 0, 720}, 4.f, RotateMode::WorldAxisAdd)
                        .SetEase(Ease::Linear)
                        .SetLoops(-1, LoopType::Yoyo);
                } else {
                    DoLocalMoveY(t, 120, 0.8f).SetLoops(-1, LoopType::Restart);
                }
                ++made;
            }
        }
        (void)made;
        // Warm up: past the starts, the first loops and every lazily grown buffer.
        for (int i = 0; i < 600; ++i) engine.StepFrame();
    }
};

void Report(benchmark::State& state, long allocs, TweenManager& m) {
    state.counters["allocs_per_frame"] =
        benchmark::Counter(double(allocs) / double(state.iterations()));
    state.counters["tweens"] = double(m.activeCount());
}

// One whole engine frame: clock, 500 objects, the tween update.
void BM_FrameWith1000Tweens(benchmark::State& state) {
    World w(state.range(0) != 0);
    TweenManager& m = w.engine.Get<TweenManager>();
    long before = g_allocs.load();
    for (auto _ : state) w.engine.StepFrame();
    Report(state, g_allocs.load() - before, m);
}
BENCHMARK(BM_FrameWith1000Tweens)->Arg(0)->Arg(1)->ArgName("sequences");

// The tween update alone, the clock moved by hand.
void BM_TweenUpdateOnly(benchmark::State& state) {
    World w(state.range(0) != 0);
    TweenManager& m = w.engine.Get<TweenManager>();
    long before = g_allocs.load();
    for (auto _ : state) {
        w.engine.time().Advance(w.engine.fixedDelta);
        m.Update();
    }
    Report(state, g_allocs.load() - before, m);
}
BENCHMARK(BM_TweenUpdateOnly)->Arg(0)->Arg(1)->ArgName("sequences");

// Kill and pause by target: one hash lookup each, among 1,000 tweens.
void BM_PauseResumeByTarget(benchmark::State& state) {
    World w(false);
    TweenManager& m = w.engine.Get<TweenManager>();
    Transform* t = &w.objects[250]->transform;
    for (auto _ : state) {
        m.Pause(t);
        m.Play(t);
    }
}
BENCHMARK(BM_PauseResumeByTarget);

// Tweens made and finished every frame, as the screens make them (fades on their own keys, short
// sequences of moves and a callback), counted after a warm-up: what a tween costs the heap.
void BM_CreateAndFinish(benchmark::State& state) {
    const bool sequences = state.range(0) != 0;
    constexpr int kPerFrame = 1000;
    Engine e;
    std::vector<float> values(kPerFrame, 0.f);
    std::vector<GameObject*> objects;
    for (int i = 0; i < kPerFrame / 2; ++i) objects.push_back(e.CreateObject("o"));
    long made = 0;
    auto frame = [&] {
        if (!sequences) {
            // Each fade lasts one frame: made in this frame, finished in the next.
            for (int i = 0; i < kPerFrame; ++i) {
                float* v = &values[size_t(i)];
                TweenFloat(
                    e, v, {}, [v] { return *v; }, [v](float x) { *v = x; }, 1.f - *v, 1 / 60.f);
            }
            made += kPerFrame;
        } else {
            // Half as many sequences of a move and a scale joined, then a callback.
            for (int i = 0; i < kPerFrame / 2; ++i) {
                Transform* t = &objects[size_t(i)]->transform;
                NewSequence(e)
                    .Append(DoLocalMoveX(t, float(i), 1 / 60.f))
                    .Join(DoScale(t, 1.1f, 1 / 60.f))
                    .AppendCallback([] {})
                    .SetTarget(t);
            }
            made += kPerFrame / 2 * 3;
        }
        e.StepFrame();
    };
    for (int i = 0; i < 120; ++i) frame();
    made = 0;
    long before = g_allocs.load();
    for (auto _ : state) frame();
    long allocs = g_allocs.load() - before;
    e.StepFrame();
    if (e.Get<TweenManager>().activeCount() != 0)
        state.SkipWithError("the tweens did not all finish");
    state.counters["allocs_per_tween"] = double(allocs) / double(made);
    state.counters["tweens_per_frame"] = double(made) / double(state.iterations());
}
BENCHMARK(BM_CreateAndFinish)->Arg(0)->Arg(1)->ArgName("sequences");

}  // namespace

// The tween step against tweeny's, in the same program, like with like: on each side N float
// tweens (100 to 200,000) from 1 to 0 with the same ease (out-quad), of the same lengths, stepped
// by one frame per iteration through the library's own frame step (ours: the clock moves
// 1/60 s and the manager updates; tweeny: step() by 16 of its integer milliseconds), each new
// value written to its own float. tweeny keeps a duration in 16 bits of milliseconds, so the
// tweens last 60 s plus up to 5 s and every run is held to 3,000 frames (50 s of play): no
// tween of either side reaches its end, which each side checks after the run (a finished tween
// costs nothing and would flatter it). Every frame ends with a memory clobber and both value
// arrays are used after the loop, so no write is optimised away. The figure is the time per
// tween and frame; compare the two in the same run, count by count.
namespace {

constexpr int kStepFrames = 3000;
constexpr double kStepSeconds = 60;

double LengthOf(int i, int count) {
    return kStepSeconds + 5.0 * double(i) / double(count);
}

void PerTween(benchmark::State& state, int count) {
    state.counters["ns_per_tween"] =
        benchmark::Counter(double(state.iterations()) * count,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_StepFloatTweens(benchmark::State& state) {
    const int count = int(state.range(0));
    Engine e;
    std::vector<float> values(size_t(count), 1.f);
    for (int i = 0; i < count; ++i) {
        float* v = &values[size_t(i)];
        TweenFloat(
            e, v, {}, [v] { return *v; }, [v](float x) { *v = x; }, 0.f, float(LengthOf(i, count)))
            .SetEase(Ease::OutQuad);
    }
    TweenManager& m = e.Get<TweenManager>();
    e.time().Advance(e.fixedDelta);
    m.Update();
    for (auto _ : state) {
        e.time().Advance(e.fixedDelta);
        m.Update();
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(values.data());
    const bool allRunning =
        m.activeCount() == count &&
        std::all_of(values.begin(), values.end(), [](float v) { return v > 0.f && v < 1.f; });
    if (!allRunning) state.SkipWithError("a tween finished or never ran: no comparison");
    PerTween(state, count);
}
BENCHMARK(BM_StepFloatTweens)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Arg(200000)
    ->Iterations(kStepFrames - 1);

}  // namespace

#if __has_include(<tweeny/tweeny.h>)
#include <tweeny/tweeny.h>

namespace {

void BM_TweenyStepFloat(benchmark::State& state) {
    const int count = int(state.range(0));
    std::vector<float> values(size_t(count), 1.f);
    std::vector<tweeny::tween<float>> tweens;
    tweens.reserve(size_t(count));
    for (int i = 0; i < count; ++i)
        tweens.push_back(tweeny::from(1.f)
                             .to(0.f)
                             .during(uint32_t(LengthOf(i, count) * 1000))
                             .via(tweeny::easing::quadraticOut));
    // The first step, as ours takes before its loop.
    for (int i = 0; i < count; ++i) values[size_t(i)] = tweens[size_t(i)].step(int32_t(16));
    for (auto _ : state) {
        for (int i = 0; i < count; ++i) values[size_t(i)] = tweens[size_t(i)].step(int32_t(16));
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(values.data());
    const bool allRunning =
        std::all_of(tweens.begin(), tweens.end(),
                    [](const tweeny::tween<float>& t) { return t.progress() < 1.f; }) &&
        std::all_of(values.begin(), values.end(), [](float v) { return v > 0.f && v < 1.f; });
    if (!allRunning) state.SkipWithError("a tween finished or never ran: no comparison");
    PerTween(state, count);
}
BENCHMARK(BM_TweenyStepFloat)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Arg(200000)
    ->Iterations(kStepFrames - 1);

}  // namespace
#else
namespace {
void BM_TweenyStepFloat(benchmark::State& state) {
    state.SkipWithError("tweeny is not installed (apt-get install libtweeny-dev): no comparison");
}
BENCHMARK(BM_TweenyStepFloat)->Arg(100);
}  // namespace
#endif
