/*
 * Drives the home screen through tutorial steps and checks what its locked buttons do. Each case
 * sets the step on a ResultWorld, reopens home so it is shown under that step, then looks at which
 * objects are active or taps one through a command. The outcome is read back from the recorded
 * toast messages, the audio counters and the step itself. Toasts pile up across cases, so they
 * have to be cleared before the action whose messages are counted.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/services/Services.h"
#include "engine/services/doubles/TestToast.h"
#include "game/screens/creation/home/LockedButtonHints.h"
#include "game/screens/creation/result/ResultWorld.h"

namespace {

class LockedHints : public ::testing::Test {
protected:
    void SetUp() override { w = std::make_unique<ResultWorld>(data.Path()); }
    // Home shown again at the step, as the player comes back to it.
    void HomeAt(int step) {
        // The step is set before home is shown, and home is hidden first so that the show is a
        // fresh one. The single frame lets the shown screen run once before a test looks at it.
        w->SetStep(step);
        w->ui()->HideScreen<ScreenHome>();
        w->ui()->ShowScreen<ScreenHome>();
        w->world.Frames(1);
    }
    // Returned by reference so a test can clear the recorded list as well as read it.
    std::vector<std::string>& Toasts() {
        return w->world.engine.Get<engine::Services>().Find<engine::TestToast>()->messages;
    }
    bool Active(const std::string& path) {
        engine::GameObject* g = w->world.engine.FindObject(path);
        // A path that finds no object counts as inactive, and so does an object under an inactive
        // parent.
        return g && g->activeInHierarchy();
    }
    engine::AudioSystem& Audio() { return w->world.engine.Get<engine::AudioSystem>(); }

    // Declared before the world that uses its path, so the folder outlives the world on teardown.
    TempDir data;
    std::unique_ptr<ResultWorld> w;
};

struct LockCase {
    int step;
    const char* lock;  // the stand-in under ScreenHome
    const char* message;
};

// Each lock the tutorial shows, at each step it shows it, says what opens it; the tap plays
// the click and leaves the tutorial where it was.
TEST_F(LockedHints, ATapOnALockSaysWhatOpensIt) {
    const LockCase cases[] = {
        {0, "lockCollection", "Create a creature first"},
        {0, "lockSetting", "Create a creature first"},
        {0, "SHbtnBattleLock", "Create a creature first"},
        {1, "SHbtnBattleLock", "Save your creature first"},
        {2, "SHbtnBattleLock", "Create one more creature first"},
        {3, "SHbtnBattleLock", "Press Battle after your next creation"},
        {0, "SHbtnMix3Lock", "Open Battle first"},
        {3, "SHbtnMix3Lock", "Open Battle first"},
        {4, "SHbtnMix3Lock", "Create one more creature to unlock it"},
    };
    for (const LockCase& c : cases) {
        SCOPED_TRACE(std::string(c.lock) + " at step " + std::to_string(c.step));
        HomeAt(c.step);
        const std::string path = std::string("ScreenHome/") + c.lock;
        ASSERT_TRUE(Active(path));
        Toasts().clear();
        // Counted after home has been shown, so a sound started by the show is not taken for the
        // tap's.
        const int sounds = Audio().soundsStarted();
        // An empty string means the command succeeded; any other text is printed as the failure.
        ASSERT_EQ(w->Do("click " + path), "");
        ASSERT_EQ(Toasts().size(), 1u);
        EXPECT_EQ(Toasts()[0], c.message);
        EXPECT_EQ(Audio().soundsStarted(), sounds + 1);
        EXPECT_EQ(Audio().lastSound(), "Click");
        EXPECT_EQ(w->step(), c.step);
        EXPECT_TRUE(w->HomeShowing()) << "no screen opens";
    }
}

// The stand-ins fill the places of the buttons the first run hides, and only those.
TEST_F(LockedHints, TheStandInsShowExactlyWhileTheirButtonsAreHidden) {
    // The steps are the points where a lock changes, with some in between: Collection and Setting
    // open together at step 1, Battle is locked at 3 and open at 4, and Mix3 is locked at 4 and
    // open at 6.
    struct {
        int step;
        bool collectionLocked, battleLocked, mix3Locked;
    } cases[] = {
        {0, true, true, true},   {1, false, true, true},   {3, false, true, true},
        {4, false, false, true}, {6, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.step);
        HomeAt(c.step);
        EXPECT_EQ(Active("ScreenHome/lockCollection"), c.collectionLocked);
        EXPECT_EQ(Active("ScreenHome/lockSetting"), c.collectionLocked);
        EXPECT_EQ(Active("ScreenHome/btnCollection"), !c.collectionLocked);
        EXPECT_EQ(Active("ScreenHome/btnSetting"), !c.collectionLocked);
        EXPECT_EQ(Active("ScreenHome/SHbtnBattleLock"), c.battleLocked);
        EXPECT_EQ(Active("ScreenHome/SHbtnMix3Lock"), c.mix3Locked);
    }
    // An open button says nothing.
    Toasts().clear();
    // The loop ended at step 6, so home is still up with this button open and can be tapped
    // without another HomeAt.
    ASSERT_EQ(w->Do("click ScreenHome/btnCollection"), "");
    EXPECT_TRUE(Toasts().empty());
}

}  // namespace
