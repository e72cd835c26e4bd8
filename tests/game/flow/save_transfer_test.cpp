// Carrying the progress to another machine: the settings popup's Export, a save file dropped
// onto the window, the confirmation, and every kind of bad file refused with nothing changed.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "GameWorld.h"
#include "engine/core/DroppedFiles.h"
#include "engine/prefs/Json.h"
#include "engine/prefs/StoredRecord.h"
#include "engine/services/HapticsService.h"
#include "engine/ui/Text.h"
#include "game/data/SaveTransfer.h"
#include "game/shell/AudioManager.h"
#include "game/shell/ToggleController.h"

namespace {

namespace fs = std::filesystem;
using engine::Json::Value;

// The words are passed as a list, so paths and JSON need no quoting. A failed ASSERT returns from
// this helper only: the calling test is marked as failed but carries on with its next line.
void Do(GameWorld& w, engine::ScriptArgs words) {
    auto r = w.runner->Execute(words);
    ASSERT_TRUE(r.ok()) << words[0] << " " << (words.size() > 1 ? words[1] : "") << ": "
                        << r.message;
}

// Sound and vibration are off here, unlike a new player's, so an import of this record can be
// seen. The two creatures differ in type, and both should turn up as discovered.
const char* kUser =
    R"({"startTimeString":"1/2/2026 3:04:05 PM","isVibrationOn":false,"isMusicOn":true,)"
    R"("isSoundOn":false,"savedCreatureList":[{"creatureIndex":1,"type":0},)"
    R"({"creatureIndex":1001,"type":1}],"savedFavoriteList":[{"creatureIndex":1,"type":0}],)"
    R"("unlockedAnimal":[12,13,14,15],"TutorialStep":6})";
const char* kStatistics = R"({"mixes":12,"battlesWon":3})";

// Missing or unreadable records come back as a text in angle brackets, so a failed comparison
// shows the reason. Two missing records compare as equal.
Value Stored(engine::PlayerPrefs& prefs, const char* key) {
    if (!prefs.HasKey(key)) return Value("<missing>");
    std::string why;
    auto v = engine::StoredRecord::Decode(prefs.GetString(key), why);
    return v ? *v : Value("<" + why + ">");
}

// A world at home with the given user record (and statistics) stored before it starts.
void StartWith(GameWorld& w, const char* user, const char* statistics) {
    // The records must be stored before Open, so that the game starts from them and not from a new
    // player's. The JSON texts have to be valid, since the parse result is used without a check.
    w.prefs().SetString("DataUser", engine::StoredRecord::Encode(*engine::Json::TryParse(user)));
    if (statistics)
        w.prefs().SetString("DataStatistics",
                            engine::StoredRecord::Encode(*engine::Json::TryParse(statistics)));
    w.Open();
    // Exports take their name and date from this clock, and later checks rely on the minute:
    // 2027-01-01 at 10:00 becomes 20270101-1000 in the file name.
    Do(w, {"clock", "2027-01-01", "10:00"});
    Do(w, {"wait-until", "10", "shown", "ScreenHome"});
    Do(w, {"wait", "1"});
}

std::vector<fs::path> FilesIn(const fs::path& folder) {
    std::vector<fs::path> out;
    std::error_code ec;
    // With the error code, a folder that does not exist gives an empty list instead of an
    // exception, so "no exports" can be checked before the folder was ever made.
    for (const auto& e : fs::directory_iterator(folder, ec)) out.push_back(e.path());
    return out;
}

// Needs a world prepared by StartWith, at home and within the minute 10:00, and a data folder with
// no earlier export in it.
fs::path ExportThroughSettings(GameWorld& w, const fs::path& dataDir) {
    Do(w, {"click", "ScreenHome/btnSetting"});
    Do(w, {"wait", "0.5"});
    Do(w, {"click", "PopupSetting/btnExport"});
    Do(w, {"expect", "log", "Progress exported: exports/chimeralab-save-20270101-1000"});
    const auto files = FilesIn(dataDir / "exports");
    // ASSERT cannot be used in a function that returns a value, so a failed export gives an empty
    // path, which callers can check for.
    EXPECT_EQ(files.size(), 1u);
    return files.empty() ? fs::path() : files.front();
}

std::string TextOf(GameWorld& w, const char* path) {
    auto* go = w.engine.FindObject(path);
    auto* text = go ? go->GetComponent<engine::Text>() : nullptr;
    return text ? text->text : "<no message>";
}

TEST(SaveTransferFlow, ExportThenImportOnAFreshFolderGivesTheSameProgress) {
    TempDir from, to;
    fs::path file;
    Value user, discovery, statistics;
    {
        // The first world ends with this block; the file on disk and the copied records are all
        // that the second part takes from it.
        GameWorld a(from.Path(), true);
        StartWith(a, kUser, kStatistics);
        file = ExportThroughSettings(a, from.Path());
        user = Stored(a.prefs(), "DataUser");
        discovery = Stored(a.prefs(), "DataDiscovery");
        statistics = Stored(a.prefs(), "DataStatistics");
    }
    ASSERT_FALSE(file.empty());
    // StartWith stored no discovery record, so these two entries were made by the game from the
    // two saved creatures.
    EXPECT_EQ(discovery["discoveredList"].size(), 2u);

    ASSERT_EQ(GameWorld::FirstLaunch(to.Path()), "");
    GameWorld b(to.Path(), true);
    b.Open();
    Do(b, {"clock", "2027-01-02", "11:00"});
    Do(b, {"wait-until", "10", "shown", "ScreenHome"});
    const Value before = Stored(b.prefs(), "DataUser");
    // Leaving the home screen first shows that a file can be dropped on another screen, and that
    // the import itself leads back home.
    Do(b, {"click", "ScreenHome/btnCreate"});
    Do(b, {"wait-until", "2", "shown", "ScreenInGame"});

    b.engine.Get<engine::DroppedFiles>().Queue(file);
    Do(b, {"frames", "2"});
    Do(b, {"expect", "shown", "PopupImportSave"});
    // The clock runs on from 10:00 while the first world starts up.
    const std::string offer = TextOf(b, "PopupImportSave/txtMessage");
    EXPECT_EQ(offer.rfind("2 saved creatures, 2 discovered, saved on 2027-01-01 10:00:", 0), 0u)
        << offer;
    EXPECT_NE(offer.find(".\nReplace your current progress with it?"), std::string::npos) << offer;
    // Nothing changes before the player says yes.
    EXPECT_EQ(Stored(b.prefs(), "DataUser"), before);
    Do(b, {"click", "PopupImportSave/btnConfirm"});
    Do(b, {"wait", "1"});
    Do(b, {"expect", "shown", "ScreenHome"});
    Do(b, {"expect", "hidden", "ScreenInGame"});
    Do(b, {"expect", "hidden", "PopupImportSave"});
    Do(b, {"expect", "user", "TutorialStep", "6"});
    Do(b, {"expect", "user", "isSoundOn", "false"});
    EXPECT_EQ(Stored(b.prefs(), "DataUser"), user);
    EXPECT_EQ(Stored(b.prefs(), "DataDiscovery"), discovery);
    EXPECT_EQ(Stored(b.prefs(), "DataStatistics"), statistics);

    // The progress it replaced is kept as an export of its own.
    const auto exports = FilesIn(to.Path() / "exports");
    ASSERT_EQ(exports.size(), 1u);
    const fs::path kept = exports.front();
    // The name carries the second world's clock, 2027-01-02 at 11:00, not the date of the imported
    // file.
    EXPECT_EQ(kept.filename().string().rfind("before-import-20270102-1100", 0), 0u) << kept;
    std::string why;
    // Reading the kept file the way an import does shows that the replaced progress could be
    // brought back.
    auto old = SaveTransfer::ReadFile(kept, why);
    ASSERT_TRUE(old) << why;
    EXPECT_EQ(old->user, before);

    // And it is what the next launch loads.
    b.runner->SendQuit();
    GameWorld c(to.Path(), true);
    c.Open();
    Do(c, {"wait-until", "10", "shown", "ScreenHome"});
    Do(c, {"expect", "user", "savedCreatureList",
           R"([{"creatureIndex":1,"type":0},{"creatureIndex":1001,"type":1}])"});
    EXPECT_EQ(Stored(c.prefs(), "DataStatistics"), statistics);
}

// Whether the settings popup's switch shows on (its "on" picture active, "off" not).
std::string SwitchLook(GameWorld& w, const char* path) {
    // Each way of failing has its own text, so a missing switch or one with both pictures active
    // cannot pass for "off".
    auto* go = w.engine.FindObject(path);
    auto* toggle = go ? go->GetComponent<ToggleController>() : nullptr;
    if (!toggle || !toggle->goOn || !toggle->goOff) return "<no switch>";
    if (toggle->goOn->activeSelf() == toggle->goOff->activeSelf()) return "<both or neither>";
    return toggle->goOn->activeSelf() ? "on" : "off";
}

// The checks cover the picture, the audio manager and the haptics service separately, as a stored
// record alone would not prove that the running game took it over. Music stays on, so an import
// that just turned everything off would fail.
TEST(SaveTransferFlow, AnImportPutsItsSwitchesOnTheSettingsTheAudioAndTheHaptics) {
    TempDir from, to;
    fs::path file;
    {
        GameWorld a(from.Path(), true);
        StartWith(a, kUser, nullptr);
        file = ExportThroughSettings(a, from.Path());
    }
    ASSERT_FALSE(file.empty());
    ASSERT_EQ(GameWorld::FirstLaunch(to.Path()), "");
    GameWorld b(to.Path(), true);
    b.Open();
    Do(b, {"wait-until", "10", "shown", "ScreenHome"});
    Do(b, {"wait", "0.5"});
    // A fresh player's switches are all on.
    ASSERT_EQ(SwitchLook(b, "PopupSetting/soundToggle"), "on");
    ASSERT_EQ(SwitchLook(b, "PopupSetting/vibrateToggle"), "on");
    ASSERT_NE(AudioManager::Instance(), nullptr);
    ASSERT_TRUE(AudioManager::Instance()->isSoundOn);
    ASSERT_TRUE(b.engine.Get<engine::HapticsService>().isEnabled());

    b.engine.Get<engine::DroppedFiles>().Queue(file);
    Do(b, {"frames", "2"});
    Do(b, {"click", "PopupImportSave/btnConfirm"});
    Do(b, {"wait", "1"});
    Do(b, {"expect", "shown", "ScreenHome"});
    // The imported record has sound and vibration off, music on.
    EXPECT_EQ(SwitchLook(b, "PopupSetting/musicToggle"), "on");
    EXPECT_EQ(SwitchLook(b, "PopupSetting/soundToggle"), "off");
    EXPECT_EQ(SwitchLook(b, "PopupSetting/vibrateToggle"), "off");
    EXPECT_TRUE(AudioManager::Instance()->isMusicOn);
    EXPECT_FALSE(AudioManager::Instance()->isSoundOn);
    EXPECT_FALSE(b.engine.Get<engine::HapticsService>().isEnabled());
}

TEST(SaveTransferFlow, KeepingMineChangesNothing) {
    TempDir from, to;
    fs::path file;
    {
        GameWorld a(from.Path(), true);
        StartWith(a, kUser, nullptr);
        file = ExportThroughSettings(a, from.Path());
    }
    ASSERT_EQ(GameWorld::FirstLaunch(to.Path()), "");
    GameWorld b(to.Path(), true);
    b.Open();
    Do(b, {"wait-until", "10", "shown", "ScreenHome"});
    const Value before = Stored(b.prefs(), "DataUser");
    b.engine.Get<engine::DroppedFiles>().Queue(file);
    Do(b, {"frames", "2"});
    Do(b, {"click", "PopupImportSave/btnCancel"});
    Do(b, {"wait", "1"});
    Do(b, {"expect", "hidden", "PopupImportSave"});
    EXPECT_EQ(Stored(b.prefs(), "DataUser"), before);
    // Declining must not leave a copy of the current progress behind either; that is made only for
    // an import that goes ahead.
    EXPECT_TRUE(FilesIn(to.Path() / "exports").empty());
}

// Each kind of bad file is refused in one log line and a message, and nothing changes.
TEST(SaveTransferFlow, EveryKindOfBadFileChangesNothing) {
    TempDir from, to, files;
    std::string good;
    {
        GameWorld a(from.Path(), true);
        StartWith(a, kUser, kStatistics);
        const fs::path file = ExportThroughSettings(a, from.Path());
        std::ifstream in(file);
        good.assign(std::istreambuf_iterator<char>(in), {});
    }
    ASSERT_FALSE(good.empty());
    Value json = *engine::Json::TryParse(good);
    // Every edit works on its own copy of the good file. A new checksum lets a damaged record get
    // past the checksum test, so that the check of the record itself has to refuse it.
    auto edited = [&](auto edit, bool fixChecksum) {
        Value f = json;
        edit(f);
        if (fixChecksum) f["checksum"] = SaveTransfer::ChecksumOf(f["content"]);
        return f.dump(2);
    };
    struct Case {
        const char* name;
        fs::path file;
        const char* why;
    };
    const fs::path huge = files.Path() / "huge.json";
    { std::ofstream(huge) << good; }
    // The good text is padded to one byte over the limit, the smallest size that must be refused.
    // The block above closes the stream first, so the text is on disk before the size changes.
    fs::resize_file(huge, SaveTransfer::kFileLimit + 1);
    // The link leads to a perfectly good save, so being a link is the only reason to refuse it.
    fs::create_symlink(files.Write("target.json", good), files.Path() / "link.json");
    fs::create_directory(files.Path() / "folder.json");
    // The checksum covers only `content`, so changing `version` needs no new one, while changing
    // TutorialStep without one causes the mismatch.
    const std::vector<Case> cases = {
        {"truncated", files.Write("truncated.json", good.substr(0, good.size() - 40)),
         "is not complete JSON"},
        {"wrong version",
         files.Write("version.json", edited([](Value& f) { f["version"] = 7; }, false)),
         "is save format version 7"},
        {"checksum off",
         files.Write("checksum.json",
                     edited([](Value& f) { f["content"]["DataUser"]["TutorialStep"] = 1; }, false)),
         "does not match its checksum"},
        {"field of the wrong type",
         files.Write(
             "type.json",
             edited([](Value& f) { f["content"]["DataUser"]["TutorialStep"] = "six"; }, true)),
         "holds a bad DataUser record"},
        {"huge", huge, "is larger than"},
        {"link", files.Path() / "link.json", "is a link, not a file"},
        {"folder", files.Path() / "folder.json", "is a folder, not a file"},
    };

    ASSERT_EQ(GameWorld::FirstLaunch(to.Path()), "");
    GameWorld b(to.Path(), true);
    b.Open();
    Do(b, {"wait-until", "10", "shown", "ScreenHome"});
    const Value user = Stored(b.prefs(), "DataUser");
    const Value discovery = Stored(b.prefs(), "DataDiscovery");
    const Value statistics = Stored(b.prefs(), "DataStatistics");
    // The number of writes also catches a refused import that stores the same values again, which
    // comparing the records would miss.
    const int writes = b.prefs().writeCount();
    // One world takes all the files in turn, so each message has to be closed before the next
    // file, and a change made by an earlier file would still show later.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        b.engine.Get<engine::DroppedFiles>().Queue(c.file);
        Do(b, {"frames", "2"});
        Do(b, {"expect", "hidden", "PopupImportSave"});
        Do(b, {"expect", "shown", "PopupMessage"});
        EXPECT_NE(TextOf(b, "PopupMessage/txtMessage").find(c.why), std::string::npos)
            << TextOf(b, "PopupMessage/txtMessage");
        Do(b, {"expect", "log", std::string("Import refused: ") + c.file.string()});
        Do(b, {"click", "PopupMessage/btnClose"});
        Do(b, {"wait", "0.5"});
        EXPECT_EQ(Stored(b.prefs(), "DataUser"), user);
        EXPECT_EQ(Stored(b.prefs(), "DataDiscovery"), discovery);
        EXPECT_EQ(Stored(b.prefs(), "DataStatistics"), statistics);
        EXPECT_EQ(b.prefs().writeCount(), writes);
        EXPECT_TRUE(FilesIn(to.Path() / "exports").empty());
    }
}

// An export that cannot be written says why and leaves nothing behind.
TEST(SaveTransferFlow, AnExportThatCannotBeWrittenSaysWhy) {
    TempDir data;
    GameWorld w(data.Path(), true);
    // A plain file where the exports folder goes.
    { std::ofstream(data.Path() / "exports") << "x"; }
    // The blocking file has to be in place before the export is clicked, as a folder cannot be
    // created under a name that a plain file holds.
    StartWith(w, kUser, nullptr);
    Do(w, {"click", "ScreenHome/btnSetting"});
    Do(w, {"wait", "0.5"});
    Do(w, {"click", "PopupSetting/btnExport"});
    Do(w, {"expect", "log",
           "Progress not exported: cannot create " + (data.Path() / "exports").string()});
    Do(w, {"expect", "no-log", "Progress exported"});
    // The file in the way must still be a file: a failed export may not replace it with a folder.
    EXPECT_TRUE(fs::is_regular_file(data.Path() / "exports"));
}

}  // namespace
