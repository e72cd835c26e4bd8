/*
 * Runs the game from launch to the home screen and checks what startup leaves in the preferences,
 * the services and the UI. A test builds a GameWorld on a temporary data folder and steps it,
 * frame by frame or through a script, until home shows. A later launch is a second GameWorld on
 * the same folder, so what the first one stored decides the path taken. The frame sums count 60
 * frames to the second.
 */
#include <gtest/gtest.h>

#include "GameWorld.h"
#include "engine/prefs/Base64.h"
#include "engine/services/Services.h"
#include "engine/services/simulated/SimulatedAdNetwork.h"
#include "engine/ui/CanvasGroup.h"
#include "game/data/DataManager.h"
#include "game/data/DataUser.h"
#include "game/screens/creation/home/ScreenHome.h"
#include "game/services/AppOpenAdManager.h"
#include "game/services/FallbackAdsManager.h"
#include "game/services/RemoteConfigControl.h"
#include "game/shell/AudioManager.h"
#include "game/shell/LoadingControl.h"
#include "game/shell/Master.h"
#include "game/shell/UIManager.h"

namespace {

// Looks before it steps, so a home screen already showing costs no frame, and gives -1 when the
// limit runs out. The default leaves room for the longest accepted loading time: 30 s comes to 1 +
// 15 + 1 + 1800 + 1 = 1818 frames.
int FrameWhenHomeShows(GameWorld& w, int limit = 2000) {
    for (int i = 0; i < limit; ++i) {
        if (w.HomeShowing()) return w.engine.time().frameCount();
        w.Frames(1);
    }
    return -1;
}

TEST(Startup, FirstLaunchOpensTheGameSceneWithoutAppOpenAd) {
    TempDir data;
    GameWorld w(data.Path());
    w.Open();
    EXPECT_FALSE(w.prefs().HasKey("frist_open"));
    // The loading routine starts in frame 1; 0.25 s later the load begins and is ready that
    // frame; the 6 s fill starts in the next; the scene activates as it ends and the home
    // screen shows at the start of the frame after.
    int frame = FrameWhenHomeShows(w);
    // 0.25 s is 15 frames and 6 s is 360, so home is due in frame 378.
    EXPECT_EQ(frame, 1 + 15 + 1 + 360 + 1);
    // The default of -1 tells a missing key from a stored 0.
    EXPECT_EQ(w.prefs().GetInt("frist_open", -1), 0);
    auto* appOpen = AppOpenAdManager::instance();
    ASSERT_NE(appOpen, nullptr);
    EXPECT_FALSE(appOpen->isStart);
    ASSERT_NE(FallbackAdsManager::instance(), nullptr);
    EXPECT_TRUE(FallbackAdsManager::instance()->isBannerShowing);
    EXPECT_TRUE(Master::Instance()->isMasterReady);
    EXPECT_TRUE(AudioManager::Instance()->isInit);
}

TEST(Startup, EveryScreenAndPopupStartsHiddenButHome) {
    TempDir data;
    GameWorld w(data.Path());
    w.Open();
    ASSERT_GT(FrameWhenHomeShows(w), 0);
    w.Frames(1);
    auto* ui = UIManager::Instance();
    // The totals are written out, so a new screen or popup has to be counted here as well.
    EXPECT_EQ(ui->dicScreens.size(), 8u);
    EXPECT_EQ(ui->dicPopups.size(), 11u);
    for (auto& [name, s] : ui->dicScreens) {
        bool home = name == "ScreenHome";
        EXPECT_EQ(s->isShowing, home) << name;
        // The canvas group is checked besides the flag because an invisible screen that still
        // blocks raycasts would take the clicks meant for home.
        EXPECT_EQ(s->cvGroup->alpha, home ? 1.f : 0.f) << name;
        EXPECT_EQ(s->cvGroup->blocksRaycasts, home) << name;
    }
    for (auto& [name, p] : ui->dicPopups) {
        EXPECT_EQ(p->canvasGroup->alpha, 0.f) << name;
        EXPECT_FALSE(p->canvasGroup->blocksRaycasts) << name;
    }
}

TEST(Startup, RemoteLoadingDuration) {
    struct Case {
        int remote;
        float expected;
    };
    // Past 30 s the value is out of reason (a day on the loading screen for 100000).
    for (Case c : {Case{0, 6.f}, Case{-3, 6.f}, Case{3, 3.f}, Case{30, 30.f}, Case{31, 6.f},
                   Case{100000, 6.f}}) {
        TempDir data;
        GameWorld w(data.Path());
        w.Open();
        // Set after Open but before the first frame, since the loading routine starts in frame 1
        // and has to find this value.
        RemoteConfigControl::instance()->time_load_startapp = c.remote;
        w.Frames(1);
        auto* lc = w.engine.FindObjectOfType<LoadingControl>();
        ASSERT_NE(lc, nullptr);
        EXPECT_EQ(lc->time, c.expected) << c.remote;
        // The warning must appear exactly when the value is refused: for 0, -3, 31 and 100000, but
        // not for 3 or 30.
        EXPECT_EQ(w.engine.log().Contains(engine::LogLevel::Warning, "time_load_startapp"),
                  c.remote < 1 || c.remote > 30)
            << c.remote;
        // An accepted 3 gives 1 + 15 + 1 + 180 + 1 = 198 frames, while a refused 31 falls back to
        // 6 s and gives 378.
        int frame = FrameWhenHomeShows(w);
        EXPECT_EQ(frame, 1 + 15 + 1 + int(c.expected * 60) + 1) << c.remote;
    }
}

TEST(Startup, SecondRunLoadsTheRecordAndOffersTheAppOpenAd) {
    TempDir data;
    std::string created;
    {
        GameWorld first(data.Path());
        ASSERT_EQ(first.Run("wait-until 10 shown ScreenHome\n"), 0) << first.Output();
        // Copied out because the first world ends with this block. Finding the same text in the
        // second world shows that the record was loaded, not created afresh.
        created = DataManager::Instance()->GetData<DataUser>()->dataSave.startTimeString;
    }
    GameWorld second(data.Path());
    EXPECT_EQ(second.prefs().GetInt("frist_open", -1), 0) << "the key survives on disk";
    ASSERT_EQ(second.Run("wait-until 10 shown ScreenHome\nexpect pref-int frist_open 0\n"), 0)
        << second.Output();
    EXPECT_EQ(DataManager::Instance()->GetData<DataUser>()->dataSave.startTimeString, created);
    EXPECT_FALSE(AppOpenAdManager::instance()->isStart) << "cleared by the continuation";
}

TEST(Startup, ScriptWaitsForHomeAndReadsTheRecord) {
    TempDir data;
    GameWorld w(data.Path());
    int status = w.Run(
        "wait-until 10 shown ScreenHome\n"
        "expect pref-int frist_open 0\n"
        "expect hidden ScreenResult\n"
        "expect user TutorialStep 0\n"
        "expect user savedCreatureList '[]'\n"
        "expect user isMusicOn true\n");
    EXPECT_EQ(status, 0) << w.Output();
}

TEST(Startup, QuitSavesTheRecord) {
    TempDir data;
    {
        GameWorld w(data.Path());
        ASSERT_EQ(w.Run("wait-until 10 shown ScreenHome\n"), 0) << w.Output();
        DataManager::Instance()->GetData<DataUser>()->dataSave.isMusicOn = false;
        w.engine.SendApplicationQuit();  // the runner's own quit went out at the script's end
    }
    GameWorld again(data.Path());
    // This world is never opened, so the stored string is read just as the quit left it, before a
    // launch could load it and save it again.
    auto bytes = engine::Base64::Decode(again.prefs().GetString("DataUser"));
    ASSERT_TRUE(bytes);
    EXPECT_NE(bytes->find("\"isMusicOn\":false"), std::string::npos) << *bytes;
}

}  // namespace

namespace {

// On a later launch the game scene waits for the app-open advertisement: it activates only
// when the advertisement closes and the continuation runs.
TEST(Startup, LaterLaunchActivatesThroughTheAppOpenContinuation) {
    TempDir data;
    // A complete first launch has to come before this one, because a first launch goes to the game
    // scene without the advertisement.
    ASSERT_EQ(GameWorld::FirstLaunch(data.Path()), "");
    GameWorld w(data.Path());
    auto* network = w.engine.Get<engine::Services>().simulatedAdNetwork();
    ASSERT_NE(network, nullptr);
    // Gives the simulated network an advertisement to show, and is set before Open so that it is
    // there when startup asks.
    network->simAppOpen().fill = true;
    w.Open();
    // These 407 frames go 29 past frame 378, where home would show with no advertisement, so a
    // missing UIManager means the scene is being held and not merely still loading.
    w.Frames(1 + 15 + 1 + 360 + 30);
    auto* ui = w.engine.FindObjectOfType<UIManager>();
    EXPECT_EQ(ui, nullptr) << "the game scene waits behind the advertisement";
    ASSERT_EQ(network->simAppOpen().shows.size(), 1u);
    EXPECT_TRUE(AppOpenAdManager::instance()->isStart);
    EXPECT_TRUE(FallbackAdsManager::instance()->isBannerShowing) << "the banner comes up meanwhile";
    ASSERT_TRUE(network->simAppOpen().Close());
    // A timeout returns -1 and fails this check too, so home has to appear within 30 frames of the
    // close.
    EXPECT_GT(FrameWhenHomeShows(w, 30), 0);
    EXPECT_FALSE(AppOpenAdManager::instance()->isStart);
}

}  // namespace
