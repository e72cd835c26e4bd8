/*
 * Plans a month of local reminders in a real engine on a hand-set clock and checks what reaches
 * the notification service. Each test builds a Launch on a preference file, may adjust the service
 * double or the config, then steps frames, since the planning happens in those frames and not in
 * the constructor. Results are read back from the double's scheduled list, channels and call log,
 * and from the stored month and year. The preference file is what links one launch to the next, so
 * tests share it or separate it deliberately. The last test swaps the double for the desktop
 * implementation and follows its reminders until they are shown.
 */
#include "game/reminders/NotificationManager.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>

#include "common/ScopedTimeZone.h"
#include "common/TempDir.h"
#include "engine/core/Engine.h"
#include "engine/core/WallClock.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/services/LocalNotificationService.h"
#include "engine/services/desktop/DesktopLocalNotifications.h"
#include "engine/services/doubles/TestDoubles.h"
#include "engine/services/doubles/TestLocalNotifications.h"

using engine::LocalDateTime;

namespace {

// The order matters: the config lists its entries in this order, and the channel test relies on
// index 0 being DAILY_12_AM and index 1 being DAILY_9_PM.
const NotiType kScheduledKinds[] = {NotiType::DAILY_12_AM,  NotiType::DAILY_9_PM,
                                    NotiType::WEEKEND_11AM, NotiType::WEEKEND_15PM,
                                    NotiType::WEEKEND_19PM, NotiType::WEEKEND_22PM};

// With no argument the config holds all six kinds; naming one leaves it out, which gives five
// entries. Channel ids are "ch_" plus the kind's name, the form that Describe cuts apart again.
std::shared_ptr<NotificationConfig> ConfigWithout(std::optional<NotiType> missing = {}) {
    auto config = std::make_shared<NotificationConfig>();
    for (NotiType t : kScheduledKinds) {
        if (missing && *missing == t) continue;
        NotiData d;
        d.channelID = "ch_" + std::string(NotiTypeName(t));
        d.channelName = std::string(NotiTypeName(t));
        d.smallIconName = "small";
        d.largeIconName = "large";
        d.notiType = t;
        config->dataList.push_back(d);
    }
    return config;
}

// "DD HH:MM KIND" for every scheduled reminder, in delivery order.
std::vector<std::string> Describe(const std::vector<engine::LocalNotification>& list) {
    std::vector<std::string> out;
    for (const auto& n : list) {
        char buf[96];
        // substr(3) drops the "ch_" of the group, so "ch_DAILY_12_AM" on the 28th at noon reads
        // "28 12:00 DAILY_12_AM". Use it only for reminders with such a channel: "default_channel"
        // would come out as "ault_channel", and a group shorter than three characters would throw.
        // The order is the caller's; nothing is sorted here.
        std::snprintf(buf, sizeof buf, "%02d %02d:%02d %s", n.deliveryTime.day, n.deliveryTime.hour,
                      n.deliveryTime.minute, n.group.substr(3).c_str());
        out.push_back(buf);
    }
    return out;
}

// One launch of the game as far as the reminders go: a fresh engine on a set clock, with the
// preference store in a folder that outlives it.
struct Launch {
    // The preferences, the clock and the doubles are in place before the manager exists, and its
    // config and texts are filled in before any frame runs. A test can therefore still change the
    // double between this constructor and Run and have the plan see it.
    Launch(const std::filesystem::path& prefsFile, LocalDateTime now,
           std::shared_ptr<NotificationConfig> config = ConfigWithout(),
           std::vector<std::string> bodies = {"Mix!", "Battle!", "Collect!"}) {
        engine.Get<engine::PlayerPrefs>().Open(prefsFile);
        engine.Get<engine::WallClock>().Set(now);
        engine::InstallTestDoubles(engine);
        double_ =
            engine.Get<engine::LocalNotificationService>().Find<engine::TestLocalNotifications>();
        manager = engine.CreateObject("NotificationManager")->AddComponent<NotificationManager>();
        manager->data = std::move(config);
        manager->contents = std::move(bodies);
    }
    void Run(int frames = 2) {
        for (int i = 0; i < frames; ++i) engine.StepFrame();
    }
    engine::TestLocalNotifications& notifications() { return *double_; }
    std::vector<std::string> Planned() { return Describe(double_->Scheduled()); }
    // -1 stands for an absent key; no month or year has that value, so a key never written can't
    // pass for a stored one.
    int Pref(const char* key) { return engine.Get<engine::PlayerPrefs>().GetInt(key, -1); }
    // Looks for any line above Info level that does not contain `except`. The weekend trace is
    // logged above Info as well, which is why callers pass its prefix.
    bool LoggedWarningOrError(std::string_view except) {
        for (const auto& l : engine.log().Lines())
            if (l.level != engine::LogLevel::Info && l.text.find(except) == std::string::npos)
                return true;
        return false;
    }

    engine::Engine engine;
    // Not owned: the pointer comes from the engine's notification service. Once a test installs
    // another implementation there, this no longer shows what the manager does.
    engine::TestLocalNotifications* double_ = nullptr;
    NotificationManager* manager = nullptr;
};

// Every test gets its own folder, so it starts with no month stored. Launches within one test that
// use PrefsFile() share the file, as successive starts of one installation would.
class NotificationManagerTest : public testing::Test {
protected:
    std::filesystem::path PrefsFile() const { return dir.Path() / "prefs.json"; }
    // Writes the file through a separate Prefs object, so it has to run before the Launch that
    // should read it. A failed ASSERT here leaves only this helper; the calling test goes on,
    // though it is marked as failed.
    void Store(int month, int year) {
        engine::Log log;
        engine::Prefs p(PrefsFile(), log);
        p.Load();
        p.SetInt("monthNoti", month);
        p.SetInt("YeahNoti", year);
        ASSERT_TRUE(p.Save());
    }
    TempDir dir;
};

// `expected` is in the form Describe produces and has to match in full, order included; an empty
// list means that nothing may be planned.
struct PlanCase {
    const char* name;
    LocalDateTime now;
    std::vector<std::string> expected;
};

class PlanTest : public NotificationManagerTest, public testing::WithParamInterface<PlanCase> {};

TEST_P(PlanTest, RemindersOfTheRestOfTheMonth) {
    const PlanCase& c = GetParam();
    Launch launch(PrefsFile(), c.now);
    launch.Run();
    // Weekdays get the noon and 21:00 reminders, weekend days the four weekend hours. The hour of
    // planning trims the weekend list for all the days left, not just for today: planned on Friday
    // at 21:00, Saturday and Sunday both keep 22:00 alone. Friday itself gets nothing then,
    // because a reminder due at the very moment of planning is left out.
    EXPECT_EQ(launch.Planned(), c.expected);
    for (const auto& n : launch.notifications().scheduled) {
        EXPECT_EQ(n.title, "Chimera Lab");
        // Any of the three texts is accepted, so the test does not depend on which one a reminder
        // gets.
        EXPECT_TRUE(n.body == "Mix!" || n.body == "Battle!" || n.body == "Collect!") << n.body;
        EXPECT_EQ(n.smallIcon, "small");
        EXPECT_EQ(n.largeIcon, "large");
        EXPECT_EQ(n.deliveryTime.second, 0);
        EXPECT_FALSE(n.badgeNumber);
    }
    EXPECT_FALSE(launch.LoggedWarningOrError("===date: ")) << "only the weekend trace is logged";
}

// June 2023 and June 2024 have 30 days; 2023-06-28 is a Wednesday, 2024-06-28 a Friday.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlanTest,
    testing::Values(
        PlanCase{"WednesdayAt10",
                 {2023, 6, 28, 10, 0},
                 {"28 12:00 DAILY_12_AM", "28 21:00 DAILY_9_PM", "29 12:00 DAILY_12_AM",
                  "29 21:00 DAILY_9_PM", "30 12:00 DAILY_12_AM", "30 21:00 DAILY_9_PM"}},
        PlanCase{"FridayAt10BeforeAWeekend",
                 {2024, 6, 28, 10, 0},
                 {"28 12:00 DAILY_12_AM", "28 21:00 DAILY_9_PM", "29 11:00 WEEKEND_11AM",
                  "29 15:00 WEEKEND_15PM", "29 19:00 WEEKEND_19PM", "29 22:00 WEEKEND_22PM",
                  "30 11:00 WEEKEND_11AM", "30 15:00 WEEKEND_15PM", "30 19:00 WEEKEND_19PM",
                  "30 22:00 WEEKEND_22PM"}},
        PlanCase{"FridayAt11StillGetsNoon",
                 {2024, 6, 28, 11, 59},
                 {"28 12:00 DAILY_12_AM", "28 21:00 DAILY_9_PM", "29 15:00 WEEKEND_15PM",
                  "29 19:00 WEEKEND_19PM", "29 22:00 WEEKEND_22PM", "30 15:00 WEEKEND_15PM",
                  "30 19:00 WEEKEND_19PM", "30 22:00 WEEKEND_22PM"}},
        PlanCase{"FridayAt13OnlyTheEvening",
                 {2024, 6, 28, 13, 0},
                 {"28 21:00 DAILY_9_PM", "29 15:00 WEEKEND_15PM", "29 19:00 WEEKEND_19PM",
                  "29 22:00 WEEKEND_22PM", "30 15:00 WEEKEND_15PM", "30 19:00 WEEKEND_19PM",
                  "30 22:00 WEEKEND_22PM"}},
        PlanCase{"FridayAt21NothingToday",
                 {2024, 6, 28, 21, 0},
                 {"29 22:00 WEEKEND_22PM", "30 22:00 WEEKEND_22PM"}},
        PlanCase{"SaturdayAt10",
                 {2024, 6, 29, 10, 30},
                 {"29 11:00 WEEKEND_11AM", "29 15:00 WEEKEND_15PM", "29 19:00 WEEKEND_19PM",
                  "29 22:00 WEEKEND_22PM", "30 11:00 WEEKEND_11AM", "30 15:00 WEEKEND_15PM",
                  "30 19:00 WEEKEND_19PM", "30 22:00 WEEKEND_22PM"}},
        PlanCase{"LastDayAt23", {2024, 6, 30, 23, 0}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// At 23:00 no weekend day of the whole month gets a reminder; the later weekdays get both.
TEST_F(NotificationManagerTest, At23NoWeekendReminderInTheWholeMonth) {
    Launch launch(PrefsFile(), {2024, 6, 1, 23, 0});  // a Saturday
    launch.Run();
    const auto list = launch.notifications().Scheduled();
    EXPECT_EQ(list.size(), 40u);  // June 3 to 28: twenty weekdays, two reminders each
    for (const auto& n : list) {
        EXPECT_FALSE(NotificationManager::CheckWeekend(n.deliveryTime))
            << n.deliveryTime.ToString();
        EXPECT_TRUE(n.deliveryTime.hour == 12 || n.deliveryTime.hour == 21);
    }
    // Weekend days are traced even when they get no reminder, the day of planning included: the
    // Saturdays are June 1, 8, 15, 22 and 29, the Sundays June 2, 9, 16, 23 and 30.
    EXPECT_EQ(launch.engine.log().Count("===date: Saturday"), 5);
    EXPECT_EQ(launch.engine.log().Count("===date: Sunday"), 5);
}

// An hour stays in the list only if it is later than the hour of planning: 10 keeps 11, while 11
// drops it. The cases stand on both sides of each of the four limits. Minutes play no part, so
// 11:59 counts as 11.
TEST(WeekendListTest, ByTheHourOfPlanning) {
    const std::pair<int, std::vector<int>> cases[] = {{0, {11, 15, 19, 22}},
                                                      {10, {11, 15, 19, 22}},
                                                      {11, {15, 19, 22}},
                                                      {14, {15, 19, 22}},
                                                      {15, {19, 22}},
                                                      {18, {19, 22}},
                                                      {19, {22}},
                                                      {21, {22}},
                                                      {22, {}},
                                                      {23, {}}};
    for (const auto& [hour, hours] : cases) {
        std::vector<int> got;
        for (const auto& e : NotificationManager::WeekendListFor(hour)) got.push_back(e.time);
        EXPECT_EQ(got, hours) << "hour " << hour;
    }
}

struct LaunchCase {
    const char* name;
    // Empty means that neither key is in the file, as on a first launch.
    std::optional<std::pair<int, int>> stored;  // month, year last planned
    LocalDateTime now;
    bool plans;
};

class MonthlyCheckTest : public NotificationManagerTest,
                         public testing::WithParamInterface<LaunchCase> {};

TEST_P(MonthlyCheckTest, PlansOncePerMonth) {
    const LaunchCase& c = GetParam();
    if (c.stored) Store(c.stored->first, c.stored->second);
    Launch launch(PrefsFile(), c.now);
    // The leftover tells the two outcomes apart: a new plan must cancel it, a launch that plans
    // nothing must keep it. Clearing the call log afterwards leaves the reminder scheduled but
    // makes calls[0] the first call of the run itself.
    launch.notifications().Schedule({});  // something left from an earlier plan
    launch.notifications().calls.clear();
    launch.Run();
    const auto& calls = launch.notifications().calls;
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls[0], "Initialize");
    if (c.plans) {
        ASSERT_GE(calls.size(), 2u);
        EXPECT_EQ(calls[1], "CancelAllScheduled") << "everything is cancelled before planning";
        EXPECT_GT(launch.notifications().CountCalls("Schedule"), 0);
        EXPECT_EQ(launch.Pref("monthNoti"), c.now.month);
        EXPECT_EQ(launch.Pref("YeahNoti"), c.now.year);
        // Written to the file at once.
        engine::Log log;
        // A second Prefs object reads the file while the launch is still alive, so values held
        // only in the launch's memory would not pass.
        engine::Prefs onDisk(PrefsFile(), log);
        onDisk.Load();
        EXPECT_EQ(onDisk.GetInt("monthNoti"), c.now.month);
        EXPECT_EQ(onDisk.GetInt("YeahNoti"), c.now.year);
    } else {
        // Initialize is the only call allowed here: no cancelling and no scheduling, and the
        // stored month and year stay as they were.
        EXPECT_EQ(calls.size(), 1u) << calls.back();
        EXPECT_EQ(launch.notifications().scheduled.size(), 1u) << "the earlier plan stays";
        EXPECT_EQ(launch.Pref("monthNoti"), c.stored ? c.stored->first : -1);
        EXPECT_EQ(launch.Pref("YeahNoti"), c.stored ? c.stored->second : -1);
    }
}

// Year and month are compared as a pair, the year first. March 2025 after November 2024 plans
// although 3 is less than 11, and December 2024 after January 2025 does not although 12 is greater
// than 1. A clock set back therefore never causes a new plan.
INSTANTIATE_TEST_SUITE_P(
    Cases, MonthlyCheckTest,
    testing::Values(LaunchCase{"FirstLaunchEver", std::nullopt, {2024, 6, 28, 10}, true},
                    LaunchCase{"SameMonth", std::pair{6, 2024}, {2024, 6, 29, 9}, false},
                    LaunchCase{"NextMonth", std::pair{6, 2024}, {2024, 7, 1, 9}, true},
                    LaunchCase{"NextYear", std::pair{12, 2024}, {2025, 1, 2, 9}, true},
                    LaunchCase{"LaterYearEarlierMonth", std::pair{11, 2024}, {2025, 3, 2, 9}, true},
                    LaunchCase{"ClockSetBack", std::pair{6, 2024}, {2024, 5, 20, 9}, false},
                    LaunchCase{"EarlierYear", std::pair{1, 2025}, {2024, 12, 20, 9}, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(NotificationManagerTest, SecondLaunchInTheSameMonthPlansNothing) {
    {
        Launch first(PrefsFile(), {2024, 6, 28, 10});
        first.Run();
        // Two reminders on Friday the 28th and four on each of the two weekend days.
        EXPECT_EQ(first.notifications().CountCalls("Schedule"), 10);
    }
    // This launch has a new double whose counts start at zero; only the preference file carries
    // over from the first.
    Launch second(PrefsFile(), {2024, 6, 30, 8});
    second.Run();
    EXPECT_EQ(second.notifications().CountCalls("Schedule"), 0);
    EXPECT_EQ(second.notifications().CountCalls("CancelAllScheduled"), 0);
}

TEST_F(NotificationManagerTest, MissingKindIsSkippedSilently) {
    Launch launch(PrefsFile(), {2024, 6, 28, 10}, ConfigWithout(NotiType::WEEKEND_15PM));
    launch.Run();
    // The 15:00 entry is gone from both weekend days, which leaves eight of the ten reminders; the
    // other hours don't move.
    EXPECT_EQ(launch.Planned(),
              (std::vector<std::string>{"28 12:00 DAILY_12_AM", "28 21:00 DAILY_9_PM",
                                        "29 11:00 WEEKEND_11AM", "29 19:00 WEEKEND_19PM",
                                        "29 22:00 WEEKEND_22PM", "30 11:00 WEEKEND_11AM",
                                        "30 19:00 WEEKEND_19PM", "30 22:00 WEEKEND_22PM"}));
    EXPECT_FALSE(launch.LoggedWarningOrError("===date: "));
    EXPECT_EQ(launch.notifications().channels.size(), 5u);
}

TEST_F(NotificationManagerTest, NoBodiesSkipsEveryReminderWithOneWarning) {
    Launch launch(PrefsFile(), {2024, 6, 28, 10}, ConfigWithout(), {});
    launch.Run();
    EXPECT_TRUE(launch.notifications().scheduled.empty());
    EXPECT_EQ(launch.notifications().CountCalls("Create"), 0);
    int warnings = 0;
    for (const auto& l : launch.engine.log().Lines())
        if (l.level == engine::LogLevel::Warning) ++warnings;
    // One warning for the whole plan, not one for each of the ten reminders it skips.
    EXPECT_EQ(warnings, 1);
    EXPECT_TRUE(launch.engine.log().Contains("no reminder texts are set"));
    // Since June is stored, a later launch in the same month won't try again, even if it has texts
    // by then.
    EXPECT_EQ(launch.Pref("monthNoti"), 6) << "the month counts as planned";
}

TEST_F(NotificationManagerTest, ChannelsOnePerEntryAndGroupFallsBackToTheDefault) {
    auto config = ConfigWithout();
    config->dataList[0].channelID = "";  // DAILY_12_AM names no channel
    Launch launch(PrefsFile(), {2024, 6, 28, 10}, config);
    launch.Run();
    ASSERT_EQ(launch.notifications().channels.size(), 6u);
    EXPECT_EQ(launch.notifications().channels[1].id, "ch_DAILY_9_PM");
    EXPECT_EQ(launch.notifications().channels[1].name, "DAILY_9_PM");
    const auto list = launch.notifications().Scheduled();
    ASSERT_FALSE(list.empty());
    EXPECT_EQ(list[0].deliveryTime.hour, 12);
    // Read directly from the reminder, because Describe expects a "ch_" prefix.
    EXPECT_EQ(list[0].group, "default_channel");
}

TEST_F(NotificationManagerTest, AServiceThatCannotCreateOrScheduleDoesNotStopThePlan) {
    {
        Launch launch(PrefsFile(), {2024, 6, 28, 10});
        launch.notifications().createReturnsNone = true;
        launch.Run();
        EXPECT_EQ(launch.notifications().CountCalls("Create"), 10);
        EXPECT_EQ(launch.notifications().CountCalls("Schedule"), 0);
    }
    // A fresh file, so that a month stored by the first launch can't keep the second one from
    // planning.
    TempDir other;
    Launch launch(other.Path() / "prefs.json", {2024, 6, 28, 10});
    launch.notifications().scheduleThrows = true;
    launch.Run();
    EXPECT_EQ(launch.notifications().CountCalls("Schedule"), 10) << "every reminder was tried";
    // Each failure is caught and logged on its own, so the first one doesn't end the loop over the
    // remaining nine.
    EXPECT_EQ(launch.engine.log().Count("could not schedule a reminder"), 10);
}

TEST_F(NotificationManagerTest, OpenedFromANotificationClearsTheDisplayedOnes) {
    // The first pass has no stored month and plans; the second stores June 2024 first and doesn't.
    // Clearing must happen exactly once either way, so it can't depend on the monthly check.
    for (bool plans : {true, false}) {
        if (!plans) Store(6, 2024);
        Launch launch(PrefsFile(), {2024, 6, 28, 10});
        launch.notifications().openedFrom = 3;
        launch.Run();
        EXPECT_EQ(launch.notifications().displayedCancels, 1) << plans;
    }
    Launch notOpened(PrefsFile(), {2024, 6, 28, 10});
    notOpened.Run();
    EXPECT_EQ(notOpened.notifications().displayedCancels, 0);
}

TEST_F(NotificationManagerTest, ASecondManagerGoesAndTheFirstSurvivesTheSceneSwitch) {
    Launch launch(PrefsFile(), {2024, 6, 28, 10});
    launch.Run(1);
    auto* second =
        launch.engine.CreateObject("NotificationManager2")->AddComponent<NotificationManager>();
    // The handle is taken while the second manager still exists. The next frame destroys it, after
    // which the raw pointer must not be used, whereas the handle reads as null.
    auto handle = second->GetHandleAs(second);
    launch.Run(1);
    EXPECT_EQ(NotificationManager::instance(), launch.manager);
    EXPECT_EQ(handle.Get(), nullptr);
    EXPECT_EQ(launch.engine.FindObject("NotificationManager2"), nullptr);
    EXPECT_EQ(launch.notifications().CountCalls("CancelAllScheduled"), 1) << "planned once";
}

// The day the clocks change keeps its reminders at the hours named, also on the desktop,
// where the due check turns them into moments of the local zone.
TEST_F(NotificationManagerTest, ADayWithAClockChangeKeepsTheTargetHours) {
    // Set before any local time is converted, since the hours expected below hold only for this
    // zone's clock changes.
    ScopedTimeZone berlin("Europe/Berlin");
    struct Change {
        LocalDateTime planned;  // the Saturday before the change, 09:00
        int changeDay;
        int hoursTo11;  // real hours from planning to 11:00 on the day of the change
    };
    // In March, 09:00 is 08:00 UTC and the next day's 11:00 is 09:00 UTC, which makes 25 hours; in
    // October they are 07:00 and 10:00 UTC, which makes 27. Without a change it would be 26.
    for (const Change& c : {Change{{2024, 3, 30, 9}, 31, 25}, Change{{2024, 10, 26, 9}, 27, 27}}) {
        TempDir data;
        Launch launch(data.Path() / "prefs.json", c.planned);
        auto notifier = std::make_shared<std::vector<engine::LocalNotification>>();
        struct Recorder : engine::DesktopNotifier {
            std::shared_ptr<std::vector<engine::LocalNotification>> shown;
            bool Show(const engine::LocalNotification& n) override {
                shown->push_back(n);
                return true;
            }
            void CloseAll() override {}
        };
        auto recorder = std::make_shared<Recorder>();
        recorder->shown = notifier;
        const auto file = data.Path() / "notifications.json";
        // Swapped in before the first frame, so that the whole plan goes to the desktop
        // implementation and into its file.
        launch.engine.Get<engine::LocalNotificationService>().SetNotifications(
            std::make_unique<engine::DesktopLocalNotifications>(launch.engine.log(), file,
                                                                recorder));
        launch.manager->manager = &launch.engine.Get<engine::LocalNotificationService>();
        launch.Run();

        engine::Log log;
        // A second instance on the same file, with no notifier, shows that the plan can be read
        // back from disk.
        engine::DesktopLocalNotifications reread(log, file, nullptr);
        std::vector<engine::LocalNotification> onChangeDay;
        for (const auto& n : reread.Scheduled())
            if (n.deliveryTime.day == c.changeDay) onChangeDay.push_back(n);
        // Fatal on a mismatch, because the lines below index four entries.
        ASSERT_EQ(onChangeDay.size(), 4u);
        const int hours[] = {11, 15, 19, 22};
        for (size_t i = 0; i < 4; ++i) {
            EXPECT_EQ(onChangeDay[i].deliveryTime.hour, hours[i]);
            EXPECT_EQ(onChangeDay[i].deliveryTime.minute, 0);
        }
        const auto plannedAt = *c.planned.ToEpoch();
        EXPECT_EQ(*onChangeDay[0].deliveryTime.ToEpoch() - plannedAt, c.hoursTo11 * 3600);

        // One second before 11:00 on the day of the change nothing of that day is due.
        auto& clock = launch.engine.Get<engine::WallClock>();
        clock.Set({2024, c.planned.month, c.changeDay, 10, 59, 59});
        launch.Run(1);
        // Whatever came due earlier is already in this count, so only the step to 11:00 is
        // measured. A reminder shown an hour early would be counted here too, and the size would
        // then not grow by one.
        const size_t before = notifier->size();
        clock.Set({2024, c.planned.month, c.changeDay, 11, 0, 0});
        launch.Run(1);
        ASSERT_EQ(notifier->size(), before + 1);
        EXPECT_EQ(notifier->back().deliveryTime,
                  (LocalDateTime{2024, c.planned.month, c.changeDay, 11}));
    }
}

}  // namespace
