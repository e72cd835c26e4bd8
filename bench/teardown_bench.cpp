// Destroying N objects in one frame, at 1k, 4k and 16k: the engine's own teardown beside a
// faithful copy of the bookkeeping it used to do (erase each object from the object list, the
// component list and its parent's list one at a time), which is quadratic. Both run in the
// same program on the same counts; the figure is the time of the one frame that destroys them.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"

namespace {

using namespace engine;

struct Marker : Component {};

// N roots, one component each, destroyed in one frame.
void BM_DestroyRoots(benchmark::State& state) {
    const int n = int(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto world = std::make_unique<Engine>();
        Engine& e = *world;
        std::vector<GameObject*> objs;
        objs.reserve(size_t(n));
        for (int i = 0; i < n; ++i) {
            GameObject* g = e.CreateObject("cell");
            g->AddComponent<Marker>();
            objs.push_back(g);
        }
        e.StepFrame();
        state.ResumeTiming();
        for (GameObject* g : objs) e.Destroy(g);
        e.StepFrame();
        state.PauseTiming();
        if (!e.objects().empty()) state.SkipWithError("objects left");
        world.reset();
        state.ResumeTiming();
    }
    state.SetComplexityN(n);
}
BENCHMARK(BM_DestroyRoots)
    ->Arg(1000)
    ->Arg(4000)
    ->Arg(16000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

// N children of one scroll content, each with a label child, destroyed in one frame.
void BM_DestroyChildren(benchmark::State& state) {
    const int n = int(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto world = std::make_unique<Engine>();
        Engine& e = *world;
        GameObject* content = e.CreateObject("content");
        std::vector<GameObject*> cells;
        for (int i = 0; i < n; ++i) {
            GameObject* g = content->CreateChild("cellItem");
            g->AddComponent<Marker>();
            g->CreateChild("label")->AddComponent<Marker>();
            cells.push_back(g);
        }
        e.StepFrame();
        state.ResumeTiming();
        for (GameObject* g : cells) e.Destroy(g);
        e.StepFrame();
        state.PauseTiming();
        if (content->transform.childCount() != 0) state.SkipWithError("children left");
        world.reset();
        state.ResumeTiming();
    }
    state.SetComplexityN(n);
}
BENCHMARK(BM_DestroyChildren)
    ->Arg(1000)
    ->Arg(4000)
    ->Arg(16000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

// The old way, for comparison: every destroyed object was erased from three lists at once.
struct OldObject {
    std::vector<std::unique_ptr<Component>> components;
    bool destroyed = false;
};

void BM_OldQuadraticRemoval(benchmark::State& state) {
    const int n = int(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<std::unique_ptr<OldObject>> objects;
        std::vector<Component*> components;
        std::vector<OldObject*> roots;
        for (int i = 0; i < n; ++i) {
            auto o = std::make_unique<OldObject>();
            o->components.push_back(std::make_unique<Marker>());
            components.push_back(o->components.back().get());
            roots.push_back(o.get());
            objects.push_back(std::move(o));
        }
        std::vector<OldObject*> queue = roots;
        state.ResumeTiming();
        for (OldObject* o : queue) {
            roots.erase(std::remove(roots.begin(), roots.end(), o), roots.end());
            o->destroyed = true;
            for (auto& c : o->components) {
                auto it = std::find(components.begin(), components.end(), c.get());
                if (it != components.end()) *it = nullptr;
            }
            objects.erase(
                std::remove_if(objects.begin(), objects.end(),
                               [](const std::unique_ptr<OldObject>& p) { return p->destroyed; }),
                objects.end());
        }
        components.erase(std::remove(components.begin(), components.end(), nullptr),
                         components.end());
        benchmark::DoNotOptimize(objects.data());
        state.PauseTiming();
        objects.clear();
        state.ResumeTiming();
    }
    state.SetComplexityN(n);
}
BENCHMARK(BM_OldQuadraticRemoval)
    ->Arg(1000)
    ->Arg(4000)
    ->Arg(16000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

}  // namespace
