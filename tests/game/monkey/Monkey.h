#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "common/TempDir.h"
#include "game/flow/GameWorld.h"

// A random player of the real headless game. Every action is a line of the automation
// language, so a run is a script: it replays exactly, and a failing run shrinks to a short
// script that anyone can run with `chimeralab --headless --script`.
class Monkey {
public:
    using Script = std::vector<std::string>;

    // What went wrong, and after which line of the script (from 1); line 0 when none did.
    struct Finding {
        int line = 0;
        std::string what;
        explicit operator bool() const { return line > 0; }
    };

    // A rule that must hold after every step; "" when it does, else what broke.
    using Invariant = std::function<std::string(GameWorld& world)>;

    // The checks of a normal run: one screen on show, at most one advertisement, no error
    // line that names a broken state, the record still loadable in memory and on disk.
    static std::vector<Invariant> GameInvariants();

    explicit Monkey(std::vector<Invariant> invariants = GameInvariants())
        : invariants_(std::move(invariants)) {}

    // Plays `steps` random actions that run from the seed; the script it played is in `played`.
    Finding Play(uint32_t seed, int steps, Script& played);
    // Runs a script line by line, checking after each line. A line that does not run is a
    // finding of its own, unless `kept` is given: then it is skipped, and `kept` receives the
    // lines that ran.
    Finding Replay(const Script& script, Script* kept = nullptr);
    // The shortest script found that still fails the same way (at most `budget` replays).
    Script Shrink(const Script& failing, const Finding& finding, int budget = 400);

    static std::string Text(const Script& script);

    // The screens and popups seen on show in the runs so far, for judging the reach of a run.
    const std::set<std::string>& seen() const { return seen_; }

private:
    struct Session;
    std::string Action(Session& s, std::mt19937& rng);
    Finding Step(Session& s, const std::string& line, int number, bool& ran);

    std::vector<Invariant> invariants_;
    std::set<std::string> seen_;
};
