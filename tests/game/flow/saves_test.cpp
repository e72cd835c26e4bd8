// What reaches the disk: nothing when nothing changed, one write per player action.
#include <gtest/gtest.h>

#include <filesystem>

#include "GameWorld.h"
#include "engine/prefs/Json.h"
#include "engine/prefs/StoredRecord.h"
#include "game/shell/UIManager.h"

namespace {

void Do(GameWorld& w, engine::ScriptArgs words) {
    auto r = w.runner->Execute(words);
    ASSERT_TRUE(r.ok()) << words[0] << " " << (words.size() > 1 ? words[1] : "") << ": "
                        << r.message;
}

// Steps by hand instead of through Run, whose script end sends a quit of its own; here each test
// decides when the quit, and so its save, happens.
void ToHome(GameWorld& w) {
    w.Open();
    Do(w, {"wait-until", "10", "shown", "ScreenHome"});
    Do(w, {"wait", "3"});
}

// The tutorial's first creation, from home to the end of its reveal.
void FirstCreationRevealed(GameWorld& w) {
    Do(w, {"click", "ScreenHome/btnCreate"});
    Do(w, {"wait-until", "1", "shown", "ScreenInGame"});
    Do(w, {"click", "cellItem#0"});
    Do(w, {"click", "ScreenInGame/goBtnNext"});
    Do(w, {"wait", "0.5"});
    Do(w, {"click", "cellItem#0"});
    Do(w, {"click", "ScreenInGame/goBtnCreate"});
    Do(w, {"wait-until", "1", "shown", "ScreenResult"});
    Do(w, {"wait", "12"});
}

TEST(Saves, ALaunchWithNothingNewWritesNothing) {
    TempDir data;
    {
        GameWorld first(data.Path());
        ToHome(first);
        EXPECT_GT(first.prefs().writeCount(), 0) << "the first launch stores its defaults";
        first.runner->SendQuit();
    }
    auto file = data.Path() / "prefs.json";
    ASSERT_TRUE(std::filesystem::exists(file));
    // Taken after the first world is destroyed, so nothing it writes while closing can move the
    // stamp.
    auto stamp = std::filesystem::last_write_time(file);
    GameWorld second(data.Path());
    ToHome(second);
    second.runner->SendQuit();
    // The remote settings fetched again are the ones cached, the record loaded is the one
    // saved: the quit's save has nothing to write either.
    EXPECT_GT(second.prefs().saveCount(), 0);
    EXPECT_EQ(second.prefs().writeCount(), 0);
    // Checks the file itself, independently of the store's own write counter.
    EXPECT_EQ(std::filesystem::last_write_time(file), stamp);
}

// Counterpart of the test above: unchanged values are no ground for skipping the write once the
// file is gone.
TEST(Saves, AStoreFileRemovedWhileRunningIsWrittenAgainAtQuit) {
    TempDir data;
    GameWorld w(data.Path());
    ToHome(w);
    auto file = data.Path() / "prefs.json";
    std::filesystem::remove(file);
    w.runner->SendQuit();
    EXPECT_TRUE(std::filesystem::exists(file));
}

TEST(Saves, TheTutorialsSaveTapIsOneWrite) {
    TempDir data;
    GameWorld w(data.Path(), true);
    ToHome(w);
    FirstCreationRevealed(w);
    Do(w, {"expect", "user", "TutorialStep", "1"});
    int before = w.prefs().writeCount();
    Do(w, {"click", "ScreenResult/goShowLaterContent/tfBtnSave"});
    Do(w, {"wait", "0.5"});
    EXPECT_EQ(w.prefs().writeCount(), before + 1);
    // Both changes are in that one write.
    Do(w, {"expect", "user", "TutorialStep", "2"});
    Do(w, {"expect", "shown", "PopupSaved"});
    auto* ui = UIManager::Instance();
    ASSERT_NE(ui, nullptr);
}

// The stored user record as the next launch would read it.
std::string StoredSavedList(const std::filesystem::path& data) {
    engine::Log log;
    engine::Prefs store(data / "prefs.json", log);
    store.Load();
    std::string why;
    auto json = engine::StoredRecord::Decode(store.GetString("DataUser"), why);
    return json ? engine::Json::Dump((*json)["savedCreatureList"]) : "(unreadable: " + why + ")";
}

// Puts a plain file where the data folder is (every write there fails, for root too) and back.
struct BlockedFolder {
    explicit BlockedFolder(std::filesystem::path d) : data(std::move(d)) {
        moved = data;
        moved += ".away";
        std::filesystem::rename(data, moved);
        std::ofstream(data) << "x";
    }
    void Restore() {
        std::filesystem::remove(data);
        std::filesystem::rename(moved, data);
    }
    std::filesystem::path data, moved;
};

// A save that cannot reach the disk tells the player why instead of "Saved"; the creature
// stays in memory and goes out with the next change.
TEST(Saves, AFailedSaveSaysWhyAndTheNextChangeWritesIt) {
    TempDir data;
    GameWorld w(data.Path(), true);
    ToHome(w);
    FirstCreationRevealed(w);

    BlockedFolder blocked(data.Path());
    Do(w, {"click", "ScreenResult/tfBtnSave"});
    Do(w, {"wait", "0.5"});
    Do(w, {"expect", "hidden", "PopupSaved"});
    Do(w, {"expect", "shown", "PopupMessage"});
    Do(w, {"expect", "text", "PopupMessage/txtMessage",
           "Could not save your progress: Not a directory. It will be saved again on your next "
           "change."});
    Do(w, {"expect", "user", "TutorialStep", "2"});
    blocked.Restore();
    EXPECT_EQ(StoredSavedList(data.Path()), "[]") << "nothing reached the disk";

    // The next change (the tutorial's next step) carries the saved creature with it.
    Do(w, {"click", "PopupMessage/btnClose"});
    Do(w, {"wait", "0.5"});
    Do(w, {"click", "ScreenResult/tfBtnCreate"});
    Do(w, {"wait", "0.5"});
    Do(w, {"expect", "user", "TutorialStep", "3"});
    EXPECT_NE(StoredSavedList(data.Path()).find("creatureIndex"), std::string::npos);
}

// Every kind of save reports its failure the same way; a pending change goes out at quit.
TEST(Saves, EverySaverReportsAFailureAndQuitWritesWhatIsPending) {
    TempDir data;
    GameWorld w(data.Path(), true);
    Do(w, {"pref", "set-user",
           R"({"isVibrationOn":true,"isMusicOn":true,"isSoundOn":true,"savedCreatureList":[],)"
           R"("savedFavoriteList":[],"unlockedAnimal":[12,13,14,15],"TutorialStep":6})"});
    ToHome(w);
    Do(w, {"click", "ScreenHome/btnSetting"});
    Do(w, {"wait", "0.5"});
    BlockedFolder blocked(data.Path());
    Do(w, {"click", "PopupSetting/btnMusic"});
    Do(w, {"wait", "0.5"});
    Do(w, {"expect", "shown", "PopupMessage"});
    Do(w, {"expect", "user", "isMusicOn", "false"});
    blocked.Restore();
    w.runner->SendQuit();
    engine::Log log;
    engine::Prefs store(data.Path() / "prefs.json", log);
    store.Load();
    std::string why;
    auto json = engine::StoredRecord::Decode(store.GetString("DataUser"), why);
    ASSERT_TRUE(json) << why;
    EXPECT_EQ((*json)["isMusicOn"], false);
}

}  // namespace
