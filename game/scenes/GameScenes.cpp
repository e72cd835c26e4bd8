#include "game/scenes/GameScenes.h"

#include "engine/core/Engine.h"

// The scenes are filled in as the game grows; until then the loading scene is empty.
void RegisterGameScenes(engine::Engine& engine, const GameOptions& /*options*/) {
    engine.scenes().Register(0, "Loading", [](engine::Scene&) {});
    engine.scenes().Register(1, "Game", [](engine::Scene&) {});
}

void InstallAutomationHooks(engine::Engine& /*engine*/, engine::AutomationRunner& /*runner*/) {}
