// A kill at any moment of an import leaves the old progress or the new one, never a mix: a
// child process imports and is killed at each of the import's moments, and the preference
// file it leaves is read back.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "common/TempDir.h"
#include "engine/core/Log.h"
#include "engine/prefs/Json.h"
#include "engine/prefs/Prefs.h"
#include "engine/prefs/StoredRecord.h"
#include "game/data/SaveTransfer.h"

namespace {

namespace fs = std::filesystem;
using engine::Json::Value;
using Step = SaveTransfer::ImportStep;

// The old set has no statistics record and the new one does, so that record also shows which set
// is in the file: Records prints "DataStatistics=-;" for the old one.
const char* kOldUser =
    R"({"startTimeString":"old","isVibrationOn":true,"isMusicOn":true,"isSoundOn":true,)"
    R"("savedCreatureList":[],"savedFavoriteList":[],"unlockedAnimal":[12],"TutorialStep":1})";
const char* kOldDiscovery = R"({"discoveredList":[]})";
const char* kNewUser =
    R"({"startTimeString":"new","isVibrationOn":false,"isMusicOn":false,"isSoundOn":false,)"
    R"("savedCreatureList":[{"creatureIndex":3,"type":0}],"savedFavoriteList":[],)"
    R"("unlockedAnimal":[12,13],"TutorialStep":6})";
const char* kNewDiscovery = R"({"discoveredList":[{"creatureIndex":3,"type":0}]})";
const char* kNewStatistics = R"({"mixes":4})";

Value J(const char* text) {
    // Dereferences the parse result without a check, so the text passed in has to be well-formed
    // JSON.
    return *engine::Json::TryParse(text);
}

SaveTransfer::Progress Incoming() {
    SaveTransfer::Progress p;
    p.savedAt = "2027-01-01 09:00:00";
    p.user = J(kNewUser);
    p.discovery = J(kNewDiscovery);
    p.statistics = J(kNewStatistics);
    std::string why;
    // Going through Write and Read gives the import the same kind of Progress a save file on disk
    // would give it, not a hand-built one.
    auto read = SaveTransfer::Read(SaveTransfer::Write(p), why);
    EXPECT_TRUE(read) << why;
    return read ? *read : p;
}

// The three records the file holds now, as one text.
std::string Records(const fs::path& prefsFile) {
    // A Prefs of its own on the same path, so the answer comes from the file and not from what
    // another Prefs holds in memory.
    engine::Log log;
    engine::Prefs store(prefsFile, log);
    // A file that cannot be loaded gets a text of its own; otherwise it would look like a store
    // with three absent records.
    if (!store.Load()) return "<unreadable>";
    std::string out;
    for (const char* key : {"DataUser", "DataDiscovery", "DataStatistics"}) {
        std::string why;
        auto v = store.HasKey(key) ? engine::StoredRecord::Decode(store.GetString(key), why)
                                   : std::optional<Value>();
        out += std::string(key) + "=" + (v ? engine::Json::Dump(*v) : "-") + ";";
    }
    return out;
}

// Runs the import in a child that kills itself when it reaches `killAt`; returns how the child
// ended (true: killed).
bool ImportKilledAt(const fs::path& dataDir, Step killAt) {
    // The child works on its own copy of memory, so all that outlives its kill is what it had put
    // on disk, and the parent goes on with the test.
    const pid_t pid = fork();
    if (pid == 0) {
        engine::Log log;
        engine::Prefs store(dataDir / "prefs.json", log);
        store.Load();
        fs::path kept;
        std::string why;
        SaveTransfer::Import(Incoming(), store, dataDir, {2027, 1, 2, 3, 4, 5}, kept, why,
                             [killAt](Step s) {
                                 // SIGKILL cannot be caught: no destructor, exit handler or
                                 // buffered write runs after it, as in a real sudden end.
                                 if (s == killAt) ::kill(::getpid(), SIGKILL);
                             });
        // Reached only when the import returns without passing killAt. _exit skips the exit
        // handlers and stream buffers copied from the parent, and the normal end makes the
        // function return false.
        _exit(0);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    // Another signal, such as one from a crash inside the import, does not count as the planned
    // kill.
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

TEST(SaveImportKill, AKillAtAnyMomentLeavesTheOldOrTheNewProgress) {
    std::string oldRecords, newRecords;
    {
        TempDir probe;
        engine::Log log;
        engine::Prefs store(probe.Path() / "prefs.json", log);
        store.SetString("DataUser", engine::StoredRecord::Encode(J(kOldUser)));
        store.SetString("DataDiscovery", engine::StoredRecord::Encode(J(kOldDiscovery)));
        ASSERT_TRUE(store.Save());
        oldRecords = Records(probe.Path() / "prefs.json");
        fs::path kept;
        std::string why;
        // A complete import without a step callback supplies the text expected for the new
        // progress.
        ASSERT_TRUE(
            SaveTransfer::Import(Incoming(), store, probe.Path(), {2027, 1, 2, 3, 4, 5}, kept, why))
            << why;
        newRecords = Records(probe.Path() / "prefs.json");
        // If both texts were equal, the comparisons in the loop could not tell old from new.
        ASSERT_NE(oldRecords, newRecords);
    }
    struct Case {
        Step killAt;
        bool expectNew;
        bool expectKept;
    };
    // The records stay old up to and including StoreChanged, and only Stored shows the new ones.
    // The copy of the earlier progress must already exist from KeptCurrent on, before the stored
    // records are replaced.
    const Case cases[] = {
        {Step::Checked, false, false},
        {Step::KeptCurrent, false, true},
        {Step::StoreChanged, false, true},
        {Step::Stored, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.killAt));
        TempDir dir;
        {
            engine::Log log;
            engine::Prefs store(dir.Path() / "prefs.json", log);
            store.SetString("DataUser", engine::StoredRecord::Encode(J(kOldUser)));
            store.SetString("DataDiscovery", engine::StoredRecord::Encode(J(kOldDiscovery)));
            store.SetInt("done_rate", 1);
            ASSERT_TRUE(store.Save());
        }
        // A child that was not killed ends the test here, since a finished import says nothing
        // about this step.
        ASSERT_TRUE(ImportKilledAt(dir.Path(), c.killAt));
        EXPECT_EQ(Records(dir.Path() / "prefs.json"), c.expectNew ? newRecords : oldRecords);
        // The name carries the time passed to Import in the child: {2027, 1, 2, 3, 4, 5} becomes
        // 20270102-030405.
        EXPECT_EQ(fs::exists(dir.Path() / "exports" / "before-import-20270102-030405.json"),
                  c.expectKept);
    }
}

}  // namespace
