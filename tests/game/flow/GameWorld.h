#pragma once
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>

#include "common/TempDir.h"
#include "engine/automation/AutomationRunner.h"
#include "engine/core/Engine.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/services/doubles/TestDoubles.h"
#include "game/automation/GameAutomation.h"
#include "game/scenes/GameScenes.h"
#include "game/shell/UIManager.h"

// The real game on the headless clock, driven like the automation runner drives it.
class GameWorld {
public:
    explicit GameWorld(const std::filesystem::path& dataDir, bool noAds = false) {
        engine::InstallTestDoubles(engine);
        GameOptions options;
        options.dataDir = dataDir.string();
        options.headless = true;
        options.noAds = noAds;
        RegisterGameScenes(engine, options);
        runner = std::make_unique<engine::AutomationRunner>(engine);
        runner->SetOutput(out, err);
        InstallAutomationHooks(engine, *runner);
        runner->SetStartHook([this] { engine.scenes().LoadScene(0); });
    }
    // Runs script lines; returns the runner's exit status (output in out/err).
    int Run(std::string_view script) { return runner->RunText(script); }
    // Opens the loading scene without a script (for tests that step by hand).
    void Open() { runner->Start(); }
    void Frames(int n) { runner->StepFrames(n); }
    engine::PlayerPrefs& prefs() { return engine.Get<engine::PlayerPrefs>(); }
    std::string Output() const { return out.str() + err.str(); }

    // Whether the home screen is on show (not before the game scene is there).
    bool HomeShowing() {
        auto* ui = engine.FindObjectOfType<UIManager>();
        ScreenBase* home = ui ? ui->FindScreen("ScreenHome") : nullptr;
        return home && home->isShowing;
    }
    // Steps frames until the home screen shows, at most 2000.
    void FramesUntilHome() {
        for (int i = 0; i < 2000 && !HomeShowing(); ++i) Frames(1);
    }
    // A first launch in the folder, up to the home screen, so that the next world there is a
    // later launch; empty when it got there, else what the runner said.
    static std::string FirstLaunch(const std::filesystem::path& dataDir) {
        GameWorld first(dataDir);
        return first.Run("wait-until 10 shown ScreenHome\n") == 0 ? "" : first.Output();
    }

    engine::Engine engine;
    std::unique_ptr<engine::AutomationRunner> runner;
    std::ostringstream out, err;
};
