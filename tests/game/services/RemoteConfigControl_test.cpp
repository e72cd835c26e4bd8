/*
 * Drives the remote settings through start-up, fetch and fallback against a simulated server.
 * Cached preferences, or built-in numbers when nothing is cached, are registered as defaults
 * before the fetch; a successful fetch then replaces them and is written back to the preferences.
 * A failed or cancelled fetch changes neither the fields nor the cache. The server double must be
 * set up before MakeRemote, because creating the component starts the work.
 */
#include "tests/game/services/AdsWorld.h"

namespace {

using engine::FetchFailureReason;
using engine::FetchTaskOutcome;
using engine::LastFetchStatus;

class RemoteConfigTest : public AdsWorld {
protected:
    engine::SimulatedRemoteConfig& server = *services.simulatedRemoteConfig();
    // Steps no frame, so a test can look at the state before a fetch result is applied. Calling it
    // again makes a second component and points remote at it.
    void MakeRemote() {
        remote = engine.CreateObject("RemoteConfigControl")->AddComponent<RemoteConfigControl>();
    }
};

TEST_F(RemoteConfigTest, CachedValuesBecomeTheDefaults) {
    prefs.SetInt("ads_interval_android", 40);
    // Keeps the fetch from finishing, so the values read below can only be the defaults.
    server.completes = false;
    MakeRemote();
    // The cached 40 wins over the built-in 25, while the two settings without a cached value get
    // their built-in 1 and 6.
    EXPECT_EQ(server.defaults().at("ads_interval_android"), 40);
    EXPECT_EQ(server.defaults().at("appOpenAds"), 1);
    EXPECT_EQ(server.defaults().at("time_load_startapp"), 6);
    EXPECT_EQ(remote->ads_interval_android, 40);
    // An expiration of zero asks for fresh values instead of accepting ones fetched earlier.
    EXPECT_EQ(server.lastCacheExpiration, 0);
    EXPECT_TRUE(engine.log().Contains("RemoteConfig configured and ready!"));
    EXPECT_TRUE(engine.log().Contains("Fetching data..."));
}

TEST_F(RemoteConfigTest, DefaultsWithNothingCached) {
    server.completes = false;
    MakeRemote();
    EXPECT_EQ(remote->appOpenAds, 1);
    EXPECT_EQ(remote->time_load_startapp, 6);
    EXPECT_EQ(remote->ads_interval_android, 25);
}

// One end of a fetch. The outcome decides the first log line; the status, together with the reason
// when it is a failure, decides the second. Values are applied only in the success case.
struct FetchCase {
    const char* name;
    FetchTaskOutcome outcome;
    LastFetchStatus status;
    FetchFailureReason reason;
    const char* outcomeLine;
    const char* statusLine;
    bool applied;
};
class FetchTest : public RemoteConfigTest, public ::testing::WithParamInterface<FetchCase> {};

TEST_P(FetchTest, OutcomeLinesAndValues) {
    const auto& c = GetParam();
    server.serverValues = {
        {"appOpenAds", 0}, {"time_load_startapp", 3.9}, {"ads_interval_android", 12}};
    server.outcome = c.outcome;
    server.status = c.status;
    server.failureReason = c.reason;
    server.throttledEndTime = "noon";
    MakeRemote();
    // The fetch result is handled by the end of this frame.
    Frames(1);
    EXPECT_TRUE(engine.log().Contains(c.outcomeLine));
    EXPECT_TRUE(engine.log().Contains(c.statusLine)) << c.statusLine;
    EXPECT_EQ(remote->isDataFetched, c.applied);
    if (c.applied) {
        EXPECT_EQ(remote->appOpenAds, 0);
        EXPECT_EQ(remote->time_load_startapp, 3) << "truncated";
        EXPECT_EQ(remote->ads_interval_android, 12);
        EXPECT_EQ(prefs.GetInt("ads_interval_android"), 12);
        // The fallback of -1 tells a stored 0 from a key that was never written.
        EXPECT_EQ(prefs.GetInt("appOpenAds", -1), 0);
    } else {
        EXPECT_EQ(remote->ads_interval_android, 25);
        // A failed fetch must not write the cache, or the next start would take the current
        // default for a server value.
        EXPECT_FALSE(prefs.HasKey("ads_interval_android"));
    }
}
// The success line is cut off before the fetch time, which varies; the throttled line ends in the
// "noon" set as throttledEndTime.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, FetchTest,
    ::testing::Values(FetchCase{"success", FetchTaskOutcome::Completed, LastFetchStatus::Success,
                                FetchFailureReason::Unknown, "Fetch completed successfully!",
                                "Remote data loaded and ready (last fetch time ", true},
                      FetchCase{"throttled", FetchTaskOutcome::Faulted, LastFetchStatus::Failure,
                                FetchFailureReason::Throttled, "Fetch encountered an error.",
                                "Fetch throttled until noon", false},
                      FetchCase{"error", FetchTaskOutcome::Faulted, LastFetchStatus::Failure,
                                FetchFailureReason::Error, "Fetch encountered an error.",
                                "Fetch failed for unknown reason", false},
                      FetchCase{"canceled", FetchTaskOutcome::Canceled, LastFetchStatus::Pending,
                                FetchFailureReason::Unknown, "Fetch canceled.",
                                "Latest Fetch call still pending.", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RemoteConfigTest, ValueOutOfRangeKeepsTheCurrentOne) {
    // 1e30 does not fit an int, so converting it would be undefined behaviour; the setting stays
    // at 25 and the log names it.
    server.serverValues = {{"ads_interval_android", 1e30}};
    MakeRemote();
    Frames(1);
    EXPECT_EQ(remote->ads_interval_android, 25);
    EXPECT_TRUE(engine.log().Contains("Remote setting ads_interval_android out of range; kept"));
}

TEST_F(RemoteConfigTest, UnavailableDependenciesSkipTheSetUp) {
    analytics.dependenciesAvailable = false;
    MakeRemote();
    Frames(1);
    // Neither the defaults nor the fetch is attempted, which the missing ready line confirms.
    EXPECT_EQ(server.fetchCount, 0);
    EXPECT_FALSE(engine.log().Contains("RemoteConfig configured and ready!"));
}

// The newest component wins here, unlike MonoSingleton, where the first one stays and the second
// is destroyed.
TEST_F(RemoteConfigTest, SecondOneTakesOverTheReference) {
    MakeRemote();
    auto* first = remote;
    MakeRemote();
    EXPECT_NE(RemoteConfigControl::instance(), first);
    EXPECT_EQ(RemoteConfigControl::instance(), remote);
}

}  // namespace
