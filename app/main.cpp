#include <signal.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "CommandLine.h"
#include "DataFolderClaim.h"
#include "ShareCommands.h"
#include "WindowBackend.h"
#include "engine/automation/AutomationRunner.h"
#include "engine/backend/FrameLoop.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/FrameStats.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/prefs/DataFolder.h"
#include "engine/prefs/Prefs.h"
#include "game/automation/GameAutomation.h"
#include "game/scenes/GameContent.h"
#include "game/scenes/GameScenes.h"

#if defined(CHIMERA_HAVE_LIBNOTIFY)
#include "engine/backend/libnotify/LibnotifyNotifier.h"
#endif

namespace {

constexpr int kExitUsage = 2;
constexpr int kExitBackend = 4;

volatile std::sig_atomic_t g_stopSignal = 0;
// The first Ctrl-C or termination request asks the game to quit (it saves first); a second one,
// when the first has not ended it, ends it at once, whatever it waits on.
void OnStopSignal(int sig) {
    if (g_stopSignal) {
        struct sigaction dfl {};
        dfl.sa_handler = SIG_DFL;
        sigemptyset(&dfl.sa_mask);
        sigaction(sig, &dfl, nullptr);
        raise(sig);
        return;
    }
    g_stopSignal = 1;
}
// Installed first thing, so a request during start-up is seen too. Without SA_RESTART a call
// that waits is interrupted rather than resumed.
void InstallStopSignals() {
    struct sigaction sa {};
    sa.sa_handler = OnStopSignal;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = 0;
    sigaction(SIGINT, &sa, nullptr);
    sigaction(SIGTERM, &sa, nullptr);
}

// The first drawn frame, for --stats: when it was presented and the memory then.
struct FirstFrame {
    std::chrono::steady_clock::time_point at;
    long long residentBytes = 0;
    bool seen = false;
};

// --stats: the counters the F3 overlay shows, summed up at quit.
void PrintStats(engine::Engine& engine, std::chrono::steady_clock::time_point started,
                const FirstFrame& first) {
    double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::cout << engine.Get<engine::FrameStats>().Report(wall);
    if (first.seen) {
        // The steady clock's own reading lets a launcher add the time before main.
        char line[160];
        std::snprintf(
            line, sizeof line,
            "first frame: %.1f ms after start, %.1f MiB resident (steady clock %lld us)\n",
            std::chrono::duration<double, std::milli>(first.at - started).count(),
            double(first.residentBytes) / 1048576.0,
            (long long)std::chrono::duration_cast<std::chrono::microseconds>(
                first.at.time_since_epoch())
                .count());
        std::cout << line;
    }
    std::cout << std::flush;
}

}  // namespace

int main(int argc, char** argv) {
    const auto started = std::chrono::steady_clock::now();
    InstallStopSignals();
#if defined(__GLIBC__)
    // Pictures are decoded, converted and scaled in buffers of megabytes that live briefly,
    // and cached copies and labels of tens of kilobytes come and go with the screens. A fixed
    // threshold keeps each of those in a mapping of its own, returned when freed; glibc would
    // otherwise raise it past the first one freed and keep the later ones in the heap, where
    // they leave it in pieces: a trim cannot give back pages that still hold a live copy, and
    // what later comes and goes in the gaps makes their pages resident again.
    mallopt(M_MMAP_THRESHOLD, 16 * 1024);
#endif
    engine::Engine engine;
    engine.log().SetEcho(true);

    CommandLine cmd;
    std::string error;
    if (!cmd.Parse(argc, argv, error)) {
        engine.log().Error(error);
        std::cerr << CommandLine::Usage(WindowBuiltIn());
        return kExitUsage;
    }
    if (cmd.help) {
        std::cout << CommandLine::Usage(WindowBuiltIn());
        return 0;
    }
    std::optional<std::filesystem::path> override;
    if (cmd.dataDir) override = std::filesystem::path(*cmd.dataDir);
    // A card, an export or an import runs once, with no window, on the player's own folder
    // (never a temporary one), and not while a game uses it.
    const bool oneShot = cmd.oneShot();
    DataFolderClaim claim;
    if (int status =
            claim.Claim(override, (cmd.headless || !WindowBuiltIn()) && !oneShot, engine.log())) {
        if (status == DataFolderClaim::kExitBusy && !cmd.headless && !oneShot)
            ShowStartupMessage(kAlreadyRunningMessage);
        return status;
    }
    const std::filesystem::path folder = claim.folder();
    // The catalogues are read and parsed while the window opens; RegisterGameScenes takes them.
    engine.Get<GameContent>().ReadAhead(engine::AssetDir());
    if (oneShot) cmd.headless = true;
    std::unique_ptr<engine::Backend> backend;
    // SDL falls back to an invisible offscreen window where no display is: say so instead.
    if (!cmd.headless && WindowBuiltIn() && !DisplayKnown()) {
        engine.log().Error(NoWindowLine());
        return kExitUsage;
    }
    if (!cmd.headless) {
        backend = MakeWindowBackend(folder, {cmd.renderer, cmd.drawFullFrames, cmd.sdlBlits});
        if (!backend)
            engine.log().Warning("This build has no window; running headless (see --help)");
    }
    if (backend && !backend->Init(engine)) {
        // A player who asked for a window gets one or a clear word, never a silent headless run.
        engine.log().Error(NoWindowLine());
        return kExitUsage;
    }
    bool headless = !backend;
    // Logged so that any run, a windowed one seeded from entropy too, replays with --seed.
    const uint32_t seed = cmd.StartSeed(headless, headless ? 0 : engine::Random::EntropySeed());
    engine.random().Seed(seed);
    engine.log().Info("Random seed " + std::to_string(seed) + " (replay with --seed " +
                      std::to_string(seed) + ")");
    if (headless) {
        backend = MakeHeadlessBackend(folder);
        if (!backend->Init(engine)) {
            engine.log().Warning(std::string("The ") + backend->name() +
                                 " backend could not start; running without screenshots");
            backend = std::make_unique<engine::HeadlessBackend>();
            if (!backend->Init(engine)) return kExitBackend;
        }
    }

    GameOptions options;
    options.dataDir = folder.string();
    options.headless = headless;
    options.noAds = cmd.noAds;
#if defined(CHIMERA_HAVE_LIBNOTIFY)
    if (!headless)
        options.desktopNotifier =
            std::make_shared<engine::LibnotifyNotifier>(engine.log(), "Chimera Lab");
#endif
    RegisterGameScenes(engine, options);
    if (cmd.oneShot()) {
        const int oneShot = RunOneShot(engine, cmd, folder);
        backend->Shutdown();
        return oneShot;
    }

    int status = 0;
    FirstFrame first;
    if (cmd.script) {
        engine::AutomationRunner runner(engine, backend.get());
        runner.SetTrace(cmd.trace);
        InstallAutomationHooks(engine, runner);
        // The game hands the runner its own store; until it does, the runner reads the file.
        std::unique_ptr<engine::Prefs> store;
        if (!runner.prefs()) {
            store = std::make_unique<engine::Prefs>(folder / engine::Prefs::defaultFileName,
                                                    engine.log());
            store->Load();
            runner.SetPrefs(store.get());
        }
        runner.SetStartHook([&engine] { engine.scenes().LoadScene(0); });
        // Ctrl-C and a termination request stop the script as a closed window does.
        runner.SetInterruptCheck([] { return g_stopSignal != 0; });
        status = runner.RunFile(*cmd.script);
    } else {
        engine.scenes().LoadScene(0);
        // Frames until the game or the platform asks to quit (or the frame budget runs out),
        // then the quit notification once, as closing the window does.
        engine::FrameLoop loop(engine, backend.get());
        loop.SetInterruptCheck([] { return g_stopSignal != 0; });
        loop.SetFrameBudget(cmd.frames);
        loop.Run(headless && !cmd.frames, [&first] {
            if (!first.seen)
                first = {std::chrono::steady_clock::now(), engine::FrameStats::ResidentBytes(),
                         true};
        });
    }
    if (cmd.stats) PrintStats(engine, started, first);
    backend->Shutdown();
    return status;
}
