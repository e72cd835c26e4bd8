/*
 * Turns argv into the fields of CommandLine, builds the help text and picks the starting random
 * seed. Parse walks the arguments once, left to right, and sends numbers through ParseWhole before
 * narrowing them. The first problem ends the walk with false and a message in error; fields set
 * before it stay set, so the object is meant for use only after true. StartSeed then depends on
 * the seed that Parse stored.
 */
#include "CommandLine.h"

#include <charconv>
#include <string_view>

#include "engine/core/Random.h"

namespace {

// Accepts text only when the whole of it is a decimal number from min to max, both included.
// from_chars skips no spaces, takes no plus sign and stops at the first character that does not
// fit, so "12x" leaves p short of end and fails. A number too large for long long is reported
// through ec. On false, value may still have been written: "12x" leaves 12 in it.
bool ParseWhole(std::string_view text, long long min, long long max, long long& value) {
    const char* end = text.data() + text.size();
    auto [p, ec] = std::from_chars(text.data(), end, value);
    return !text.empty() && ec == std::errc() && p == end && value >= min && value <= max;
}

}  // namespace

bool CommandLine::Parse(int argc, const char* const* argv, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        std::string_view flag = arg;
        std::optional<std::string_view> inlineValue;
        // Splits at the first '=' and only after a leading "--": "--data-dir=a=b" gives the value
        // "a=b", while "-h=1" stays whole and ends as an unknown argument.
        if (size_t eq = arg.find('='); arg.rfind("--", 0) == 0 && eq != std::string_view::npos) {
            flag = arg.substr(0, eq);
            inlineValue = arg.substr(eq + 1);
        }
        // An inline value wins, even an empty one. Otherwise the next argument is taken as it
        // stands, dashes or not; i is captured by reference, so the loop then steps past it
        // instead of reading it as a flag.
        auto value = [&](std::string_view& out) {
            if (inlineValue) {
                out = *inlineValue;
                return true;
            }
            if (i + 1 >= argc) {
                error = "Missing value after " + std::string(flag);
                return false;
            }
            out = argv[++i];
            return true;
        };
        // Keeps "--headless=no" from switching headless on: a plain flag with an inline value is
        // an error, whatever the value says.
        auto noValue = [&]() {
            if (!inlineValue) return true;
            error = std::string(flag) + " takes no value";
            return false;
        };
        std::string_view v;
        if (flag == "--headless") {
            if (!noValue()) return false;
            headless = true;
        } else if (flag == "--no-ads") {
            if (!noValue()) return false;
            noAds = true;
        } else if (flag == "--trace") {
            if (!noValue()) return false;
            trace = true;
        } else if (flag == "--stats") {
            if (!noValue()) return false;
            stats = true;
        } else if (flag == "--draw-full-frames") {
            if (!noValue()) return false;
            drawFullFrames = true;
        } else if (flag == "--sdl-blits") {
            if (!noValue()) return false;
            sdlBlits = true;
        } else if (flag == "--renderer") {
            if (!value(v)) return false;
            if (v != "auto" && v != "software" && v != "accelerated") {
                error = "--renderer needs auto, software or accelerated, got \"" + std::string(v) +
                        "\"";
                return false;
            }
            renderer = std::string(v);
        } else if (flag == "--help" || flag == "-h") {
            if (!noValue()) return false;
            help = true;
        } else if (flag == "--data-dir") {
            if (!value(v)) return false;
            // "--data-dir=" passes value() with an empty string, so emptiness has to be caught
            // here.
            if (v.empty()) {
                error = "--data-dir needs a folder";
                return false;
            }
            dataDir = std::string(v);
        } else if (flag == "--script") {
            if (!value(v)) return false;
            if (v.empty()) {
                error = "--script needs a file";
                return false;
            }
            script = std::string(v);
        } else if (flag == "--seed") {
            if (!value(v)) return false;
            long long n = 0;
            // These bounds are the range of uint32_t, so the cast below loses nothing. 0 is a
            // valid seed.
            if (!ParseWhole(v, 0, 4294967295LL, n)) {
                error = "--seed needs a whole number from 0 to 4294967295, got \"" +
                        std::string(v) + "\"";
                return false;
            }
            seed = uint32_t(n);
        } else if (flag == "--frames") {
            if (!value(v)) return false;
            long long n = 0;
            if (!ParseWhole(v, 0, 1LL << 40, n)) {
                error = "--frames needs a whole number of frames, got \"" + std::string(v) + "\"";
                return false;
            }
            frames = n;
        } else if (flag == "--card") {
            // Three separate arguments must follow, so the inline form is refused. With --card at
            // i = 1 the file is argv[4], and argc must be at least 5.
            if (inlineValue || i + 3 >= argc) {
                error = "--card needs mix2|mix3, an index and a file";
                return false;
            }
            // Declarators in one declaration are initialised in order, each finished before the
            // next, so the three increments of i are well defined. Passing them as arguments of
            // one function call would lose that order.
            const std::string_view mix = argv[++i], index = argv[++i], file = argv[++i];
            long long n = 0;
            if (mix != "mix2" && mix != "mix3") {
                error = "--card needs mix2 or mix3, got \"" + std::string(mix) + "\"";
                return false;
            }
            // The bounds fit n into a 32-bit int. A negative index passes here; whether a creature
            // has that index is settled later, by the catalogue lookup.
            if (!ParseWhole(index, -2147483648LL, 2147483647LL, n)) {
                error =
                    "--card needs a whole number for the index, got \"" + std::string(index) + "\"";
                return false;
            }
            if (file.empty()) {
                error = "--card needs a file";
                return false;
            }
            card = Card{mix == "mix3", int(n), std::string(file)};
        } else if (flag == "--export" || flag == "--import") {
            if (!value(v)) return false;
            if (v.empty()) {
                error = std::string(flag) + " needs a file";
                return false;
            }
            (flag == "--export" ? exportFile : importFile) = std::string(v);
        } else {
            error = "Unknown argument \"" + std::string(arg) + "\"";
            return false;
        }
    }
    // Counts which kinds are present, not how often they were given: a second --card just replaces
    // the first, while --card with --export makes 2 and fails. The check waits for the end of the
    // loop so that the order of the flags does not matter.
    if (int(bool(card)) + int(bool(exportFile)) + int(bool(importFile)) > 1) {
        error = "--card, --export and --import go one at a time";
        return false;
    }
    return true;
}

std::string CommandLine::Usage(bool windowBuiltIn) {
    std::string text =
        "Usage: chimeralab [options]\n"
        "\n"
        "  --headless        run without a window, stepping fixed 1/60 s frames\n"
        "  --data-dir DIR    keep the save data in DIR (default: $XDG_DATA_HOME/chimeralab,\n"
        "                    else ~/.local/share/chimeralab)\n"
        "  --seed N          seed the random numbers (0 to 4294967295)\n"
        "  --script FILE     drive the game from an automation script, then quit; exit status\n"
        "                    0 when every line held, 1 at the first failed expectation, 2 for a\n"
        "                    script that cannot be read or run\n"
        "  --trace           print each script line as it runs\n"
        "  --frames N        headless without a script: quit after N frames\n"
        "  --no-ads          skip every advertisement\n"
        "  --renderer KIND   the window's renderer: auto (the default: the accelerated one\n"
        "                    unless it is OpenGL on the processor), software or accelerated\n"
        "  --draw-full-frames  draw every window frame whole (no change detection)\n"
        "  --sdl-blits       let SDL make every copy in the window (not the game's own blend)\n"
        "  --stats           at quit, print frame-time percentiles, CPU time and peak memory\n"
        "  --card mix2|mix3 INDEX FILE\n"
        "                    draw the share card of one catalogue creature into FILE (PNG)\n"
        "  --export FILE     write the whole progress to FILE (JSON), then quit\n"
        "  --import FILE     replace the progress with the save in FILE, keeping the current\n"
        "                    one in exports/ first, then quit\n"
        "  --help            show this text\n"
        "\n"
        "Exit status 2 for a bad argument (or a card, export or import that cannot be done),\n"
        "3 when the data folder cannot be created or written.\n"
        "The game's files are read from the folder CHIMERA_RESOURCES names (holding assets/\n"
        "and generated/), else from the program's own folder.\n";
    text +=
        windowBuiltIn ? "Window: built in.\n" : "Window: not built in; the game runs headless.\n";
    return text;
}

// Tests whether a seed was given, not its value, so --seed 0 is honoured. Without one, a headless
// run gets the same default each time and a windowed run gets the caller's entropy, which is
// ignored in the other cases.
uint32_t CommandLine::StartSeed(bool runsHeadless, uint32_t entropy) const {
    if (seed) return *seed;
    return runsHeadless ? engine::Random::kDefaultSeed : entropy;
}
