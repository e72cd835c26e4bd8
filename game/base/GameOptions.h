#pragma once
#include <string>

// What the command line hands to the game.
struct GameOptions {
    std::string dataDir;   // the user's data folder (already created and checked)
    bool headless = false;
    bool noAds = false;    // no advertisement shows; every advertisement continuation runs at once
};
