// Drawing cost of the UI with the software renderer at the full 1080 x 1920, headless: a home-like
// screen of plain parts, the real home screen of the game, and the update of the same frame
// without drawing. Target: under 8 ms a frame (half of a 60 fps frame); times are per frame.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/backend/sdl/SdlOffscreenRenderer.h"
#include "engine/core/Engine.h"
#include "engine/core/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteRegistry.h"
#include "engine/ui/Text.h"
#include "game/scenes/GameScenes.h"
#include "game/shell/UIManager.h"
#include "tests/common/HeadlessGame.h"

namespace {

using namespace engine;

const std::filesystem::path kArt = engine::GeneratedDir() / "art";

// A background, 20 pictures in a grid and 10 labels, with the generated art when there is some.
void BuildHomeLike(Engine& e) {
    auto& sprites = e.Get<SpriteRegistry>();
    sprites.LoadFile((kArt / "sprites.json").string());
    std::vector<std::string> names;
    for (const char* n :
         {"animal_CAT", "animal_DOG", "animal_RABBIT", "animal_HAMSTER", "animal_FOWL",
          "animal_BULL", "animal_DOLPHIN", "animal_EAGLE", "animal_ELEPHANT", "animal_DRAGON"})
        names.emplace_back(n);
    GameObject* canvas = e.CreateObject("Canvas");
    canvas->AddComponent<Canvas>()->FitToScreen();
    GameObject* bg = canvas->CreateChild("background");
    bg->transform.sizeDelta = {1080, 1920};
    bg->AddComponent<Image>()->SetSprite(sprites.Has("bg_home") ? "bg_home" : "bg_loading");
    for (int i = 0; i < 20; ++i) {
        GameObject* go = canvas->CreateChild("img" + std::to_string(i));
        go->transform.localPosition = {-400.f + 200.f * float(i % 5), 600.f - 260.f * float(i / 5),
                                       0};
        go->transform.sizeDelta = {180, 180};
        go->AddComponent<Image>()->SetSprite(names[size_t(i) % names.size()]);
    }
    for (int i = 0; i < 10; ++i) {
        GameObject* go = canvas->CreateChild("txt" + std::to_string(i));
        go->transform.localPosition = {0, -500.f - 40.f * float(i), 0};
        go->transform.sizeDelta = {900, 40};
        auto* t = go->AddComponent<Text>();
        t->text = "Label number " + std::to_string(i) + ": mix two animals";
        t->fontSize = 32;
        t->bold = i % 2 == 0;
    }
    e.StepFrame();
}

SdlOptions Options() {
    SdlOptions o;
    o.artDir = kArt;
    return o.Resolved();
}

void BM_DrawHomeLike(benchmark::State& state) {
    Engine e;
    BuildHomeLike(e);
    SdlOffscreenRenderer r(Options(), e.log());
    DrawList list;
    list.Build(e);
    r.Render(list.commands());  // warm the caches: the first frame loads and scales
    for (auto _ : state) {
        list.Build(e);
        r.Render(list.commands());
        benchmark::DoNotOptimize(r.PixelAt(540, 960));
    }
}
BENCHMARK(BM_DrawHomeLike)->Unit(benchmark::kMillisecond);

void BM_UpdateHomeLike(benchmark::State& state) {
    Engine e;
    BuildHomeLike(e);
    for (auto _ : state) e.StepFrame();
}
BENCHMARK(BM_UpdateHomeLike)->Unit(benchmark::kMillisecond);

// The game itself, opened headless until the home screen shows.
struct HomeGame {
    Engine e;
    bool shown = false;
    HomeGame() {
        auto data = std::filesystem::temp_directory_path() / "chimera_render_bench";
        std::filesystem::remove_all(data);
        headless_game::Register(e, data);
        e.scenes().LoadScene(0);
        shown = headless_game::StepUntilHome(e);
        for (int i = 0; i < 120; ++i) e.StepFrame();
    }
};

void BM_DrawHomeScreen(benchmark::State& state) {
    HomeGame game;
    if (!game.shown) {
        state.SkipWithError("the home screen did not show");
        return;
    }
    SdlOffscreenRenderer r(Options(), game.e.log());
    r.Render(game.e);
    r.Render(game.e);
    for (auto _ : state) {
        r.Render(game.e);
        benchmark::DoNotOptimize(r.PixelAt(540, 960));
    }
}
BENCHMARK(BM_DrawHomeScreen)->Unit(benchmark::kMillisecond);

void BM_UpdateHomeScreen(benchmark::State& state) {
    HomeGame game;
    if (!game.shown) {
        state.SkipWithError("the home screen did not show");
        return;
    }
    for (auto _ : state) game.e.StepFrame();
}
BENCHMARK(BM_UpdateHomeScreen)->Unit(benchmark::kMillisecond);

}  // namespace
