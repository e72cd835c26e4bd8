// What reaches the disk: nothing when nothing changed, one write per player action.
#include <gtest/gtest.h>

#include <filesystem>

#include "GameWorld.h"
#include "game/shell/UIManager.h"

namespace {

// Runs one command, given as split words. A failed ASSERT_TRUE returns from this helper only, so
// the calling test carries on with its next line.
void Do(GameWorld& w, engine::ScriptArgs words) {
    auto r = w.runner->Execute(words);
    ASSERT_TRUE(r.ok()) << words[0] << " " << (words.size() > 1 ? words[1] : "") << ": " << r.message;
}

// Steps by hand instead of through Run, whose script end sends a quit of its own; here each test
// decides when the quit, and so its save, happens.
void ToHome(GameWorld& w) {
    w.Open();
    Do(w, {"wait-until", "10", "shown", "ScreenHome"});
    Do(w, {"wait", "3"});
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
    // Without advertisements every continuation runs at once, so none can hold up a step of the
    // tutorial.
    GameWorld w(data.Path(), true);
    ToHome(w);
    Do(w, {"click", "ScreenHome/btnCreate"});
    Do(w, {"wait-until", "1", "shown", "ScreenInGame"});
    Do(w, {"click", "cellItem#0"});
    Do(w, {"click", "ScreenInGame/goBtnNext"});
    Do(w, {"wait", "0.5"});
    Do(w, {"click", "cellItem#0"});
    Do(w, {"click", "ScreenInGame/goBtnCreate"});
    Do(w, {"wait-until", "1", "shown", "ScreenResult"});
    Do(w, {"wait", "12"});
    Do(w, {"expect", "user", "TutorialStep", "1"});
    // Read only after step 1 is confirmed, which keeps the writes of earlier steps out of the
    // count; both a missing and a second write then fail the check.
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

}  // namespace
