// Opening the collection on a long saved list. The grid keeps cells only for the rows in view,
// so a list of 10,000 entries should open at about the cost of a screenful of 24; beside them,
// the cost of one cloned cell, which a grid with a cell per entry would pay 10,000 times.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "engine/core/Engine.h"
#include "engine/prefs/Base64.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/data/DataManager.h"
#include "game/data/DataUser.h"
#include "game/scenes/GameScenes.h"
#include "game/screens/collection/CreatureUIItem.h"
#include "game/screens/collection/ScreenCollection.h"
#include "game/screens/creation/home/ScreenHome.h"
#include "game/shell/UIManager.h"
#include "tests/common/HeadlessGame.h"

namespace {

// A saved list of n entries over the two-animal catalogue, every tenth naming no creature.
std::string Record(int n) {
    std::string list = "[";
    for (int i = 0; i < n; ++i) {
        if (i) list += ",";
        int index = i % 10 == 9 ? 999 : 1 + i % 202;
        list += R"({"creatureIndex":)" + std::to_string(index) + R"(,"type":0})";
    }
    list += "]";
    return R"({"startTimeString":"1/1/2026 9:00:00 AM","isVibrationOn":true,"isMusicOn":true,)"
           R"("isSoundOn":true,"savedCreatureList":)" +
           list + R"(,"savedFavoriteList":[],"unlockedAnimal":[12,13],"TutorialStep":6})";
}

// The game headless up to its home screen, then the collection shown once.
struct CollectionGame {
    engine::Engine e;
    ScreenCollection* screen = nullptr;
    explicit CollectionGame(int entries) {
        auto data = std::filesystem::temp_directory_path() /
                    ("chimera_collection_bench_" + std::to_string(entries));
        std::filesystem::remove_all(data);
        headless_game::Register(e, data, /*noAds=*/true);
        auto& prefs = e.Get<engine::PlayerPrefs>();
        prefs.SetInt("frist_open", 0);
        prefs.SetString("DataUser", engine::Base64::Encode(Record(entries)));
        prefs.Save();
        e.scenes().LoadScene(0);
        if (headless_game::StepUntilHome(e))
            screen = UIManager::Instance()->GetScreen<ScreenCollection>();
        if (screen) {
            auto* ui = UIManager::Instance();
            ui->SwitchScreen<ScreenCollection>(ui->GetScreen<ScreenHome>());
        }
    }
};

void BM_OpenCollection(benchmark::State& state) {
    CollectionGame game(int(state.range(0)));
    if (!game.screen) {
        state.SkipWithError("the game did not reach its home screen");
        return;
    }
    for (auto _ : state) game.screen->OnShow();
    state.counters["cells"] = double(game.screen->creatureUIItemList.size());
    state.counters["shown"] = double(game.screen->shownCreatureList.size());
}
BENCHMARK(BM_OpenCollection)->Arg(24)->Arg(10000)->Unit(benchmark::kMicrosecond);

// What a grid with one cell per entry would pay on top: 10,000 cloned cells, once.
void BM_CloneCellPerEntry(benchmark::State& state) {
    CollectionGame game(24);
    if (!game.screen) {
        state.SkipWithError("the game did not reach its home screen");
        return;
    }
    engine::GameObject* parent = game.screen->cellItem->gameObject->parent();
    int n = 0;
    for (auto _ : state)
        for (int i = 0; i < state.range(0); ++i)
            benchmark::DoNotOptimize(
                game.screen->cloneCell(parent, "bench#" + std::to_string(n++)));
}
BENCHMARK(BM_CloneCellPerEntry)->Arg(10000)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
