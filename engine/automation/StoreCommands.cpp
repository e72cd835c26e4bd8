/*
 * Registers the commands that write and delete preferences and the conditions that check them.
 * Commands and conditions both reach the store through the runner each time they run, not once at
 * registration. Commands have their arguments checked by a separate function, while conditions
 * check for themselves and return Invalid. All three conditions compare the text Describe gives,
 * so the type of a value counts as well as the value.
 */
#include "engine/automation/StoreCommands.h"

#include <climits>

#include "engine/automation/AutomationRunner.h"
#include "engine/automation/ScriptNumbers.h"
#include "engine/prefs/Prefs.h"

namespace engine {

namespace {

// An empty result means the word is fine. Parsing as long long first lets 3000000000 be read and
// then refused for its range, instead of being cut down to an int.
std::string IntProblem(const std::string& word) {
    long long n = 0;
    if (ParseScriptInt(word, n) && n >= INT_MIN && n <= INT_MAX) return "";
    return "expected a whole number, got " + AutomationRunner::Quote(word);
}

// Call only on a word IntProblem has accepted: neither the parse result nor the range is checked
// here.
int AsInt(const std::string& word) {
    long long n = 0;
    ParseScriptInt(word, n);
    return int(n);
}

// What the store holds under a key, as a script would write it.
std::string Describe(const Prefs& prefs, const std::string& key) {
    if (!prefs.HasKey(key)) return "missing";
    // A key holds one type; reading it as the other type gives the default either way.
    int a = prefs.GetInt(key, INT_MIN), b = prefs.GetInt(key, INT_MAX);
    // A stored 5 reads as 5 both times, while a string reads as INT_MIN and then INT_MAX. Even a
    // stored INT_MIN gives two equal reads.
    if (a == b) return "int " + std::to_string(a);
    return "string " + AutomationRunner::Quote(prefs.GetString(key));
}

}  // namespace

// The lambdas hold the runner by reference, so it must outlive them.
void AddStoreCommands(AutomationRunner& r) {
    // Wraps an optional further check behind the test for a store. The command bodies use
    // r.prefs() without testing it, so they depend on this having passed.
    auto needsStore = [&r](std::function<std::string(const ScriptArgs&)> more) {
        return [&r, more](const ScriptArgs& a) -> std::string {
            if (!r.prefs()) return "the preference store is not available";
            return more ? more(a) : "";
        };
    };

    r.AddCommand("pref set-int",
                 [&r](const ScriptArgs& a) {
                     r.prefs()->SetInt(a[0], AsInt(a[1]));
                     return CommandResult::Ok();
                 },
                 {2, 2, false, needsStore([](const ScriptArgs& a) { return IntProblem(a[1]); })});
    r.AddCommand("pref set-string",
                 [&r](const ScriptArgs& a) {
                     r.prefs()->SetString(a[0], a[1]);
                     return CommandResult::Ok();
                 },
                 {2, 2, false, needsStore(nullptr)});
    r.AddCommand("pref delete",
                 [&r](const ScriptArgs& a) {
                     r.prefs()->DeleteKey(a[0]);
                     return CommandResult::Ok();
                 },
                 {1, 1, false, needsStore(nullptr)});

    r.AddExpectation(
        "pref-int",
        [&r](const ScriptArgs& a) {
            if (!r.prefs()) return CheckResult::Invalid("the preference store is not available");
            std::string p = IntProblem(a[1]);
            if (!p.empty()) return CheckResult::Invalid(p);
            std::string actual = Describe(*r.prefs(), a[0]);
            // Going through AsInt drops the way the number was written, so an expected 007 matches
            // a stored 7.
            return actual == "int " + std::to_string(AsInt(a[1])) ? CheckResult::Held(actual)
                                                                  : CheckResult::NotHeld(actual);
        },
        2, 2);
    r.AddExpectation(
        "pref-string",
        [&r](const ScriptArgs& a) {
            if (!r.prefs()) return CheckResult::Invalid("the preference store is not available");
            std::string actual = Describe(*r.prefs(), a[0]);
            return actual == "string " + AutomationRunner::Quote(a[1])
                       ? CheckResult::Held(actual)
                       : CheckResult::NotHeld(actual);
        },
        2, 2);
    r.AddExpectation(
        "pref-missing",
        [&r](const ScriptArgs& a) {
            if (!r.prefs()) return CheckResult::Invalid("the preference store is not available");
            std::string actual = Describe(*r.prefs(), a[0]);
            return actual == "missing" ? CheckResult::Held() : CheckResult::NotHeld(actual);
        },
        1, 1);
}

}  // namespace engine
