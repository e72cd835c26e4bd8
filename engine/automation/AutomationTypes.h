#pragma once
#include <functional>
#include <string>
#include <vector>

namespace engine {

// The words after a command's name (or after an expectation's name).
using ScriptArgs = std::vector<std::string>;

// What a command did. Failed ends the script with status 1 and prints "line N: <message>"
// (write the message as "expected …, got …"); Error ends it with status 2 (the script asked
// for something that cannot be done: bad words, a service that is missing).
struct CommandResult {
    enum class Kind { Ok, Failed, Error };
    Kind kind = Kind::Ok;
    std::string message;

    static CommandResult Ok() { return {}; }
    static CommandResult Failed(std::string message) { return {Kind::Failed, std::move(message)}; }
    static CommandResult Error(std::string message) { return {Kind::Error, std::move(message)}; }
    bool ok() const { return kind == Kind::Ok; }
};

// What an expectation found. actual is printed after "got" when it does not hold; a non-empty
// error means the words make no sense (status 2).
struct CheckResult {
    bool ok = false;
    std::string actual;
    std::string error;

    static CheckResult Held(std::string actual = {}) { return {true, std::move(actual), {}}; }
    static CheckResult NotHeld(std::string actual) { return {false, std::move(actual), {}}; }
    static CheckResult Invalid(std::string error) { return {false, {}, std::move(error)}; }
};

using CommandHandler = std::function<CommandResult(const ScriptArgs& args)>;
using ExpectationChecker = std::function<CheckResult(const ScriptArgs& args)>;

// How the runner treats a command. Arity counts the words after the name; -1 is no limit.
struct CommandOptions {
    CommandOptions(int minArgs = 0, int maxArgs = -1, bool advancesClock = false,
                   std::function<std::string(const ScriptArgs& args)> validate = {})
        : minArgs(minArgs),
          maxArgs(maxArgs),
          advancesClock(advancesClock),
          validate(std::move(validate)) {}

    int minArgs = 0;
    int maxArgs = -1;
    // The command steps frames: the first such line opens the first scene.
    bool advancesClock = false;
    // Checks the words before the script runs; returns what is wrong, or "".
    std::function<std::string(const ScriptArgs& args)> validate;
};

}  // namespace engine
