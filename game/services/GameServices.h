#pragma once

struct GameOptions;
namespace engine {
class Engine;
}

// Chooses the platform services for a run: the desktop stand-ins for a windowed run, the
// test doubles (no fill anywhere) for a headless one. Call it before the loading scene opens.
void InstallGameServices(engine::Engine& engine, const GameOptions& options);
