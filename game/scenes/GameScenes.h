#pragma once
#include "game/base/GameOptions.h"

namespace engine {
class Engine;
}  // namespace engine

// Registers the loading scene (build index 0) and the game scene (1) with the engine and
// creates the game's services. The caller then opens scene 0 and runs the frame loop.
void RegisterGameScenes(engine::Engine& engine, const GameOptions& options);
