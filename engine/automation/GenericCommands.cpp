/*
 * Registers the commands and conditions that need nothing from a particular game: time, keys,
 * application state, printing, screenshots, and checks of objects and the log. Most commands come
 * as a pair, a validator that rejects bad words before the script runs and a handler that relies
 * on it and so ignores the parse results. Commands that step frames are registered with
 * advancesClock set, because the runner uses that flag to decide which preparation lines run
 * before the first scene opens. The handlers hold a reference to the runner that stores them.
 */
#include "engine/automation/GenericCommands.h"

#include <ostream>
#include <string>
#include <utility>

#include "engine/automation/AutomationRunner.h"
#include "engine/automation/ObjectDump.h"
#include "engine/automation/ScriptNumbers.h"
#include "engine/backend/Backend.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/FocusNavigator.h"

namespace engine {

namespace {

// The keys a script can press: the device's back key and the desktop's keys.
bool KeyByName(const std::string& name, KeyCode& key) {
    // "back" and "escape" are different keys here: the first sends Escape, the second Cancel. A
    // name added to this table also belongs in the "key" command's error message, which lists them
    // by hand.
    static const std::pair<const char*, KeyCode> kKeys[] = {
        {"back", KeyCode::Escape},  {"tab", KeyCode::Tab},     {"shift-tab", KeyCode::ShiftTab},
        {"enter", KeyCode::Return}, {"space", KeyCode::Space}, {"escape", KeyCode::Cancel},
        {"up", KeyCode::Up},        {"down", KeyCode::Down},   {"left", KeyCode::Left},
        {"right", KeyCode::Right},  {"m", KeyCode::M},         {"f11", KeyCode::F11}};
    for (const auto& [n, k] : kKeys)
        if (name == n) {
            key = k;
            return true;
        }
    // An unknown name leaves key as the caller set it.
    return false;
}

// The object's full path, for naming what holds focus.
std::string PathOf(const GameObject* g) {
    // Built from the object upwards: "c", then "b/c", then "A/b/c".
    std::string path = g->name;
    for (const GameObject* p = g->parent(); p; p = p->parent()) path = p->name + "/" + path;
    return path;
}

// The message must end in ", got WORD" with the word quoted by Quote, because the runner finds the
// column of the bad word by that ending. CountProblem follows the same rule.
std::string SecondsProblem(const std::string& word) {
    double s = 0;
    if (ParseScriptSeconds(word, s)) return "";
    return "expected seconds from 0 to " + std::to_string(int(kMaxScriptSeconds)) + ", got " +
           AutomationRunner::Quote(word);
}

// The upper bound also protects the handlers, which cast the parsed number to a narrower type.
std::string CountProblem(const std::string& word, long long max) {
    long long n = 0;
    if (ParseScriptInt(word, n) && n >= 0 && n <= max) return "";
    return "expected a whole number from 0 to " + std::to_string(max) + ", got " +
           AutomationRunner::Quote(word);
}

void AddTimeCommands(AutomationRunner& r) {
    r.AddCommand(
        "seed",
        [&r](const ScriptArgs& a) {
            long long n = 0;
            ParseScriptInt(a[0], n);
            // The validator's limit of 4294967295 is the largest uint32_t, so the cast loses
            // nothing.
            r.engine().random().Seed(uint32_t(n));
            return CommandResult::Ok();
        },
        {1, 1, false, [](const ScriptArgs& a) { return CountProblem(a[0], 4294967295LL); }});

    r.AddCommand("wait",
                 [&r](const ScriptArgs& a) {
                     double s = 0;
                     ParseScriptSeconds(a[0], s);
                     // Zero seconds step no frame, yet the line still counts as advancing the
                     // clock, since the flag belongs to the command and not to its number.
                     r.StepFrames(r.FramesFor(s));
                     return CommandResult::Ok();
                 },
                 {1, 1, true, [](const ScriptArgs& a) { return SecondsProblem(a[0]); }});

    // An hour of frames at 60 per second, the same bound as the waits.
    const long long maxFrames = 60LL * 3600;
    r.AddCommand(
        "frames",
        [&r](const ScriptArgs& a) {
            long long n = 0;
            ParseScriptInt(a[0], n);
            // At most 60 * 3600 = 216000, which fits an int.
            r.StepFrames(int(n));
            return CommandResult::Ok();
        },
        {1, 1, true, [maxFrames](const ScriptArgs& a) { return CountProblem(a[0], maxFrames); }});

    r.AddCommand("wait-until",
                 [&r](const ScriptArgs& a) {
                     double s = 0;
                     ParseScriptSeconds(a[0], s);
                     ScriptArgs condition(a.begin() + 1, a.end());
                     int frames = r.FramesFor(s);
                     // Checked once before any frame, so a condition that already holds costs no
                     // time and a limit of zero works as a plain check. With three frames there
                     // are up to four checks.
                     CheckResult last = r.Check(condition);
                     for (int i = 0; i < frames && last.ok == false && last.error.empty(); ++i) {
                         // Ok rather than Failed, because Run looks for a stop only after a line
                         // that held; a failure here would be reported as an unmet condition
                         // instead.
                         if (r.StopRequested()) return CommandResult::Ok();  // the run reports it
                         r.StepFrame();
                         last = r.Check(condition);
                     }
                     // Words that make no sense are an error (status 2); only a condition that
                     // stayed false until the limit is a failure (status 1).
                     if (!last.error.empty()) return CommandResult::Error(last.error);
                     if (last.ok) return CommandResult::Ok();
                     return CommandResult::Failed("expected " +
                                                  AutomationRunner::JoinWords(condition) +
                                                  " within " + a[0] + " s, got " + last.actual);
                 },
                 {2, -1, true, [&r](const ScriptArgs& a) -> std::string {
                      std::string p = SecondsProblem(a[0]);
                      if (!p.empty()) return p;
                      // The nested condition is checked with the script, so a misspelt name is
                      // found before the game starts and not after the wait.
                      return r.ValidateCondition(ScriptArgs(a.begin() + 1, a.end()));
                  }});
}

void AddAppCommands(AutomationRunner& r) {
    r.AddCommand(
        "key",
        [&r](const ScriptArgs& a) {
            KeyCode key{};
            KeyByName(a[0], key);
            // Keys act through the focus navigator, which exists from the first key on.
            r.engine().Get<FocusNavigator>();
            r.engine().input().QueueKeyDown(key);
            // The key is only queued above; stepping a frame here lets the engine process it
            // before the next line looks at the result.
            r.StepFrame();
            return CommandResult::Ok();
        },
        {1, 1, true, [](const ScriptArgs& a) -> std::string {
             KeyCode key{};
             if (KeyByName(a[0], key)) return "";
             return "key takes back, tab, shift-tab, enter, space, escape, up, down, left, right, "
                    "m or f11, got " +
                    AutomationRunner::Quote(a[0]);
         }});

    r.AddExpectation(
        "focused",
        [&r](const ScriptArgs& a) {
            GameObject* want = r.engine().FindObject(a[0]);
            // A missing object is an unmet condition, not an error, so "wait-until" keeps checking
            // until the object appears.
            if (!want) return CheckResult::NotHeld(r.DescribeMissing(a[0]));
            // Find may return null where "key" uses Get: with no navigator yet, the answer is "no
            // focus".
            auto* nav = r.engine().Find<FocusNavigator>();
            GameObject* now = nav ? nav->focused() : nullptr;
            std::string actual = now ? AutomationRunner::Quote(PathOf(now)) : "no focus";
            return now == want ? CheckResult::Held(actual) : CheckResult::NotHeld(actual);
        },
        1, 1);

    r.AddCommand("app",
                 [&r](const ScriptArgs& a) {
                     // No frame is stepped here, so anything the game does about it in a later
                     // frame needs a "wait" or "frames" line before it can be checked. After
                     // "quit" the script goes on with its next line.
                     if (a[0] == "pause") r.engine().SendApplicationPause(true);
                     if (a[0] == "resume") r.engine().SendApplicationPause(false);
                     if (a[0] == "quit") r.SendQuit();
                     return CommandResult::Ok();
                 },
                 {1, 1, false, [](const ScriptArgs& a) -> std::string {
                      if (a[0] == "pause" || a[0] == "resume" || a[0] == "quit") return "";
                      return "app takes pause, resume or quit, got " +
                             AutomationRunner::Quote(a[0]);
                  }});

    // Prints the words without the quotes that JoinWords would add. With no words it prints an
    // empty line.
    r.AddCommand("echo", [&r](const ScriptArgs& a) {
        std::string text;
        for (const auto& w : a) text += (text.empty() ? "" : " ") + w;
        r.out() << text << std::endl;
        return CommandResult::Ok();
    });
}

void AddInspection(AutomationRunner& r) {
    r.AddCommand("dump",
                 [&r](const ScriptArgs& a) {
                     // Built anew for each dump, so describers added since the last one take part.
                     ObjectDump dump(r.describers());
                     if (a.empty()) {
                         r.out() << dump.Scenes(r.engine()) << std::flush;
                         return CommandResult::Ok();
                     }
                     GameObject* g = r.engine().FindObject(a[0]);
                     if (!g)
                         return CommandResult::Failed("expected object " +
                                                      AutomationRunner::Quote(a[0]) + ", got " +
                                                      r.DescribeMissing(a[0]));
                     r.out() << dump.Tree(*g) << std::flush;
                     return CommandResult::Ok();
                 },
                 {0, 1, false, {}});

    r.AddCommand("screenshot",
                 [&r](const ScriptArgs& a) {
                     std::string error;
                     // The backend pointer needs no test here, because Execute runs the validator
                     // below just before this handler.
                     if (!r.backend()->Screenshot(a[0], error))
                         return CommandResult::Error("screenshot " + AutomationRunner::Quote(a[0]) +
                                                     " failed: " + error);
                     return CommandResult::Ok();
                 },
                 {1, 1, false, [&r](const ScriptArgs&) -> std::string {
                      // Looks at the backend and not at the words, so a script that needs
                      // screenshots is refused before its first line runs if they cannot be taken.
                      if (!r.backend() || !r.backend()->CanScreenshot())
                          return std::string("\"screenshot\" is not available with the ") +
                                 (r.backend() ? r.backend()->name() : "current") + " backend";
                      return "";
                  }});

    // Builds both conditions from one body; wanted is copied into the inner lambda because it is
    // gone once activeCheck returns.
    auto activeCheck = [&r](bool wanted) {
        return [&r, wanted](const ScriptArgs& a) {
            GameObject* g = r.engine().FindObject(a[0]);
            // An object that does not exist satisfies neither "active" nor "inactive".
            if (!g) return CheckResult::NotHeld(r.DescribeMissing(a[0]));
            bool active = g->activeInHierarchy();
            std::string actual = active ? "active" : "inactive";
            return active == wanted ? CheckResult::Held(actual) : CheckResult::NotHeld(actual);
        };
    };
    r.AddExpectation("active", activeCheck(true), 1, 1);
    r.AddExpectation("inactive", activeCheck(false), 1, 1);

    r.AddExpectation(
        "log",
        [&r](const ScriptArgs& a) {
            if (r.engine().log().Contains(a[0])) return CheckResult::Held();
            return CheckResult::NotHeld("no such line");
        },
        1, 1);
    r.AddExpectation(
        "no-log",
        [&r](const ScriptArgs& a) {
            // Any line that contains the text counts, so "err" also matches "error". The failure
            // quotes the first such line.
            for (const LogLine& l : r.engine().log().Lines())
                if (l.text.find(a[0]) != std::string::npos)
                    return CheckResult::NotHeld(AutomationRunner::Quote(l.text));
            // Text absent from Lines() may still have a line under Watched, and that fails the
            // condition too; it holds only when both come up empty.
            if (const LogLine* seen = r.engine().log().Watched(a[0]))
                return CheckResult::NotHeld(AutomationRunner::Quote(seen->text));
            return CheckResult::Held();
        },
        1, 1);
}

}  // namespace

void AddGenericCommands(AutomationRunner& runner) {
    AddTimeCommands(runner);
    AddAppCommands(runner);
    AddInspection(runner);
}

}  // namespace engine
