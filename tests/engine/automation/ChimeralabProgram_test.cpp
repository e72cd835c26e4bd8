// Runs the real program the way a player, the README and CTest do.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/TempDir.h"
#include "engine/core/BoundedFile.h"
#include "engine/prefs/DataFolder.h"

namespace {

// What one finished run left behind. A `status` still at -1 means no child was started, since a
// finished run gives its exit code or 128 plus the signal number.
struct Outcome {
    int status = -1;
    std::string output;  // stdout and stderr together
};

std::filesystem::path ProgramPath() {
    return std::filesystem::path(CHIMERA_BINARY_DIR) / "app" / "chimeralab";
}

// Starts the program with its output on a pipe; the caller reads it and reaps the child. With
// `window` the window backend runs on SDL's dummy drivers; with `noInput` stdin is /dev/null.
// Variables named in `unset` are removed from the child's environment, `set` ones given.
struct Env {
    std::vector<std::string> unset;
    std::vector<std::pair<std::string, std::string>> set;
};

// Returns the child's pid, or -1 when no pipe could be made. The caller owns `outFd` and has to
// close it, and has to wait for the pid. Nothing here limits how long the child runs.
pid_t StartProgram(const std::vector<std::string>& args, bool window, int& outFd,
                   bool noInput = false, const Env& env = {}) {
    int pipefd[2];
    if (pipe(pipefd) != 0) return -1;
    pid_t pid = fork();
    if (pid == 0) {
        // Both streams share one pipe, so a test can search a single string without caring whether
        // a message went to stdout or stderr. The original descriptors are closed afterwards
        // because the copies at 1 and 2 are all the program needs.
        dup2(pipefd[1], 1);
        dup2(pipefd[1], 2);
        close(pipefd[0]);
        close(pipefd[1]);
        if (noInput) {
            int devnull = open("/dev/null", O_RDONLY);
            if (devnull >= 0) dup2(devnull, 0);
        }
        if (window) {
            // The window backend with no display: SDL's dummy video driver, drawn in software
            // (the offscreen driver pulls in GL libraries that leak under the sanitizers).
            setenv("SDL_VIDEODRIVER", "dummy", 1);
            setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 1);
            setenv("SDL_AUDIODRIVER", "dummy", 1);
        }
        // Applied after the SDL settings above, so a test's own environment has the last word over
        // them.
        for (const auto& name : env.unset) unsetenv(name.c_str());
        for (const auto& [name, value] : env.set) setenv(name.c_str(), value.c_str(), 1);
        std::string program = ProgramPath().string();
        std::vector<char*> argv{program.data()};
        // execv takes pointers to writable characters, so the arguments are copied out of the
        // const vector. `copy` has to stay unchanged once the pointers are taken, as a
        // reallocation would leave `argv` dangling.
        std::vector<std::string> copy = args;
        for (auto& a : copy) argv.push_back(a.data());
        argv.push_back(nullptr);
        execv(program.c_str(), argv.data());
        // Reached only when execv failed. Returning instead would let the forked child carry on as
        // a second copy of the test runner, and _exit also skips the exit handlers and stdio
        // buffers inherited from the parent. The test then sees status 127.
        _exit(127);
    }
    // The parent has to drop its own write end: a pipe reports end of file only once every write
    // end is closed, so the read loop in RunProgram would otherwise never finish.
    close(pipefd[1]);
    outFd = pipefd[0];
    return pid;
}

// Runs the program to its end with no time limit, so it suits only runs that stop by themselves.
// Tests that may have to kill the child use StartProgram and ReadUntil instead.
Outcome RunProgram(const std::vector<std::string>& args, const Env& env = {}, bool window = false) {
    Outcome result;
    int fd = -1;
    pid_t pid = StartProgram(args, window, fd, /*noInput=*/true, env);
    if (pid < 0) return result;
    char buf[4096];
    // The output is drained before waitpid. The other way round, a program that prints more than
    // the pipe holds would block on its write and never exit.
    ssize_t n;
    while ((n = read(fd, buf, sizeof buf)) > 0) result.output.append(buf, size_t(n));
    close(fd);
    int wstatus = 0;
    waitpid(pid, &wstatus, 0);
    // Uses the shell's convention for signals: exit code 3 gives 3, while a death by SIGKILL (9)
    // gives 137, so a crash is not mistaken for one of the program's own small status codes.
    result.status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : 128 + WTERMSIG(wstatus);
    return result;
}

// Reads until the text shows up or the deadline (in milliseconds of waiting) passes.
bool ReadUntil(int fd, const std::string& text, std::string& output, int deadlineMs) {
    char buf[4096];
    // Each round counts as 50 whether poll waited or data came at once. With a deadline of 200 the
    // rounds start at 0, 50, 100, 150 and 200, and the next one, at 250, gives up.
    for (int waited = 0; output.find(text) == std::string::npos; waited += 50) {
        if (waited > deadlineMs) return false;
        pollfd p{fd, POLLIN, 0};
        if (poll(&p, 1, 50) <= 0) continue;
        ssize_t n = read(fd, buf, sizeof buf);
        // End of output or a read error: nothing more will come, so what has been gathered decides
        // the answer.
        if (n <= 0) return output.find(text) != std::string::npos;
        output.append(buf, size_t(n));
    }
    return true;
}

// GoogleTest builds a fresh fixture for each test, so every test has its own `dir`, while the runs
// inside one test share it.
class ProgramTest : public testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp keeps the test body from running, so a missing binary is
        // reported as such and not as a puzzling status 127.
        ASSERT_TRUE(std::filesystem::exists(ProgramPath()))
            << "build the chimeralab program first: " << ProgramPath();
    }
    std::string Script(const std::string& name, const std::string& text) {
        auto file = dir.Path() / name;
        // The stream is a temporary that closes at the end of the statement, so the text is on
        // disk before any program is started on it.
        std::ofstream(file) << text;
        return file.string();
    }
    // Only builds the path. The folder does not exist until the program or the test creates it.
    std::string Data() const { return (dir.Path() / "data").string(); }
    TempDir dir;
};

TEST_F(ProgramTest, HelpListsTheFlags) {
    Outcome r = RunProgram({"--help"});
    EXPECT_EQ(r.status, 0);
    for (const char* flag : {"--headless", "--data-dir", "--seed", "--script", "--no-ads",
                             "--frames", "--renderer", "--stats"})
        EXPECT_NE(r.output.find(flag), std::string::npos) << flag;
}

// `logLine` is matched as a substring, so a case may give just the start of a message, as the one
// for `--seed=-4` does.
struct BadArgs {
    std::vector<std::string> args;
    const char* logLine;
};

class ProgramBadArgsTest : public ProgramTest, public testing::WithParamInterface<BadArgs> {};

TEST_P(ProgramBadArgsTest, LogsTheProblemAndShowsTheUsage) {
    Outcome r = RunProgram(GetParam().args);
    // Status 2 marks a bad command line here, apart from the 3 expected when the data folder
    // cannot be created.
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.output.find(GetParam().logLine), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("Usage: chimeralab"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Flags, ProgramBadArgsTest,
    testing::Values(BadArgs{{"--fly"}, "[error] Unknown argument \"--fly\""},
                    BadArgs{{"stray"}, "[error] Unknown argument \"stray\""},
                    BadArgs{
                        {"--seed", "abc"},
                        "[error] --seed needs a whole number from 0 to 4294967295, got \"abc\""},
                    BadArgs{{"--seed=-4"}, "[error] --seed needs a whole number"},
                    BadArgs{{"--frames", "x"}, "[error] --frames needs a whole number of frames"},
                    BadArgs{{"--headless", "--script"}, "[error] Missing value after --script"},
                    BadArgs{{"--data-dir="}, "[error] --data-dir needs a folder"},
                    BadArgs{{"--headless=yes"}, "[error] --headless takes no value"},
                    BadArgs{{"--renderer", "gpu"},
                            "[error] --renderer needs auto, software or accelerated, got \"gpu\""},
                    BadArgs{{"--stats=1"}, "[error] --stats takes no value"}));

TEST_F(ProgramTest, ADataFolderThatCannotBeMadeIsReportedWithItsPath) {
    // A folder under a plain file cannot be made, even by root.
    std::ofstream(dir.Path() / "file") << "x";
    std::string bad = (dir.Path() / "file" / "data").string();
    Outcome r = RunProgram({"--headless", "--frames", "1", "--data-dir", bad});
    EXPECT_EQ(r.status, 3);
    EXPECT_NE(r.output.find("[error] Data folder " + bad + " cannot be created"), std::string::npos)
        << r.output;
    EXPECT_NE(r.output.find("--data-dir DIR"), std::string::npos) << r.output;
}

TEST_F(ProgramTest, HeadlessFramesRunAndCreateTheDataFolder) {
    // Neither `a` nor `a/b` exists yet, so the program has to create the parent folder as well.
    std::string data = (dir.Path() / "a" / "b").string();
    Outcome r = RunProgram({"--headless", "--frames", "30", "--data-dir", data, "--seed", "9"});
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_TRUE(std::filesystem::is_directory(data));
}

TEST_F(ProgramTest, WithoutAWindowTheGameSaysSoAndRunsHeadless) {
    // The help text tells which kind of build this is. The window tests look for the same words
    // and skip in the opposite case.
    if (RunProgram({"--help"}).output.find("Window: built in") != std::string::npos)
        GTEST_SKIP() << "this build opens a window";
    Outcome r = RunProgram({"--frames", "2", "--data-dir", Data()});
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_NE(r.output.find("This build has no window; running headless"), std::string::npos);
}

// FIFOs planted under the names of the files the game writes would block an open for writing
// until a reader came: the window's game starts and stops all the same.
TEST_F(ProgramTest, FifosInTheDataFolderNeitherHangNorStopTheGame) {
    if (RunProgram({"--help"}).output.find("Window: built in") == std::string::npos)
        GTEST_SKIP() << "this build has no window";
    std::filesystem::create_directories(Data());
    for (const char* name : {"events.jsonl", "notifications.json"})
        ASSERT_EQ(mkfifo((std::filesystem::path(Data()) / name).c_str(), 0644), 0);
    int fd = -1;
    pid_t pid =
        StartProgram({"--data-dir", Data(), "--script", Script("fifo.chs", "wait 4\necho done\n")},
                     /*window=*/true, fd, /*noInput=*/true);
    ASSERT_GT(pid, 0);
    std::string output;
    // The script echoes this word after its 4 second wait, so seeing it proves that the game
    // started and kept running with the FIFOs in place.
    const bool done = ReadUntil(fd, "done", output, 60000);
    // Without the kill, the waitpid below would wait forever on a hung game.
    if (!done) kill(pid, SIGKILL);
    int wstatus = 0;
    waitpid(pid, &wstatus, 0);
    // The byte \x01 is not expected in the output, so this call just collects what is left until
    // end of file or the short deadline.
    ReadUntil(fd, "\x01", output, 200);
    close(fd);
    // Checked only after the child is reaped and the pipe closed, because a fatal assertion
    // returns at once and would leave both behind.
    ASSERT_TRUE(done) << "the game hung\n" << output;
    EXPECT_TRUE(WIFEXITED(wstatus) && WEXITSTATUS(wstatus) == 0) << output;
    EXPECT_NE(output.find("is not a regular file"), std::string::npos) << output;
}

TEST_F(ProgramTest, ScriptStatusesAreTheProgramsStatus) {
    EXPECT_EQ(
        RunProgram({"--headless", "--data-dir", Data(), "--script", Script("ok.chs", "wait 0.5\n")})
            .status,
        0);

    // The preference was never set, so the second line fails with "missing". A failed expectation
    // gives 1, while a script that cannot be read or understood gives 2.
    Outcome failed = RunProgram({"--headless", "--data-dir", Data(), "--script",
                                 Script("fail.chs", "wait 0.1\nexpect pref-int nothing 1\n")});
    EXPECT_EQ(failed.status, 1);
    EXPECT_NE(failed.output.find("line 2: expected pref-int nothing 1, got missing"),
              std::string::npos)
        << failed.output;

    Outcome unknown =
        RunProgram({"--headless", "--data-dir", Data(), "--script", Script("bad.chs", "jump\n")});
    EXPECT_EQ(unknown.status, 2);
    EXPECT_NE(unknown.output.find("line 1: unknown command jump"), std::string::npos)
        << unknown.output;

    Outcome missing = RunProgram(
        {"--headless", "--data-dir", Data(), "--script", (dir.Path() / "none.chs").string()});
    EXPECT_EQ(missing.status, 2);
    EXPECT_NE(missing.output.find("cannot read script"), std::string::npos) << missing.output;
}

// A script is read only from a regular file and only up to its limit: a device or a huge file
// is status 2 with a message, never an endless read.
TEST_F(ProgramTest, AScriptThatIsNoFileOrTooLargeIsStatusTwo) {
    const std::filesystem::path huge = dir.Path() / "huge.chs";
    std::ofstream(huge) << "wait 0.1\n";
    // Grows the file to one byte over the limit, 4194305 bytes. It begins with a valid command, so
    // size is the reason to refuse it. The message expected below spells the limit out, so
    // changing kScriptLimit means changing that text too.
    std::filesystem::resize_file(huge, engine::BoundedFile::kScriptLimit + 1);
    struct Case {
        std::string file;
        const char* message;
    };
    // /dev/zero never reaches end of file, and RunProgram has no timeout, so a program that tried
    // to read it whole would hang the test here.
    for (const Case& c : {Case{"/dev/zero", "it is not a regular file"},
                          Case{dir.Path().string(), "it is a folder"},
                          Case{huge.string(), "it is larger than 4194304 bytes"}}) {
        SCOPED_TRACE(c.file);
        Outcome r = RunProgram({"--headless", "--data-dir", Data(), "--script", c.file});
        EXPECT_EQ(r.status, 2) << r.output;
        EXPECT_NE(r.output.find("cannot read script " + c.file + ": " + c.message),
                  std::string::npos)
            << r.output;
    }
}

TEST_F(ProgramTest, APreparedStoreIsThereOnTheNextRun) {
    // An assertion and not an expectation, since the second run means nothing unless this one
    // stored the value in the shared data folder.
    ASSERT_EQ(RunProgram({"--headless", "--data-dir", Data(), "--script",
                          Script("first.chs", "pref set-int level 4\nwait 0.1\n")})
                  .status,
              0);
    Outcome second = RunProgram({"--headless", "--data-dir", Data(), "--trace", "--script",
                                 Script("second.chs", "expect pref-int level 4\n")});
    EXPECT_EQ(second.status, 0) << second.output;
    // The traced line proves that the check was really run, which status 0 alone would not show.
    EXPECT_NE(second.output.find("line 1: expect pref-int level 4"), std::string::npos)
        << second.output;
}

// The seed a run used, from its log line; empty when there is none.
std::string SeedOf(const std::string& output) {
    const std::string mark = "Random seed ";
    size_t at = output.find(mark);
    if (at == std::string::npos) return "";
    at += mark.size();
    // For "Random seed 77 " at the start of the output, `at` is 12 and `end` is 14, giving "77".
    // If the digits run to the end of the output, `end` is npos and substr stops at the end of the
    // string.
    size_t end = output.find_first_not_of("0123456789", at);
    return output.substr(at, end - at);
}

TEST_F(ProgramTest, EveryRunLogsItsSeedAndOnlyHeadlessRunsKeepAFixedOne) {
    const std::string script = Script("short.chs", "wait 0.1\n");
    Outcome headless = RunProgram({"--headless", "--data-dir", Data(), "--script", script});
    EXPECT_EQ(headless.status, 0) << headless.output;
    // The fixed seed of a headless run that was given none.
    EXPECT_EQ(SeedOf(headless.output), "12345") << headless.output;
    // 4000000000 is above the signed 32-bit maximum of 2147483647 but fits an unsigned one, so a
    // seed squeezed through a signed type would show up here.
    Outcome given = RunProgram(
        {"--headless", "--data-dir", Data(), "--seed", "4000000000", "--script", script});
    EXPECT_EQ(SeedOf(given.output), "4000000000") << given.output;
    EXPECT_NE(given.output.find("replay with --seed 4000000000"), std::string::npos)
        << given.output;

    // Placed after the headless checks, because the skip leaves the test and these should run in
    // every build.
    if (RunProgram({"--help"}).output.find("Window: built in") == std::string::npos)
        GTEST_SKIP() << "this build has no window";
    // Two windowed launches draw from the system's entropy (the same seed twice: 1 in 2^32).
    Outcome first = RunProgram({"--data-dir", Data(), "--script", script}, {}, true);
    Outcome second = RunProgram({"--data-dir", Data(), "--script", script}, {}, true);
    ASSERT_EQ(first.status, 0) << first.output;
    // Both seeds have to be present before they are compared: one missing seed would differ from
    // the other and let the comparison pass.
    ASSERT_FALSE(SeedOf(first.output).empty()) << first.output;
    ASSERT_FALSE(SeedOf(second.output).empty()) << second.output;
    EXPECT_NE(SeedOf(first.output), SeedOf(second.output));
    Outcome replay =
        RunProgram({"--data-dir", Data(), "--seed", "77", "--script", script}, {}, true);
    EXPECT_EQ(SeedOf(replay.output), "77") << replay.output;
}

// A script run stops on SIGTERM and SIGINT wherever it waits, in the window as headless:
// the quit notification goes out, and the status says the script did not end.
struct SignalCase {
    // Also becomes the last part of the test's name, so it has to be unique and made of letters
    // and digits.
    const char* name;
    bool window;
    int signal;
};
// GoogleTest finds this by argument-dependent lookup and prints the case's name in place of its
// raw bytes.
void PrintTo(const SignalCase& c, std::ostream* os) {
    *os << c.name;
}
class ProgramSignalTest : public ProgramTest, public testing::WithParamInterface<SignalCase> {};

TEST_P(ProgramSignalTest, AScriptRunStopsOnTheSignal) {
    const SignalCase& c = GetParam();
    if (c.window && RunProgram({"--help"}).output.find("Window: built in") == std::string::npos)
        GTEST_SKIP() << "this build has no window";
    // The trace is what makes the test work: it prints each script line as it is reached, which
    // shows when the long wait has begun.
    std::vector<std::string> args = {"--data-dir", Data(), "--trace", "--script",
                                     Script("long.chs", "wait 0.5\nwait 3600\necho never\n")};
    if (!c.window) args.insert(args.begin(), "--headless");
    int fd = -1;
    pid_t pid = StartProgram(args, c.window, fd);
    ASSERT_GT(pid, 0);
    std::string output;
    // The signal is held back until the second line is reached, so it lands while the script is
    // waiting and not during startup.
    bool waiting = ReadUntil(fd, "line 2: wait 3600", output, 30000);
    // Not fatal on purpose: the child still has to be signalled and reaped below.
    EXPECT_TRUE(waiting) << output;
    kill(pid, c.signal);
    int wstatus = 0;
    bool ended = false;
    // Polls without blocking, 400 times 50 ms or about 20 s, so a program that ignores the signal
    // fails the test and does not hang it.
    for (int i = 0; i < 400 && !ended; ++i) {
        ended = waitpid(pid, &wstatus, WNOHANG) == pid;
        if (!ended) usleep(50 * 1000);
    }
    if (!ended) {
        kill(pid, SIGKILL);
        waitpid(pid, &wstatus, 0);
    }
    // The stop message may still be in the pipe after the child has gone, so it is read before the
    // checks.
    ReadUntil(fd, "\x01", output, 200);  // whatever is left
    close(fd);
    ASSERT_TRUE(ended) << "still running 20 s after the signal\n" << output;
    // A program that died of the signal itself, without handling it, fails here. It has to leave
    // through a normal exit.
    ASSERT_TRUE(WIFEXITED(wstatus)) << "killed by signal " << WTERMSIG(wstatus) << "\n" << output;
    EXPECT_EQ(WEXITSTATUS(wstatus), 2) << output;
    EXPECT_NE(output.find("line 2: stopped: the game was asked to quit"), std::string::npos)
        << output;
    // The third script line would print this word, so its absence shows that the script went no
    // further than the wait.
    EXPECT_EQ(output.find("never"), std::string::npos) << output;
}
INSTANTIATE_TEST_SUITE_P(Signals, ProgramSignalTest,
                         testing::Values(SignalCase{"HeadlessTerm", false, SIGTERM},
                                         SignalCase{"HeadlessInt", false, SIGINT},
                                         SignalCase{"WindowTerm", true, SIGTERM},
                                         SignalCase{"WindowInt", true, SIGINT}),
                         [](const auto& info) { return std::string(info.param.name); });

// A second game on a folder in use (held here as a running game holds it) says so and stops
// before it writes anything there.
TEST_F(ProgramTest, ASecondGameOnTheSameFolderStopsTouchingNothing) {
    // A first run fills the folder, so there are files whose contents can be compared later.
    ASSERT_EQ(RunProgram({"--headless", "--frames", "30", "--data-dir", Data()}).status, 0);
    const auto listing = [this] {
        std::vector<std::pair<std::string, std::string>> files;
        for (const auto& e : std::filesystem::directory_iterator(Data())) {
            std::string text, error;
            engine::BoundedFile::Read(e.path(), 1 << 20, text, error);
            files.emplace_back(e.path().filename().string(), text);
        }
        // Directory iteration has no set order, so the list is sorted to make two snapshots
        // comparable. Names and contents are compared, with up to 1 MiB asked for per file.
        std::sort(files.begin(), files.end());
        return files;
    };
    {
        // Held by the test process itself. The enclosing block ends its life before the last run,
        // which needs the folder to be free again.
        engine::DataFolderLock running;
        std::string error;
        ASSERT_EQ(running.Acquire(Data(), error), engine::DataFolderLock::Outcome::Held) << error;
        // Taken after the lock is acquired, so anything that locking leaves in the folder is part
        // of both snapshots.
        const auto before = listing();
        Outcome second = RunProgram({"--headless", "--frames", "30", "--data-dir", Data()});
        EXPECT_EQ(second.status, 2) << second.output;
        EXPECT_NE(second.output.find("Chimera Lab is already running with this data folder"),
                  std::string::npos)
            << second.output;
        EXPECT_EQ(listing(), before) << "the second game wrote into the folder";
    }
    // Once the first has gone, the folder is free again.
    EXPECT_EQ(RunProgram({"--headless", "--frames", "2", "--data-dir", Data()}).status, 0);
}

// Headless without --data-dir never reaches the player's folder: a temporary one is named in
// one line and gone after the run.
TEST_F(ProgramTest, AHeadlessRunWithoutAFolderUsesATemporaryOne) {
    const std::string home = (dir.Path() / "home").string();
    std::filesystem::create_directories(home);
    Outcome r =
        RunProgram({"--headless", "--frames", "30"}, Env{{"XDG_DATA_HOME"}, {{"HOME", home}}});
    EXPECT_EQ(r.status, 0) << r.output;
    const std::string said = "Headless run without --data-dir: the save data goes to ";
    const size_t at = r.output.find(said);
    ASSERT_NE(at, std::string::npos) << r.output;
    const size_t from = at + said.size();
    // The path is taken from the end of the phrase up to the next comma, so this relies on a comma
    // following the path in the log line.
    const std::string folder = r.output.substr(from, r.output.find(',', from) - from);
    // An empty path does not exist either, so without this check the next one could pass without
    // testing anything.
    EXPECT_FALSE(folder.empty());
    EXPECT_FALSE(std::filesystem::exists(folder)) << folder;
    // The usual place for user data under HOME is .local/share, so its absence shows that the
    // player's folder was not created.
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(home) / ".local"));
}

// Asked for a window where no display is, the game says what to do and stops.
TEST_F(ProgramTest, WithoutADisplayTheWindowRunStopsWithOneLine) {
    if (RunProgram({"--help"}).output.find("Window: built in") == std::string::npos)
        GTEST_SKIP() << "this build has no window";
    // `window` stays false so that StartProgram does not select the dummy driver, and
    // SDL_VIDEODRIVER is removed in case the test runner's own environment sets one.
    Outcome r = RunProgram({"--frames", "2", "--data-dir", Data()},
                           Env{{"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}, {}});
    EXPECT_EQ(r.status, 2) << r.output;
    EXPECT_NE(
        r.output.find("No display found: running without a window; set DISPLAY or use --headless"),
        std::string::npos)
        << r.output;
    // Falling back to a headless run is expected only of a build with no window. Here the program
    // has to stop.
    EXPECT_EQ(r.output.find("running headless"), std::string::npos) << r.output;
}

}  // namespace
