/*
 * Checks the way progress takes out of one preference store, through a save file's text and into
 * another store, and the refusals along it. Fill puts encoded records in a store, ExportText runs
 * Collect and Write on them, and the tests hand the text to Read and its result to Store. Bad
 * input is made from a good export, either with its old checksum or, through Edited, with a
 * fitting one. Refusals are checked by their reason text as well as by the false result, so a
 * change of wording in SaveTransfer has to be made here too.
 */
#include "game/data/SaveTransfer.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "common/TempDir.h"
#include "engine/core/Log.h"
#include "engine/prefs/Json.h"
#include "engine/prefs/Prefs.h"
#include "engine/prefs/StoredRecord.h"

namespace {

namespace fs = std::filesystem;
using engine::Json::Value;

// The members are not in alphabetical order and unlockedAnimal is not sorted, so a round trip that
// reorders either one shows up in the text comparison.
const char* kUser =
    R"({"startTimeString":"1/2/2026 3:04:05 PM","isVibrationOn":false,"isMusicOn":true,)"
    R"("isSoundOn":false,"savedCreatureList":[{"creatureIndex":5,"type":0},)"
    R"({"creatureIndex":1001,"type":1}],"savedFavoriteList":[{"creatureIndex":5,"type":0}],)"
    R"("unlockedAnimal":[12,14,13],"TutorialStep":4,"laterMember":{"kept":[1,2]}})";
// Creature 5 is also in kUser's saved list, while 7 is only here and 1001 only there: three
// different creatures over both lists, the number the summary test expects.
const char* kDiscovery =
    R"({"discoveredList":[{"creatureIndex":5,"type":0},{"creatureIndex":7,"type":0}]})";
const char* kStatistics = R"({"mixes":12,"battlesWon":3,"perAnimal":{"12":4}})";

Value J(const char* text) {
    // There is no check for a failed parse, so callers pass only literals or text that
    // SaveTransfer has just written.
    return *engine::Json::TryParse(text);
}

// A store holding the three records as the game stores them.
void Fill(engine::Prefs& store, bool withStatistics = true) {
    store.SetString("DataUser", engine::StoredRecord::Encode(J(kUser)));
    store.SetString("DataDiscovery", engine::StoredRecord::Encode(J(kDiscovery)));
    if (withStatistics)
        store.SetString("DataStatistics", engine::StoredRecord::Encode(J(kStatistics)));
    // A key that is none of the three records, there to show that an export leaves the rest of the
    // store behind.
    store.SetInt("done_rate", 1);
}

Value Stored(const engine::Prefs& store, const char* key) {
    std::string why;
    auto v = engine::StoredRecord::Decode(store.GetString(key), why);
    // A record that does not decode becomes a string holding the reason, so comparing it with the
    // expected object fails and prints why.
    return v ? *v : Value("<" + why + ">");
}

std::string ExportText(engine::Prefs& store) {
    SaveTransfer::Progress p;
    std::string why;
    // EXPECT and not ASSERT, because gtest's ASSERT macros return without a value and so cannot be
    // used in a function that returns a string.
    EXPECT_TRUE(SaveTransfer::Collect(store, "2027-01-01 17:30:00", p, why)) << why;
    return SaveTransfer::Write(p);
}

// The file with its content changed by `edit` and the checksum made to fit again, so the
// check under test is the one that refuses it.
std::string Edited(const std::string& text, const std::function<void(Value&)>& edit) {
    Value file = J(text.c_str());
    edit(file["content"]);
    // The checksum covers the content member alone, so it is computed after the edit. With the old
    // one, Read would stop at the checksum and never reach the record checks.
    file["checksum"] = SaveTransfer::ChecksumOf(file["content"]);
    return file.dump(2);
}

TEST(SaveTransfer, Crc32MatchesTheStandardCheckValue) {
    // The usual check input for CRC-32; another polynomial or bit order would give a different
    // value, and files written earlier would no longer match.
    EXPECT_EQ(SaveTransfer::Crc32("123456789"), 0xCBF43926u);
    EXPECT_EQ(SaveTransfer::Crc32(""), 0u);
}

// Every record crosses whole: the user record (with a member this version does not know),
// the discovery record and the statistics, and nothing else of the store.
TEST(SaveTransfer, AnExportReadsBackIntoAnotherStoreUnchanged) {
    engine::Log log;
    // Two folders, so the target can get the records only through the exported text.
    TempDir from, to;
    engine::Prefs source(from.Path() / "prefs.json", log);
    Fill(source);
    const std::string text = ExportText(source);

    std::string why;
    auto progress = SaveTransfer::Read(text, why);
    ASSERT_TRUE(progress) << why;
    EXPECT_EQ(SaveTransfer::Summary(*progress),
              "2 saved creatures, 3 discovered, saved on 2027-01-01 17:30:00");

    engine::Prefs target(to.Path() / "prefs.json", log);
    // A leftover value that Store has to overwrite; the reread below must find the incoming
    // statistics in its place.
    target.SetString("DataStatistics", "old statistics");
    ASSERT_TRUE(SaveTransfer::Store(*progress, target, why)) << why;
    // Loading the file into a new Prefs proves that Store wrote to disk and did not just change
    // target's memory.
    engine::Prefs reread(to.Path() / "prefs.json", log);
    ASSERT_TRUE(reread.Load());
    EXPECT_EQ(Stored(reread, "DataUser"), J(kUser));
    // Comparing the text as well pins the order of the members and the unknown laterMember,
    // exactly as they stand in kUser.
    EXPECT_EQ(engine::Json::Dump(Stored(reread, "DataUser")), kUser);
    EXPECT_EQ(Stored(reread, "DataDiscovery"), J(kDiscovery));
    EXPECT_EQ(Stored(reread, "DataStatistics"), J(kStatistics));
    EXPECT_FALSE(reread.HasKey("done_rate"));
}

TEST(SaveTransfer, ProgressWithoutStatisticsRemovesTheOldOnes) {
    engine::Log log;
    TempDir from, to;
    engine::Prefs source(from.Path() / "prefs.json", log);
    Fill(source, /*withStatistics=*/false);
    const std::string text = ExportText(source);
    // A missing statistics record is left out of the file by name, not written as an empty one.
    EXPECT_EQ(text.find("DataStatistics"), std::string::npos);
    std::string why;
    auto progress = SaveTransfer::Read(text, why);
    ASSERT_TRUE(progress) << why;
    engine::Prefs target(to.Path() / "prefs.json", log);
    // The target has statistics of its own. Were they kept, the imported progress would be paired
    // with the counts of a different one.
    target.SetString("DataStatistics", engine::StoredRecord::Encode(J(kStatistics)));
    ASSERT_TRUE(SaveTransfer::Store(*progress, target, why));
    EXPECT_FALSE(target.HasKey("DataStatistics"));
}

TEST(SaveTransfer, AReindentedFileStillReadsAndItsSettingsWin) {
    engine::Log log;
    TempDir dir;
    engine::Prefs source(dir.Path() / "prefs.json", log);
    Fill(source);
    Value file = J(ExportText(source).c_str());
    // The settings repeat the three switches of the user record, so the same value stands in two
    // places of the file.
    EXPECT_EQ(file["content"]["settings"],
              J(R"({"isMusicOn":true,"isSoundOn":false,"isVibrationOn":false})"));
    std::string why;
    // The layout changes but the checksum member does not, so the checksum must not depend on the
    // whitespace of the file.
    EXPECT_TRUE(SaveTransfer::Read(file.dump(), why)) << why;
    EXPECT_TRUE(SaveTransfer::Read(file.dump(7), why)) << why;
    // Only the copy in settings is switched on; DataUser still says false. Read must carry the
    // settings value into the user record it returns, hence true below.
    auto progress = SaveTransfer::Read(
        Edited(file.dump(), [](Value& c) { c["settings"]["isSoundOn"] = true; }), why);
    ASSERT_TRUE(progress) << why;
    EXPECT_EQ(progress->user["isSoundOn"], true);
}

// Each kind of damage is refused with its own reason.
TEST(SaveTransfer, RefusesEveryKindOfBadContent) {
    engine::Log log;
    TempDir dir;
    engine::Prefs source(dir.Path() / "prefs.json", log);
    Fill(source);
    const std::string good = ExportText(source);
    const Value goodJson = J(good.c_str());
    // Unlike Edited, this leaves the checksum as it was. It serves the edits outside content and
    // the cases where the checksum itself has to be the reason.
    auto top = [&](const std::function<void(Value&)>& edit) {
        Value f = goodJson;
        edit(f);
        return f.dump(2);
    };
    struct Case {
        const char* name;
        std::string text;
        const char* why;
    };
    // Each text has one defect, so the reason names the check that met it. The "checksum off" case
    // sets TutorialStep to 6, a step the record accepts, so only the checksum can refuse it; 9
    // with a fitting checksum is refused for its range. Entry numbers in the reasons count from 0:
    // entry 1 of savedCreatureList is creature 1001.
    const Case cases[] = {
        {"truncated", good.substr(0, good.size() / 2),
         "is not complete JSON (cut short or damaged)"},
        {"empty", "", "is not complete JSON (cut short or damaged)"},
        {"another format", top([](Value& f) { f["format"] = "other"; }),
         "is not a Chimera Lab save file"},
        {"not an object", "[1,2,3]", "is not a Chimera Lab save file"},
        {"wrong version", top([](Value& f) { f["version"] = 2; }),
         "is save format version 2; this game reads version 1"},
        {"version as text", top([](Value& f) { f["version"] = "1"; }), "has no format version"},
        {"checksum off", top([](Value& f) { f["content"]["DataUser"]["TutorialStep"] = 6; }),
         "does not match its checksum (it was changed or damaged)"},
        {"no checksum", top([](Value& f) { f.erase("checksum"); }),
         "does not match its checksum (it was changed or damaged)"},
        {"bool as text", Edited(good, [](Value& c) { c["DataUser"]["isMusicOn"] = "yes"; }),
         "holds a bad DataUser record: isMusicOn is not true or false"},
        {"list as object",
         Edited(good, [](Value& c) { c["DataUser"]["savedCreatureList"] = Value::object(); }),
         "holds a bad DataUser record: savedCreatureList is not a list"},
        {"creature index as text",
         Edited(good,
                [](Value& c) { c["DataUser"]["savedCreatureList"][1]["creatureIndex"] = "7"; }),
         "holds a bad DataUser record: savedCreatureList entry 1 is malformed"},
        {"step out of range", Edited(good, [](Value& c) { c["DataUser"]["TutorialStep"] = 9; }),
         "holds a bad DataUser record: TutorialStep 9 is not a tutorial step"},
        {"no user record", Edited(good, [](Value& c) { c.erase("DataUser"); }),
         "holds no DataUser record"},
        {"discovery entry",
         Edited(good, [](Value& c) { c["DataDiscovery"]["discoveredList"][0] = 5; }),
         "holds a bad DataDiscovery record: discoveredList entry 0 is malformed"},
        {"discovery list", Edited(good, [](Value& c) { c["DataDiscovery"]["discoveredList"] = 5; }),
         "holds a bad DataDiscovery record: discoveredList is not a list"},
        {"statistics", Edited(good, [](Value& c) { c["DataStatistics"] = "x"; }),
         "holds a bad DataStatistics record: it is not an object"},
        {"settings", Edited(good, [](Value& c) { c["settings"]["isMusicOn"] = 1; }),
         "holds bad settings: isMusicOn is not true or false"},
        {"savedAt", Edited(good, [](Value& c) { c["savedAt"] = "a\nb"; }), "has no savedAt time"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Declared anew for each case, so a reason left by the previous one cannot pass for this
        // one's.
        std::string why;
        EXPECT_FALSE(SaveTransfer::Read(c.text, why));
        EXPECT_EQ(why, c.why);
    }
}

TEST(SaveTransfer, ReadsOnlyARegularFileWithinTheLimit) {
    engine::Log log;
    TempDir dir;
    engine::Prefs source(dir.Path() / "prefs.json", log);
    Fill(source);
    const fs::path good = dir.Write("good.json", ExportText(source));
    // The link leads to a file that reads well, as the last check of this test shows, so being a
    // link is the only ground for refusing it.
    fs::create_symlink(good, dir.Path() / "link.json");
    fs::create_directory(dir.Path() / "folder.json");
    const fs::path huge = dir.Path() / "huge.json";
    { std::ofstream(huge).put(' '); }
    // One byte over the limit is the smallest size that must be refused.
    fs::resize_file(huge, SaveTransfer::kFileLimit + 1);  // sparse: costs no disk
    struct Case {
        fs::path file;
        const char* why;
    };
    const std::string limit = std::to_string(SaveTransfer::kFileLimit);
    // Kept in a named string because the case below stores only a pointer to its characters; a
    // temporary would be gone before the loop reads it.
    const std::string tooLarge = "is larger than " + limit + " bytes";
    const Case cases[] = {
        {dir.Path() / "link.json", "is a link, not a file"},
        {dir.Path() / "folder.json", "is a folder, not a file"},
        {huge, tooLarge.c_str()},
        {dir.Path() / "none.json", "does not exist"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file.string());
        std::string why;
        EXPECT_FALSE(SaveTransfer::ReadFile(c.file, why));
        EXPECT_EQ(why, c.why);
    }
    std::string why;
    EXPECT_TRUE(SaveTransfer::ReadFile(good, why)) << why;
}

// When the one write of the preference file fails, nothing changes, in memory or on disk.
TEST(SaveTransfer, AFailedStoreLeavesTheStoreAsItWas) {
    engine::Log log;
    TempDir from, to;
    engine::Prefs source(from.Path() / "prefs.json", log);
    Fill(source);
    std::string why;
    auto progress = SaveTransfer::Read(ExportText(source), why);
    ASSERT_TRUE(progress) << why;

    // The preference file's place is taken by a folder, so its rename cannot land.
    fs::create_directory(to.Path() / "prefs.json");
    engine::Prefs target(to.Path() / "prefs.json", log);
    // These values are only in memory, as target never saves them itself. The checks after the
    // failed Store therefore show that the memory was put back.
    target.SetString("DataUser", "old user");
    target.SetInt("done_rate", 1);
    EXPECT_FALSE(SaveTransfer::Store(*progress, target, why));
    // Only a part of the reason is compared, so the test does not depend on the rest of its
    // wording.
    EXPECT_NE(why.find("could not be written"), std::string::npos) << why;
    EXPECT_EQ(target.GetString("DataUser"), "old user");
    // These keys were not in target before, so undoing the change means removing them, not leaving
    // them with an empty value.
    EXPECT_FALSE(target.HasKey("DataDiscovery"));
    EXPECT_FALSE(target.HasKey("DataStatistics"));
    EXPECT_TRUE(fs::is_directory(to.Path() / "prefs.json"));
}

TEST(SaveTransfer, NothingToExportFromAStoreWithoutProgress) {
    engine::Log log;
    TempDir dir;
    engine::Prefs store(dir.Path() / "prefs.json", log);
    SaveTransfer::Progress p;
    std::string why;
    EXPECT_FALSE(SaveTransfer::Collect(store, "now", p, why));
    EXPECT_EQ(why, "there is no saved progress yet");
    // The percent sign is not in the Base64 alphabet. A user record that is present but unreadable
    // must give its own reason and not pass for a store without progress.
    store.SetString("DataUser", "%%%");
    EXPECT_FALSE(SaveTransfer::Collect(store, "now", p, why));
    EXPECT_EQ(why, "the stored user record is not Base64");
}

TEST(SaveTransfer, ExportNamesCarryTheTimeAndNeverReplaceAnEarlierOne) {
    TempDir dir;
    const engine::LocalDateTime when{2027, 1, 2, 3, 4, 5};
    // ExportPath only works out a name: the folder and the file are made by the test below.
    const fs::path first = SaveTransfer::ExportPath(dir.Path(), "chimeralab-save", when);
    EXPECT_EQ(first, dir.Path() / "exports" / "chimeralab-save-20270102-030405.json");
    fs::create_directories(first.parent_path());
    // Now the first name is taken, so the same second must give a different one, with -2 before
    // the extension.
    std::ofstream(first) << "{}";
    EXPECT_EQ(SaveTransfer::ExportPath(dir.Path(), "chimeralab-save", when),
              dir.Path() / "exports" / "chimeralab-save-20270102-030405-2.json");
    EXPECT_EQ(SaveTransfer::TimeText(when), "2027-01-02 03:04:05");
}

}  // namespace
