#include "engine/backend/libnotify/LibnotifyNotifier.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <optional>
#include <string>

#include "common/TempDir.h"

namespace {

// Clears an environment variable for the test and puts it back afterwards.
class ScopedUnset {
public:
    explicit ScopedUnset(const char* name) : name_(name) {
        if (const char* v = getenv(name)) old_ = v;
        unsetenv(name);
    }
    ~ScopedUnset() {
        if (old_) setenv(name_, old_->c_str(), 1);
    }

private:
    const char* name_;
    std::optional<std::string> old_;
};

engine::LocalNotification Reminder() {
    engine::LocalNotification n;
    n.id = 1;
    n.title = "Chimera Lab";
    n.body = "Your collection misses you.";
    n.smallIcon = "icon_small";
    return n;
}

TEST(LibnotifyNotifierTest, WithoutASessionBusItLogsOneLineAndShowsNothing) {
    ScopedUnset address("DBUS_SESSION_BUS_ADDRESS");
    ScopedUnset runtime("XDG_RUNTIME_DIR");
    ScopedUnset display("DISPLAY");
    engine::Log log;
    engine::LibnotifyNotifier notifier(log, "Chimera Lab");
    EXPECT_FALSE(notifier.Show(Reminder()));
    EXPECT_FALSE(notifier.Show(Reminder()));
    notifier.CloseAll();
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].text,
              "Notifications: no D-Bus session; reminders are not shown on this desktop");
}

// A bus address that leads nowhere: the first show fails inside the library, which is logged
// once; the game is not stopped.
TEST(LibnotifyNotifierTest, WithNoNotificationServiceItLogsOneLine) {
    TempDir dir;
    ScopedUnset display("DISPLAY");
    ScopedUnset bus("DBUS_SESSION_BUS_ADDRESS");
    const std::string address = "unix:path=" + (dir.Path() / "no-bus").string();
    setenv("DBUS_SESSION_BUS_ADDRESS", address.c_str(), 1);
    engine::Log log;
    {
        engine::LibnotifyNotifier notifier(log, "Chimera Lab");
        EXPECT_FALSE(notifier.Show(Reminder()));
        EXPECT_FALSE(notifier.Show(Reminder()));
    }
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].text.rfind("Notifications: no notification service (", 0), 0u)
        << log.Lines()[0].text;
}

}  // namespace
