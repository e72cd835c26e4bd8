#pragma once

class UIManager;
namespace engine {
class Scene;
}

// Where keyboard and gamepad focus starts on each screen and popup, which button the desktop
// Escape presses on each popup, and the key hooks of team setup and the fight.
void PlanFocus(engine::Scene& scene, UIManager& manager);
