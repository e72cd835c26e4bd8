/*
 * Checks when AdsManager runs the continuation handed to ShowAdUnit or ShowRewardVideo: at once,
 * on close, after a reward, or not at all. A typical test sets the fill of the simulated units,
 * calls Build so that they load, calls SetDone to let ShowAdUnit show interstitials, and then
 * closes, fails or rewards the advertisement and reads a counter. The interval between
 * interstitials, the fallback unit, the retries of failed loads and the reported events are
 * checked on the same world.
 */
#include <string>
#include <vector>

#include "tests/game/services/AdsWorld.h"

namespace {

class AdsManagerTest : public AdsWorld {
protected:
    // How often a continuation from Count() has run. Reading it before and after the close tells
    // "at once", "on close" and "not at all" apart.
    int done = 0;
    // Every action made here raises the same counter, so requests within one test add up: two that
    // both ran give 2.
    AdsManager::Action Count() {
        return [this] { ++done; };
    }
    // Fill is set before Build so that the first load already succeeds. A failed ASSERT leaves
    // only this helper, not the test that called it.
    void ReadyInterstitialAndDone() {
        inter.fill = true;
        Build();
        ads->SetDone();
        ASSERT_TRUE(inter.IsReady());
    }
};

TEST_F(AdsManagerTest, BeforeSetDoneContinuationRunsAtOnceWithoutAttribution) {
    inter.fill = true;
    Build();
    // With the unit known to be ready, the missing SetDone is the only thing left that can keep
    // the interstitial from showing.
    ASSERT_TRUE(inter.IsReady());
    ads->ShowAdUnit(Count(), "create_click");
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(attribution.events.empty());
    EXPECT_TRUE(inter.shows.empty());
    // The position is stored even though nothing was shown.
    EXPECT_EQ(ads->forceAdsPosition, "create_click");
}

TEST_F(AdsManagerTest, ReadyInterstitialRunsContinuationOnlyOnClose) {
    ReadyInterstitialAndDone();
    bool hasAdRan = false;
    // The third argument runs inside the call when the primary interstitial goes up; the first one
    // waits for the close.
    ads->ShowAdUnit(Count(), "next_click", [&] { hasAdRan = true; });
    EXPECT_TRUE(hasAdRan);
    EXPECT_EQ(done, 0);
    EXPECT_EQ(inter.shows, std::vector<std::string>{"next_click"});
    // This flag is up while the advertisement covers the game and must drop again on close, as
    // checked below.
    EXPECT_TRUE(AppOpenAdManager::ResumeFromAds());
    EXPECT_EQ(attribution.events,
              (std::vector<std::string>{"af_inters_logicgame", "af_inters_successfullyloaded"}));
    Wait(3);
    EXPECT_EQ(done, 0) << "still on screen";
    ASSERT_TRUE(inter.Close());
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(AppOpenAdManager::ResumeFromAds());
    EXPECT_EQ(analytics.Count("inter_ad", "placement", "InterstitialAdClosedEvent_next_click"), 1);

    // Reloaded 0.5 s later; a request inside the interval still runs at once.
    Wait(1);
    // Ready again, so only the interval can be what holds the next request back.
    ASSERT_TRUE(inter.IsReady());
    ads->ShowAdUnit(Count(), "back_home");
    EXPECT_EQ(done, 2);
    EXPECT_EQ(inter.shows.size(), 1u);
}

TEST_F(AdsManagerTest, DisplayFailureRunsContinuationOnce) {
    ReadyInterstitialAndDone();
    ads->ShowAdUnit(Count(), "save_ok");
    Frames(1);
    ASSERT_TRUE(inter.FailShow("broken"));
    // A display that fails still lets the player go on: the continuation runs as it would on
    // close, and the Close below must not run it a second time.
    EXPECT_EQ(done, 1);
    // The failure starts the interval just as a close does.
    EXPECT_FALSE(ads->doneAdsInterval);
    EXPECT_TRUE(engine.log().Contains("Interstitial failed to display with error code: broken"));
    EXPECT_FALSE(inter.Close()) << "nothing left on screen";
    EXPECT_EQ(done, 1);
}

// The wait is ads_interval_android seconds of real time plus one more second.
struct IntervalCase {
    int remoteInterval;  // 0: the default setting
    // Seconds from the close until the next interstitial may show, the extra second included: a
    // setting of 10 gives 11.
    double allowedAfter;
};
class IntervalTest : public AdsManagerTest, public ::testing::WithParamInterface<IntervalCase> {};

TEST_P(IntervalTest, NextInterstitialAllowedIntervalPlusOneSecondAfterClose) {
    ReadyInterstitialAndDone();
    if (GetParam().remoteInterval) remote->ads_interval_android = GetParam().remoteInterval;
    ads->ShowAdUnit(Count(), "a");
    Frames(1);
    inter.Close();
    // A second is 60 frames, so 11 s is 660: after 659 the interval still holds, and the 660th
    // frame ends it.
    const int frames = int(GetParam().allowedAfter * 60);
    Frames(frames - 1);
    EXPECT_FALSE(ads->doneAdsInterval) << "one frame before";
    // Held back, so its continuation runs without a show and the count stays at 1; request "c" one
    // frame later makes it 2.
    ads->ShowAdUnit(Count(), "b");
    EXPECT_EQ(inter.shows.size(), 1u);
    Frames(1);
    EXPECT_TRUE(ads->doneAdsInterval);
    ads->ShowAdUnit(Count(), "c");
    EXPECT_EQ(inter.shows.size(), 2u);
}
INSTANTIATE_TEST_SUITE_P(Settings, IntervalTest,
                         ::testing::Values(IntervalCase{0, 26.0}, IntervalCase{10, 11.0},
                                           IntervalCase{3, 4.0}));

TEST_F(AdsManagerTest, IgnoreIntervalPassesTheInterval) {
    ReadyInterstitialAndDone();
    ads->ShowAdUnit(Count(), "a");
    Frames(1);
    inter.Close();
    // One second is enough for the reload, which takes 0.5 s, but far short of the 26 s interval,
    // so the show below is due to the last argument alone.
    Wait(1);
    ads->ShowAdUnit(Count(), "b", {}, true);
    EXPECT_EQ(inter.shows.size(), 2u);
}

TEST_F(AdsManagerTest, FallbackShownWhenPrimaryNotReadyAndHasAdNotRun) {
    fallbackInter.fill = true;
    Build();
    ads->SetDone();
    ASSERT_FALSE(inter.IsReady());
    ASSERT_TRUE(fallbackInter.IsReady());
    bool hasAdRan = false;
    ads->ShowAdUnit(Count(), "create_more", [&] { hasAdRan = true; });
    // This callback stands for the primary unit only, so it stays silent when the fallback takes
    // over. The attribution counts below split the same way: the request is counted, the
    // successful load is not.
    EXPECT_FALSE(hasAdRan);
    EXPECT_EQ(fallbackInter.shows.size(), 1u);
    EXPECT_EQ(done, 0);
    EXPECT_EQ(attribution.Count("af_inters_logicgame"), 1);
    EXPECT_EQ(attribution.Count("af_inters_successfullyloaded"), 0);
    Frames(1);
    fallbackInter.Close();
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(fallback->doneAdsInterval) << "the fallback keeps its own interval";
    // The primary showed nothing, so its own interval has not started.
    EXPECT_TRUE(ads->doneAdsInterval);

    // Its interval is ads_interval_android seconds, without the extra second.
    Wait(25);
    EXPECT_TRUE(fallback->doneAdsInterval);
}

TEST_F(AdsManagerTest, NothingReadyRunsContinuationAtOnceAndKeepsTheInterval) {
    Build();
    ads->SetDone();
    ads->ShowAdUnit(Count(), "close_infor");
    EXPECT_EQ(done, 1);
    // Neither interval starts when nothing was shown, so an interstitial that loads a moment later
    // is not held back by this request.
    EXPECT_TRUE(ads->doneAdsInterval);
    EXPECT_TRUE(fallback->doneAdsInterval);
    EXPECT_FALSE(AppOpenAdManager::ResumeFromAds()) << "no advertisement went up";
    EXPECT_TRUE(engine.log().Contains("Interstitial ad is not ready yet."));
}

TEST_F(AdsManagerTest, RewardedRequestServedByInterstitialRunsOnClose) {
    inter.fill = true;
    Build();
    ASSERT_FALSE(rewarded.IsReady());
    // SetDone was not called: it gates ShowAdUnit, but not an interstitial that stands in for a
    // rewarded video.
    ads->ShowRewardVideo(Count(), "play_mix");
    EXPECT_EQ(inter.shows.size(), 1u);
    EXPECT_TRUE(engine.log().Contains("ad ready, show ad"));
    EXPECT_EQ(done, 0);
    Frames(1);
    inter.Close();
    EXPECT_EQ(done, 1);
}

// What a network reports after a rewarded request, in the order it reports it, and whether
// the reward runs. The order of reward and close, or of display and close, does not matter.
struct RewardOrderCase {
    // Also the suffix of the generated test name, so it must be unique and hold only letters,
    // digits or underscores.
    const char* name;
    bool rewardedReady;  // else an interstitial stands in
    // Names the test body maps to AdsManager handlers. A name it does not know is skipped
    // silently, so a typo weakens the case instead of failing it.
    std::vector<std::string> events;
    // Runs of the continuation expected one second after the last event, and still expected after
    // a later interstitial has closed.
    int granted;
};
// GoogleTest finds this overload by argument-dependent lookup and prints the case name in messages
// instead of the raw bytes of the struct.
void PrintTo(const RewardOrderCase& c, std::ostream* os) {
    *os << c.name;
}
class RewardOrderTest : public AdsManagerTest,
                        public ::testing::WithParamInterface<RewardOrderCase> {};

// Calls the handlers directly instead of going through the simulated units, so a case can use any
// order, such as closed before displayed.
TEST_P(RewardOrderTest, RewardRunsOnlyWhenEarned) {
    const RewardOrderCase& c = GetParam();
    (c.rewardedReady ? rewarded : inter).fill = true;
    Build();
    ads->ShowRewardVideo(Count(), "unlock");
    ASSERT_EQ((c.rewardedReady ? rewarded : inter).shows.size(), 1u);
    const engine::AdError error{-2, "broken"};
    for (const std::string& e : c.events) {
        if (e == "displayed") {
            c.rewardedReady ? ads->OnRewardedAdDisplayedEvent()
                            : ads->OnInterstitialDisplayedEvent();
        } else if (e == "closed") {
            c.rewardedReady ? ads->OnRewardedAdHiddenEvent() : ads->OnInterstitialHiddenEvent();
        } else if (e == "failed") {
            if (c.rewardedReady)
                ads->OnRewardedAdFailedToDisplayEvent(error);
            else
                ads->OnInterstitialAdFailedToDisplayEvent(error);
        } else if (e == "reward") {
            ads->OnRewardedAdReceivedRewardEvent();
        }
    }
    // Longer than the 0.2 s by which a granted reward is delayed.
    Wait(1);
    EXPECT_EQ(done, c.granted);
    // Whatever was left pending, a later interstitial's close does not run it.
    inter.fill = true;
    ads->SetDone();
    Wait(1);
    // The continuation is empty, so the counter can move here only if the reward request left
    // something pending.
    ads->ShowAdUnit([] {}, "next_click");
    ads->OnInterstitialDisplayedEvent();
    ads->OnInterstitialHiddenEvent();
    Wait(1);
    EXPECT_EQ(done, c.granted);
}
INSTANTIATE_TEST_SUITE_P(
    Orders, RewardOrderTest,
    ::testing::Values(
        RewardOrderCase{"VideoRewardThenClose", true, {"displayed", "reward", "closed"}, 1},
        RewardOrderCase{"VideoCloseThenReward", true, {"displayed", "closed", "reward"}, 1},
        RewardOrderCase{"VideoClosedUnrewarded", true, {"displayed", "closed"}, 0},
        RewardOrderCase{"VideoFailed", true, {"failed"}, 0},
        RewardOrderCase{"StandInShownThenClosed", false, {"displayed", "closed"}, 1},
        RewardOrderCase{"StandInClosedThenShown", false, {"closed", "displayed"}, 1},
        RewardOrderCase{"StandInFailedBeforeShown", false, {"failed"}, 0},
        RewardOrderCase{"StandInFailedAfterShown", false, {"displayed", "failed"}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

struct NotReadyCase {
    bool reachable;
    // Messages expected in this exact order; without a connection a second one follows the first.
    std::vector<std::string> toasts;
    const char* event;
};
class NotReadyTest : public AdsManagerTest, public ::testing::WithParamInterface<NotReadyCase> {};

TEST_P(NotReadyTest, ToastsAndNoContinuation) {
    Build();
    reach.SetReachable(GetParam().reachable);
    ads->ShowRewardVideo(Count(), "");
    Wait(5);
    EXPECT_EQ(done, 0);
    EXPECT_EQ(toast.messages, GetParam().toasts);
    EXPECT_EQ(analytics.Count("reward_ad", "placement", GetParam().event), 1);
    // The request is counted even though nothing could be shown.
    EXPECT_EQ(attribution.Count("af_rewarded_logicgame"), 1);
}
INSTANTIATE_TEST_SUITE_P(
    Network, NotReadyTest,
    ::testing::Values(NotReadyCase{false,
                                   {"Ads not ready yet!", "No internet connection!"},
                                   "RewardedVideoAdNotReady_InternetNotReady"},
                      NotReadyCase{
                          true, {"Ads not ready yet!"}, "RewardedVideoAdNotReady_InternetReady"}));

TEST_F(AdsManagerTest, RewardContinuationRunsPointTwoSecondsOfRealTimeAfterGrant) {
    rewarded.fill = true;
    inter.fill = true;
    Build();
    ads->SetDone();
    ads->ShowRewardVideo(Count(), "unlock");
    EXPECT_EQ(rewarded.shows.size(), 1u);
    EXPECT_TRUE(AppOpenAdManager::ResumeFromAds());
    Frames(1);
    ASSERT_TRUE(rewarded.GrantReward());
    EXPECT_FALSE(ads->doneAdsInterval) << "interstitials held back after a reward";
    // Together with the single frame after the close this makes the 12 frames; the continuation is
    // due on the last of them.
    Frames(11);
    EXPECT_EQ(done, 0) << "0.2 s is 12 frames";
    rewarded.Close();  // closing right after the grant keeps the earned reward
    Frames(1);
    EXPECT_EQ(done, 1);
    Wait(3);
    // Neither the close nor the time since may run the continuation again.
    EXPECT_EQ(done, 1);
    ads->ShowAdUnit([] {}, "after_reward");
    EXPECT_TRUE(inter.shows.empty()) << "inside the interval";
}

// A rewarded video that ends without a reward leaves nothing behind for a later
// interstitial to run.
class UnearnedTest : public AdsManagerTest, public ::testing::WithParamInterface<bool> {};

TEST_P(UnearnedTest, LaterInterstitialDoesNotRunTheUnlock) {
    rewarded.fill = true;
    inter.fill = true;
    Build();
    ads->SetDone();
    // Kept apart from the shared counter, so a run of the abandoned unlock cannot be mistaken for
    // the interstitial's own continuation.
    int unlocked = 0;
    ads->ShowRewardVideo([&] { ++unlocked; }, "unlock");
    Frames(1);
    // The parameter picks the ending: true closes the video unrewarded, false fails its display.
    if (GetParam())
        rewarded.Close();
    else
        rewarded.FailShow();
    EXPECT_FALSE(AppOpenAdManager::ResumeFromAds());
    ads->ShowAdUnit(Count(), "next_click");
    Frames(1);
    inter.Close();
    Wait(1);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(unlocked, 0);
}
INSTANTIATE_TEST_SUITE_P(CloseOrFail, UnearnedTest, ::testing::Bool());

TEST_F(AdsManagerTest, DebugRunsEveryContinuationAtOnce) {
    inter.fill = rewarded.fill = true;
    Build();
    ads->SetDone();
    // Both units are ready and SetDone was called, so the empty show lists below are due to this
    // flag. Only the position is still recorded.
    ads->isDebug = true;
    ads->ShowAdUnit(Count(), "a");
    ads->ShowRewardVideo(Count(), "b");
    EXPECT_EQ(done, 2);
    EXPECT_TRUE(inter.shows.empty());
    EXPECT_TRUE(rewarded.shows.empty());
    EXPECT_TRUE(attribution.events.empty());
    EXPECT_EQ(ads->lastRequestPosition, "b");
}

TEST_F(AdsManagerTest, SetDoneStoresAndWritesOnce) {
    Build();
    EXPECT_FALSE(ads->IsDone());
    prefs.SetInt("done_ads", 2);
    EXPECT_FALSE(ads->IsDone()) << "only 1 counts";
    // Taken after the SetInt above, so that the difference counts only what SetDone writes. The
    // second SetDone must add neither a save nor a log line.
    const int saves = prefs.saveCount();
    ads->SetDone();
    EXPECT_TRUE(ads->IsDone());
    EXPECT_EQ(prefs.GetInt("done_ads"), 1);
    EXPECT_EQ(prefs.saveCount(), saves + 1);
    ads->SetDone();
    EXPECT_EQ(prefs.saveCount(), saves + 1);
    EXPECT_EQ(engine.log().Count("-----setdone"), 1);
}

TEST_F(AdsManagerTest, SecondInstanceDestroysItself) {
    Build();
    // A handle is kept instead of a pointer because the object is gone one frame later and a
    // pointer would dangle.
    auto second = engine.CreateObject("AdsManager2")->AddComponent<AdsManager>()->GetHandle();
    Frames(1);
    EXPECT_EQ(AdsManager::instance(), ads);
    EXPECT_FALSE(second.IsAlive());
    EXPECT_EQ(sdk.initializeCount, 1) << "the second one never starts the SDK";
}

TEST_F(AdsManagerTest, RevenueReportedToAnalyticsAndAttribution) {
    inter.fill = true;
    inter.revenuePerImpression = 0.25;
    Build();
    ads->SetDone();
    // One impression must reach analytics as two events and attribution as one revenue entry with
    // the unit's value unchanged.
    ads->ShowAdUnit(Count(), "a");
    Frames(1);
    EXPECT_EQ(analytics.Count("ad_impression"), 1);
    EXPECT_EQ(analytics.Count("ad_impression_abi"), 1);
    ASSERT_EQ(attribution.revenues.size(), 1u);
    EXPECT_DOUBLE_EQ(attribution.revenues[0].value, 0.25);
    EXPECT_EQ(attribution.Count("af_inters_displayed"), 1);
}

// Failed loads retry after 2^min(6, n) seconds of game time, for every network.
class BackOffTest : public AdsWorld, public ::testing::WithParamInterface<const char*> {
protected:
    // The unit that the parameter names. Any other name falls through to the banner, so a new
    // parameter needs its own line here.
    engine::SimulatedAdUnit& Unit() {
        std::string n = GetParam();
        if (n == "interstitial") return inter;
        if (n == "rewarded") return rewarded;
        if (n == "fallback") return fallbackInter;
        return banner;
    }
};

TEST_P(BackOffTest, DelaysDoubleUpToSixtyFour) {
    Build(0);
    // The seven delays add up to 190 s; the 3 s on top leave room for the loads themselves, so the
    // eighth load is certain to have started.
    Wait(2 + 4 + 8 + 16 + 32 + 64 + 64 + 3);
    auto& unit = Unit();
    ASSERT_GE(unit.loads.size(), 8u);
    const double expected[] = {2, 4, 8, 16, 32, 64, 64};
    for (int i = 0; i < 7; ++i) {
        // Measured from failure i to the start of load i + 1, so the time a load takes does not
        // count towards the delay.
        const double gap = engine::TicksToSeconds(unit.loads[size_t(i) + 1].gameTicks -
                                                  unit.loadFailureTicks[size_t(i)]);
        EXPECT_DOUBLE_EQ(gap, expected[i]) << "after failure " << i + 1;
    }
    // A success resets the counter.
    unit.fill = true;
    // The longest delay is 64 s, so one more retry falls inside this wait and finds fill.
    Wait(65);
    EXPECT_TRUE(unit.IsReady());
    EXPECT_EQ(std::string(GetParam()) == "interstitial" ? ads->interstitialRetryAttempt
              : std::string(GetParam()) == "rewarded"   ? ads->rewardedRetryAttempt
              : std::string(GetParam()) == "fallback"   ? fallback->interstitialRetryAttempt
                                                        : fallback->bannerRetryAttempt,
              0);
}
INSTANTIATE_TEST_SUITE_P(Networks, BackOffTest,
                         ::testing::Values("interstitial", "rewarded", "fallback", "banner"));

// A unit without fill retries for as long as the game runs: its failure is reported once (an
// analytics event or an error line), and the retries are not announced again. After a load
// that succeeds, the next failure is reported anew.
class FailureReportTest : public BackOffTest {
protected:
    // Failures so far as the player's data shows them: the two units of AdsManager report to
    // analytics, the two of the fallback write an error line.
    int Reports() {
        const std::string n = GetParam();
        if (n == "interstitial")
            return analytics.Count("inter_ad", "placement", "InterstitialAdLoadFailedEvent");
        if (n == "rewarded")
            return analytics.Count("reward_ad", "placement", "RewardedVideoAdLoadFailedEvent");
        if (n == "fallback")
            return engine.log().Count("interstitial ad failed to load an ad with error");
        return engine.log().Count("Banner view failed to load an ad with error");
    }
    // The line each load writes when it is not a retry; none for the two without one.
    int Announcements() {
        const std::string n = GetParam();
        if (n == "interstitial") return engine.log().Count("Load Full Ads");
        if (n == "banner") return engine.log().Count("Loading banner ad.");
        return 0;
    }
    // Starts a load from outside the retry chain, through the same method the game calls, so that
    // a failure counts as the first of a new run.
    void LoadAgain() {
        const std::string n = GetParam();
        if (n == "interstitial") ads->LoadInterstitial();
        if (n == "rewarded") ads->LoadRewardedAd();
        if (n == "fallback") fallback->LoadInterstitialAd();
        if (n == "banner") fallback->LoadBannerAds();
    }
};

TEST_P(FailureReportTest, ReportsTheFirstFailureOfARunOnly) {
    Build(0);
    Wait(2 + 4 + 8 + 16 + 32 + 64 + 64 + 3);
    auto& unit = Unit();
    ASSERT_GE(unit.loadFailureTicks.size(), 8u) << "it kept retrying";
    // At least eight loads have failed by now, yet only the first is reported; the announcement is
    // likewise written once.
    EXPECT_EQ(Reports(), 1);
    const int announced = Announcements();
    const std::string n = GetParam();
    EXPECT_EQ(announced, n == "interstitial" || n == "banner" ? 1 : 0);

    unit.fill = true;
    Wait(65);
    ASSERT_TRUE(unit.IsReady());
    // Fill goes first, then Destroy drops the loaded advertisement, so the load that follows has
    // to ask the network again and fails.
    unit.fill = false;
    unit.Destroy();
    LoadAgain();
    // Shorter than the first retry delay of 2 s, so exactly one new failure falls into it.
    Wait(1);
    EXPECT_EQ(Reports(), 2) << "a failure after a success is a new one";
    if (announced) {
        EXPECT_EQ(Announcements(), announced + 1);
    }
}
INSTANTIATE_TEST_SUITE_P(Networks, FailureReportTest,
                         ::testing::Values("interstitial", "rewarded", "fallback", "banner"));

TEST_F(AdsManagerTest, InterstitialLoadReportsItsLoadTime) {
    inter.fill = true;
    inter.loadSeconds = 3;
    // Runs one second past the 3 s load. The load is reported twice, once plainly and once with
    // its whole seconds appended to the name.
    Build(4);
    EXPECT_EQ(analytics.Count("inter_ad", "placement", "InterstitialAdLoadedEvent"), 1);
    EXPECT_EQ(analytics.Count("inter_ad", "placement", "InterstitialAdLoadedEvent_TimeLoad_3"), 1);
}

}  // namespace
