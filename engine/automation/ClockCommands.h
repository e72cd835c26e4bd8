#pragma once

namespace engine {

class AutomationRunner;

// "clock YYYY-MM-DD HH:MM": sets the wall clock (local date and time).
void AddClockCommands(AutomationRunner& runner);

}  // namespace engine
