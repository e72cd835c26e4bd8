/*
 * Checks that engine::Prefs keeps typed values in memory and carries them through its JSON file,
 * both normally and when the file or folder is bad. A common path is to set values in one store,
 * save, and load them in a second store on the same path, so the compared values can only have
 * come from disk. The failure tests first damage the file, block the folder or limit the file
 * size, then look at the result, the log and what is left in the folder. Changes reach another
 * store only after Save in the first and Load in the second. The last test takes its store from
 * engine::Engine, where it has no file until Open.
 */
#include "engine/prefs/Prefs.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "common/TempDir.h"
#include "engine/core/BoundedFile.h"
#include "engine/core/Engine.h"

namespace {

namespace fs = std::filesystem;

// Returns the bytes unchanged, NULs included. A file that cannot be opened also gives an empty
// string, so a test that expects empty content must check separately that the file exists.
std::string ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Replaces any earlier content. The stream is a temporary, so it is flushed and closed by the end
// of the statement and the next line can already load the file. Failure to open is not reported.
void WriteFile(const fs::path& p, const std::string& text) {
    std::ofstream(p, std::ios::binary) << text;
}

// A directory iterator promises no order, so the names are sorted to let tests compare the whole
// listing with a fixed vector. This also catches leftovers a test did not think to name.
std::vector<std::string> FolderNames(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename());
    std::sort(names.begin(), names.end());
    return names;
}

// GoogleTest builds a new fixture for every test, so neither files nor log lines carry over from
// one to the next. Stores created within one test share this log.
class PrefsTest : public ::testing::Test {
protected:
    // Only builds the path. Nothing exists there until a test writes the file or a store saves.
    fs::path File() const { return dir.Path() / engine::Prefs::defaultFileName; }

    TempDir dir;
    engine::Log log;
};

// A first start is no error: Load succeeds, getters fall back to the caller's default, and nothing
// is logged. Load must not create the file either.
TEST_F(PrefsTest, AbsentFileGivesEmptyStoreQuietly) {
    engine::Prefs prefs(File(), log);
    EXPECT_TRUE(prefs.Load());
    EXPECT_FALSE(prefs.HasKey("DataUser"));
    EXPECT_EQ(prefs.GetInt("frist_open", 3), 3);
    EXPECT_EQ(prefs.GetString("DataUser", "none"), "none");
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_FALSE(fs::exists(File()));
}

TEST_F(PrefsTest, ValuesSurviveSaveAndLoadInAnotherStore) {
    // The "controls" value passes its length, 17, because construction from a plain literal would
    // stop at the NUL after 13 characters and the test would lose that case.
    const std::vector<std::pair<std::string, std::string>> strings = {
        {"empty", ""},
        {"quotes", "say \"hi\" and 'bye' \\ back\\slash"},
        {"utf8", "Grüße, 猫, 🐉🦊"},
        {"controls", std::string("line\nnext\ttab\0nul", 17)},
        {"DataUser", "eyJUdXRvcmlhbFN0ZXAiOjB9"},
        {"key \"quoted\" ключ", "v"},
    };
    // INT_MIN and INT_MAX are the ends of the accepted range; a value beyond it makes the file
    // unreadable, as the 4294967296 case further down shows.
    const std::vector<std::pair<std::string, int>> ints = {
        {"zero", 0}, {"min", INT_MIN}, {"max", INT_MAX}, {"neg", -42}};
    {
        engine::Prefs prefs(File(), log);
        ASSERT_TRUE(prefs.Load());
        for (const auto& [k, v] : strings) prefs.SetString(k, v);
        for (const auto& [k, v] : ints) prefs.SetInt(k, v);
        ASSERT_TRUE(prefs.Save());
    }
    engine::Prefs again(File(), log);
    ASSERT_TRUE(again.Load());
    // The defaults here and on the next line differ from every stored value, so a lost key cannot
    // pass as a correct one.
    for (const auto& [k, v] : strings) EXPECT_EQ(again.GetString(k, "missing"), v) << k;
    for (const auto& [k, v] : ints) EXPECT_EQ(again.GetInt(k, 12345), v) << k;
    EXPECT_TRUE(log.Lines().empty());
}

// A getter of the wrong type returns the default and never converts: the text "17" read as an int
// gives -1, not 17. The key itself still counts as present.
TEST_F(PrefsTest, KeysKeepTheirType) {
    engine::Prefs prefs(File(), log);
    prefs.SetInt("n", 5);
    prefs.SetString("s", "17");
    EXPECT_EQ(prefs.GetString("n", "def"), "def");
    EXPECT_EQ(prefs.GetInt("s", -1), -1);
    EXPECT_TRUE(prefs.HasKey("n"));
    EXPECT_TRUE(prefs.HasKey("s"));

    // Setting the other type replaces the value and its type.
    prefs.SetString("n", "now text");
    EXPECT_EQ(prefs.GetInt("n", -1), -1);
    EXPECT_EQ(prefs.GetString("n"), "now text");

    ASSERT_TRUE(prefs.Save());
    // The type has to survive the file too, which is why each entry is written as an object naming
    // "int" or "string".
    engine::Prefs again(File(), log);
    ASSERT_TRUE(again.Load());
    EXPECT_EQ(again.GetInt("s", -1), -1);
    EXPECT_EQ(again.GetString("s"), "17");
    EXPECT_EQ(again.GetString("n"), "now text");
}

TEST_F(PrefsTest, DeletionsPersistOnlyAfterSave) {
    engine::Prefs prefs(File(), log);
    prefs.SetInt("a", 1);
    prefs.SetInt("b", 2);
    prefs.SetString("c", "x");
    ASSERT_TRUE(prefs.Save());

    prefs.DeleteKey("a");
    // Deleting a key that is not there must be harmless and leave the other keys alone.
    prefs.DeleteKey("never-there");
    EXPECT_FALSE(prefs.HasKey("a"));
    EXPECT_EQ(prefs.GetInt("a", 9), 9);
    EXPECT_TRUE(prefs.HasKey("b"));

    engine::Prefs other(File(), log);
    ASSERT_TRUE(other.Load());
    EXPECT_TRUE(other.HasKey("a"));  // not saved yet

    ASSERT_TRUE(prefs.Save());
    // Loading again into the same store replaces its content instead of merging: "a", present
    // after the first Load, must be gone now.
    ASSERT_TRUE(other.Load());
    EXPECT_FALSE(other.HasKey("a"));
    EXPECT_EQ(other.GetInt("b"), 2);

    prefs.DeleteAll();
    EXPECT_FALSE(prefs.HasKey("b"));
    EXPECT_FALSE(prefs.HasKey("c"));
    ASSERT_TRUE(prefs.Save());
    ASSERT_TRUE(other.Load());
    EXPECT_FALSE(other.HasKey("b"));
    EXPECT_FALSE(other.HasKey("c"));
}

// The keys are set in the order zed, alpha but expected as alpha, zed, so the order in the file
// does not depend on the order of the calls. The exact text also fixes the indentation, the
// unescaped é and the final line break.
TEST_F(PrefsTest, FileIsReadableSortedAndStable) {
    engine::Prefs prefs(File(), log);
    prefs.SetString("zed", "é\"");
    prefs.SetInt("alpha", 5);
    ASSERT_TRUE(prefs.Save());
    const std::string first = ReadFile(File());
    EXPECT_EQ(first,
              "{\n"
              "  \"alpha\": {\n    \"int\": 5\n  },\n"
              "  \"zed\": {\n    \"string\": \"é\\\"\"\n  }\n"
              "}\n");
    ASSERT_TRUE(prefs.Save());
    EXPECT_EQ(ReadFile(File()), first);
    EXPECT_EQ(FolderNames(dir.Path()), std::vector<std::string>{"prefs.json"});
}

TEST_F(PrefsTest, InvalidUtf8IsStoredAsReplacementCharacter) {
    engine::Prefs prefs(File(), log);
    // The byte c3 opens a two-byte UTF-8 sequence, but "(" cannot continue one. Only c3 becomes
    // U+FFFD, the bytes ef bf bd; "(" and "b" stay.
    prefs.SetString("bad", "a\xc3(b");
    ASSERT_TRUE(prefs.Save());
    engine::Prefs again(File(), log);
    ASSERT_TRUE(again.Load());
    EXPECT_EQ(again.GetString("bad"), "a\xef\xbf\xbd(b");
}

TEST_F(PrefsTest, UnparsableFileIsMovedAsideAndStoreStartsEmpty) {
    // The cases go from text that is not JSON to valid JSON of the wrong shape: an array, a bare
    // number, a wrong or unknown type, two types at once. 4294967296 is 2^32, which cut to 32 bits
    // would pass as 0, so it must be refused.
    const std::string corrupt[] = {
        "",
        "{\"a\": {\"int\": 5}",
        "not json at all",
        "[1, 2]",
        "{\"a\": 5}",
        "{\"a\": {\"int\": \"5\"}}",
        "{\"a\": {\"int\": 5.5}}",
        "{\"a\": {\"int\": 4294967296}}",
        "{\"a\": {\"int\": 1, \"string\": \"x\"}}",
        "{\"a\": {\"float\": 1}}",
        "{\"a\": {\"string\": null}}",
        std::string("\0\0\0\0", 4),
    };
    for (const auto& text : corrupt) {
        SCOPED_TRACE(text);
        // A folder per case keeps the numbering fresh, so the backup is "corrupt-1" each time.
        TempDir own;
        const fs::path file = own.Path() / "prefs.json";
        WriteFile(file, text);
        engine::Log ownLog;
        engine::Prefs prefs(file, ownLog);
        // Set before Load to show that a failed Load also empties the memory, so old values are
        // not mixed into the fresh store.
        prefs.SetInt("stale", 1);
        EXPECT_FALSE(prefs.Load());
        EXPECT_FALSE(prefs.HasKey("stale"));
        EXPECT_FALSE(prefs.HasKey("a"));

        const fs::path backup = own.Path() / "prefs.json.corrupt-1";
        EXPECT_FALSE(fs::exists(file));
        // Must come before the content check: for the empty case a missing backup would also read
        // as "".
        ASSERT_TRUE(fs::exists(backup));
        EXPECT_EQ(ReadFile(backup), text);
        EXPECT_TRUE(ownLog.Contains(engine::LogLevel::Error, backup.string()));

        // The next save starts a fresh file and leaves the backup alone.
        prefs.SetInt("fresh", 2);
        ASSERT_TRUE(prefs.Save());
        EXPECT_EQ(ReadFile(backup), text);
    }
}

TEST_F(PrefsTest, EveryCorruptCopyIsKept) {
    WriteFile(File(), "first broken");
    // The next number is one above the highest in use, not the first free one: with 7 present the
    // new copy gets 8, although 1 to 6 are free. The "-x" suffix is not a number and must not
    // disturb the count.
    WriteFile(dir.Path() / "prefs.json.corrupt-7", "older copy");
    WriteFile(dir.Path() / "prefs.json.corrupt-x", "not numbered");

    engine::Prefs prefs(File(), log);
    EXPECT_FALSE(prefs.Load());
    ASSERT_TRUE(fs::exists(dir.Path() / "prefs.json.corrupt-8"));
    EXPECT_EQ(ReadFile(dir.Path() / "prefs.json.corrupt-8"), "first broken");

    WriteFile(File(), "second broken");
    engine::Prefs again(File(), log);
    EXPECT_FALSE(again.Load());
    EXPECT_EQ(ReadFile(dir.Path() / "prefs.json.corrupt-7"), "older copy");
    EXPECT_EQ(ReadFile(dir.Path() / "prefs.json.corrupt-8"), "first broken");
    EXPECT_EQ(ReadFile(dir.Path() / "prefs.json.corrupt-9"), "second broken");
    EXPECT_TRUE(log.Contains((dir.Path() / "prefs.json.corrupt-9").string()));
}

TEST_F(PrefsTest, SaveIntoMissingFolderFailsWithPathInLog) {
    // A regular file where the folder should be: fails even for root.
    WriteFile(dir.Path() / "notafolder", "x");
    const fs::path file = dir.Path() / "notafolder" / "prefs.json";
    engine::Prefs prefs(file, log);
    // A path below a regular file counts as an absent store, so Load succeeds and the trouble
    // shows only at Save.
    EXPECT_TRUE(prefs.Load());
    prefs.SetInt("a", 1);
    EXPECT_FALSE(prefs.Save());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, file.string()));
    EXPECT_EQ(prefs.GetInt("a"), 1);  // the values stay in memory for a later try
}

TEST_F(PrefsTest, FailedSaveLeavesTheOldFileWhole) {
    engine::Prefs prefs(File(), log);
    prefs.SetString("DataUser", "old");
    ASSERT_TRUE(prefs.Save());
    const std::string before = ReadFile(File());

    // A file size limit makes the write of the temporary file fail, even for root.
    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    // By default SIGXFSZ ends the process when a write passes the limit. Ignored, it lets the
    // write fail with an error that Save can handle.
    auto oldHandler = ::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // Only the soft limit is lowered. The hard limit stays, so the process may raise the soft one
    // again without privileges. 64 bytes cannot hold the value of 1000 characters set below.
    small.rlim_cur = 64;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    prefs.SetString("DataUser", std::string(1000, 'n'));
    // The result is kept and checked only after the limit and the signal handler are restored,
    // since both apply to the whole test process and the steps that follow write files.
    const bool saved1 = prefs.Save();
    ::setrlimit(RLIMIT_FSIZE, &saved);
    ::signal(SIGXFSZ, oldHandler);
    EXPECT_FALSE(saved1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, File().string()));
    EXPECT_EQ(ReadFile(File()), before);
    EXPECT_EQ(FolderNames(dir.Path()), std::vector<std::string>{"prefs.json"})
        << "the failed temporary file is removed";

    // No value is set again: the failed save must have kept the change pending for this one.
    EXPECT_TRUE(prefs.Save());
    engine::Prefs again(File(), log);
    ASSERT_TRUE(again.Load());
    EXPECT_EQ(again.GetString("DataUser"), std::string(1000, 'n'));
}

// Links planted under the names the store used to write through are never followed: the file
// they point at stays as it was, and the save still lands in the store's own file.
TEST_F(PrefsTest, PlantedLinksAreNotFollowed) {
    const fs::path victim = dir.Path() / "victim.txt";
    WriteFile(victim, "precious");
    fs::create_symlink(victim, dir.Path() / "prefs.json.tmp");
    // Plants links for this process's own pid, whose names its saves could pick, and for pid 1,
    // with the counters 0 and 1: four links besides the plain ".tmp" one.
    for (int pid : {int(::getpid()), 1}) {
        for (int n : {0, 1}) {
            const std::string name =
                "prefs.json.tmp-" + std::to_string(pid) + "-" + std::to_string(n);
            fs::create_symlink(victim, dir.Path() / name);
        }
    }
    engine::Prefs prefs(File(), log);
    prefs.SetInt("level", 3);
    EXPECT_TRUE(prefs.Save());
    EXPECT_TRUE(prefs.Save());
    EXPECT_EQ(ReadFile(victim), "precious");
    engine::Prefs again(File(), log);
    ASSERT_TRUE(again.Load());
    EXPECT_EQ(again.GetInt("level"), 3);
    // Checked again because Load clears leftover temporary files, and that must not reach through
    // a link either.
    EXPECT_EQ(ReadFile(victim), "precious");
}

// Temporary files left by a save that was killed go at the next start; those of a process
// that still runs (pid 1 here) and files that are not ours stay.
TEST_F(PrefsTest, LoadRemovesTemporaryFilesOfInterruptedSaves) {
    // A pid that no process has: a child that has exited and been reaped.
    const pid_t child = ::fork();
    // _exit skips the exit handlers and stream buffers inherited from the test process, so the
    // child runs no cleanup and prints nothing twice.
    if (child == 0) ::_exit(0);
    ASSERT_GT(child, 0);
    ::waitpid(child, nullptr, 0);
    const std::string dead = "prefs.json.tmp-" + std::to_string(child) + "-4";
    WriteFile(dir.Path() / dead, "{}");
    // A temporary name without a pid has no owner to look for and is removed as well, while
    // "prefs.json.tmpfile" merely starts the same way and must stay.
    WriteFile(dir.Path() / "prefs.json.tmp", "{}");
    WriteFile(dir.Path() / "prefs.json.tmp-1-0", "{}");
    WriteFile(dir.Path() / "prefs.json.tmpfile", "mine");
    WriteFile(File(), "{\"a\": {\"int\": 1}}");

    engine::Prefs prefs(File(), log);
    ASSERT_TRUE(prefs.Load());
    EXPECT_EQ(prefs.GetInt("a"), 1);
    EXPECT_EQ(FolderNames(dir.Path()),
              (std::vector<std::string>{"prefs.json", "prefs.json.tmp-1-0", "prefs.json.tmpfile"}));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, dead));

    // Also when the kill came before the store's first file was in place.
    fs::remove(File());
    WriteFile(dir.Path() / dead, "{}");
    // With no store file Load takes the path of an absent file, and the cleanup has to happen
    // there too.
    engine::Prefs fresh(File(), log);
    ASSERT_TRUE(fresh.Load());
    EXPECT_FALSE(fs::exists(dir.Path() / dead));
}

// What is not a regular file of a sane size, and a NUL or anything after the JSON value, is
// unreadable: the file is set aside as the other corrupt forms are.
TEST_F(PrefsTest, OversizedDevicesAndTrailingBytesAreSetAside) {
    using namespace std::string_literals;
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> make;
        const char* reason;
    };
    // The s suffix keeps the NUL and what follows it. As plain literals these texts would end at
    // the NUL, leaving valid JSON that Load accepts. The device case needs a check of the file
    // type before reading, because /dev/zero never ends.
    const Case cases[] = {
        {"a NUL then junk",
         [](const fs::path& f) { WriteFile(f, "{\"a\": {\"int\": 1}}\0 junk"s); },
         "cannot be parsed"},
        {"a NUL at the end", [](const fs::path& f) { WriteFile(f, "{\"a\": {\"int\": 1}}\0"s); },
         "cannot be parsed"},
        {"a second value", [](const fs::path& f) { WriteFile(f, "{} {}"); }, "cannot be parsed"},
        {"a link to a device", [](const fs::path& f) { fs::create_symlink("/dev/zero", f); },
         "is not a file"},
        {"too large",
         [](const fs::path& f) {
             // Growing the file gives it a size one byte over the limit without building that much
             // text in memory.
             WriteFile(f, "{}");
             fs::resize_file(f, engine::BoundedFile::kPrefsLimit + 1);
         },
         "is larger than"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir own;
        const fs::path file = own.Path() / "prefs.json";
        c.make(file);
        engine::Log ownLog;
        engine::Prefs prefs(file, ownLog);
        EXPECT_FALSE(prefs.Load());
        EXPECT_FALSE(prefs.HasKey("a"));
        // exists follows a link and is_symlink looks at the link itself, so the moved device link
        // counts whether or not its target can be reached.
        EXPECT_TRUE(fs::exists(own.Path() / "prefs.json.corrupt-1") ||
                    fs::is_symlink(own.Path() / "prefs.json.corrupt-1"));
        EXPECT_TRUE(ownLog.Contains(engine::LogLevel::Error, c.reason));
        prefs.SetInt("fresh", 1);
        EXPECT_TRUE(prefs.Save());
    }
}

}  // namespace

namespace {

// A save says why it failed, in words for the log and for the player, and keeps the change
// for the next save.
TEST_F(PrefsTest, AFailedSaveSaysWhyAndTheNextOneCarriesTheChange) {
    WriteFile(dir.Path() / "blocked", "x");
    engine::Prefs prefs(dir.Path() / "blocked" / "prefs.json", log);
    prefs.SetInt("a", 1);
    const engine::SaveResult r = prefs.Save();
    EXPECT_FALSE(r.ok);
    // This is the system's text for ENOTDIR, short enough for the player; the error string checked
    // next also carries the path.
    EXPECT_EQ(r.reason, "Not a directory");
    EXPECT_NE(r.error.find((dir.Path() / "blocked").string()), std::string::npos) << r.error;
    EXPECT_TRUE(prefs.HasUnsavedChanges());

    // Swapping the file for a folder of the same name makes the store's unchanged path usable, so
    // the second Save can succeed without setting the value again.
    fs::remove(dir.Path() / "blocked");
    fs::create_directory(dir.Path() / "blocked");
    EXPECT_TRUE(prefs.Save().ok);
    EXPECT_FALSE(prefs.HasUnsavedChanges());
    engine::Prefs again(dir.Path() / "blocked" / "prefs.json", log);
    ASSERT_TRUE(again.Load());
    EXPECT_EQ(again.GetInt("a"), 1);
}

// The store never writes a file its own Load would refuse: past the read limit the last good
// file stays, and the next start reads it.
TEST_F(PrefsTest, ASaveLargerThanTheReadLimitKeepsTheLastGoodFile) {
    engine::Prefs prefs(File(), log);
    prefs.SetString("DataUser", "small");
    ASSERT_TRUE(prefs.Save());
    const std::string before = ReadFile(File());
    // Under the limit as a value, over it once written with the file's quoting and layout.
    prefs.SetString("DataUser", std::string(engine::BoundedFile::kPrefsLimit - 8, '"'));
    // Each quote is written as a backslash and a quote, so kPrefsLimit - 8 characters take 2 *
    // kPrefsLimit - 16 bytes in the file, before the key and layout are added.
    const engine::SaveResult r = prefs.Save();
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.reason.find("MiB"), std::string::npos) << r.reason;
    EXPECT_EQ(ReadFile(File()), before);
    // Loads the untouched file as the next start would; the oversized value existed only in the
    // first store's memory.
    engine::Prefs next(File(), log);
    EXPECT_TRUE(next.Load());
    EXPECT_EQ(next.GetString("DataUser"), "small");
}

// The engine's store lives in memory until it is given a file, and writes only what changed.
TEST(EngineStore, InMemoryUntilOpenedThenWritesOnlyChanges) {
    TempDir dir;
    engine::Engine engine;
    engine::Prefs& prefs = engine.Get<engine::Prefs>();
    prefs.SetInt("a", 1);
    // Without a file there is nothing to write, and Save still reports success, so callers need
    // not ask isPersistent first.
    EXPECT_TRUE(prefs.Save().ok);
    EXPECT_FALSE(prefs.isPersistent());

    prefs.Open(dir.Path() / "prefs.json");
    EXPECT_TRUE(prefs.isPersistent());
    prefs.SetInt("a", 2);
    ASSERT_TRUE(prefs.Save().ok);
    // Taken after a save that did write, so the checks below count only later writes, however many
    // came before.
    const int writes = prefs.writeCount();
    prefs.SetInt("a", 2);
    EXPECT_TRUE(prefs.Save().ok);
    EXPECT_EQ(prefs.writeCount(), writes) << "the same value again writes nothing";
    // Save must notice the missing file even though no value changed; comparing values alone would
    // leave the player without a store on disk.
    fs::remove(dir.Path() / "prefs.json");
    EXPECT_TRUE(prefs.Save().ok);
    EXPECT_EQ(prefs.writeCount(), writes + 1) << "a file gone is written again";
    EXPECT_TRUE(fs::exists(dir.Path() / "prefs.json"));
}

}  // namespace
