// Runs the real program the way a player, the README and CTest do.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/TempDir.h"

namespace {

struct Outcome {
    int status = -1;
    std::string output;  // stdout and stderr together
};

std::filesystem::path ProgramPath() {
    return std::filesystem::path(CHIMERA_BINARY_DIR) / "app" / "chimeralab";
}

Outcome RunProgram(const std::vector<std::string>& args) {
    Outcome result;
    int pipefd[2];
    if (pipe(pipefd) != 0) return result;
    pid_t pid = fork();
    if (pid == 0) {
        dup2(pipefd[1], 1);
        dup2(pipefd[1], 2);
        close(pipefd[0]);
        close(pipefd[1]);
        int devnull = open("/dev/null", O_RDONLY);
        if (devnull >= 0) dup2(devnull, 0);
        std::string program = ProgramPath().string();
        std::vector<char*> argv{program.data()};
        std::vector<std::string> copy = args;
        for (auto& a : copy) argv.push_back(a.data());
        argv.push_back(nullptr);
        execv(program.c_str(), argv.data());
        _exit(127);
    }
    close(pipefd[1]);
    char buf[4096];
    ssize_t n;
    while ((n = read(pipefd[0], buf, sizeof buf)) > 0) result.output.append(buf, size_t(n));
    close(pipefd[0]);
    int wstatus = 0;
    waitpid(pid, &wstatus, 0);
    result.status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : 128 + WTERMSIG(wstatus);
    return result;
}

class ProgramTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(std::filesystem::exists(ProgramPath()))
            << "build the chimeralab program first: " << ProgramPath();
    }
    std::string Script(const std::string& name, const std::string& text) {
        auto file = dir.Path() / name;
        std::ofstream(file) << text;
        return file.string();
    }
    std::string Data() const { return (dir.Path() / "data").string(); }
    TempDir dir;
};

TEST_F(ProgramTest, HelpListsTheFlags) {
    Outcome r = RunProgram({"--help"});
    EXPECT_EQ(r.status, 0);
    for (const char* flag :
         {"--headless", "--data-dir", "--seed", "--script", "--no-ads", "--frames", "--renderer",
          "--stats"})
        EXPECT_NE(r.output.find(flag), std::string::npos) << flag;
}

struct BadArgs {
    std::vector<std::string> args;
    const char* logLine;
};

class ProgramBadArgsTest : public ProgramTest, public testing::WithParamInterface<BadArgs> {};

TEST_P(ProgramBadArgsTest, LogsTheProblemAndShowsTheUsage) {
    Outcome r = RunProgram(GetParam().args);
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
    std::string data = (dir.Path() / "a" / "b").string();
    Outcome r = RunProgram({"--headless", "--frames", "30", "--data-dir", data, "--seed", "9"});
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_TRUE(std::filesystem::is_directory(data));
}

TEST_F(ProgramTest, WithoutAWindowTheGameSaysSoAndRunsHeadless) {
    if (RunProgram({"--help"}).output.find("Window: built in") != std::string::npos)
        GTEST_SKIP() << "this build opens a window";
    Outcome r = RunProgram({"--frames", "2", "--data-dir", Data()});
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_NE(r.output.find("This build has no window; running headless"), std::string::npos);
}

TEST_F(ProgramTest, ScriptStatusesAreTheProgramsStatus) {
    EXPECT_EQ(
        RunProgram({"--headless", "--data-dir", Data(), "--script", Script("ok.chs", "wait 0.5\n")})
            .status,
        0);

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

TEST_F(ProgramTest, APreparedStoreIsThereOnTheNextRun) {
    ASSERT_EQ(RunProgram({"--headless", "--data-dir", Data(), "--script",
                          Script("first.chs", "pref set-int level 4\nwait 0.1\n")})
                  .status,
              0);
    Outcome second = RunProgram({"--headless", "--data-dir", Data(), "--trace", "--script",
                                 Script("second.chs", "expect pref-int level 4\n")});
    EXPECT_EQ(second.status, 0) << second.output;
    EXPECT_NE(second.output.find("line 1: expect pref-int level 4"), std::string::npos)
        << second.output;
}

}  // namespace
