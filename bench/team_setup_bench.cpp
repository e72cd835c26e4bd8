// Team setup on long saved lists, drawn with the software renderer at 1080 x 1920 as the
// window draws it. For 50, 1,000 and 10,000 saved creatures it prints the work of the frame
// that opens the screen (the screen shown, one frame stepped and drawn, pictures decoded
// included) and the cost of a frame once open, with the card objects that exist and the memory
// the open took; beside them, in the same run, the same figures for the collection on the same
// list and for a card per saved creature (the inventory as it was built before its grid was
// windowed, rebuilt here only as the comparison). Team setup's open is also drawn at the
// default window's size (540 x 960, its pixel format), with the full-screen pictures the build
// ships at that size beside the same art without them.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/backend/sdl/SdlCanvasRenderer.h"
#include "engine/backend/sdl/SdlOffscreenRenderer.h"
#include "engine/core/Engine.h"
#include "engine/core/Resources.h"
#include "engine/ui/ScrollRect.h"
#include "game/content/CreaturePowerAsset.h"
#include "game/data/DataManager.h"
#include "game/data/DataUser.h"
#include "game/screens/battle/cards/BattleUIItem.h"
#include "game/screens/battle/homebattle/ScreenHomeBattle.h"
#include "game/screens/collection/ScreenCollection.h"
#include "game/screens/creation/home/ScreenHome.h"
#include "game/shell/UIManager.h"
#include "tests/common/HeadlessGame.h"

namespace {

using engine::Engine;

double ResidentMiB() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

engine::SdlOptions Options() {
    engine::SdlOptions o;
    o.artDir = engine::GeneratedDir() / "art";
    return o.Resolved();
}

// The art without the copies shipped at the window's size: links to its pictures alone, in a
// folder gone with the program.
struct ArtWithoutShippedCopies {
    std::filesystem::path path;
    ArtWithoutShippedCopies() {
        namespace fs = std::filesystem;
        const fs::path art = engine::GeneratedDir() / "art";
        path = fs::temp_directory_path() / ("chimera_team_setup_art_" + std::to_string(getpid()));
        fs::remove_all(path);
        fs::create_directories(path);
        for (const fs::directory_entry& f : fs::directory_iterator(art))
            if (f.is_regular_file())
                fs::create_symlink(fs::absolute(f.path()), path / f.path().filename());
    }
    ~ArtWithoutShippedCopies() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
};

// The default window's frame: 540 x 960 in the window's pixel format, drawn whole.
struct WindowCanvas {
    engine::SurfacePtr surface{
        SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_RGB888)};
    engine::RendererPtr renderer{SDL_CreateSoftwareRenderer(surface.get())};
    std::unique_ptr<engine::SdlCanvasRenderer> canvas;
    engine::DrawList list;
    WindowCanvas(const std::filesystem::path& art, engine::Log& log) {
        engine::SdlOptions o = Options();
        o.artDir = art;
        if (!renderer) return;
        canvas = std::make_unique<engine::SdlCanvasRenderer>(renderer.get(), o, log);
        canvas->SetOutputFormat(SDL_PIXELFORMAT_RGB888);
        canvas->SetTargetSurface(surface.get());
    }
    void Render(Engine& e) {
        list.Build(e);
        canvas->Draw(list.commands(), engine::Letterbox::Fit(540, 960));
        SDL_RenderFlush(renderer.get());
    }
};

// The game headless up to its home screen with `n` saved creatures, the power table's creatures
// over and over, and a renderer of its own: the canvas at 1080 x 1920, or the window's frame
// drawing from `windowArt` when given.
struct Game {
    Engine e;
    std::unique_ptr<engine::SdlOffscreenRenderer> renderer;
    std::unique_ptr<WindowCanvas> window;
    bool ok = false;

    explicit Game(int n, const std::filesystem::path* windowArt = nullptr) {
        auto data = std::filesystem::temp_directory_path() /
                    ("chimera_team_setup_bench_" + std::to_string(getpid()));
        std::filesystem::remove_all(data);
        headless_game::Register(e, data, /*noAds=*/true);
        e.scenes().LoadScene(0);
        if (!headless_game::StepUntilHome(e)) return;
        auto* table = DataManager::Instance()->GetAsset<CreaturePowerAsset>();
        DataUser* user = DataManager::Instance()->GetData<DataUser>();
        if (!table || !user) return;
        std::vector<CreatureDataItem> every;
        for (const CreaturePowerGroup& g : table->groupDataList)
            for (const auto& c : g.CreatureList) every.push_back({c.Index, c.Type});
        if (every.empty()) return;
        auto& saved = user->DataSave().savedCreatureList;
        saved.clear();
        for (int i = 0; i < n; ++i) saved.push_back(every[size_t(i) % every.size()]);
        user->DataSave().TutorialStep = TutorialStepEnum::isDoneAll;
        for (int i = 0; i < 60; ++i) e.StepFrame();
        if (windowArt) {
            window = std::make_unique<WindowCanvas>(*windowArt, e.log());
            ok = window->canvas != nullptr;
            if (ok) window->Render(e);  // the home screen's own pictures, out of the figures
            return;
        }
        renderer = std::make_unique<engine::SdlOffscreenRenderer>(Options(), e.log());
        renderer->Render(e);  // the home screen's own pictures, out of the figures
        ok = renderer->ok();
    }
    // The last frame's update and drawing, apart, in milliseconds.
    double stepMs = 0, drawMs = 0;
    void Frame() {
        using Clock = std::chrono::steady_clock;
        const auto t0 = Clock::now();
        e.StepFrame();
        const auto t1 = Clock::now();
        if (window) {
            window->Render(e);
            benchmark::DoNotOptimize(window->surface->pixels);
        } else {
            renderer->Render(e);
            benchmark::DoNotOptimize(renderer->PixelAt(540, 960));
        }
        const auto t2 = Clock::now();
        stepMs = std::chrono::duration<double, std::milli>(t1 - t0).count();
        drawMs = std::chrono::duration<double, std::milli>(t2 - t1).count();
    }
    template <class Screen>
    Screen* Open() {
        auto* ui = UIManager::Instance();
        Screen* s = ui->SwitchScreen<Screen>(ui->GetScreen<ScreenHome>());
        Frame();
        return s;
    }
};

// The inventory as it was: a card cloned and bound for every saved creature, laid out at once.
std::vector<BattleUIItem*> CardPerCreature(ScreenHomeBattle* screen, int n) {
    std::vector<BattleUIItem*> cards;
    engine::GameObject* parent = screen->cellItem->gameObject->parent();
    auto* table = DataManager::Instance()->GetAsset<CreaturePowerAsset>();
    const auto& saved = DataManager::Instance()->GetData<DataUser>()->DataSave().savedCreatureList;
    for (int i = 0; i < n; ++i) {
        BattleUIItem* card = screen->cloneCell(parent, "old#" + std::to_string(i));
        const CreatureDataInfo info{saved[size_t(i)].creatureIndex, saved[size_t(i)].type};
        if (const CreaturePowerGroup* g = table->GetCreaturePowerByIndex(info.Index, info.Type))
            card->SetData(&info, &g->PowerInfo);
        cards.push_back(card);
    }
    screen->gridShape.Arrange(screen->scrollInventory, cards);
    return cards;
}

// The open frame's update and drawing, then the worst frame of the next half second, as the
// grid finishes showing its cells.
// Frames after an open whose worst is reported.
constexpr int kFollow = 30;

void Report(benchmark::State& state, Game& game, double cards, double before,
            int follow = kFollow) {
    state.counters["cards"] = cards;
    state.counters["open_MiB"] = ResidentMiB() - before;
    state.counters["step_ms"] = game.stepMs;
    state.counters["draw_ms"] = game.drawMs;
    double worst = 0;
    for (int i = 0; i < follow; ++i) {
        game.Frame();
        worst = std::max(worst, game.stepMs + game.drawMs);
    }
    state.counters["next_worst_ms"] = worst;
}

// Each open on a fresh game: the first open's decoding is part of it, as for a player. `open`
// opens the screen and says how many cards it made and how many frames to follow it with.
struct Opened {
    double cards;
    int follow;
};
template <class Open>
void EachOnAFreshGame(benchmark::State& state, Open open,
                      const std::filesystem::path* windowArt = nullptr) {
    for (auto _ : state) {
        state.PauseTiming();
        Game game(int(state.range(0)), windowArt);
        if (!game.ok) {
            state.SkipWithError("the game did not reach its home screen");
            return;
        }
        const double before = ResidentMiB();
        state.ResumeTiming();
        const Opened opened = open(game);
        state.PauseTiming();
        Report(state, game, opened.cards, before, opened.follow);
        state.ResumeTiming();
    }
}

void BM_TeamSetupOpen(benchmark::State& state) {
    EachOnAFreshGame(state, [](Game& game) {
        return Opened{double(game.Open<ScreenHomeBattle>()->battleUIItemList.size()), kFollow};
    });
}

// Team setup's first open in the default window, 50 creatures saved: range(1) 1 draws with the
// copies the build ships at the window's size (the battle background decoded at 540 x 960), 0
// from the same art without them (decoded whole and scaled), the comparison.
void BM_TeamSetupOpenWindow(benchmark::State& state) {
    static const std::filesystem::path shipped = engine::GeneratedDir() / "art";
    static const ArtWithoutShippedCopies plain;
    const bool withCopies = state.range(1) != 0;
    state.SetLabel(withCopies ? "shipped copies" : "without them");
    EachOnAFreshGame(
        state,
        [](Game& game) {
            return Opened{double(game.Open<ScreenHomeBattle>()->battleUIItemList.size()), kFollow};
        },
        withCopies ? &shipped : &plain.path);
}

void BM_CardPerCreatureOpen(benchmark::State& state) {
    EachOnAFreshGame(state, [&state](Game& game) {
        auto* ui = UIManager::Instance();
        auto* screen = ui->GetScreen<ScreenHomeBattle>();
        ui->SwitchScreen<ScreenHomeBattle>(ui->GetScreen<ScreenHome>());
        auto cards = CardPerCreature(screen, int(state.range(0)));
        game.Frame();
        // Its frames cost as much as its opening: one is enough.
        return Opened{double(cards.size()), 1};
    });
}

void BM_CollectionOpen(benchmark::State& state) {
    EachOnAFreshGame(state, [](Game& game) {
        return Opened{double(game.Open<ScreenCollection>()->creatureUIItemList.size()), kFollow};
    });
}

// Frames stepped and drawn, with the update's and the drawing's shares apart.
void Frames(benchmark::State& state, Game& game) {
    double step = 0, draw = 0;
    for (auto _ : state) {
        game.Frame();
        step += game.stepMs;
        draw += game.drawMs;
    }
    const double n = double(std::max<benchmark::IterationCount>(state.iterations(), 1));
    state.counters["step_ms"] = step / n;
    state.counters["draw_ms"] = draw / n;
}

// A frame of the open screen, scrolled half way so the cards in view are not the first ones.
void BM_TeamSetupFrame(benchmark::State& state) {
    Game game(int(state.range(0)));
    if (!game.ok) {
        state.SkipWithError("the game did not reach its home screen");
        return;
    }
    auto* screen = game.Open<ScreenHomeBattle>();
    screen->scrollInventory->SetVerticalNormalizedPosition(0.5f);
    for (int i = 0; i < 10; ++i) game.Frame();
    Frames(state, game);
    state.counters["cards"] = double(screen->battleUIItemList.size());
}

void BM_CardPerCreatureFrame(benchmark::State& state) {
    Game game(int(state.range(0)));
    if (!game.ok) {
        state.SkipWithError("the game did not reach its home screen");
        return;
    }
    auto* screen = game.Open<ScreenHomeBattle>();
    auto cards = CardPerCreature(screen, int(state.range(0)));
    screen->scrollInventory->SetVerticalNormalizedPosition(0.5f);
    game.Frame();
    Frames(state, game);
    state.counters["cards"] = double(cards.size() + screen->battleUIItemList.size());
}

void BM_CollectionFrame(benchmark::State& state) {
    Game game(int(state.range(0)));
    if (!game.ok) {
        state.SkipWithError("the game did not reach its home screen");
        return;
    }
    auto* screen = game.Open<ScreenCollection>();
    screen->scrollContent->SetVerticalNormalizedPosition(0.5f);
    for (int i = 0; i < 10; ++i) game.Frame();
    Frames(state, game);
    state.counters["cards"] = double(screen->creatureUIItemList.size());
}

void Counts(benchmark::internal::Benchmark* b) {
    b->Arg(50)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
}

// With no creature saved: the screen's own first drawing, what the open frame costs at least.
BENCHMARK(BM_TeamSetupOpen)->Arg(0)->Apply(Counts)->Iterations(3);
BENCHMARK(BM_CollectionOpen)->Apply(Counts)->Iterations(3);
BENCHMARK(BM_TeamSetupOpenWindow)
    ->Args({50, 1})
    ->Args({50, 0})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK(BM_CardPerCreatureOpen)->Apply(Counts)->Iterations(1);
BENCHMARK(BM_TeamSetupFrame)->Apply(Counts);
BENCHMARK(BM_CollectionFrame)->Apply(Counts);
BENCHMARK(BM_CardPerCreatureFrame)->Apply(Counts)->Iterations(3);

}  // namespace
