#pragma once

namespace engine {
class Engine;
class AutomationRunner;
}  // namespace engine

// The runner's advertising commands: "ads NETWORK ready|missing" (NETWORK: interstitial,
// rewarded, fallback, appopen, banner), "ads close|fail|reward" (act on the advertisement on
// screen), the condition "ad PLACEMENT" (the placement of the last request) and what
// "network on|off" reports.
void InstallAdAutomation(engine::Engine& engine, engine::AutomationRunner& runner);
