#pragma once

namespace engine {
class Engine;
class AutomationRunner;
}  // namespace engine

// Adds the game's own automation commands and expectations (shown screens, the user record,
// advertisements, sounds) to the runner.
void InstallAutomationHooks(engine::Engine& engine, engine::AutomationRunner& runner);
