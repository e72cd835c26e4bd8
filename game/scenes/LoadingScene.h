#pragma once
namespace engine {
class Scene;
}

// Build index 0: the services that live for the whole run, and the loading bar.
void BuildLoadingScene(engine::Scene& scene);
