#include <benchmark/benchmark.h>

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

}  // namespace
