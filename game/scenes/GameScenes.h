#pragma once
#include <string>

namespace engine {
class Engine;
class AutomationRunner;
}  // namespace engine

// What the command line hands to the game.
struct GameOptions {
    std::string dataDir;   // the user's data folder (already created and checked)
    bool headless = false;
    bool noAds = false;    // every advertisement continuation runs at once
};

// Registers the loading scene (build index 0) and the game scene (1) with the engine and
// creates the game's services. The caller then opens scene 0 and runs the frame loop.
void RegisterGameScenes(engine::Engine& engine, const GameOptions& options);

// Adds the game's own automation commands and expectations (shown screens, the user record,
// advertisements, sounds) to the runner.
void InstallAutomationHooks(engine::Engine& engine, engine::AutomationRunner& runner);
