/*
 * Runs short scripts through AutomationRunner and checks the exit status, the exact error text,
 * the frame count and the log. The fixture's start hook opens the demo scene, and the tests read
 * what the scene logged to learn what a command really did. Time is counted in fixed frames of
 * 1/60 s, so the expected frame numbers are exact. A status of 0 means the script held, 1 that an
 * expectation or a target failed, and 2 that the script could not be run as written or was
 * stopped. The later tests add commands, stop a run midway and flood the log.
 */
#include "engine/automation/AutomationRunner.h"

#include <gtest/gtest.h>

#include <sstream>

#include "DemoScene.h"
#include "common/TempDir.h"
#include "engine/automation/ScriptParser.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/prefs/Prefs.h"

using engine::AutomationRunner;
using engine::CheckResult;
using engine::CommandResult;
using engine::ScriptArgs;

namespace {

// An engine with the demo scene behind the start hook, a store in a scratch folder, and the
// runner's output caught.
class RunnerTest : public testing::Test {
protected:
    // The store and the runner are built from members declared above them. The scene is only
    // registered here; it opens when the runner calls the start hook.
    RunnerTest() : prefs(dir.Path() / "prefs.json", engine.log()), runner(engine, &backend) {
        backend.Init(engine);
        engine.scenes().Register(0, "Demo", demo::BuildDemoScene);
        runner.SetPrefs(&prefs);
        runner.SetOutput(out, err);
        runner.SetStartHook([this] {
            ++starts;
            valueAtStart = prefs.GetInt("level", -1);
            // A second store loaded from the same file tells what has reached the disk, apart from
            // the values the first one holds in memory. A missing key reads as -1 in both.
            engine::Prefs onDisk(prefs.File(), engine.log());
            onDisk.Load();
            fileValueAtStart = onDisk.GetInt("level", -1);
            engine.scenes().LoadScene(0);
        });
    }

    int Run(const std::string& text) { return runner.RunText(text, "test.chs"); }
    // The cast lets the const helpers use the engine's accessors; they only read through it.
    int frame() const { return const_cast<engine::Engine&>(engine).time().frameCount(); }
    bool Logged(const std::string& text) const {
        return const_cast<engine::Engine&>(engine).log().Contains(text);
    }

    // The order of these members matters: the store needs the folder and the engine's log, and the
    // runner needs the engine and the backend. They are destroyed in reverse, so the folder goes
    // last.
    TempDir dir;
    engine::Engine engine;
    engine::HeadlessBackend backend;
    engine::Prefs prefs;
    AutomationRunner runner;
    std::ostringstream out, err;
    int starts = 0;
    int valueAtStart = 0, fileValueAtStart = 0;
};

TEST_F(RunnerTest, EveryGenericCommandWorksOnTheDemoScene) {
    // The lines build on each other: the click turns the status on and opens the panel, which the
    // next two expectations read. The tap on btnCovered lands on goCover, which lies over it, so
    // only the cover's line may appear in the log. The name is quoted in two ways, and both must
    // give the same words.
    const char* script = R"(# the demo scene, start to end
seed 7
expect text Canvas/txtStatus off
expect inactive Canvas/panel
click Canvas/btnToggle
expect text Canvas/txtStatus on
expect active Canvas/panel
tap Canvas/btnCovered
expect log "goCover clicked"
expect no-log "btnCovered clicked"
drag Canvas/dragItem Canvas/dropSlot
expect log "drag ended at 300,-600"
wait-until 5 text Canvas/txtTimer ready
key back
app pause
wait 1
app resume
frames 2
pref set-int level 3
pref set-string name 'Night Drake'
expect pref-int level 3
expect pref-string name "Night Drake"
pref delete name
expect pref-missing name
echo "all done"
dump Canvas
)";
    EXPECT_EQ(Run(script), AutomationRunner::kHeld) << err.str();
    EXPECT_EQ(err.str(), "");
    EXPECT_EQ(starts, 1);
    EXPECT_TRUE(Logged("drag began"));
    EXPECT_TRUE(Logged("paused"));
    EXPECT_TRUE(Logged("resumed"));
    // The script has no quit line, so the notification comes from the end of the run itself.
    EXPECT_TRUE(Logged("quit notified"));
    EXPECT_NE(out.str().find("all done\n"), std::string::npos);
    // The dump indents by two spaces a level, so these objects stand one level under Canvas.
    EXPECT_NE(out.str().find("  txtStatus  [active]"), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("text \"on\""), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("  panel  [active]"), std::string::npos) << out.str();
}

TEST_F(RunnerTest, ClockCommandsStepWholeFixedFrames) {
    // The timer turns at 2 s of game time: frame 120 of 1/60 s.
    ASSERT_EQ(Run("wait-until 5 text Canvas/txtTimer ready"), 0) << err.str();
    EXPECT_EQ(frame(), 120);
    EXPECT_TRUE(Logged("timer done at frame 120"));

    // The count goes on from frame 120 in a second run. A wait of 0.25 s is 15 frames, and 0.01 s
    // is less than one frame but still takes a whole one, while the two zero lines take none.
    ASSERT_EQ(Run("wait 0.25\nframes 7\nwait 0.01\nwait 0\nframes 0"), 0) << err.str();
    EXPECT_EQ(frame(), 120 + 15 + 7 + 1);
}

TEST_F(RunnerTest, WaitUntilFailsWithTheLastActualValueAfterItsTime) {
    // Half a second is 30 frames and the failed wait adds its full 60, which ends at frame 90,
    // short of the timer's 120. The error gives the text seen last.
    EXPECT_EQ(Run("wait 0.5\nwait-until 1 text Canvas/txtTimer ready"), AutomationRunner::kFailed);
    EXPECT_EQ(err.str(),
              "line 2: expected text Canvas/txtTimer ready within 1 s, got \"waiting\"\n");
    EXPECT_EQ(frame(), 30 + 60);
}

// click presses only what it names (or something inside it); tap presses the point whatever
// covers it.
TEST_F(RunnerTest, ClickNeedsThePressToReachItsObjectAndTapDoesNot) {
    // Opens the scene and steps it once, so that the counts below start from a settled frame.
    ASSERT_EQ(Run("frames 1"), 0) << err.str();
    const int before = frame();
    EXPECT_EQ(Run("click Canvas/btnCovered"), AutomationRunner::kFailed);
    EXPECT_FALSE(Logged("goCover clicked")) << "a failed click presses nothing";
    // The target is checked before the press, so a refused click costs no frame either.
    EXPECT_EQ(frame(), before);
    EXPECT_EQ(Run("tap Canvas/btnCovered\nexpect log \"goCover clicked\"\nexpect no-log "
                  "\"btnCovered clicked\""),
              0)
        << err.str();
    // Only the tap takes a frame; the expectations after it read the state without stepping.
    EXPECT_EQ(frame(), before + 1);

    // A label on the button takes the press: it is inside the button, so the click holds.
    engine::GameObject* button = engine.FindObject("Canvas/btnToggle");
    ASSERT_NE(button, nullptr);
    engine::GameObject* label = button->CreateChild("label");
    label->transform.sizeDelta = {200, 60};
    // The image gives the child a surface for the press to hit, covering the middle of the button.
    label->AddComponent<engine::Image>();
    EXPECT_EQ(Run("click Canvas/btnToggle\nexpect text Canvas/txtStatus on"), 0) << err.str();
    // Naming the label works too: its press goes up to the button around it, which toggles the
    // status back to off.
    EXPECT_EQ(Run("click Canvas/btnToggle/label\nexpect text Canvas/txtStatus off"), 0)
        << err.str();
}

TEST_F(RunnerTest, ClickAndKeyTakeOneFrameEach) {
    // Three frames pass first, so the key falls in frame 4 and the click in frame 5.
    ASSERT_EQ(Run("frames 3\nkey back\nclick Canvas/btnToggle"), 0) << err.str();
    EXPECT_TRUE(Logged("back key at frame 4"));
    EXPECT_EQ(frame(), 5);
}

TEST_F(RunnerTest, APausedApplicationDoesNotAdvanceTheClock) {
    // The paused second adds nothing to the count: the total is the 120 frames of the last wait,
    // not 180. The waiting timer alone would not show this, as it turns only at 2 s.
    ASSERT_EQ(Run("app pause\nwait 1\nexpect text Canvas/txtTimer waiting\napp resume\nwait 2"), 0)
        << err.str();
    EXPECT_EQ(frame(), 120);
}

TEST_F(RunnerTest, PrefAndSeedLinesBeforeTheFirstClockLineRunBeforeTheSceneOpens) {
    // The first line expects 5 ahead of the line that sets it, and it holds because the set and
    // seed lines before "wait 0.1" are run early. The set to 6 comes after that wait, so it runs
    // in its place and the start hook still sees 5.
    const char* script =
        "expect pref-int level 5\n"
        "pref set-int level 5\n"
        "seed 42\n"
        "wait 0.1\n"
        "pref set-int level 6\n"
        "expect pref-int level 6\n";
    ASSERT_EQ(Run(script), 0) << err.str();
    EXPECT_EQ(valueAtStart, 5);
    EXPECT_EQ(fileValueAtStart, 5) << "the prepared store is on disk before the game reads it";
    EXPECT_EQ(prefs.GetInt("level"), 6);
    // A generator with the same seed must draw the number the scene logged, which shows that the
    // seed was in place before the scene rolled.
    engine::Random seeded(42);
    EXPECT_TRUE(Logged("rolled " + std::to_string(seeded.Range(0, 1000000))));
}

TEST_F(RunnerTest, QuitIsNotifiedOnceAfterTheLastLine) {
    // The expectation before the quit line shows that nothing is sent early, and the count of one
    // shows that the end of the script does not send it again.
    ASSERT_EQ(
        Run("wait 0.1\nexpect no-log \"quit notified\"\napp quit\nexpect log \"quit notified\""), 0)
        << err.str();
    EXPECT_EQ(engine.log().Count("quit notified"), 1);
}

TEST_F(RunnerTest, ExpectationsReportWhatTheyFound) {
    // The key holds a string where a number is expected, so the report names the kind found as
    // well as the value.
    EXPECT_EQ(Run("pref set-string level high\nexpect pref-int level 3"), 1);
    EXPECT_EQ(err.str(), "line 2: expected pref-int level 3, got string high\n");
}

TEST_F(RunnerTest, NoLogReportsTheLineItFound) {
    EXPECT_EQ(Run("expect no-log rolled"), 1);
    // With no seed line the engine's generator starts as a default-built one does, so the rolled
    // number can be worked out here. The report quotes the whole log line, not just the word
    // looked for.
    engine::Random unseeded;
    EXPECT_EQ(err.str(), "line 1: expected no-log rolled, got \"rolled " +
                             std::to_string(unseeded.Range(0, 1000000)) + "\"\n");
}

// One script with the status and error text it must give. An empty message means that nothing may
// be written to the error stream.
struct StatusCase {
    const char* script;
    int status;
    const char* message;  // the whole error output
};

// Each case gets a fixture of its own, so its output, frames and store start fresh.
class RunnerStatusTest : public RunnerTest, public testing::WithParamInterface<StatusCase> {};

TEST_P(RunnerStatusTest, ExitsWithTheStatusAndNamesTheLine) {
    EXPECT_EQ(Run(GetParam().script), GetParam().status);
    EXPECT_EQ(err.str(), GetParam().message);
}

// The rows with status 1 are well-formed scripts whose expectation or target fails; those with
// status 2 are refused for a word, a number, a count or a command. Columns count from 1 and
// include leading spaces: in "  wait-until   0x1p2" the number starts at column 16. Leading zeros
// are allowed, so "frames 007" passes. The limit of 216000 frames is the same hour as 3600 s at 60
// frames a second. A path that breaks off is reported with the last object found on it.
INSTANTIATE_TEST_SUITE_P(
    Scripts, RunnerStatusTest,
    testing::Values(
        StatusCase{"wait 0.1\nexpect text Canvas/txtStatus on", 1,
                   "line 2: expected text Canvas/txtStatus on, got \"off\"\n"},
        StatusCase{"expect active Canvas/nothing", 1,
                   "line 1: expected active Canvas/nothing, got nothing past Canvas\n"},
        StatusCase{"expect active Canvas/panel", 1,
                   "line 1: expected active Canvas/panel, got inactive\n"},
        StatusCase{"expect inactive Nowhere/panel", 1,
                   "line 1: expected inactive Nowhere/panel, got no object named Nowhere\n"},
        StatusCase{"expect log \"never written\"", 1,
                   "line 1: expected log \"never written\", got no such line\n"},
        StatusCase{"click Canvas/panel", 1, "line 1: expected active Canvas/panel, got inactive\n"},
        StatusCase{"click Canvas/btnCovered", 1,
                   "line 1: expected Canvas/btnCovered to take the click, got Canvas/goCover\n"},
        StatusCase{"click Canvas/txtTimer", 1,
                   "line 1: expected Canvas/txtTimer to take the click, got nothing\n"},
        StatusCase{"tap Canvas/nothing", 1,
                   "line 1: expected object Canvas/nothing, got nothing past Canvas\n"},
        StatusCase{"drag Canvas/dragItem Canvas/gone", 1,
                   "line 1: expected object Canvas/gone, got nothing past Canvas\n"},
        StatusCase{
            "expect text Canvas/btnToggle x", 1,
            "line 1: expected text Canvas/btnToggle x, got no text label on Canvas/btnToggle\n"},
        StatusCase{"frobnicate now", 2, "line 1: unknown command frobnicate\n"},
        StatusCase{"wait 1\necho 'unterminated", 2,
                   "line 2: unterminated 'single quote' at column 6\n"},
        StatusCase{"wait abc", 2, "line 1: expected seconds from 0 to 3600, got abc at column 6\n"},
        StatusCase{"wait -1", 2, "line 1: expected seconds from 0 to 3600, got -1 at column 6\n"},
        StatusCase{"frames 2.5", 2,
                   "line 1: expected a whole number from 0 to 216000, got 2.5 at column 8\n"},
        StatusCase{"wait", 2, "line 1: wait takes 1 word, got 0\n"},
        // Numbers are plain decimals: hex, exponents, signs and words are refused, with the
        // column of the word.
        StatusCase{"wait 0x10", 2,
                   "line 1: expected seconds from 0 to 3600, got 0x10 at column 6\n"},
        StatusCase{"wait 1e1", 2, "line 1: expected seconds from 0 to 3600, got 1e1 at column 6\n"},
        StatusCase{"wait +2", 2, "line 1: expected seconds from 0 to 3600, got +2 at column 6\n"},
        StatusCase{"wait .5", 2, "line 1: expected seconds from 0 to 3600, got .5 at column 6\n"},
        StatusCase{"wait 5.", 2, "line 1: expected seconds from 0 to 3600, got 5. at column 6\n"},
        StatusCase{"wait inf", 2, "line 1: expected seconds from 0 to 3600, got inf at column 6\n"},
        StatusCase{"wait 0\n  wait-until   0x1p2 log x", 2,
                   "line 2: expected seconds from 0 to 3600, got 0x1p2 at column 16\n"},
        StatusCase{"frames 0x10", 2,
                   "line 1: expected a whole number from 0 to 216000, got 0x10 at column 8\n"},
        StatusCase{"seed 1e3", 2,
                   "line 1: expected a whole number from 0 to 4294967295, got 1e3 at column 6\n"},
        StatusCase{"pref set-int level 0x7", 2,
                   "line 1: expected a whole number, got 0x7 at column 20\n"},
        StatusCase{"wait 0.25\nwait 2\nwait 1.5\nframes 007", 0, ""},
        StatusCase{"key front", 2,
                   "line 1: key takes back, tab, shift-tab, enter, space, escape, up, down, left, "
                   "right, m or f11, got front at column 5\n"},
        StatusCase{"app sleep", 2,
                   "line 1: app takes pause, resume or quit, got sleep at column 5\n"},
        StatusCase{"pref set-int level many", 2,
                   "line 1: expected a whole number, got many at column 20\n"},
        StatusCase{"pref wipe", 2, "line 1: unknown command pref\n"},
        StatusCase{"expect", 2, "line 1: expect takes at least 1 word, got 0\n"},
        StatusCase{"expect colour red", 2, "line 1: unknown condition colour\n"},
        StatusCase{"expect active", 2, "line 1: active takes 1 word, got 0\n"},
        StatusCase{"wait-until 3 nonsense", 2, "line 1: unknown condition nonsense\n"},
        StatusCase{"ads rewarded ready", 2, "line 1: \"ads\" is not available yet\n"},
        StatusCase{"pref set-user '{}'", 2, "line 1: \"pref set-user\" is not available yet\n"},
        StatusCase{"network off", 2, "line 1: \"network\" is not available yet\n"},
        StatusCase{"expect shown ScreenHome", 2, "line 1: \"expect shown\" is not available yet\n"},
        StatusCase{"wait-until 10 shown ScreenHome", 2,
                   "line 1: \"expect shown\" is not available yet\n"},
        StatusCase{"expect user TutorialStep 1", 2,
                   "line 1: \"expect user\" is not available yet\n"},
        StatusCase{"screenshot shot.png", 2,
                   "line 1: \"screenshot\" is not available with the headless backend\n"}));

TEST_F(RunnerTest, ABadLineStopsTheScriptBeforeAnythingRuns) {
    EXPECT_EQ(Run("pref set-int level 1\nwait 1\nbogus"), 2);
    EXPECT_EQ(starts, 0);
    EXPECT_EQ(frame(), 0);
    EXPECT_FALSE(prefs.HasKey("level"));
    EXPECT_FALSE(Logged("quit notified"));
}

TEST_F(RunnerTest, AnUnreadableScriptIsStatusTwo) {
    EXPECT_EQ(runner.RunFile(dir.Path() / "nope.chs"), 2);
    // Only part of the message is compared.
    EXPECT_NE(err.str().find("cannot read script"), std::string::npos);
    EXPECT_EQ(starts, 0);
}

TEST_F(RunnerTest, PrefCommandsNeedAStore) {
    runner.SetPrefs(nullptr);
    // Without a store even "pref-missing" is an error and does not hold, since there is nowhere to
    // look.
    EXPECT_EQ(Run("expect pref-missing x"), 2);
    EXPECT_EQ(err.str(), "line 1: the preference store is not available\n");
}

TEST_F(RunnerTest, TheGameFillsInItsOwnCommandsAndConditions) {
    std::vector<std::string> adCalls;
    // The braces bound the words after the command's name: one or two are accepted, and the
    // handler is not asked about three. That lets it read a[0] without a check of its own.
    runner.AddCommand("ads",
                      [&](const ScriptArgs& a) {
                          adCalls.push_back(AutomationRunner::JoinWords(a));
                          return a[0] == "explode" ? CommandResult::Error("no such network")
                                                   : CommandResult::Ok();
                      },
                      {1, 2});
    std::string user;
    // A command's name may be two words; the handler gets only what follows them, so a[0] is the
    // quoted user text.
    runner.AddCommand("pref set-user",
                      [&](const ScriptArgs& a) {
                          user = a[0];
                          runner.prefs()->SetString("DataUser", a[0]);
                          return CommandResult::Ok();
                      },
                      {1, 1});
    bool showing = false;
    // The condition has three answers: an unknown screen is an error in the script, while "hidden"
    // is merely not held yet, so wait-until goes on asking until "shown".
    runner.AddExpectation(
        "shown",
        [&](const ScriptArgs& a) {
            if (a[0] != "ScreenHome") return CheckResult::Invalid("unknown screen " + a[0]);
            return showing ? CheckResult::Held("shown") : CheckResult::NotHeld("hidden");
        },
        1, 1);
    // The flag turns after half a second, which is why the run below ends at frame 30, well inside
    // the wait's limit of 60.
    engine.DelayedCall(0.5f, [&] { showing = true; });
    std::vector<bool> network;
    runner.SetNetworkListener([&](bool on) { network.push_back(on); });

    ASSERT_EQ(Run("pref set-user '{\"TutorialStep\":1}'\n"
                  "ads interstitial ready\n"
                  "ads close\n"
                  "network off\n"
                  "wait-until 1 shown ScreenHome\n"
                  "network on\n"),
              0)
        << err.str();
    EXPECT_EQ(user, "{\"TutorialStep\":1}");
    // This script never sets the level, so the hook's lookup falls back to -1.
    EXPECT_EQ(fileValueAtStart, -1);
    EXPECT_EQ(adCalls, (std::vector<std::string>{"interstitial ready", "close"}));
    EXPECT_EQ(network, (std::vector<bool>{false, true}));
    // The last network line wins, and the runner's own flag must agree with what the listener
    // heard.
    EXPECT_TRUE(runner.networkReachable());
    EXPECT_EQ(frame(), 30);

    // Execute and Check take ready-split words without a script, so their results carry no line
    // number. An invalid condition comes back as an error through "expect" as well.
    EXPECT_EQ(runner.Execute({"ads", "explode"}).kind, CommandResult::Kind::Error);
    EXPECT_EQ(runner.Execute({"ads", "a", "b", "c"}).message, "ads takes 1 to 2 words, got 3");
    EXPECT_EQ(runner.Check({"shown", "Nowhere"}).error, "unknown screen Nowhere");
    EXPECT_EQ(runner.Execute({"expect", "shown", "Nowhere"}).kind, CommandResult::Kind::Error);
}

TEST_F(RunnerTest, AThrowingHandlerIsAScriptErrorNotACrash) {
    // The exception is caught around the handler and its text goes into the error after the
    // command's name, with the usual line number.
    runner.AddCommand("ads",
                      [](const ScriptArgs&) -> CommandResult { throw std::runtime_error("boom"); });
    EXPECT_EQ(Run("ads close"), 2);
    EXPECT_EQ(err.str(), "line 1: ads failed: boom\n");
}

TEST_F(RunnerTest, TraceShowsEachLineWithTheGameTime) {
    runner.SetTrace(true);
    ASSERT_EQ(Run("wait 0.5\necho \"half a second\""), 0);
    // The wait is stamped with the time at which it starts, not the time at which it ends, and
    // echo adds its words with no trace line of its own.
    EXPECT_EQ(out.str(), "[0.000 s] line 1: wait 0.5\nhalf a second\n");
}

TEST_F(RunnerTest, DumpOfAMissingObjectFails) {
    EXPECT_EQ(Run("dump Canvas/nothing"), 1);
    EXPECT_EQ(err.str(), "line 1: expected object Canvas/nothing, got nothing past Canvas\n");
    // With no path the dump starts from the scene's own heading, which puts Canvas one level in.
    // The same runner can be used again after a failed run.
    EXPECT_EQ(Run("dump"), 0);
    EXPECT_NE(out.str().find("scene Demo (0)\n  Canvas  [active]"), std::string::npos) << out.str();
}

TEST(RunnerWords, QuoteRoundTripsThroughTheParser) {
    // These are the words a plain split would damage: an empty one, spaces, both kinds of quote, a
    // backslash, a comment sign and a line break.
    for (std::string w :
         {"plain", "", "two words", "say \"hi\"", "back\\slash", "#hash", "it's", "a\nb"}) {
        std::vector<std::string> words;
        std::string error;
        ASSERT_TRUE(
            engine::ScriptParser::SplitLine("x " + AutomationRunner::Quote(w), words, error))
            << w;
        // The leading "x" is the first word, so the quoted one must come back as exactly one more,
        // even when it is empty.
        ASSERT_EQ(words.size(), 2u) << w;
        EXPECT_EQ(words[1], w);
    }
}

// A window closed, or a signal, while the script waits: the wait ends at once, the run stops
// with status 2 naming the line, and the quit notification goes out once.
struct StopCase {
    const char* name;
    const char* script;
    bool bySignal;  // else the backend reports a closed window
};
// GoogleTest finds this by its name and prints the case's name in place of its raw bytes.
void PrintTo(const StopCase& c, std::ostream* os) {
    *os << c.name;
}
class RunnerStopTest : public testing::TestWithParam<StopCase> {};

// A headless backend that counts event pumps and asks the engine to quit at the chosen one. Init
// must run first, as it keeps the engine that the request goes to.
class ClosingBackend : public engine::HeadlessBackend {
public:
    int closeAtPump = 30;
    int pumps = 0;
    engine::Engine* target = nullptr;
    bool Init(engine::Engine& e) override {
        target = &e;
        return HeadlessBackend::Init(e);
    }
    void PumpEvents() override {
        // The count rises before either test, so it also advances in the signalled cases, where
        // the interrupt check reads it. Comparing for equality makes the request go out just once.
        if (++pumps == closeAtPump && !signalled) target->RequestQuit();
        HeadlessBackend::PumpEvents();
    }
    bool signalled = false;  // the quit comes from the interrupt check instead
};

TEST_P(RunnerStopTest, AQuitRequestEndsEveryWait) {
    const StopCase& c = GetParam();
    engine::Engine e;
    ClosingBackend backend;
    backend.Init(e);
    backend.signalled = c.bySignal;
    e.scenes().Register(0, "Demo", demo::BuildDemoScene);
    AutomationRunner runner(e, &backend);
    std::ostringstream out, err;
    runner.SetOutput(out, err);
    runner.SetStartHook([&e] { e.scenes().LoadScene(0); });
    // The check stays true from the 30th pump on, so it does not matter at which later moment the
    // runner asks.
    if (c.bySignal) runner.SetInterruptCheck([&backend] { return backend.pumps >= 30; });
    // The added echo would print if the script went on past the stopped wait, which the empty
    // output below rules out.
    EXPECT_EQ(runner.RunText(std::string(c.script) + "\necho never\n", "stop.chs"),
              AutomationRunner::kError);
    // The waits ask for 216000 frames, so a count this low shows that they were cut off and did
    // not run out.
    EXPECT_LE(e.time().frameCount(), 31);
    EXPECT_EQ(err.str(), "line 1: stopped: the game was asked to quit before the script ended\n");
    EXPECT_EQ(out.str(), "") << "no line runs after the stop";
    EXPECT_EQ(e.log().Count("quit notified"), 1);
}
// Every kind of wait is closed through the window, and two of them also through the interrupt
// check. The last argument names each test after its case.
INSTANTIATE_TEST_SUITE_P(
    Waits, RunnerStopTest,
    testing::Values(
        StopCase{"WaitClosed", "wait 3600", false},
        StopCase{"FramesClosed", "frames 216000", false},
        StopCase{"WaitUntilClosed", "wait-until 3600 text Canvas/txtStatus never", false},
        StopCase{"WaitSignalled", "wait 3600", true},
        StopCase{"WaitUntilSignalled", "wait-until 3600 text Canvas/txtStatus never", true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

namespace {

// The log keeps only its recent lines in memory; a script still finds a line written long
// before, however many came after it.
TEST_F(RunnerTest, ExpectLogSeesALineTheLogHasLetGo) {
    runner.AddCommand("flood",
                      [&](const ScriptArgs& a) {
                          engine.log().Info(a[0]);
                          // Ten lines more than the log keeps are enough to push the first one out
                          // of its memory.
                          for (size_t i = 0; i < engine::Log::kMaxLines + 10; ++i)
                              engine.log().Info("filler " + std::to_string(i));
                          return CommandResult::Ok();
                      },
                      {1, 1});
    // The second search gives only part of the line, which is enough to match.
    EXPECT_EQ(Run("flood 'the early line'\n"
                  "expect log 'the early line'\n"
                  "wait-until 1 log 'early line'\n"
                  "expect no-log 'a line never written'\n"),
              AutomationRunner::kHeld)
        << err.str();
    // Shows that the log did let lines go, so the matches above cannot have come from its recent
    // lines alone.
    EXPECT_GT(engine.log().dropped(), 0u);
}

TEST_F(RunnerTest, ExpectNoLogFailsOnALineTheLogHasLetGo) {
    runner.AddCommand("flood",
                      [&](const ScriptArgs& a) {
                          engine.log().Info(a[0]);
                          for (size_t i = 0; i < engine::Log::kMaxLines + 10; ++i)
                              engine.log().Info("filler " + std::to_string(i));
                          return CommandResult::Ok();
                      },
                      {1, 1});
    // A search of the recent lines alone would find nothing and let this expectation hold by
    // mistake; it has to fail on the older line.
    EXPECT_EQ(Run("flood 'an early line'\n"
                  "expect no-log 'early'\n"),
              AutomationRunner::kFailed);
    // Either stream will do here, as long as the old line itself is quoted.
    const std::string said = out.str() + err.str();
    EXPECT_NE(said.find("an early line"), std::string::npos) << said;
}

}  // namespace
