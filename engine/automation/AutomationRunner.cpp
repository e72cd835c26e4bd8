/*
 * Checks a whole script against tables of named commands and conditions, then runs it line by line
 * until one does not hold. Run drives this: ValidateLine sees every line first, then Execute
 * resolves a line's words to a handler and Report turns the result into an exit status. "expect"
 * and outside callers reach conditions through Check. The reserved-name sets only change an
 * error's wording, from unknown to not available yet. Commands, conditions and the network
 * listener must be in place before Run, because lines are checked against what is registered at
 * that moment.
 */
#include "engine/automation/AutomationRunner.h"

#include <iostream>
#include <sstream>

#include "engine/automation/ClockCommands.h"
#include "engine/automation/GenericCommands.h"
#include "engine/automation/PointerCommands.h"
#include "engine/automation/ScriptParser.h"
#include "engine/automation/StoreCommands.h"
#include "engine/backend/Backend.h"
#include "engine/core/Engine.h"
#include "engine/prefs/Prefs.h"

namespace engine {

AutomationRunner::AutomationRunner(Engine& engine, Backend* backend)
    : engine_(engine), loop_(engine, backend), out_(&std::cout), err_(&std::cerr) {
    loop_.SetFixedFrames(true);  // scripts run on the virtual clock, window or not
    // The game fills these in; until it does they are "not available yet".
    reservedCommands_ = {"ads", "pref set-user", "network"};
    reservedExpectations_ = {"shown", "hidden", "user", "sound", "music", "ad"};

    // The arity here asks only for a condition name; ValidateCondition then checks the count of
    // words that this condition takes.
    AddCommand(
        "expect",
        [this](const ScriptArgs& args) {
            CheckResult r = Check(args);
            // Tested before r.ok: an invalid check also has ok false and would otherwise end the
            // script as a failed expectation (1) instead of an error (2).
            if (!r.error.empty()) return CommandResult::Error(r.error);
            if (r.ok) return CommandResult::Ok();
            return CommandResult::Failed("expected " + JoinWords(args) + ", got " + r.actual);
        },
        {1, -1, false, [this](const ScriptArgs& args) { return ValidateCondition(args); }});

    AddCommand("network",
               [this](const ScriptArgs& args) {
                   // The flag changes before the listener is called, so a listener that asks
                   // networkReachable() gets the new value. The validator lets through only on and
                   // off, so anything but "on" means off here.
                   networkReachable_ = args[0] == "on";
                   if (networkListener_) networkListener_(networkReachable_);
                   return CommandResult::Ok();
               },
               {1, 1, false, [this](const ScriptArgs& args) -> std::string {
                    if (args[0] != "on" && args[0] != "off")
                        return "network takes on or off, got " + Quote(args[0]);
                    if (!networkListener_) return "\"network\" is not available yet";
                    return "";
                }});
    reservedCommands_.erase("network");

    AddGenericCommands(*this);
    AddStoreCommands(*this);
    AddPointerCommands(*this);
    AddClockCommands(*this);
}

AutomationRunner::~AutomationRunner() = default;

void AutomationRunner::AddCommand(std::string name, CommandHandler handler,
                                  CommandOptions options) {
    // Must come before the next line, which moves the name away.
    reservedCommands_.erase(name);
    commands_[std::move(name)] = Command{std::move(handler), std::move(options)};
}

void AutomationRunner::AddExpectation(std::string name, ExpectationChecker checker, int minArgs,
                                      int maxArgs) {
    reservedExpectations_.erase(name);
    expectations_[std::move(name)] = Expectation{std::move(checker), minArgs, maxArgs};
}

void AutomationRunner::AddDescriber(std::function<std::string(const GameObject&)> describer) {
    describers_.push_back(std::move(describer));
}

const std::vector<std::function<std::string(const GameObject&)>>& AutomationRunner::describers()
    const {
    return describers_;
}

// Setting a listener does not call it with the current state; it first hears from the next
// "network" line. An empty function makes the command unavailable again.
void AutomationRunner::SetNetworkListener(std::function<void(bool)> listener) {
    networkListener_ = std::move(listener);
}

// Only the addresses are kept, so both streams must outlive their use by the runner.
void AutomationRunner::SetOutput(std::ostream& out, std::ostream& err) {
    out_ = &out;
    err_ = &err;
}

// ---- words ----

std::string AutomationRunner::DescribeMissing(std::string_view path) const {
    std::string reached;
    if (engine_.FindObject(path, &reached)) return "an object";  // found after all
    // With nothing reached, the first part of the path is to blame: "A/b/c" names A. A path
    // without a slash is named whole, since substr accepts npos as a length.
    if (reached.empty()) return "no object named " + Quote(path.substr(0, path.find('/')));
    return "nothing past " + Quote(reached);
}

// Words that are empty, start with '#' or hold blanks, quotes or backslashes get quotes; others
// come back unchanged. For example, say "hi" becomes "say \"hi\"". Newlines and tabs turn into
// two-character escapes, which keeps a message on one line. ValidateLine compares text made here,
// so validators must quote the offending word with this method too.
std::string AutomationRunner::Quote(std::string_view word, bool always) {
    bool needs = always || word.empty() || word.front() == '#';
    for (char c : word)
        if (c == ' ' || c == '\t' || c == '"' || c == '\'' || c == '\\' || c == '\n') needs = true;
    if (!needs) return std::string(word);
    std::string out = "\"";
    for (char c : word) {
        if (c == '"' || c == '\\') out += '\\';
        if (c == '\n') {
            out += "\\n";
            continue;
        }
        if (c == '\t') {
            out += "\\t";
            continue;
        }
        out += c;
    }
    return out + "\"";
}

std::string AutomationRunner::JoinWords(const ScriptArgs& words) {
    std::string out;
    for (const auto& w : words) {
        // An empty out reliably means the first word, because Quote turns even an empty word into
        // two quote characters.
        if (!out.empty()) out += ' ';
        out += Quote(w);
    }
    return out;
}

namespace {
// Gives "at least 2 words" for (2, -1), "1 word" for (1, 1) and "0 to 1 word" for (0, 1).
std::string ArityText(int minArgs, int maxArgs) {
    auto words = [](int n) { return std::to_string(n) + (n == 1 ? " word" : " words"); };
    if (maxArgs < 0) return "at least " + words(minArgs);
    if (minArgs == maxArgs) return words(minArgs);
    return std::to_string(minArgs) + " to " + words(maxArgs);
}

bool ArityFits(size_t n, int minArgs, int maxArgs) {
    return int(n) >= minArgs && (maxArgs < 0 || int(n) <= maxArgs);
}
}  // namespace

// ---- lookup and checks before running ----

const AutomationRunner::Command* AutomationRunner::Resolve(const ScriptArgs& words,
                                                           std::string& name,
                                                           size_t& argStart) const {
    // On failure, name tells the caller which name was looked up, so that ValidateLine can tell a
    // reserved name from an unknown one. An empty line leaves it untouched.
    if (words.empty()) return nullptr;
    if (words.size() >= 2) {
        std::string two = words[0] + " " + words[1];
        auto it = commands_.find(two);
        if (it != commands_.end()) {
            name = two;
            argStart = 2;
            return &it->second;
        }
        // A reserved two-word name ends the lookup. Falling through would hand "pref set-user" to
        // a one-word "pref" command, if there is one, with "set-user" as its argument.
        if (reservedCommands_.count(two)) {
            name = two;
            return nullptr;
        }
    }
    name = words[0];
    argStart = 1;
    auto it = commands_.find(words[0]);
    return it == commands_.end() ? nullptr : &it->second;
}

std::string AutomationRunner::ValidateCondition(const ScriptArgs& condition) const {
    if (condition.empty()) return "a condition is missing";
    const std::string& name = condition[0];
    auto it = expectations_.find(name);
    if (it == expectations_.end()) {
        // Looked at only after the table misses, so a registered condition is used whatever the
        // reserved set holds.
        if (reservedExpectations_.count(name))
            return "\"expect " + name + "\" is not available yet";
        return "unknown condition " + Quote(name);
    }
    // The condition's own name does not count: "active A/b" has one word.
    size_t n = condition.size() - 1;
    if (!ArityFits(n, it->second.minArgs, it->second.maxArgs))
        return name + " takes " + ArityText(it->second.minArgs, it->second.maxArgs) + ", got " +
               std::to_string(n);
    return "";
}

// Needs at least one word, since words[0] is read for the unknown-command message; Execute rejects
// an empty line before calling this.
std::string AutomationRunner::ValidateLine(const ScriptArgs& words, size_t* badWord) const {
    std::string name;
    size_t argStart = 1;
    const Command* c = Resolve(words, name, argStart);
    if (!c) {
        if (reservedCommands_.count(name)) return "\"" + name + "\" is not available yet";
        return "unknown command " + Quote(words[0]);
    }
    ScriptArgs args(words.begin() + long(argStart), words.end());
    // The count comes before the command's own validator, which can therefore index its arguments
    // up to minArgs without checking.
    if (!ArityFits(args.size(), c->options.minArgs, c->options.maxArgs))
        return name + " takes " + ArityText(c->options.minArgs, c->options.maxArgs) + ", got " +
               std::to_string(args.size());
    if (!c->options.validate) return "";
    std::string problem = c->options.validate(args);
    if (badWord && !problem.empty()) {
        // Finds the word by the end of the message: for "key foo" the text ends in ", got foo",
        // which matches words[1], so badWord becomes 1. Of equal words the first is taken. Without
        // a match badWord keeps the caller's value.
        for (size_t i = argStart; i < words.size(); ++i) {
            const std::string named = ", got " + Quote(words[i]);
            if (problem.size() >= named.size() &&
                problem.compare(problem.size() - named.size(), named.size(), named) == 0) {
                *badWord = i;
                break;
            }
        }
    }
    return problem;
}

// Goes by the first word alone, so two-word names that begin with "pref" count too.
bool AutomationRunner::IsPreparation(const ScriptArgs& words) const {
    return !words.empty() && (words[0] == "pref" || words[0] == "seed" || words[0] == "clock");
}

bool AutomationRunner::AdvancesClock(const ScriptArgs& words) const {
    std::string name;
    size_t argStart = 1;
    const Command* c = Resolve(words, name, argStart);
    return c && c->options.advancesClock;
}

// ---- running ----

CommandResult AutomationRunner::Execute(const ScriptArgs& words) {
    if (words.empty()) return CommandResult::Error("an empty command");
    // Repeated although Run has checked the script: Execute can be called directly, and handlers
    // rely on checked words. What is available may also have changed since, such as the network
    // listener.
    std::string problem = ValidateLine(words);
    if (!problem.empty()) return CommandResult::Error(problem);
    std::string name;
    size_t argStart = 1;
    const Command* c = Resolve(words, name, argStart);
    ScriptArgs args(words.begin() + long(argStart), words.end());
    // An exception from a handler becomes an error result, so it ends the script with status 2
    // instead of unwinding through Run.
    try {
        return c->run(args);
    } catch (const std::exception& ex) {
        return CommandResult::Error(name + " failed: " + ex.what());
    } catch (...) {
        return CommandResult::Error(name + " failed");
    }
}

CheckResult AutomationRunner::Check(const ScriptArgs& condition) {
    std::string problem = ValidateCondition(condition);
    if (!problem.empty()) return CheckResult::Invalid(problem);
    // The lookup cannot miss, because ValidateCondition accepts only names found in this table.
    const Expectation& e = expectations_.find(condition[0])->second;
    ScriptArgs args(condition.begin() + 1, condition.end());
    try {
        return e.check(args);
    } catch (const std::exception& ex) {
        return CheckResult::Invalid(condition[0] + " failed: " + ex.what());
    } catch (...) {
        return CheckResult::Invalid(condition[0] + " failed");
    }
}

int AutomationRunner::Report(int line, const CommandResult& result) const {
    if (result.ok()) return kHeld;
    *err_ << "line " << line << ": " << result.message << std::endl;
    return result.kind == CommandResult::Kind::Failed ? kFailed : kError;
}

void AutomationRunner::Start() {
    if (started_) return;
    // Set before the hook runs, so a hook that gets back to Start does not open the scene twice.
    // Nothing resets the flag, so a later Run on the same runner does not call the hook again.
    started_ = true;
    if (start_) start_();
}

int AutomationRunner::RunFile(const std::filesystem::path& file) {
    Script script;
    ScriptParser::Error error;
    if (!ScriptParser::ParseFile(file, script, error)) {
        // An error that belongs to no line is printed without the "line N" prefix.
        if (error.line > 0)
            *err_ << "line " << error.line << ": " << error.message << std::endl;
        else
            *err_ << error.message << std::endl;
        return kError;
    }
    return Run(script);
}

int AutomationRunner::RunText(std::string_view text, std::string name) {
    Script script;
    script.name = std::move(name);
    ScriptParser::Error error;
    if (!ScriptParser::Parse(text, script, error)) {
        *err_ << "line " << error.line << ": " << error.message << std::endl;
        return kError;
    }
    return Run(script);
}

int AutomationRunner::Run(const Script& script) {
    // Every line is checked first, so a bad line at the end never leaves a half-run game.
    for (const ScriptLine& line : script.lines) {
        // One past the last word stands for no particular word; the column is added only if
        // ValidateLine lowers this to a real index.
        size_t badWord = line.words.size();
        std::string problem = ValidateLine(line.words, &badWord);
        if (!problem.empty()) {
            if (badWord < line.columns.size())
                problem += " at column " + std::to_string(line.columns[badWord]);
            *err_ << "line " << line.number << ": " << problem << std::endl;
            return kError;
        }
    }
    // Without an advancing line this stays at the script's size, and every preparation line moves
    // ahead of Start. For the lines app, pref, wait, pref it is 2: the first pref runs before
    // Start, then app, wait and the second pref follow in order.
    size_t firstAdvance = script.lines.size();
    for (size_t i = 0; i < script.lines.size(); ++i)
        if (AdvancesClock(script.lines[i].words)) {
            firstAdvance = i;
            break;
        }

    auto runLine = [this](const ScriptLine& line) {
        // An echo line speaks for itself.
        if (trace_ && line.words[0] != "echo") {
            std::ostringstream t;
            t.setf(std::ios::fixed);
            t.precision(3);
            t << "[" << engine_.time().time() << " s] line " << line.number << ": "
              << JoinWords(line.words);
            *out_ << t.str() << std::endl;
        }
        return Report(line.number, Execute(line.words));
    };

    // The store is prepared before the first scene opens; it is saved so that a game which
    // reads the file when it starts sees the same values.
    std::vector<bool> done(script.lines.size(), false);
    bool prepared = false;
    for (size_t i = 0; i < firstAdvance; ++i) {
        if (!IsPreparation(script.lines[i].words)) continue;
        int status = runLine(script.lines[i]);
        // Marks the line so that the main loop below does not run it a second time.
        done[i] = true;
        // A preparation line that fails ends the run here, before this run calls Start or
        // SendQuit.
        if (status != kHeld) return status;
        prepared = prepared || script.lines[i].words[0] == "pref";
    }
    // Only pref lines ask for a save; seed and clock alone do not. A failed save is reported, but
    // the script goes on and its status is unaffected.
    if (prepared && prefs_ && !prefs_->Save())
        *err_ << "the prepared preference store could not be saved" << std::endl;

    Start();
    int status = kHeld;
    for (size_t i = 0; i < script.lines.size() && status == kHeld; ++i) {
        if (done[i]) continue;
        status = runLine(script.lines[i]);
        // Asked only after a line that held, so a line that failed keeps its own message and
        // status.
        if (status == kHeld && StopRequested()) {
            *err_ << "line " << script.lines[i].number
                  << ": stopped: the game was asked to quit before the script ended" << std::endl;
            status = kError;
        }
    }
    // Reached after a failed line or a stop as well, so the quit notification does not depend on
    // how the loop ended.
    SendQuit();
    return status;
}

// ---- frames ----

bool AutomationRunner::StopRequested() {
    return loop_.StopRequested();
}

void AutomationRunner::StepFrames(int count) {
    // The stop request is asked for again before each frame, so a long wait ends within a frame of
    // it.
    for (int i = 0; i < count && !StopRequested(); ++i) StepFrame();
}

int AutomationRunner::FramesFor(double seconds) const {
    Ticks t = SecondsToTicks(seconds);
    // A fixed delta of zero or less falls back to one tick, which keeps the division below valid.
    Ticks frame = engine_.fixedDelta > 0 ? engine_.fixedDelta : 1;
    // Adding frame - 1 rounds up: with a frame of 10 ticks, 25 ticks give 34 / 10 = 3 frames and
    // 20 ticks give 29 / 10 = 2. Zero or negative time gives none.
    return t <= 0 ? 0 : int((t + frame - 1) / frame);
}

void AutomationRunner::SendQuit() {
    loop_.SendQuit();
}

}  // namespace engine
