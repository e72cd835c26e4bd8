// The command-line forms: --card, --export and --import run once headless and exit 0, or 2
// with a clear message.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/TempDir.h"
#include "engine/core/Log.h"
#include "engine/prefs/DataFolder.h"
#include "engine/prefs/Json.h"
#include "engine/prefs/Prefs.h"
#include "engine/prefs/StoredRecord.h"

namespace {

namespace fs = std::filesystem;

// The status stays -1 when the pipe cannot be made or the program ends by a signal, so it never
// equals an expected exit code.
struct Outcome {
    int status = -1;
    std::string output;
};

// Runs the program; `xdgDataHome`, when given, is the XDG data folder it sees.
Outcome RunProgram(std::vector<std::string> args, const std::string& xdgDataHome = "") {
    int pipefd[2];
    if (pipe(pipefd) != 0) return {};
    const std::string program = (fs::path(CHIMERA_BINARY_DIR) / "app" / "chimeralab").string();
    const pid_t pid = fork();
    if (pid == 0) {
        // Standard output and error share one pipe, so a message is found whichever stream it was
        // written to.
        dup2(pipefd[1], 1);
        dup2(pipefd[1], 2);
        close(pipefd[0]);
        close(pipefd[1]);
        // Without a display the program cannot fall back on opening an X window.
        unsetenv("DISPLAY");
        if (!xdgDataHome.empty()) setenv("XDG_DATA_HOME", xdgDataHome.c_str(), 1);
        // execv wants mutable pointers and a null at the end. They point into the by-value
        // argument list, which lives until the call.
        std::vector<char*> argv{const_cast<char*>(program.c_str())};
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        execv(program.c_str(), argv.data());
        // Reached only when execv fails. _exit skips the exit handlers and buffered output copied
        // from the test process, and 127 is the shell's code for a command that was not found.
        _exit(127);
    }
    // The parent must drop its own write end, or the read loop would never see the end of the
    // output.
    close(pipefd[1]);
    Outcome out;
    char buf[4096];
    // Drained before waitpid: a program that filled the pipe would otherwise block on writing
    // while the parent blocked on waiting.
    for (ssize_t n; (n = read(pipefd[0], buf, sizeof buf)) > 0;) out.output.append(buf, size_t(n));
    close(pipefd[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    out.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return out;
}

// The width and height a PNG's header gives, or 0 x 0 for a file that is no PNG.
std::pair<int, int> PngSize(const fs::path& file) {
    // 24 bytes cover the 8-byte signature, the first chunk's length and type (8 more), then the
    // width at 16 and the height at 20. A shorter file fails the read and gives 0 x 0.
    std::ifstream in(file, std::ios::binary);
    std::string head(24, '\0');
    in.read(head.data(), 24);
    if (!in || head.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0) return {0, 0};
    auto be = [&](int at) {
        // Big-endian bytes, made unsigned first so that those above 127 do not turn negative: 0,
        // 0, 4, 56 is 4 * 256 + 56 = 1080.
        return int((unsigned char)head[at]) << 24 | int((unsigned char)head[at + 1]) << 16 |
               int((unsigned char)head[at + 2]) << 8 | int((unsigned char)head[at + 3]);
    };
    return {be(16), be(20)};
}

// Writes the record in its stored encoding, straight into the preferences file. The text must be
// valid JSON, since the parse result is dereferenced unchecked.
void StoreUser(const fs::path& dataDir, const char* user) {
    engine::Log log;
    engine::Prefs store(dataDir / "prefs.json", log);
    store.Load();
    store.SetString("DataUser", engine::StoredRecord::Encode(*engine::Json::TryParse(user)));
    ASSERT_TRUE(store.Save());
}

// Gives the record back as JSON text, or the reason it could not be decoded in angle brackets,
// which no JSON text can equal.
std::string StoredUser(const fs::path& dataDir) {
    engine::Log log;
    engine::Prefs store(dataDir / "prefs.json", log);
    store.Load();
    std::string why;
    auto v = engine::StoredRecord::Decode(store.GetString("DataUser"), why);
    return v ? engine::Json::Dump(*v) : "<" + why + ">";
}

// Kept in exactly the key order and spacing that Json::Dump writes, because the import test
// compares the two as strings.
const char* kUser =
    R"({"startTimeString":"x","isVibrationOn":true,"isMusicOn":false,"isSoundOn":true,)"
    R"("savedCreatureList":[{"creatureIndex":2,"type":0}],"savedFavoriteList":[],)"
    R"("unlockedAnimal":[12,14],"TutorialStep":3})";

TEST(ShareCommands, CardsOfBothCataloguesAndTheirFailures) {
    TempDir dir;
    const std::string data = (dir.Path() / "data").string();
    // A plain file used as if it were a folder: no card can be created beneath it.
    const fs::path blocker = dir.Write("plain.txt", "x");
    struct Case {
        std::vector<std::string> args;
        int status;
        const char* says;
    };
    const std::string two = (dir.Path() / "two.png").string();
    const std::string three = (dir.Path() / "three.png").string();
    // Index 1 is in the mix2 catalogue but not in mix3, where 1001 is. The refused cases mostly
    // name the same file as the first one, so the size check after the loop also shows that they
    // left the good card in place.
    const std::vector<Case> cases = {
        {{"--card", "mix2", "1", two}, 0, "Card saved: "},
        {{"--card", "mix3", "1001", three}, 0, "Card saved: "},
        {{"--card", "mix2", "99999", two}, 2, "no creature mix2 99999 in the catalogue"},
        {{"--card", "mix3", "1", two}, 2, "no creature mix3 1 in the catalogue"},
        {{"--card", "mix2", "1", (blocker / "card.png").string()}, 2, "was not written"},
        {{"--card", "mix4", "1", two}, 2, "--card needs mix2 or mix3"},
        {{"--card", "mix2", "one", two}, 2, "--card needs a whole number"},
        {{"--card", "mix2"}, 2, "--card needs mix2|mix3, an index and a file"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = {"--data-dir", data};
        args.insert(args.end(), c.args.begin(), c.args.end());
        // The guard is for the last case, which has only two arguments.
        SCOPED_TRACE(c.args.front() + " " + (c.args.size() > 2 ? c.args[2] : ""));
        const Outcome out = RunProgram(args);
        EXPECT_EQ(out.status, c.status) << out.output;
        EXPECT_NE(out.output.find(c.says), std::string::npos) << out.output;
    }
    EXPECT_EQ(PngSize(two), std::make_pair(1080, 1350));
    EXPECT_EQ(PngSize(three), std::make_pair(1080, 1350));
}

TEST(ShareCommands, ExportThenImportCarriesTheRecordAndRefusesABadFile) {
    TempDir dir;
    const fs::path from = dir.Path() / "from", to = dir.Path() / "to";
    // Only the source folder is made; the import is given one that does not exist yet.
    fs::create_directories(from);
    const std::string file = (dir.Path() / "save.json").string();

    // Runs before anything is stored, so the export finds no record to write.
    Outcome out = RunProgram({"--data-dir", from.string(), "--export", file});
    EXPECT_EQ(out.status, 2);
    EXPECT_NE(out.output.find("there is no saved progress yet"), std::string::npos) << out.output;

    StoreUser(from, kUser);
    out = RunProgram({"--data-dir", from.string(), "--export", file});
    ASSERT_EQ(out.status, 0) << out.output;
    EXPECT_NE(out.output.find("Progress exported: " + file + " (1 saved creature, 1 discovered"),
              std::string::npos)
        << out.output;

    out = RunProgram({"--data-dir", to.string(), "--import", file});
    ASSERT_EQ(out.status, 0) << out.output;
    EXPECT_NE(out.output.find("Imported " + file + ": 1 saved creature"), std::string::npos)
        << out.output;
    EXPECT_EQ(StoredUser(to), kUser);

    // A second import keeps the progress it replaces.
    out = RunProgram({"--data-dir", to.string(), "--import", file});
    ASSERT_EQ(out.status, 0) << out.output;
    EXPECT_NE(out.output.find("The progress before is kept in " + (to / "exports").string()),
              std::string::npos)
        << out.output;

    std::string text;
    {
        std::ifstream in(file);
        text.assign(std::istreambuf_iterator<char>(in), {});
    }
    // Half of the text loses the closing brackets, so it can no longer parse as a whole.
    const std::string damaged = dir.Write("damaged.json", text.substr(0, text.size() / 2)).string();
    // A record unlike the exported one, so that an import which wrote something despite refusing
    // would show in the comparison.
    StoreUser(to, R"({"TutorialStep":1})");
    const std::string before = StoredUser(to);
    out = RunProgram({"--data-dir", to.string(), "--import", damaged});
    EXPECT_EQ(out.status, 2);
    EXPECT_NE(
        out.output.find("not imported, nothing changed: " + damaged + " is not complete JSON"),
        std::string::npos)
        << out.output;
    EXPECT_EQ(StoredUser(to), before);
    out = RunProgram({"--data-dir", to.string(), "--import", (dir.Path() / "none.json").string()});
    EXPECT_EQ(out.status, 2);
    EXPECT_NE(out.output.find("does not exist"), std::string::npos) << out.output;
    // No data folder is given here: the two commands conflict before one is needed.
    out = RunProgram({"--export", file, "--import", file});
    EXPECT_EQ(out.status, 2);
    EXPECT_NE(out.output.find("one at a time"), std::string::npos) << out.output;
}

// Without --data-dir the commands work on the player's own folder, never on a temporary one,
// and not while a game holds it.
TEST(ShareCommands, TheyUseThePlayersFolderAndWaitForNoGame) {
    TempDir xdg;
    // The program's folder under the XDG data home, which each run below is pointed at.
    const fs::path own = xdg.Path() / "chimeralab";
    fs::create_directories(own);
    StoreUser(own, kUser);
    const std::string file = (xdg.Path() / "save.json").string();
    Outcome out = RunProgram({"--export", file}, xdg.Path().string());
    ASSERT_EQ(out.status, 0) << out.output;
    EXPECT_NE(out.output.find("1 saved creature"), std::string::npos) << out.output;

    // Held by the test process until the test ends, in the role of a running game.
    engine::DataFolderLock game;
    std::string error;
    ASSERT_EQ(game.Acquire(own, error), engine::DataFolderLock::Outcome::Held) << error;
    // Differs from the exported record, so the final comparison would catch an import that got
    // past the lock.
    StoreUser(own, R"({"TutorialStep":2})");
    const std::string before = StoredUser(own);
    out = RunProgram({"--import", file}, xdg.Path().string());
    EXPECT_EQ(out.status, 2) << out.output;
    EXPECT_NE(out.output.find("already running"), std::string::npos) << out.output;
    EXPECT_EQ(StoredUser(own), before);
}

}  // namespace
