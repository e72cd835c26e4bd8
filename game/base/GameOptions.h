#pragma once
#include <memory>
#include <string>

namespace engine {
class DesktopNotifier;
}

// What the command line hands to the game.
struct GameOptions {
    std::string dataDir;  // the user's data folder (already created and checked)
    bool headless = false;
    bool noAds = false;  // no advertisement shows; every advertisement continuation runs at once
    // Shows due reminders on the desktop in a windowed run; none in a build without one.
    std::shared_ptr<engine::DesktopNotifier> desktopNotifier;
};
