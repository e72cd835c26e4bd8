#pragma once

namespace engine {

class AutomationRunner;

// The commands that need only the engine: seed, wait, frames, wait-until, key back, app,
// echo, dump, screenshot, and the conditions active, inactive, log and no-log.
void AddGenericCommands(AutomationRunner& runner);

}  // namespace engine
