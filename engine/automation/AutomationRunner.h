#pragma once
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "engine/automation/AutomationTypes.h"
#include "engine/automation/Script.h"
#include "engine/backend/FrameLoop.h"

namespace engine {

class Backend;
class Engine;
class GameObject;
class Prefs;

// Runs automation scripts on an engine: the generic commands live here, the game adds its own
// through AddCommand and AddExpectation. Exit statuses: 0 every line held, 1 the first failed
// expectation (printed "line N: expected …, got …"), 2 a script that cannot be read or parsed,
// or a command that is unknown, malformed or not available.
class AutomationRunner {
public:
    static constexpr int kHeld = 0;
    static constexpr int kFailed = 1;
    static constexpr int kError = 2;

    // The backend, when given, pumps and presents every stepped frame and takes screenshots.
    explicit AutomationRunner(Engine& engine, Backend* backend = nullptr);
    AutomationRunner(const AutomationRunner&) = delete;
    AutomationRunner& operator=(const AutomationRunner&) = delete;
    ~AutomationRunner();

    // A command by its first word ("ads") or its first two ("pref set-user"); the two-word
    // name wins. Replaces a command of the same name.
    void AddCommand(std::string name, CommandHandler handler, CommandOptions options = {});
    // A condition for "expect NAME …" and "wait-until S NAME …".
    void AddExpectation(std::string name, ExpectationChecker checker, int minArgs = 0,
                        int maxArgs = -1);
    // A line of extra state for "dump" (a label's text, a screen's flag); "" adds nothing.
    void AddDescriber(std::function<std::string(const GameObject&)> describer);

    // The preference store the pref commands act on; without one they are not available.
    void SetPrefs(Prefs* prefs) { prefs_ = prefs; }
    Prefs* prefs() const { return prefs_; }
    // What "network on/off" sets. The listener is told of each change; until one is set the
    // command is not available, since nothing in the game would notice.
    void SetNetworkListener(std::function<void(bool reachable)> listener);
    // Asked before every frame whether the platform wants the run stopped (a signal); a yes
    // counts as a quit request, like a closed window.
    void SetInterruptCheck(std::function<bool()> check) {
        loop_.SetInterruptCheck(std::move(check));
    }
    // Whether the game was asked to quit from outside the script (window closed, a signal):
    // every wait then ends at once and the run stops after the current line.
    bool StopRequested();
    bool networkReachable() const { return networkReachable_; }
    // Opens the first scene, once per run. The pref, seed and clock lines placed before the first
    // line that advances the clock run before it, so a script starts from a prepared store; every
    // other line runs after it, in order.
    void SetStartHook(std::function<void()> start) { start_ = std::move(start); }
    // Where "dump" and "echo" print, and where failures are reported.
    void SetOutput(std::ostream& out, std::ostream& err);
    // Prints each line with the game time before it runs.
    void SetTrace(bool trace) { trace_ = trace; }

    int RunFile(const std::filesystem::path& file);
    int RunText(std::string_view text, std::string name = "script");
    int Run(const Script& script);

    // One command line, as a script line would run it (for flow tests in C++).
    CommandResult Execute(const ScriptArgs& words);
    // One condition, as "expect" takes it.
    CheckResult Check(const ScriptArgs& condition);
    // What is wrong with a condition's words (an unknown or unavailable name, a wrong count).
    std::string ValidateCondition(const ScriptArgs& condition) const;

    // Steps one fixed frame through the backend (the frame loop's Step); does nothing once
    // a quit is asked for from outside.
    void StepFrame() { loop_.Step(); }
    void StepFrames(int count);
    // Sends the quit notification unless it was sent already.
    void SendQuit();

    Engine& engine() const { return engine_; }
    Backend* backend() const { return loop_.backend(); }
    std::ostream& out() const { return *out_; }
    // Whole frames that cover the given seconds (rounded up).
    int FramesFor(double seconds) const;
    const std::vector<std::function<std::string(const GameObject&)>>& describers() const;
    // Opens the first scene through the start hook, once; Run calls it after the preparation.
    void Start();

    // Quotes a word the way a script would write it: when it needs quotes, or always.
    static std::string Quote(std::string_view word, bool always = false);
    static std::string JoinWords(const ScriptArgs& words);
    // What a path that finds nothing did find: "nothing past A/b" (the deepest part that
    // resolved) or "no object named A".
    std::string DescribeMissing(std::string_view path) const;

private:
    struct Command {
        CommandHandler run;
        CommandOptions options;
    };
    struct Expectation {
        ExpectationChecker check;
        int minArgs = 0;
        int maxArgs = -1;
    };

    // The command a line names and where its arguments start; nullptr when none.
    const Command* Resolve(const ScriptArgs& words, std::string& name, size_t& argStart) const;
    // What is wrong with a line, or "". When a command's own check names one of its words
    // ("…, got WORD"), badWord receives that word's index in `words`.
    std::string ValidateLine(const ScriptArgs& words, size_t* badWord = nullptr) const;
    int Report(int line, const CommandResult& result) const;
    bool IsPreparation(const ScriptArgs& words) const;
    bool AdvancesClock(const ScriptArgs& words) const;

    Engine& engine_;
    FrameLoop loop_;
    Prefs* prefs_ = nullptr;
    std::map<std::string, Command, std::less<>> commands_;
    std::map<std::string, Expectation, std::less<>> expectations_;
    std::vector<std::function<std::string(const GameObject&)>> describers_;
    // Names of the language that a later part of the game provides.
    std::set<std::string, std::less<>> reservedCommands_, reservedExpectations_;
    std::function<void(bool)> networkListener_;
    std::function<void()> start_;
    std::ostream* out_;
    std::ostream* err_;
    bool networkReachable_ = true;
    bool started_ = false;
    bool trace_ = false;
};

}  // namespace engine
