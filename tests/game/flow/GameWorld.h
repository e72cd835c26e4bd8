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
#include "game/scenes/GameScenes.h"
#include "game/automation/GameAutomation.h"


// The real game on the headless clock, driven like the automation runner drives it.
class GameWorld {
public:
    explicit GameWorld(const std::filesystem::path& dataDir, bool noAds = false) {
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

    engine::Engine engine;
    std::unique_ptr<engine::AutomationRunner> runner;
    std::ostringstream out, err;
};
