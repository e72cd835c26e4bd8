#pragma once
#include <cstdint>
#include <optional>
#include <string>

// What the player or a test asked for on the command line.
struct CommandLine {
    bool headless = false;
    std::optional<std::string> dataDir;
    std::optional<uint32_t> seed;
    std::optional<std::string> script;
    std::optional<long long> frames;
    bool noAds = false;
    bool trace = false;
    bool help = false;
    // The window's renderer: "auto", "software" or "accelerated".
    std::string renderer = "auto";
    // Turn off the window's change detection (every frame drawn whole) or its own blending.
    bool drawFullFrames = false;
    bool sdlBlits = false;
    // Print frame-time percentiles, CPU time and peak memory at quit.
    bool stats = false;

    // --card mix2|mix3 INDEX FILE: draw one catalogue creature's share card, then quit.
    struct Card {
        bool mix3 = false;
        int index = 0;
        std::string file;
    };
    std::optional<Card> card;
    // --export FILE / --import FILE: write the whole progress to FILE, or take it from FILE.
    std::optional<std::string> exportFile;
    std::optional<std::string> importFile;
    // Whether one of the commands that run once and quit was asked for.
    bool oneShot() const { return card || exportFile || importFile; }

    // Reads argv; false with the reason in error for an unknown flag or a bad value.
    bool Parse(int argc, const char* const* argv, std::string& error);
    // The usage text; windowBuiltIn tells whether this build can open a window.
    static std::string Usage(bool windowBuiltIn);
};
