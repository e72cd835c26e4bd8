#include "engine/prefs/DataFolder.h"

#include <gtest/gtest.h>
#include <pwd.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/TempDir.h"
#include "engine/prefs/Prefs.h"

namespace {

namespace fs = std::filesystem;

// Sets the two variables the folder depends on and puts them back afterwards.
class DataFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* name : {"XDG_DATA_HOME", "HOME"}) {
            const char* v = getenv(name);
            // The text is copied because a later setenv may invalidate the pointer from getenv.
            // nullopt keeps "was not set" apart from "was set to an empty text", so TearDown can
            // restore either state.
            saved.push_back(v ? std::optional<std::string>(v) : std::nullopt);
        }
    }
    void TearDown() override {
        // Must list the names in the same order as SetUp, since the saved values are matched to
        // them by index.
        const char* names[] = {"XDG_DATA_HOME", "HOME"};
        for (size_t i = 0; i < 2; ++i)
            saved[i] ? setenv(names[i], saved[i]->c_str(), 1) : unsetenv(names[i]);
    }
    // A null value removes the variable, which is a different case from setting it to "".
    static void Set(const char* name, const char* value) {
        value ? setenv(name, value, 1) : unsetenv(name);
    }

    std::vector<std::optional<std::string>> saved;
};

TEST_F(DataFolderTest, ResolveFollowsOverrideThenXdgThenHome) {
    struct Case {
        const char* xdg;
        const char* home;
        std::optional<fs::path> override;
        fs::path expected;
    };
    // The XDG folder counts only when it is an absolute path: "relative/data", "" and an unset
    // variable all fall through to HOME. An override wins over both, but an empty one counts as
    // none, so the last row gives /x/data/chimeralab.
    const Case cases[] = {
        {"/x/data", "/home/p", fs::path("/given/dir"), "/given/dir"},
        {"/x/data", "/home/p", std::nullopt, "/x/data/chimeralab"},
        {"", "/home/p", std::nullopt, "/home/p/.local/share/chimeralab"},
        {nullptr, "/home/p", std::nullopt, "/home/p/.local/share/chimeralab"},
        {"relative/data", "/home/p", std::nullopt, "/home/p/.local/share/chimeralab"},
        {"/x/data", "/home/p", fs::path(""), "/x/data/chimeralab"},
    };
    for (const auto& c : cases) {
        Set("XDG_DATA_HOME", c.xdg);
        Set("HOME", c.home);
        EXPECT_EQ(engine::DataFolder::Resolve(c.override), c.expected)
            << (c.xdg ? c.xdg : "(unset)");
    }
}

TEST_F(DataFolderTest, RelativeOverrideBecomesAbsolute) {
    EXPECT_EQ(engine::DataFolder::Resolve(fs::path("run/data")), fs::current_path() / "run/data");
}

TEST_F(DataFolderTest, WithoutEnvironmentTheAccountHomeIsUsed) {
    Set("XDG_DATA_HOME", nullptr);
    Set("HOME", nullptr);
    // With both variables unset, the home folder has to come from the account entry of the current
    // user.
    const passwd* pw = getpwuid(getuid());
    ASSERT_NE(pw, nullptr);
    EXPECT_EQ(engine::DataFolder::Resolve(std::nullopt),
              fs::path(pw->pw_dir) / ".local/share/chimeralab");
}

TEST(DataFolder, EnsureWritableCreatesNestedFolderAndLeavesNoProbe) {
    TempDir dir;
    engine::Log log;
    const fs::path folder = dir.Path() / "a" / "b" / "chimeralab";
    EXPECT_TRUE(engine::DataFolder::EnsureWritable(folder, log));
    EXPECT_TRUE(fs::is_directory(folder));
    EXPECT_TRUE(fs::is_empty(folder));
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_TRUE(engine::DataFolder::EnsureWritable(folder, log));  // already there
}

TEST(DataFolder, EnsureWritableReportsFolderThatCannotBeMade) {
    TempDir dir;
    std::ofstream(dir.Path() / "file") << "x";
    // A file in the way fails for every user, root included.
    const fs::path cases[] = {dir.Path() / "file", dir.Path() / "file" / "sub", ""};
    for (const auto& folder : cases) {
        // A new log for each case lets the test demand exactly one line per failed call.
        engine::Log log;
        EXPECT_FALSE(engine::DataFolder::EnsureWritable(folder, log)) << folder;
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_EQ(log.Lines()[0].level, engine::LogLevel::Error);
        // An empty path is found in any text, so searching for it would prove nothing.
        if (!folder.empty()) {
            EXPECT_NE(log.Lines()[0].text.find(folder.string()), std::string::npos);
        }
    }
}

}  // namespace

namespace {

// The write probe never opens what is planted under its name: a link there leaves its target
// whole; a probe left by a killed run (of a process that is gone) is removed.
TEST(DataFolder, EnsureWritableFollowsNoPlantedLinkAndClearsStaleProbes) {
    TempDir dir;
    engine::Log log;
    const fs::path folder = dir.Path() / "data";
    fs::create_directories(folder);
    const fs::path victim = dir.Path() / "victim.txt";
    std::ofstream(victim) << "precious";
    const std::string pid = std::to_string(::getpid());
    for (const std::string& name :
         {".write-probe-" + pid, ".write-probe-" + pid + "-0", ".write-probe-" + pid + "-1"})
        fs::create_symlink(victim, folder / name);
    const pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    ASSERT_GT(child, 0);
    ::waitpid(child, nullptr, 0);
    std::ofstream(folder / (".write-probe-" + std::to_string(child))) << "";
    std::ofstream(folder / "keep.txt") << "mine";

    EXPECT_TRUE(engine::DataFolder::EnsureWritable(folder, log));
    std::ifstream in(victim);
    std::string text;
    std::getline(in, text);
    EXPECT_EQ(text, "precious");
    std::vector<std::string> left;
    for (const auto& e : fs::directory_iterator(folder)) left.push_back(e.path().filename());
    EXPECT_EQ(left, std::vector<std::string>{"keep.txt"});
}

}  // namespace

namespace {

// Makes `depth` nested folders of `width`-character names below `base` one step at a time, so
// the whole path can grow past what one call may name.
fs::path DeepFolder(const fs::path& base, size_t total) {
    fs::path p = base;
    while (p.string().size() + 101 < total) p /= std::string(100, 'd');
    const size_t rest = total - p.string().size() - 1;
    if (rest > 0) p /= std::string(rest, 'e');
    fs::create_directories(p);
    return p;
}

// A folder whose path leaves room for a short probe but not for the store's temporary files
// fails the start-up check, as every save there would fail.
TEST(DataFolder, EnsureWritableRefusesAPathTooLongForTheStoresTemporaryFiles) {
    TempDir dir;
    const std::string pid = std::to_string(::getpid());
    // Room for "/.write-probe-PID-0" and for the store's own file, not for its temporary ones.
    const size_t limit = PATH_MAX - 1;
    const fs::path folder =
        DeepFolder(dir.Path(), limit - std::string("/prefs.json.tmp-" + pid + "-0").size() + 1);
    ASSERT_LE((folder / (".write-probe-" + pid + "-0")).string().size(), limit);
    ASSERT_LE((folder / "prefs.json").string().size(), limit);

    engine::Log log;
    engine::Prefs prefs(folder / "prefs.json", log);
    prefs.SetInt("a", 1);
    EXPECT_FALSE(prefs.Save()) << "a save there fails";
    EXPECT_FALSE(engine::DataFolder::EnsureWritable(folder, log));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "is not writable"));
}

// One holder at a time; the lock goes with its holder; a planted FIFO or link in its place
// neither blocks nor is followed.
TEST(DataFolderLock, OneHolderAtATimeAndNothingPlantedIsFollowed) {
    TempDir dir;
    std::string error;
    {
        engine::DataFolderLock first, second;
        EXPECT_EQ(first.Acquire(dir.Path(), error), engine::DataFolderLock::Outcome::Held);
        EXPECT_EQ(second.Acquire(dir.Path(), error), engine::DataFolderLock::Outcome::Busy);
        EXPECT_FALSE(second.held());
    }
    engine::DataFolderLock again;
    EXPECT_EQ(again.Acquire(dir.Path(), error), engine::DataFolderLock::Outcome::Held);

    const fs::path victim = dir.Path() / "victim.txt";
    std::ofstream(victim) << "precious";
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> plant;
    };
    const Case cases[] = {
        {"fifo", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }},
        {"link", [&](const fs::path& p) { fs::create_symlink(victim, p); }},
        {"folder", [](const fs::path& p) { fs::create_directory(p); }},
    };
    for (const auto& c : cases) {
        const fs::path folder = dir.Path() / c.name;
        fs::create_directory(folder);
        c.plant(folder / engine::DataFolderLock::fileName);
        engine::DataFolderLock lock;
        EXPECT_EQ(lock.Acquire(folder, error), engine::DataFolderLock::Outcome::Failed) << c.name;
        EXPECT_FALSE(error.empty()) << c.name;
    }
    std::ifstream in(victim);
    std::string text;
    std::getline(in, text);
    EXPECT_EQ(text, "precious");
}

}  // namespace
