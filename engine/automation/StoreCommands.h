#pragma once

namespace engine {

class AutomationRunner;

// The pref commands and the pref-int, pref-string and pref-missing conditions.
void AddStoreCommands(AutomationRunner& runner);

}  // namespace engine
