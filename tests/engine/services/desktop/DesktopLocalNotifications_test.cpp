/*
 * Runs the desktop reminder schedule against real files in a temporary directory, with a notifier
 * that only records what it is given. Changes are held in memory until a poll, a flush or the
 * destructor writes them, and a new instance on the same path reads them back, which is how the
 * tests imitate a restart. Polling also decides which reminders are shown, dropped or kept for the
 * time passed in. Further tests feed in damaged, oversized and half-written files, and the last
 * one drives polling through the engine's own clock.
 */
#include "engine/services/desktop/DesktopLocalNotifications.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <limits>
#include <set>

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

// Stands in for the desktop. Returning true reports every note as shown, and the notes stay in
// order of arrival so tests can check which one was chosen.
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

// Builds a note with an identifier chosen by the caller, bypassing CreateNotification, and leaves
// the badge number unset.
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

// Dereferences the conversion result unchecked, so pass only times that exist. The result depends
// on the time zone in force, which the tests pin to Berlin.
std::time_t At(LocalDateTime t) {
    return *t.ToEpoch();
}

class DesktopNotificationsTest : public testing::Test {
protected:
    std::filesystem::path File() const {
        return dir.Path() / NotificationScheduleFile::defaultFileName;
    }
    // Each call loads the file afresh, even while an earlier instance is still alive. The log and
    // notifier are shared, so counts add up across instances within a test.
    std::unique_ptr<DesktopLocalNotifications> Open() {
        return std::make_unique<DesktopLocalNotifications>(log, File(), notifier);
    }
    // Comes first so the zone is set before the other members are built and is restored after they
    // are gone.
    ScopedTimeZone zone{"Europe/Berlin"};
    TempDir dir;
    engine::Log log;
    std::shared_ptr<FakeNotifier> notifier = std::make_shared<FakeNotifier>();
};

TEST_F(DesktopNotificationsTest, ScheduleSurvivesARestart) {
    {
        auto n = Open();
        n->Initialize(
            {{"reminder_noon", "Midday mix", "At noon"}, {"reminder_evening", "Evening", ""}});
        for (int i = 0; i < 3; ++i) {
            auto made = n->CreateNotification();
            ASSERT_TRUE(made);
            made->body = "body " + std::to_string(i);
            // Gives identifiers 1, 2 and 3 noon deliveries on 28, 29 and 30 June.
            made->deliveryTime = {2024, 6, 28 + i, 12};
            if (i == 1) made->badgeNumber = 4;
            n->Schedule(*made);
        }
        // Removes "body 0", so identifiers 2 and 3 are what the reopened schedule must list, in
        // that order.
        n->CancelScheduled(1);
        EXPECT_FALSE(std::filesystem::exists(File())) << "written once a frame, not per call";
        // 1 June is before every delivery, so this poll writes the file without showing anything.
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
        // Puts note 7 into the file first. An empty schedule on reopening then shows that the
        // cancellation itself was written, not that nothing was ever saved.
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
    // A reminder is due at the very second of its delivery time. On this date 11:00 in Berlin is
    // 09:00 UTC, as summer time began that night.
    n->Poll(At({2024, 3, 31, 11, 0, 0}));
    ASSERT_EQ(notifier->shown.size(), 1u);
    EXPECT_EQ(notifier->shown[0].body, "morning");
    n->Poll(At({2024, 3, 31, 11, 0, 1}));
    EXPECT_EQ(notifier->shown.size(), 1u) << "shown once, then off the schedule";
    // Opened while the first instance is still alive, so this sees what the poll wrote and not a
    // save made on destruction.
    ASSERT_EQ(Open()->Scheduled().size(), 1u) << "the shown one left the file as well";
    n->CancelAllDisplayed();
    EXPECT_EQ(notifier->closeAllCalls, 1);
}

// A reminder whose moment passed while the game was closed would only nudge a player who is
// already here ("Friday 21:00" at Saturday 10:59): every one of them is dropped at launch.
TEST_F(DesktopNotificationsTest, AfterTheGameWasClosedTheDueOnesAreDroppedNotShown) {
    {
        auto n = Open();
        n->Schedule(Note(1, {2024, 6, 28, 12}, "first"));
        n->Schedule(Note(2, {2024, 6, 28, 21}, "friday evening"));
        n->Schedule(Note(3, {2024, 6, 29, 11}, "saturday morning"));
        n->Schedule(Note(4, {2024, 6, 30, 11}, "later"));
    }
    auto n = Open();
    // The first poll after loading settles what was missed: Friday 12:00 and 21:00 are past, while
    // Saturday 11:00 is one minute ahead and stays.
    n->Poll(At({2024, 6, 29, 10, 59}));
    EXPECT_TRUE(notifier->shown.empty());
    EXPECT_EQ(
        log.Count("Notifications: dropped 2 reminders that came due while the game was closed"), 1);
    ASSERT_EQ(n->Scheduled().size(), 2u);
    EXPECT_EQ(Open()->Scheduled().size(), 2u) << "the dropped ones left the file as well";
    // The one that comes due while the game runs is shown.
    n->Poll(At({2024, 6, 29, 11}));
    ASSERT_EQ(notifier->shown.size(), 1u);
    EXPECT_EQ(notifier->shown[0].body, "saturday morning");
    EXPECT_EQ(n->Scheduled()[0].body, "later");
}

TEST_F(DesktopNotificationsTest, OfThoseDueAtOnceWhileRunningOnlyTheLatestShows) {
    auto n = Open();
    // Polling before anything is due marks the game as running, so the later gap must not be
    // logged as time when it was closed.
    n->Poll(At({2024, 6, 28, 8}));
    n->Schedule(Note(1, {2024, 6, 28, 12}, "noon"));
    n->Schedule(Note(2, {2024, 6, 28, 13}, "one"));
    n->Schedule(Note(3, {2024, 6, 30, 11}, "later"));
    // The machine slept through both.
    n->Poll(At({2024, 6, 28, 14}));
    // At 14:00 both 12:00 and 13:00 have passed. The 13:00 note is shown, the other is only
    // counted in the log, and both leave the schedule.
    ASSERT_EQ(notifier->shown.size(), 1u);
    EXPECT_EQ(notifier->shown[0].body, "one");
    EXPECT_TRUE(log.Contains("1 older reminder came due at once; showing the latest"));
    EXPECT_FALSE(log.Contains("while the game was closed"));
    EXPECT_EQ(n->Scheduled().size(), 1u);
}

TEST_F(DesktopNotificationsTest, WithoutANotifierADueReminderIsLoggedOnce) {
    auto n = std::make_unique<DesktopLocalNotifications>(log, File(), nullptr);
    n->Schedule(Note(1, {2024, 6, 28, 12}));
    n->Schedule(Note(2, {2024, 6, 28, 21}));
    // Each poll finds one reminder due. The second must not repeat the log line, and both
    // reminders leave the schedule although nothing could show them.
    n->Poll(At({2024, 6, 28, 12, 30}));
    n->Poll(At({2024, 6, 28, 21, 30}));
    EXPECT_EQ(log.Count("this build shows no desktop notifications"), 1);
    EXPECT_TRUE(n->Scheduled().empty());
}

TEST_F(DesktopNotificationsTest, UnreadableEntriesAreSkippedAndABrokenFileIsSetAside) {
    engine::Prefs store(File(), log);
    // Saving through Prefs stores each array as a JSON string inside a preference entry, so this
    // covers reading that form too.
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
        // The stored counter wins over the highest loaded identifier, which is 3.
        EXPECT_EQ(n->CreateNotification()->id, 9);
        // The three are the channel without an id, the delivery time "tomorrow" and the
        // notification without an id. Channels and notifications share one count.
        EXPECT_EQ(log.Count("Notifications: skipped 3 malformed entries"), 1);
        // Matches on the common prefix, so a second summary with another number would also be
        // caught.
        EXPECT_EQ(log.Count("Notifications: skipped"), 1);
    }
    TempDir other;
    const auto broken =
        other.Write(NotificationScheduleFile::defaultFileName, "{\"nextId\": {\"int\"");
    DesktopLocalNotifications n(log, broken, notifier);
    EXPECT_TRUE(n.Scheduled().empty());
    bool setAside = false;
    for (const auto& entry : std::filesystem::directory_iterator(other.Path()))
        setAside =
            setAside || entry.path().filename().string().find(".corrupt") != std::string::npos;
    EXPECT_TRUE(setAside) << "a file that cannot be read is kept aside, not overwritten";
}

// A tampered file under the read limit full of bad entries costs one line, not one a entry.
TEST_F(DesktopNotificationsTest, AFileFullOfBadEntriesGivesOneSummaryLine) {
    std::string list = "[";
    // Both fields are wrong here: the id is a string and the time is no date. At 33 bytes an entry
    // the list comes to about 1.65 million bytes.
    for (int i = 0; i < 50000; ++i) list += R"({"id":"x","deliveryTime":"soon"},)";
    // One good entry at the very end shows that reading goes on past the bad ones. Its time has no
    // seconds, which is accepted as well.
    list += R"({"id":1,"deliveryTime":"2024-06-28 12:00"}])";
    dir.Write(NotificationScheduleFile::defaultFileName,
              R"({"nextId":2,"notifications":)" + list + "}");
    auto n = Open();
    EXPECT_EQ(n->Scheduled().size(), 1u);
    EXPECT_EQ(log.Count("Notifications: skipped 50000 malformed entries"), 1);
    EXPECT_LE(log.Lines().size(), 2u);
}

// Identifiers near the end of int must neither be read nor lead to an overflow.
TEST_F(DesktopNotificationsTest, IdentifiersOutOfRangeAreMalformedAndTheNextIdNeverOverflows) {
    // The last field is how many notifications must survive loading. Every case holds at least one
    // value that has to be reported as malformed.
    const struct {
        const char* name;
        const char* file;
        size_t kept;
    } cases[] = {
        {"next id at the top", R"({"nextId":2147483647,"notifications":[]})", 0},
        {"entry id at the top",
         R"({"nextId":1,"notifications":[{"id":2147483647,"deliveryTime":"2024-06-28 12:00"}]})",
         0},
        {"entry id zero and negative",
         R"({"notifications":[{"id":0,"deliveryTime":"2024-06-28 12:00"},)"
         R"({"id":-5,"deliveryTime":"2024-06-28 12:00"},{"id":4,"deliveryTime":"2024-06-28 12:00"}]})",
         1},
        {"next id past int", R"({"nextId":99999999999,"notifications":[]})", 0},
        {"next id a fraction", R"({"nextId":2.5,"notifications":[]})", 0},
        {"old form, next id at the top",
         R"({"nextId":{"int":2147483647},"notifications":{"string":"[{\"id\":2147483647,\"deliveryTime\":\"2024-06-28 12:00\"}]"}})",
         0},
    };
    for (const auto& c : cases) {
        TempDir here;
        // A log per case keeps a message from an earlier case from satisfying the check below.
        engine::Log caseLog;
        const auto file = here.Write(NotificationScheduleFile::defaultFileName, c.file);
        DesktopLocalNotifications n(caseLog, file, notifier);
        EXPECT_EQ(n.Scheduled().size(), c.kept) << c.name;
        EXPECT_TRUE(caseLog.Contains("malformed entr")) << c.name;
        // Identifiers keep being given, each new and in range.
        std::set<int> ids;
        // Starting from the loaded identifiers makes a clash with a kept entry fail too, such as 4
        // in the zero and negative case.
        for (const auto& s : n.Scheduled()) ids.insert(s.id);
        for (int i = 0; i < 3; ++i) {
            auto made = n.CreateNotification();
            ASSERT_TRUE(made) << c.name;
            EXPECT_GE(made->id, 1) << c.name;
            EXPECT_LE(made->id, NotificationScheduleFile::kMaxId) << c.name;
            EXPECT_TRUE(ids.insert(made->id).second)
                << c.name << ": " << made->id << " given twice";
        }
    }
}

TEST_F(DesktopNotificationsTest, WhenEveryIdentifierWasGivenTheLowestFreeOneComesNext) {
    // The counter stands one past 1000000000, the highest identifier loaded here, so counting
    // upwards has run out. The search starts again from the bottom, where 1 is taken and 2 is
    // free.
    dir.Write(NotificationScheduleFile::defaultFileName,
              R"({"nextId":1000000001,"notifications":[{"id":1,"deliveryTime":"2024-06-28 12:00"},)"
              R"({"id":1000000000,"deliveryTime":"2024-06-28 13:00"}]})");
    auto n = Open();
    ASSERT_EQ(n->Scheduled().size(), 2u);
    EXPECT_EQ(n->CreateNotification()->id, 2);
    // An identifier this service never gives is refused.
    n->Schedule(Note(std::numeric_limits<int>::max(), {2024, 6, 29, 12}));
    EXPECT_EQ(n->Scheduled().size(), 2u);
    EXPECT_TRUE(log.Contains("refused a notification with the identifier 2147483647"));
    // Identifier 2 was handed out but never scheduled, and it still counts as used.
    EXPECT_EQ(n->CreateNotification()->id, 3);
}

// 150,000 short entries load (about 10 MB); the schedule written back must load again, so it
// is written no larger than it was read.
TEST_F(DesktopNotificationsTest, AScheduleThatLoadsIsWrittenBackSoItLoadsAgain) {
    std::string list;
    list.reserve(size_t(10) << 20);
    // The raw strings keep their backslashes because the array sits inside a JSON string, where
    // its quotes must be escaped.
    for (int i = 1; i <= 150000; ++i)
        list += (i > 1 ? "," : "") + std::string(R"({\"id\":)") + std::to_string(i) +
                R"(,\"deliveryTime\":\"2024-07-01 12:00\"})";
    // The form earlier versions wrote: each array as a JSON string in a preference entry.
    const auto file =
        dir.Write(NotificationScheduleFile::defaultFileName,
                  R"({"nextId":{"int":150001},"notifications":{"string":"[)" + list + R"(]"}})");
    const auto readSize = std::filesystem::file_size(file);
    ASSERT_LT(readSize, NotificationScheduleFile::kMaxBytes);
    {
        auto n = Open();
        ASSERT_EQ(n->Scheduled().size(), 150000u);
        // Changes the schedule so that the flush has something to write. One entry of 150000 goes,
        // leaving the 149999 expected below.
        n->CancelScheduled(7);
        ASSERT_TRUE(n->Flush()) << (log.Lines().empty() ? "" : log.Lines().back().text);
    }
    EXPECT_LE(std::filesystem::file_size(file), readSize);
    auto again = Open();
    EXPECT_EQ(again->Scheduled().size(), 149999u);
    EXPECT_FALSE(log.Contains("corrupt"));
    EXPECT_EQ(again->CreateNotification()->id, 150001);
}

TEST_F(DesktopNotificationsTest, AScheduleTooLargeToReadBackIsNotWrittenAndTheLastGoodFileStays) {
    {
        auto n = Open();
        // Saved when this instance is destroyed, which gives the good file that must survive.
        n->Schedule(Note(1, {2024, 6, 28, 12}, "kept"));
    }
    const auto before = std::filesystem::file_size(File());
    auto n = Open();
    for (int i = 0; i < 5; ++i) {
        auto made = n->CreateNotification();
        // Five bodies of 4194304 bytes make 20971520, well past the limit of 16777216. Four would
        // already fill it before any other field is counted.
        made->body = std::string(4 << 20, 'x');
        made->deliveryTime = {2024, 7, 1 + i, 12};
        n->Schedule(*made);
    }
    EXPECT_FALSE(n->Flush());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Notifications: not saved to"));
    EXPECT_TRUE(log.Contains("larger than the 16777216 bytes it may be read back with"));
    // An unchanged size alone would not prove the content, so the file is also loaded again below.
    EXPECT_EQ(std::filesystem::file_size(File()), before);
    engine::Log other;
    DesktopLocalNotifications reread(other, File(), notifier);
    ASSERT_EQ(reread.Scheduled().size(), 1u);
    EXPECT_EQ(reread.Scheduled()[0].body, "kept");
}

// What a writer killed half-way leaves beside the schedule is ignored; the schedule is whole.
TEST_F(DesktopNotificationsTest, ATornTemporaryFileLeavesTheScheduleWhole) {
    {
        auto n = Open();
        n->Schedule(Note(5, {2024, 6, 28, 12}, "kept"));
    }
    // Uses the schedule's own name with ".tmp" added and holds JSON cut off in mid-word, as an
    // interrupted save would.
    dir.Write(std::string(NotificationScheduleFile::defaultFileName) + ".tmp",
              "{\"nextId\": {\"int\": 9}, \"notifications\": {\"str");
    auto n = Open();
    ASSERT_EQ(n->Scheduled().size(), 1u);
    EXPECT_EQ(n->Scheduled()[0].body, "kept");
    n->Schedule(Note(6, {2024, 6, 29, 12}, "new"));
    // The leftover must not block a new save under the same temporary name.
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
        // Carries one byte from the child before each save, so the parent can time its kill.
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // With its own copy of the read end closed, the child gets a failed write or SIGPIPE
            // once the parent is gone, instead of running on.
            close(ready[0]);
            engine::Log quiet;
            NotificationScheduleFile file(File(), quiet);
            NotificationScheduleFile::Contents big;
            for (int i = 1; i <= 400; ++i)
                big.notifications.push_back(
                    Note(i, {2024, 7, 1 + i % 28, 12}, std::string(200, 'x')));
            big.nextId = 401;
            NotificationScheduleFile::Contents small;
            small.notifications.push_back(Note(1, {2024, 6, 28, 12}, "start"));
            small.nextId = 2;
            // Runs until killed, or leaves through _exit, so the child never returns into gtest or
            // runs the destructors of its copied fixture.
            for (int i = 0;; ++i) {
                const char c = 'w';
                if (write(ready[1], &c, 1) != 1) _exit(1);
                // Even turns save the big schedule and odd ones the small, starting with the big.
                file.Save(i % 2 ? small : big);
            }
        }
        // Without this the parent would hold a write end itself, and its read would block forever
        // if the child died early.
        close(ready[1]);
        // Kill the writer during its first, second or third write.
        char c;
        // Rounds 0, 1 and 2 wait for one, two and three bytes, then the pattern repeats. A byte
        // only says that a save is about to begin, so the exact moment of the kill varies.
        for (int i = 0; i <= round % 3; ++i) ASSERT_EQ(read(ready[0], &c, 1), 1);
        kill(child, SIGKILL);
        int status = 0;
        // Reaps the child and makes sure it has ended before the file is read.
        waitpid(child, &status, 0);
        close(ready[0]);

        engine::Log readLog;
        NotificationScheduleFile file(File(), readLog);
        const auto contents = file.Load();
        const size_t count = contents.notifications.size();
        // The file carries over between rounds, so either size may be found. Any other count would
        // mean a partly written schedule.
        ASSERT_TRUE(count == 1u || count == 400u) << "round " << round << ": " << count;
        // The counter must belong to the same save as the notes: 2 with one note, 401 with 400.
        // The starting file fits as well, since its single note has identifier 1.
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
    // One second before the delivery time, so that the clock has to advance with the frames for
    // the reminder to come due.
    e.Get<engine::WallClock>().Set({2024, 6, 28, 11, 59, 59});
    auto desktop =
        std::make_unique<DesktopLocalNotifications>(e.log(), dir.Path() / "n.json", notifier);
    desktop->Schedule(Note(1, {2024, 6, 28, 12}));
    auto& service = e.Get<engine::LocalNotificationService>();
    service.SetNotifications(std::move(desktop));
    // Confirms that the desktop version is now the one in use and no test double answers in its
    // place.
    EXPECT_EQ(service.Find<engine::TestLocalNotifications>(), nullptr);
    e.StepFrame();
    EXPECT_TRUE(notifier->shown.empty());
    // Together with the frame above, these must carry the clock past 12:00:00. Polling goes on
    // after that, so a count of one also shows the reminder is not repeated.
    for (int i = 0; i < 60; ++i) e.StepFrame();
    EXPECT_EQ(notifier->shown.size(), 1u);
}

}  // namespace
