// What keyboard focus costs a frame on the collection with a full grid (30 saved creatures):
// a frame with the ring hidden (the mouse in use: the navigator only watches the scopes) beside
// one with the ring shown (it checks every frame that the focused cell can still take focus),
// and the frame of an arrow press (candidates collected, the nearest found, the grid scrolled).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "engine/core/Engine.h"
#include "engine/prefs/Base64.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/FocusNavigator.h"
#include "game/screens/collection/ScreenCollection.h"
#include "game/screens/creation/home/ScreenHome.h"
#include "game/shell/UIManager.h"
#include "tests/common/HeadlessGame.h"

namespace {

std::string Record() {
    std::string list;
    for (int i = 0; i < 30; ++i)
        list += std::string(i ? "," : "") + R"({"creatureIndex":)" + std::to_string(1 + i) +
                R"(,"type":0})";
    return R"({"savedCreatureList":[)" + list +
           R"(],"savedFavoriteList":[],"unlockedAnimal":[12,13],"TutorialStep":6})";
}

struct CollectionGame {
    engine::Engine e;
    bool ready = false;
    CollectionGame() {
        auto data = std::filesystem::temp_directory_path() / "chimera_focus_bench";
        std::filesystem::remove_all(data);
        headless_game::Register(e, data, /*noAds=*/true);
        auto& prefs = e.Get<engine::PlayerPrefs>();
        prefs.SetInt("frist_open", 0);
        prefs.SetString("DataUser", engine::Base64::Encode(Record()));
        prefs.Save();
        e.scenes().LoadScene(0);
        if (!headless_game::StepUntilHome(e)) return;
        auto* ui = UIManager::Instance();
        ui->SwitchScreen<ScreenCollection>(ui->GetScreen<ScreenHome>());
        for (int i = 0; i < 60; ++i) e.StepFrame();
        ready = e.Get<engine::FocusNavigator>().focused() != nullptr;
    }
    void Key(engine::KeyCode k) {
        e.input().QueueKeyDown(k);
        e.StepFrame();
    }
};

void BM_FrameRingHidden(benchmark::State& state) {
    CollectionGame g;
    if (!g.ready) return state.SkipWithError("the collection did not open with focus");
    for (auto _ : state) g.e.StepFrame();
}
BENCHMARK(BM_FrameRingHidden)->Unit(benchmark::kMicrosecond);

void BM_FrameRingShown(benchmark::State& state) {
    CollectionGame g;
    if (!g.ready) return state.SkipWithError("the collection did not open with focus");
    g.Key(engine::KeyCode::Tab);
    if (!g.e.Get<engine::FocusNavigator>().ringVisible()) return state.SkipWithError("no ring");
    for (auto _ : state) g.e.StepFrame();
}
BENCHMARK(BM_FrameRingShown)->Unit(benchmark::kMicrosecond);

// Down and up in turn, so the grid keeps scrolling between two rows.
void BM_FrameWithArrowPress(benchmark::State& state) {
    CollectionGame g;
    if (!g.ready) return state.SkipWithError("the collection did not open with focus");
    g.Key(engine::KeyCode::Tab);
    bool down = true;
    for (auto _ : state) {
        g.Key(down ? engine::KeyCode::Down : engine::KeyCode::Up);
        down = !down;
    }
}
BENCHMARK(BM_FrameWithArrowPress)->Unit(benchmark::kMicrosecond);

}  // namespace
