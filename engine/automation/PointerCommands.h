#pragma once

namespace engine {

class AutomationRunner;

// click and drag through the event system, and the text condition.
void AddPointerCommands(AutomationRunner& runner);

}  // namespace engine
