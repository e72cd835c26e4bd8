// The first frame of screens that open with many pictures not yet decoded, drawn with the
// software renderer at 1080 x 1920: each picture decoded in turn as it is drawn (no decoding
// threads) beside the frame's missing pictures decoded side by side first (the threads this
// machine gets), in the same run, each open on a fresh game and renderer so that nothing is
// decoded beforehand. Prints the medians and their ratio.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/backend/sdl/DecodePool.h"
#include "engine/backend/sdl/SdlOffscreenRenderer.h"
#include "engine/core/Engine.h"
#include "engine/core/Resources.h"
#include "game/screens/battle/homebattle/ScreenHomeBattle.h"
#include "game/screens/collection/ScreenCollection.h"
#include "game/screens/creation/home/ScreenHome.h"
#include "game/screens/creation/ingame/ScreenInGame.h"
#include "game/shell/UIManager.h"
#include "tests/common/HeadlessGame.h"

namespace {

using engine::Engine;

// The game headless on its home screen, past the tutorial, with nothing drawn yet.
struct Game {
    Engine e;
    bool ok = false;
    Game() {
        auto data = std::filesystem::temp_directory_path() /
                    ("chimera_decode_together_bench_" + std::to_string(getpid()));
        std::filesystem::remove_all(data);
        headless_game::Register(e, data, /*noAds=*/true);
        e.scenes().LoadScene(0);
        ok = headless_game::StepUntilHome(e);
    }
};

// The draw of the frame that opens the screen, in milliseconds, with `workers` decoding threads.
template <class Screen>
double FirstFrameMs(int workers, size_t& together) {
    Game game;
    if (!game.ok) return -1;
    engine::SdlOptions o;
    o.artDir = engine::GeneratedDir() / "art";
    o.decodeWorkers = workers;
    engine::SdlOffscreenRenderer renderer(o.Resolved(), game.e.log());
    if (!renderer.ok()) return -1;
    auto* ui = UIManager::Instance();
    ui->SwitchScreen<Screen>(ui->GetScreen<ScreenHome>());
    game.e.StepFrame();
    const auto t0 = std::chrono::steady_clock::now();
    renderer.Render(game.e);
    const auto t1 = std::chrono::steady_clock::now();
    together = renderer.canvas().sprites().decodedTogether();
    return std::chrono::duration<double, std::milli>(t1 - t0).count();
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

template <class Screen>
void BM_FirstFrame(benchmark::State& state) {
    const int workers = engine::DecodePool::DefaultWorkers();
    for (auto _ : state) {
        std::vector<double> inTurn, sideBySide;
        size_t together = 0, none = 0;
        // Alternated, so that the machine's load weighs on both alike.
        for (int run = 0; run < 5; ++run) {
            inTurn.push_back(FirstFrameMs<Screen>(0, none));
            sideBySide.push_back(FirstFrameMs<Screen>(workers, together));
        }
        const double a = Median(inTurn), b = Median(sideBySide);
        state.counters["in_turn_ms"] = a;
        state.counters["side_by_side_ms"] = b;
        state.counters["ratio"] = a > 0 ? b / a : 0;
        state.counters["workers"] = workers;
        state.counters["decoded_together"] = double(together);
        if (none != 0) state.SkipWithError("pictures decoded together without threads");
    }
}

BENCHMARK(BM_FirstFrame<ScreenInGame>)
    ->Name("pick_screen_first_frame")
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FirstFrame<ScreenHomeBattle>)
    ->Name("team_setup_first_frame")
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FirstFrame<ScreenCollection>)
    ->Name("collection_first_frame")
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
