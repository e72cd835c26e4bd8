#include "engine/services/desktop/DesktopLocalNotifications.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "common/ScopedTimeZone.h"
#include "common/TempDir.h"
#include "engine/core/Engine.h"
#include "engine/core/WallClock.h"
#include "engine/prefs/Prefs.h"
#include "engine/services/LocalNotificationService.h"
#include "engine/services/doubles/TestLocalNotifications.h"

using engine::DesktopLocalNotifications;
using engine::LocalDateTime;
using engine::LocalNotification;
using engine::NotificationScheduleFile;

namespace {

class FakeNotifier : public engine::DesktopNotifier {
public:
    std::vector<LocalNotification> shown;
    int closeAllCalls = 0;
    bool Show(const LocalNotification& n) override {
        shown.push_back(n);
        return true;
    }
    void CloseAll() override { ++closeAllCalls; }
};

LocalNotification Note(int id, LocalDateTime when, std::string body = "Mix something!") {
    LocalNotification n;
    n.id = id;
    n.title = "Chimera Lab";
    n.body = std::move(body);
    n.group = "reminder_noon";
    n.smallIcon = "icon_small";
    n.largeIcon = "icon_large";
    n.deliveryTime = when;
    return n;
}

std::time_t At(LocalDateTime t) {
    return *t.ToEpoch();
}

class DesktopNotificationsTest : public testing::Test {
protected:
    std::filesystem::path File() const { return dir.Path() / NotificationScheduleFile::defaultFileName; }
    std::unique_ptr<DesktopLocalNotifications> Open() {
        return std::make_unique<DesktopLocalNotifications>(log, File(), notifier);
    }
    ScopedTimeZone zone{"Europe/Berlin"};
    TempDir dir;
    engine::Log log;
    std::shared_ptr<FakeNotifier> notifier = std::make_shared<FakeNotifier>();
};

TEST_F(DesktopNotificationsTest, ScheduleSurvivesARestart) {
    {
        auto n = Open();
        n->Initialize({{"reminder_noon", "Midday mix", "At noon"}, {"reminder_evening", "Evening", ""}});
        for (int i = 0; i < 3; ++i) {
            auto made = n->CreateNotification();
            ASSERT_TRUE(made);
            made->body = "body " + std::to_string(i);
            made->deliveryTime = {2024, 6, 28 + i, 12};
            if (i == 1) made->badgeNumber = 4;
            n->Schedule(*made);
        }
        n->CancelScheduled(1);
        EXPECT_FALSE(std::filesystem::exists(File())) << "written once a frame, not per call";
        n->Poll(At({2024, 6, 1, 8}));
        EXPECT_TRUE(std::filesystem::exists(File()));
    }
    auto again = Open();
    ASSERT_EQ(again->channels().size(), 2u);
    EXPECT_EQ(again->channels()[0].name, "Midday mix");
    EXPECT_EQ(again->channels()[0].description, "At noon");
    auto list = again->Scheduled();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].id, 2);
    EXPECT_EQ(list[0].body, "body 1");
    EXPECT_EQ(list[0].badgeNumber, 4);
    EXPECT_EQ(list[0].deliveryTime, (LocalDateTime{2024, 6, 29, 12}));
    EXPECT_EQ(list[1].id, 3);
    EXPECT_FALSE(list[1].badgeNumber);
    // Identifiers are never given twice, even after a restart.
    EXPECT_EQ(again->CreateNotification()->id, 4);
    EXPECT_TRUE(notifier->shown.empty());
}

TEST_F(DesktopNotificationsTest, CancelAllIsWrittenToo) {
    {
        auto n = Open();
        n->Schedule(Note(7, {2024, 6, 30, 11}));
        n->Poll(At({2024, 6, 1}));
        n->CancelAllScheduled();
    }  // written when it goes
    EXPECT_TRUE(Open()->Scheduled().empty());
}

TEST_F(DesktopNotificationsTest, ShowsWhatComesDueAndKeepsTheRest) {
    auto n = Open();
    n->Schedule(Note(1, {2024, 3, 31, 11}, "morning"));
    n->Schedule(Note(2, {2024, 3, 31, 15}, "afternoon"));
    // The day the clocks go forward: 10:59:59 local is still before the 11:00 reminder.
    n->Poll(At({2024, 3, 31, 10, 59, 59}));
    EXPECT_TRUE(notifier->shown.empty());
    n->Poll(At({2024, 3, 31, 11, 0, 0}));
    ASSERT_EQ(notifier->shown.size(), 1u);
    EXPECT_EQ(notifier->shown[0].body, "morning");
    n->Poll(At({2024, 3, 31, 11, 0, 1}));
    EXPECT_EQ(notifier->shown.size(), 1u) << "shown once, then off the schedule";
    ASSERT_EQ(Open()->Scheduled().size(), 1u) << "the shown one left the file as well";
    n->CancelAllDisplayed();
    EXPECT_EQ(notifier->closeAllCalls, 1);
}

TEST_F(DesktopNotificationsTest, AfterTheGameWasClosedOnlyTheLatestDueOneShows) {
    {
        auto n = Open();
        n->Schedule(Note(1, {2024, 6, 28, 12}, "first"));
        n->Schedule(Note(2, {2024, 6, 28, 21}, "second"));
        n->Schedule(Note(3, {2024, 6, 29, 11}, "third"));
        n->Schedule(Note(4, {2024, 6, 30, 11}, "later"));
    }
    auto n = Open();
    n->Poll(At({2024, 6, 29, 18}));
    ASSERT_EQ(notifier->shown.size(), 1u);
    EXPECT_EQ(notifier->shown[0].body, "third");
    EXPECT_TRUE(log.Contains("2 older reminders passed while the game was closed"));
    ASSERT_EQ(n->Scheduled().size(), 1u);
    EXPECT_EQ(n->Scheduled()[0].body, "later");
}

TEST_F(DesktopNotificationsTest, WithoutANotifierADueReminderIsLoggedOnce) {
    auto n = std::make_unique<DesktopLocalNotifications>(log, File(), nullptr);
    n->Schedule(Note(1, {2024, 6, 28, 12}));
    n->Schedule(Note(2, {2024, 6, 28, 21}));
    n->Poll(At({2024, 6, 28, 12, 30}));
    n->Poll(At({2024, 6, 28, 21, 30}));
    EXPECT_EQ(log.Count("this build shows no desktop notifications"), 1);
    EXPECT_TRUE(n->Scheduled().empty());
}

TEST_F(DesktopNotificationsTest, UnreadableEntriesAreSkippedAndABrokenFileIsSetAside) {
    engine::Prefs store(File(), log);
    store.SetInt("nextId", 9);
    store.SetString("channels", R"([{"id":"a","name":"A"},{"name":"no id"}])");
    store.SetString("notifications",
                    R"([{"id":3,"deliveryTime":"2024-06-28 12:00:00","body":"ok"},)"
                    R"({"id":4,"deliveryTime":"tomorrow"},{"body":"no id"}])");
    ASSERT_TRUE(store.Save());
    {
        auto n = Open();
        EXPECT_EQ(n->channels().size(), 1u);
        ASSERT_EQ(n->Scheduled().size(), 1u);
        EXPECT_EQ(n->Scheduled()[0].body, "ok");
        EXPECT_EQ(n->CreateNotification()->id, 9);
        EXPECT_EQ(log.Count("Notifications: skipped"), 3);
    }
    TempDir other;
    const auto broken = other.Write(NotificationScheduleFile::defaultFileName, "{\"nextId\": {\"int\"");
    DesktopLocalNotifications n(log, broken, notifier);
    EXPECT_TRUE(n.Scheduled().empty());
    bool setAside = false;
    for (const auto& entry : std::filesystem::directory_iterator(other.Path()))
        setAside = setAside || entry.path().filename().string().find(".corrupt") != std::string::npos;
    EXPECT_TRUE(setAside) << "a file that cannot be read is kept aside, not overwritten";
}

// What a writer killed half-way leaves beside the schedule is ignored; the schedule is whole.
TEST_F(DesktopNotificationsTest, ATornTemporaryFileLeavesTheScheduleWhole) {
    {
        auto n = Open();
        n->Schedule(Note(5, {2024, 6, 28, 12}, "kept"));
    }
    dir.Write(std::string(NotificationScheduleFile::defaultFileName) + ".tmp",
              "{\"nextId\": {\"int\": 9}, \"notifications\": {\"str");
    auto n = Open();
    ASSERT_EQ(n->Scheduled().size(), 1u);
    EXPECT_EQ(n->Scheduled()[0].body, "kept");
    n->Schedule(Note(6, {2024, 6, 29, 12}, "new"));
    EXPECT_TRUE(n->Flush());
    EXPECT_EQ(Open()->Scheduled().size(), 2u);
    EXPECT_FALSE(log.Contains("corrupt"));
}

// A writer killed at any moment leaves either the old schedule or the new one, whole.
TEST_F(DesktopNotificationsTest, AKillDuringTheWriteLeavesAWholeSchedule) {
    {
        auto n = Open();
        n->Schedule(Note(1, {2024, 6, 28, 12}, "start"));
    }
    for (int round = 0; round < 12; ++round) {
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(ready[0]);
            engine::Log quiet;
            NotificationScheduleFile file(File(), quiet);
            NotificationScheduleFile::Contents big;
            for (int i = 1; i <= 400; ++i)
                big.notifications.push_back(Note(i, {2024, 7, 1 + i % 28, 12}, std::string(200, 'x')));
            big.nextId = 401;
            NotificationScheduleFile::Contents small;
            small.notifications.push_back(Note(1, {2024, 6, 28, 12}, "start"));
            small.nextId = 2;
            for (int i = 0;; ++i) {
                const char c = 'w';
                if (write(ready[1], &c, 1) != 1) _exit(1);
                file.Save(i % 2 ? small : big);
            }
        }
        close(ready[1]);
        // Kill the writer during its first, second or third write.
        char c;
        for (int i = 0; i <= round % 3; ++i) ASSERT_EQ(read(ready[0], &c, 1), 1);
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        close(ready[0]);

        engine::Log readLog;
        NotificationScheduleFile file(File(), readLog);
        const auto contents = file.Load();
        const size_t count = contents.notifications.size();
        ASSERT_TRUE(count == 1u || count == 400u) << "round " << round << ": " << count;
        EXPECT_EQ(contents.nextId, count == 1u ? 2 : 401) << "round " << round;
        // Only the note that the killed writer's temporary file was cleared away.
        for (const auto& line : readLog.Lines())
            EXPECT_NE(line.text.find("Removed a temporary file left by an interrupted save"),
                      std::string::npos)
                << "round " << round << ": " << line.text;
    }
    // A temporary file left by the killed writer does not stop the next save.
    auto n = Open();
    n->CancelAllScheduled();
    EXPECT_TRUE(n->Flush());
    EXPECT_TRUE(Open()->Scheduled().empty());
}

TEST(LocalNotificationServiceTest, PollsTheImplementationWithTheWallClock) {
    ScopedTimeZone zone("Europe/Berlin");
    TempDir dir;
    engine::Engine e;
    auto notifier = std::make_shared<FakeNotifier>();
    e.Get<engine::WallClock>().Set({2024, 6, 28, 11, 59, 59});
    auto desktop = std::make_unique<DesktopLocalNotifications>(e.log(), dir.Path() / "n.json", notifier);
    desktop->Schedule(Note(1, {2024, 6, 28, 12}));
    auto& service = e.Get<engine::LocalNotificationService>();
    service.SetNotifications(std::move(desktop));
    EXPECT_EQ(service.Find<engine::TestLocalNotifications>(), nullptr);
    e.StepFrame();
    EXPECT_TRUE(notifier->shown.empty());
    for (int i = 0; i < 60; ++i) e.StepFrame();
    EXPECT_EQ(notifier->shown.size(), 1u);
}

}  // namespace
