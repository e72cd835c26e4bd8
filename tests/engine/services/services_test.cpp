/*
 * Drives the engine's service layer without a device or network: which implementations a new
 * engine holds, how they are replaced, and how the simulated and desktop ones behave over time.
 * Each test builds its own Engine where it needs one and steps it by hand, so loads, countdowns,
 * fetches and queued actions move on only when the test steps a frame. Results are read from
 * callbacks, the engine's log or files in a directory emptied beforehand. The timing tests count
 * on sixty frames to a second.
 */
#include "engine/services/Services.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/BoundedFile.h"
#include "engine/core/Engine.h"
#include "engine/prefs/Json.h"
#include "engine/services/HapticsService.h"
#include "engine/services/LocalNotificationService.h"
#include "engine/services/MainThreadDispatcher.h"
#include "engine/services/desktop/DesktopAdUnit.h"
#include "engine/services/desktop/DesktopToast.h"
#include "engine/services/desktop/EventLogFile.h"
#include "engine/services/desktop/FileRemoteConfig.h"
#include "engine/services/desktop/JsonLinesAnalytics.h"
#include "engine/services/desktop/JsonLinesAttribution.h"
#include "engine/services/doubles/TestDoubles.h"
#include "engine/services/doubles/TestToast.h"
#include "engine/services/simulated/Offline.h"
#include "engine/services/simulated/SimulatedAdNetwork.h"
#include "engine/services/simulated/SimulatedMediationAds.h"
#include "engine/ui/Button.h"

namespace fs = std::filesystem;
using namespace engine;

namespace {

// Empties the directory before handing it out, so files from an earlier run cannot affect the
// result. Names must differ between tests, or one would wipe the other's files.
fs::path FreshDir(const std::string& name) {
    fs::path dir = fs::path(CHIMERA_BINARY_DIR) / "test_tmp" / "services" / name;
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

void Frames(Engine& e, int n) {
    for (int i = 0; i < n; ++i) e.StepFrame();
}

// Find by concrete type tells which implementation is installed: a match is non-null, and the
// recording toast must be absent until InstallTestDoubles is called.
TEST(Services, StartsOfflineWithoutTheRecordingDoubles) {
    Engine e;
    auto& s = e.Get<Services>();
    ASSERT_NE(s.simulatedMediation(), nullptr);
    EXPECT_FALSE(s.simulatedMediation()->simInterstitial().fill) << "no fill until a test says so";
    ASSERT_NE(s.simulatedAdNetwork(), nullptr);
    EXPECT_FALSE(s.simulatedAdNetwork()->simBanner().fill);
    EXPECT_NE(s.simulatedReachability(), nullptr) << "the runner's network on/off acts on it";
    EXPECT_NE(s.simulatedRemoteConfig(), nullptr);
    EXPECT_NE(s.Find<OfflineToast>(), nullptr);
    EXPECT_EQ(s.Find<TestToast>(), nullptr);
    EXPECT_NE(e.Get<HapticsService>().Find<OfflineHaptics>(), nullptr);
    EXPECT_NE(e.Get<LocalNotificationService>().Find<OfflineLocalNotifications>(), nullptr);
}

TEST(Services, TheRecordingDoublesReplaceTheOfflineOnesAndANullReplacementIsIgnored) {
    Engine e;
    InstallTestDoubles(e);
    auto& s = e.Get<Services>();
    ASSERT_NE(s.Find<TestToast>(), nullptr);
    EXPECT_EQ(s.Find<OfflineToast>(), nullptr);
    s.toast().ShowMessage("saved");
    EXPECT_EQ(s.Find<TestToast>()->messages, std::vector<std::string>{"saved"});
    // Checked after a message was recorded, so the double is known to work before the null
    // replacement is tried.
    s.SetToast(nullptr);
    EXPECT_NE(s.Find<TestToast>(), nullptr) << "a null replacement is ignored";
    EXPECT_NE(s.simulatedMediation(), nullptr) << "the simulated networks stay";
}

// The offline review answers as a store that shows nothing would: both steps succeed at once.
TEST(Services, TheOfflineReviewAndScheduleAnswerAtOnce) {
    OfflineInAppReview review;
    auto request = review.RequestReviewFlow();
    ASSERT_TRUE(request->done);
    EXPECT_EQ(request->error, 0);
    // The second step takes the ticket that the first one returned, so the request has to be done
    // before the launch.
    auto launch = review.LaunchReviewFlow(request->ticket);
    EXPECT_TRUE(launch->done);
    EXPECT_EQ(launch->error, 0);

    OfflineLocalNotifications notes;
    auto a = notes.CreateNotification(), b = notes.CreateNotification();
    ASSERT_TRUE(a && b);
    EXPECT_NE(a->id, b->id);
    // The notification due later is scheduled first, so day 3 coming out ahead of day 9 proves the
    // list is sorted and not in order of insertion.
    a->deliveryTime.day = 9;
    b->deliveryTime.day = 3;
    notes.Schedule(*a);
    notes.Schedule(*b);
    notes.Schedule(*a);  // the same identifier replaces
    auto list = notes.Scheduled();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].id, b->id) << "by delivery time";
    notes.CancelScheduled(b->id);
    EXPECT_EQ(notes.Scheduled().size(), 1u);
    notes.CancelAllScheduled();
    EXPECT_TRUE(notes.Scheduled().empty());
}

// A load that no longer stands (a newer load took its place, the unit was destroyed or is
// gone altogether) never reports, whatever happens to the unit before the load would end.
TEST(SimulatedAdUnit, ALoadThatNoLongerStandsNeverReports) {
    // What befalls the unit ten frames into a load that takes thirty.
    enum class Then { LoadAgain, Destroy, Delete };
    const struct {
        // With LoadAgain the first load would end at frame 30 and the second at frame 40; only the
        // second may report, hence 1. The other two leave no load standing, hence 0.
        Then then;
        int reports;
    } cases[] = {{Then::LoadAgain, 1}, {Then::Destroy, 0}, {Then::Delete, 0}};
    for (const auto& c : cases) {
        Engine e;
        int reports = 0;
        auto unit = std::make_unique<SimulatedAdUnit>(e, AdFormat::Interstitial, "sim");
        unit->loadSeconds = 0.5;
        // No fill is set up, so a load that still stands ends in this callback.
        unit->events.onLoadFailed = [&reports](const AdError&) { ++reports; };
        unit->Load({"unit", {}, {}});
        Frames(e, 10);
        if (c.then == Then::LoadAgain) unit->Load({"unit", {}, {}});
        if (c.then == Then::Destroy) unit->Destroy();
        if (c.then == Then::Delete) unit.reset();
        // Long enough for both the dropped load and its successor to run out, so a late report
        // would be counted too.
        Frames(e, 120);
        EXPECT_EQ(reports, c.reports) << int(c.then);
        // After Delete there is no unit left to ask, so only the callback's count is checked.
        if (unit) {
            EXPECT_EQ(unit->loadFailureTicks.size(), size_t(c.reports)) << int(c.then);
        }
    }
}

TEST(MainThreadDispatcher, RunsQueuedActionsInTheNextFrameUpdate) {
    Engine e;
    auto& d = e.Get<MainThreadDispatcher>();
    int ran = 0;
    d.Enqueue([&] {
        ++ran;
        // Adding 10 instead of 1 tells the two actions apart: if the inner one ran in the same
        // frame, the first check would see 11 and not 1.
        d.Enqueue([&] { ran += 10; });  // queued while running: the frame after
    });
    EXPECT_EQ(ran, 0);
    e.StepFrame();
    EXPECT_EQ(ran, 1);
    e.StepFrame();
    EXPECT_EQ(ran, 11);
}

// One row of the table: the file's content and what fetching and activating it must give.
struct RemoteFileCase {
    const char* name;
    const char* text;  // nullptr: no file
    FetchTaskOutcome outcome;
    LastFetchStatus status;
    double interval;  // what GetDouble reports after Activate (default 25)
};
class FileRemoteConfigTest : public ::testing::TestWithParam<RemoteFileCase> {};

TEST_P(FileRemoteConfigTest, ServesTheFile) {
    const auto& c = GetParam();
    Engine e;
    fs::path dir = FreshDir(std::string("remote_") + c.name);
    if (c.text) std::ofstream(dir / "remote_config.json") << c.text;
    FileRemoteConfig rc(e, dir / "remote_config.json");
    rc.SetDefaults({{"ads_interval_android", 25}});
    // No row expects Canceled, so a callback that never sets the outcome cannot pass by accident.
    FetchTaskOutcome got = FetchTaskOutcome::Canceled;
    bool done = false;
    rc.FetchAsync(0, [&](FetchTaskOutcome o) {
        got = o;
        done = true;
    });
    // The answer is awaited in the next frame, so nothing is checked before this step.
    e.StepFrame();
    ASSERT_TRUE(done);
    EXPECT_EQ(got, c.outcome);
    EXPECT_EQ(rc.info().lastFetchStatus, c.status);
    // Fetched values count only once activated. After a failed fetch there is nothing new to take
    // over, and the default of 25 must remain.
    rc.Activate();
    EXPECT_DOUBLE_EQ(rc.GetDouble("ads_interval_android"), c.interval);
}
// A missing file is a success that leaves the defaults, while text that does not parse, or a root
// that is not an object, is a failure. The lambda turns the row's name into the test's name, so it
// may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Files, FileRemoteConfigTest,
    ::testing::Values(RemoteFileCase{"missing", nullptr, FetchTaskOutcome::Completed,
                                     LastFetchStatus::Success, 25},
                      RemoteFileCase{"valid", R"({"ads_interval_android": 40, "name": "x"})",
                                     FetchTaskOutcome::Completed, LastFetchStatus::Success, 40},
                      RemoteFileCase{"broken", "{not json", FetchTaskOutcome::Faulted,
                                     LastFetchStatus::Failure, 25},
                      RemoteFileCase{"array", "[1,2]", FetchTaskOutcome::Faulted,
                                     LastFetchStatus::Failure, 25}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(JsonLines, AnalyticsAndAttributionAppendOneObjectPerLine) {
    Engine e;
    fs::path dir = FreshDir("events");
    // Both services share this one file object, so their lines land in the order of the calls.
    auto file = std::make_shared<EventLogFile>(dir / "events.jsonl", e.log());
    JsonLinesAnalytics analytics(e, file);
    JsonLinesAttribution attribution(e, file);
    // The quote and the line break must be escaped: a raw line break would split the object in
    // two, and getline would then hand TryParse a fragment.
    analytics.LogEvent("inter_ad", {{"placement", "a\"b\nc"}, {"error", ""}});
    attribution.TrackEvent("af_inters_displayed");
    AdRevenue r;
    r.value = 0.5;
    attribution.TrackAdRevenue(r);

    std::ifstream in(dir / "events.jsonl");
    std::string line;
    std::vector<Json::Value> lines;
    while (std::getline(in, line)) {
        auto v = Json::TryParse(line);
        ASSERT_TRUE(v.has_value()) << line;
        lines.push_back(*v);
    }
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]["event"], "inter_ad");
    EXPECT_EQ(lines[0]["params"]["placement"], "a\"b\nc");
    EXPECT_EQ(lines[1]["service"], "attribution");
    EXPECT_EQ(lines[2]["params"]["value"], 0.5);
    // The test sets only the value, so the currency comes from a default.
    EXPECT_EQ(lines[2]["params"]["currency"], "USD");
}

TEST(JsonLines, UnwritableFileIsReportedOnce) {
    Engine e;
    // The parent directory is never created, so both appends fail, yet only the first may log.
    EventLogFile file(FreshDir("nofile") / "missing_dir" / "events.jsonl", e.log());
    file.Append({{"a", 1}});
    file.Append({{"a", 2}});
    EXPECT_EQ(e.log().Count("Cannot write the event log"), 1);
}

// A link planted in the log's place is refused, so the file it points at stays untouched.
TEST(JsonLines, PlantedLinkIsNotFollowed) {
    Engine e;
    fs::path dir = FreshDir("eventlink");
    {
        // The inner scope closes the stream, so "keep" is on disk before the append is tried.
        std::ofstream victim(dir / "victim.txt");
        victim << "keep";
    }
    fs::create_symlink(dir / "victim.txt", dir / "events.jsonl");
    EventLogFile file(dir / "events.jsonl", e.log());
    file.Append({{"a", 1}});
    std::ifstream in(dir / "victim.txt");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text, "keep");
    EXPECT_EQ(e.log().Count("Cannot write the event log"), 1);
}

TEST(DesktopAdUnit, RewardedCountdownGrantsThenShowsClose) {
    Engine e;
    DesktopAdUnit unit(e, AdFormat::Rewarded, [] { return HouseAd{"Night Drake", ""}; });
    // One second is sixty frames: no reward after 59, exactly one after 61. The extra frame leaves
    // room for rounding in the summed frame times; the load above is given 61 frames for the same
    // reason.
    unit.countdownSeconds = 1.f;
    int rewards = 0, hidden = 0;
    unit.events.onReward = [&] { ++rewards; };
    unit.events.onHidden = [&] { ++hidden; };
    unit.Load({});
    Frames(e, 30);
    EXPECT_FALSE(unit.IsReady()) << "loads take a second";
    Frames(e, 31);
    ASSERT_TRUE(unit.IsReady());
    unit.Show("unlock");
    ASSERT_NE(unit.view(), nullptr);
    // The button is there from the start but inactive, so the ad cannot be closed before the
    // reward is granted.
    GameObject* close = unit.view()->Find("btnAdClose");
    ASSERT_NE(close, nullptr);
    EXPECT_FALSE(close->activeSelf());
    Frames(e, 59);
    EXPECT_EQ(rewards, 0);
    Frames(e, 2);
    EXPECT_EQ(rewards, 1);
    EXPECT_TRUE(close->activeSelf());
    close->GetComponent<Button>()->onClick.Invoke();
    EXPECT_EQ(hidden, 1);
    EXPECT_EQ(unit.view(), nullptr);
    // The unit lets go of its view at once, but the object is looked up by name only after another
    // frame, which gives a deferred removal time to happen.
    Frames(e, 1);
    EXPECT_EQ(e.FindObject("AdFullScreen"), nullptr);
}

TEST(DesktopAdUnit, BannerStripOnlyWhenLoadedAndShown) {
    Engine e;
    DesktopAdUnit banner(e, AdFormat::Banner, {});
    // Shown before anything is loaded, the banner stays without a view, but the request is kept:
    // after the load the strip appears with no second Show.
    banner.Show("banner");
    EXPECT_EQ(banner.view(), nullptr) << "nothing loaded yet";
    banner.Load({});
    Frames(e, 61);
    ASSERT_NE(banner.view(), nullptr);
    EXPECT_NE(banner.view()->Find("bannerStrip"), nullptr);
    banner.Hide();
    EXPECT_EQ(banner.view(), nullptr);
}

TEST(DesktopToast, ShownForTwoSeconds) {
    Engine e;
    DesktopToast toast(e);
    toast.ShowMessage("Ads not ready yet!");
    ASSERT_NE(toast.current(), nullptr);
    EXPECT_TRUE(e.log().Contains("Toast: Ads not ready yet!"));
    // Two seconds are 120 frames: the toast is still up after 119 and gone after 121.
    Frames(e, 119);
    EXPECT_NE(toast.current(), nullptr);
    Frames(e, 2);
    EXPECT_EQ(toast.current(), nullptr);
}

}  // namespace

namespace {

// The settings file is outside input: a device, an oversized file or trailing bytes make the
// fetch fail with a warning, so the cached values stay in force; nothing is read without end.
TEST(FileRemoteConfig, ADeviceAHugeFileOrTrailingBytesFailTheFetch) {
    // `make` puts the bad file in place, and `warning` is the part of the log line that names the
    // reason.
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> make;
        const char* warning;
    };
    const Case cases[] = {
        {"device", [](const fs::path& f) { fs::create_symlink("/dev/zero", f); },
         "is not a regular file"},
        {"huge",
         [](const fs::path& f) {
             // Starts as valid JSON and is then stretched to one byte past the limit, so the size
             // is what gets it refused.
             std::ofstream(f) << "{}";
             fs::resize_file(f, engine::BoundedFile::kSettingsLimit + 1);
         },
         "is larger than"},
        {"nul",
         [](const fs::path& f) {
             // The explicit length keeps what follows the zero byte: 28 bytes of valid JSON, the
             // zero and an x make 30. Without it the string would end at the zero and the file
             // would be valid.
             std::ofstream(f, std::ios::binary)
                 << std::string("{\"ads_interval_android\": 40}\0x", 30);
         },
         "is not a JSON object"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Engine e;
        fs::path dir = FreshDir(std::string("remote_bad_") + c.name);
        c.make(dir / "remote_config.json");
        FileRemoteConfig rc(e, dir / "remote_config.json");
        rc.SetDefaults({{"ads_interval_android", 25}});
        FetchTaskOutcome got = FetchTaskOutcome::Canceled;
        rc.FetchAsync(0, [&](FetchTaskOutcome o) { got = o; });
        e.StepFrame();
        EXPECT_EQ(got, FetchTaskOutcome::Faulted);
        EXPECT_TRUE(e.log().Contains(engine::LogLevel::Warning, c.warning));
        rc.Activate();
        // In the "nul" case 40 here would mean that the part before the zero byte had been
        // accepted.
        EXPECT_DOUBLE_EQ(rc.GetDouble("ads_interval_android"), 25);
    }
}

}  // namespace
