/*
 * Follows app-open ads from load to close, and the continuation that the caller hands over with
 * each request. The continuation must run exactly once whether the ad is closed, pays, fails or is
 * not shown at all, since the loading scene waits on it to open the game. SDK events are queued on
 * the main thread dispatcher, so the tests step a frame between an event and its effect. Further
 * cases cover returning from the background, where the game's own ads must not trigger another
 * one, and the banner that starts hidden.
 */
#include "engine/services/MainThreadDispatcher.h"
#include "game/shell/LoadingControl.h"
#include "tests/game/services/AdsWorld.h"

namespace {

class AppOpenTest : public AdsWorld {
protected:
    int done = 0;
    // Makes the continuation handed to ShowAdIfAvailable. It captures the fixture, so done shows
    // both whether it ran and whether it ran twice.
    std::function<void()> Count() {
        return [this] { ++done; };
    }
};

TEST_F(AppOpenTest, RemoteSwitchOffRunsContinuationAtOnce) {
    appOpenUnit.fill = true;
    Build();
    // Proves an ad is ready, so the missing show below comes from the switch and not from an empty
    // slot.
    ASSERT_TRUE(appOpen->hasAd());
    remote->appOpenAds = 0;
    appOpen->ShowAdIfAvailable(Count());
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(appOpenUnit.shows.empty());
}

TEST_F(AppOpenTest, ThreeFailedLoadsThenStops) {
    Build(0);
    // 120 s is 7200 frames, so a fourth attempt within that time would show up in the load count.
    Wait(120);
    EXPECT_EQ(appOpenUnit.loads.size(), 3u);
    EXPECT_EQ(appOpen->tierIndex, 1);
    EXPECT_EQ(engine.log().Count("======Failed to load the ad. (reason: No fill)"), 3);
    // With no ad loaded the continuation runs inside the call; otherwise the caller would wait for
    // a close that never comes.
    appOpen->ShowAdIfAvailable(Count());
    EXPECT_EQ(done, 1) << "nothing held";
}

TEST_F(AppOpenTest, EventsRunThroughTheDispatcherNextFrame) {
    appOpenUnit.fill = true;
    Build();
    appOpen->ShowAdIfAvailable(Count());
    ASSERT_EQ(appOpenUnit.shows.size(), 1u);
    Frames(2);
    EXPECT_TRUE(appOpen->isShowingAd);
    EXPECT_TRUE(engine.log().Contains("Displayed app open ad"));
    EXPECT_TRUE(engine.log().Contains("Recorded ad impression"));
    appOpenUnit.Close();
    EXPECT_EQ(done, 0) << "queued, not run inside the SDK's call";
    // Close has only queued its event; the next frame drains the queue and runs the continuation.
    EXPECT_EQ(engine.Get<engine::MainThreadDispatcher>().pendingCount(), 1u);
    Frames(1);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(appOpen->isShowingAd);
    Frames(2);
    EXPECT_TRUE(appOpen->hasAd()) << "the next one is loaded";
}

TEST_F(AppOpenTest, PaidEventRunsContinuationWhileStillOnScreen) {
    appOpenUnit.fill = true;
    Build();
    appOpen->ShowAdIfAvailable(Count());
    Frames(2);
    // The paid event already releases the caller while the ad is up, so the later close must find
    // the continuation used up and leave done at 1.
    appOpenUnit.PayRevenue(0.5);
    Frames(1);
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(appOpenUnit.IsShowing());
    EXPECT_TRUE(engine.log().Contains("Received paid event. (currency: USD, value: 0.5"));
    appOpenUnit.Close();
    Frames(1);
    EXPECT_EQ(done, 1) << "runs once";
}

// Return from the background: shown only when loaded, after start-up, and not on coming
// back from one of the game's own advertisements.
struct ResumeCase {
    const char* name;
    bool isStart;
    bool ownAdUp;
    bool configResume;
    bool shown;
};
class ResumeTest : public AppOpenTest, public ::testing::WithParamInterface<ResumeCase> {};

TEST_P(ResumeTest, ReturnFromBackground) {
    const auto& c = GetParam();
    appOpenUnit.fill = true;
    inter.fill = true;
    Build();
    ads->SetDone();
    appOpen->isStart = c.isStart;
    // Shared static state, so each case sets it rather than inheriting the value of the case
    // before.
    AppOpenAdManager::ConfigResumeApp() = c.configResume;
    if (c.ownAdUp) {
        ads->ShowAdUnit([] {}, "next_click");
        // Showing the interstitial raises this flag, which the return below has to see; without
        // this check the case could pass for another reason.
        ASSERT_TRUE(AppOpenAdManager::ResumeFromAds());
    }
    engine.SendApplicationPause(true);
    EXPECT_TRUE(appOpenUnit.shows.empty()) << "going to the background does nothing";
    engine.SendApplicationPause(false);
    EXPECT_EQ(appOpenUnit.shows.size(), c.shown ? 1u : 0u);
}
INSTANTIATE_TEST_SUITE_P(
    Cases, ResumeTest,
    ::testing::Values(ResumeCase{"after_start", false, false, true, true},
                      ResumeCase{"during_loading", true, false, true, false},
                      ResumeCase{"from_own_interstitial", false, true, true, false},
                      ResumeCase{"resume_switched_off", false, false, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

// The first return happens while the rewarded video is up and must show nothing. Once the video is
// closed, the mark it left must be gone, so the second return shows an ad.
TEST_F(AppOpenTest, ReturnFromOwnRewardedVideoShowsNone) {
    appOpenUnit.fill = true;
    rewarded.fill = true;
    Build();
    appOpen->isStart = false;
    ads->ShowRewardVideo([] {}, "unlock");
    engine.SendApplicationPause(true);
    engine.SendApplicationPause(false);
    EXPECT_TRUE(appOpenUnit.shows.empty());
    Frames(1);
    rewarded.Close();
    engine.SendApplicationPause(true);
    engine.SendApplicationPause(false);
    EXPECT_EQ(appOpenUnit.shows.size(), 1u) << "a real return after the close";
}

TEST_F(AppOpenTest, FailureAfterPresentingAllowsTheNextOne) {
    appOpenUnit.fill = true;
    Build();
    appOpen->isStart = false;
    appOpen->ShowAdIfAvailable(Count());
    // Lets the ad get on screen first, so FailShow hits one that is already presented. The frames
    // after it deliver the failure, clear isShowingAd and load a replacement.
    Frames(2);
    appOpenUnit.FailShow();
    Frames(3);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(appOpen->isShowingAd);
    ASSERT_TRUE(appOpen->hasAd());
    appOpen->ShowAdIfAvailable(Count());
    EXPECT_EQ(appOpenUnit.shows.size(), 2u);
}

// The loading scene: no app-open advertisement on the first launch, one on later launches
// with the game scene waiting for its close.
class LaunchTest : public AppOpenTest, public ::testing::WithParamInterface<bool> {};

TEST_P(LaunchTest, AppOpenOnlyAfterTheFirstLaunch) {
    const bool firstLaunch = GetParam();
    appOpenUnit.fill = true;
    // The presence of this key marks a later launch, even with the value 0. The spelling has to
    // match the one the game stores.
    if (!firstLaunch) prefs.SetInt("frist_open", 0);
    bool gameSceneOpen = false;
    // Build is not used here: the loading scene creates its own services, with LoadingControl
    // after the four it works with.
    engine.scenes().Register(0, "Loading", [this](engine::Scene& s) {
        s.CreateObject("RemoteConfigControl")->AddComponent<RemoteConfigControl>();
        s.CreateObject("AdsManager")->AddComponent<AdsManager>();
        s.CreateObject("FallbackAdsManager")->AddComponent<FallbackAdsManager>();
        s.CreateObject("AppOpenAdManager")->AddComponent<AppOpenAdManager>();
        s.CreateObject("LoadingControl")->AddComponent<LoadingControl>();
    });
    engine.scenes().Register(1, "Game", [&](engine::Scene&) { gameSceneOpen = true; });
    engine.scenes().LoadScene(0);
    // 7 s is 420 frames, past the default time_load_startapp of 6.
    Wait(7);
    appOpen = AppOpenAdManager::instance();
    ASSERT_NE(appOpen, nullptr);
    // On a first launch no ad holds the continuation, so isStart is already false. On a later one
    // it stays true until the ad closes.
    EXPECT_EQ(appOpen->isStart, !firstLaunch) << "cleared in the continuation";
    if (firstLaunch) {
        EXPECT_TRUE(appOpenUnit.shows.empty());
        EXPECT_TRUE(prefs.HasKey("frist_open"));
    } else {
        ASSERT_EQ(appOpenUnit.shows.size(), 1u);
        EXPECT_NE(engine.scenes().GetActiveScene()->buildIndex, 1) << "waits for the close";
        appOpenUnit.Close();
        Frames(3);
        EXPECT_FALSE(appOpen->isStart);
    }
    EXPECT_EQ(engine.scenes().GetActiveScene()->buildIndex, 1);
    EXPECT_TRUE(gameSceneOpen);
    EXPECT_TRUE(FallbackAdsManager::instance()->isBannerShowing);
}
INSTANTIATE_TEST_SUITE_P(FirstOrLater, LaunchTest, ::testing::Bool());

TEST_F(AppOpenTest, NewBannerStartsHiddenUntilShowBanner) {
    banner.fill = true;
    Build();
    EXPECT_TRUE(banner.IsReady());
    EXPECT_FALSE(banner.IsShowing());
    EXPECT_FALSE(fallback->isBannerShowing);
    fallback->ShowBanner();
    EXPECT_TRUE(banner.IsShowing());
    // A second call on a visible banner must not ask the network for another show, so the count
    // stays at 1.
    fallback->ShowBanner();
    EXPECT_EQ(banner.shows.size(), 1u);
    EXPECT_EQ(banner.loads.at(0).request.extras.at("collapsible"), "bottom");
}

}  // namespace
