#pragma once
namespace engine {
class Scene;
}

// Build index 1: the screen and popup manager with every screen and popup, and the
// game-play singletons.
void BuildGameScene(engine::Scene& scene);
