// The page's entry point: the game in a browser tab. The browser owns the loop, so main()
// only mounts the save folder; once the browser's store has been read into it, Start() opens
// the game and hands the frame to emscripten_set_main_loop, one browser frame per game frame.
#include <emscripten.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/automation/AutomationRunner.h"
#include "engine/automation/PackedScript.h"
#include "engine/backend/FrameLoop.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/core/BrowserStorage.h"
#include "engine/core/Engine.h"
#include "engine/core/Resources.h"
#include "engine/prefs/DataFolder.h"
#include "engine/prefs/Prefs.h"
#include "game/automation/GameAutomation.h"
#include "game/base/GameOptions.h"
#include "game/data/DataManager.h"
#include "game/scenes/GameScenes.h"

namespace {

// The data folder, kept in the browser's IndexedDB between visits.
constexpr const char* kSaveDir = "/save";

struct WebGame {
    engine::Engine engine;
    std::unique_ptr<engine::SdlBackend> backend;
    // The desktop's frame loop, stepped once per browser frame.
    std::unique_ptr<engine::FrameLoop> loop;
};

WebGame* g_game = nullptr;

// The page shows its loading bar until this is called, and the test driver times it.
// The JavaScript inside keeps its own layout.
// clang-format off
EM_JS(void, NotifyFirstFrame, (), {
    if (Module.onFirstFrame) Module.onFirstFrame();
});
// clang-format on

// Counts the frames drawn, for the frame rate the test driver reports.
// The JavaScript inside keeps its own layout.
// clang-format off
EM_JS(void, CountFrame, (), {
    Module.frames = (Module.frames | 0) + 1;
});
// clang-format on

// The JavaScript inside keeps its own layout.
// clang-format off
EM_JS(void, NotifyScriptEnded, (int status), {
    if (Module.onScriptEnded) Module.onScriptEnded(status);
});
// clang-format on

// One frame of the desktop's loop (events, the engine stepped over the frame's length, the
// picture) per animation frame; a quit ends the loop with the quit notification.
void Frame() {
    WebGame& game = *g_game;
    if (!game.loop->Step()) {
        game.loop->SendQuit();
        emscripten_cancel_main_loop();
        return;
    }
    CountFrame();
    if (game.loop->framesStepped() == 1) NotifyFirstFrame();
}

// A script packed into the page runs to its end inside one call, as on the desktop's headless
// runner (the runner steps its own frames); the page keeps its last frame on show afterwards.
int RunScript(WebGame& game, const std::string& name) {
    engine::Engine& engine = game.engine;
    std::optional<std::filesystem::path> file =
        engine::FindPackedScript({CHIMERA_WEB_SCRIPT_DIR, CHIMERA_WEB_SCRIPT_DIR "/web"}, name);
    if (!file) {
        std::fprintf(stderr, "No packed script is called \"%s\"\n", name.c_str());
        return engine::AutomationRunner::kError;
    }
    engine::AutomationRunner runner(engine, game.backend.get());
    InstallAutomationHooks(engine, runner);
    std::unique_ptr<engine::Prefs> store;
    if (!runner.prefs()) {
        store = std::make_unique<engine::Prefs>(
            std::filesystem::path(kSaveDir) / engine::Prefs::defaultFileName, engine.log());
        store->Load();
        runner.SetPrefs(store.get());
    }
    runner.SetStartHook([&engine] { engine.scenes().LoadScene(0); });
    int status = runner.RunFile(*file);
    NotifyFirstFrame();
    return status;
}

}  // namespace

// Called by the page once the save folder holds what the browser kept; `script` is the
// page's ?script= value or empty.
extern "C" EMSCRIPTEN_KEEPALIVE void ChimeraStart(const char* script) {
    if (g_game) return;
    // The packed data sits under one folder of the page's file system.
    setenv(engine::kResourcesVariable, CHIMERA_WEB_RESOURCES, 1);
    g_game = new WebGame();
    engine::Engine& engine = g_game->engine;
    engine.log().SetEcho(true);

    const std::filesystem::path folder(kSaveDir);
    if (!engine::DataFolder::EnsureWritable(folder, engine.log())) return;
    engine::BrowserStorage::SetFailureHandler(
        [&engine](const std::string& file, const std::string& why) {
            if (std::filesystem::path(file).filename() != engine::Prefs::defaultFileName) {
                engine.log().Error("Could not save " + file + ": " + why);
                return;
            }
            // The player's progress: the desktop's log line and message. The store still holds
            // the change, and the next save's copy takes the whole folder again.
            engine.log().Error("Prefs not saved to " + file + ": " + why);
            if (auto* data = DataManager::Instance(); data && data->onSaveFailed) {
                engine::SaveResult failed;
                failed.reason = why;
                failed.error = why;
                data->onSaveFailed(failed);
            }
        });

    engine::SdlOptions options;
    options.dataDir = folder;
    g_game->backend = std::make_unique<engine::SdlBackend>(options);
    if (!g_game->backend->Init(engine)) {
        std::fprintf(stderr, "The game cannot draw in this browser\n");
        return;
    }

    const std::string name = script ? script : "";
    GameOptions game;
    game.dataDir = folder.string();
    // A script runs against the services' test doubles, as the desktop's headless runner does
    // (its "ad" and "sound" checks read them); plain play gets the desktop's stand-ins.
    game.headless = !name.empty();
    RegisterGameScenes(engine, game);

    if (!name.empty()) {
        int status = RunScript(*g_game, name);
        std::printf("script %s ended with status %d\n", name.c_str(), status);
        std::fflush(stdout);
        NotifyScriptEnded(status);
        return;
    }
    engine.scenes().LoadScene(0);
    g_game->loop = std::make_unique<engine::FrameLoop>(engine, g_game->backend.get());
    // 0 frames per second: the browser's own frames drive the loop.
    emscripten_set_main_loop(&Frame, 0, false);
}

int main() {
    // The save folder lives in IndexedDB; the game starts once it has been read back.
    // The JavaScript inside keeps its own layout.
    // clang-format off
    EM_ASM({
        FS.mkdir(UTF8ToString($0));
        FS.mount(IDBFS, {}, UTF8ToString($0));
        FS.syncfs(true, function(err) {
            if (err) console.warn("The saved game could not be read from the browser: " + err);
            var script = Module.chimeraScript || "";
            Module.ccall("ChimeraStart", null, ["string"], [script]);
        });
    }, kSaveDir);
    // clang-format on
    return 0;
}
