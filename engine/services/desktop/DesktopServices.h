#pragma once
#include <filesystem>

#include "engine/services/AdTypes.h"
#include "engine/services/desktop/DesktopPanelStyle.h"

namespace engine {

class Engine;

struct DesktopServiceOptions {
    // The player's data folder: events.jsonl is written and remote_config.json read there.
    std::filesystem::path dataDir;
    // What the house advertisements show.
    HouseAdSupplier houseAd;
    // How they look: the game's boards and buttons.
    DesktopPanelStyle style;
};

// Replaces the test doubles of engine.Get<Services>() with the desktop stand-ins: drawn
// advertisements, the event log file, the file-backed remote settings, the drawn toast,
// the interface-based reachability and the settings tool launcher.
void InstallDesktopServices(Engine& engine, const DesktopServiceOptions& options);

}  // namespace engine
