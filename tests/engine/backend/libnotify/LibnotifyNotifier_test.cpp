#include "engine/backend/libnotify/LibnotifyNotifier.h"

#include <dlfcn.h>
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

// Whether the notification library is in the process.
bool LibraryLoaded() {
    void* h = dlopen(engine::LibnotifyNotifier::kLibrary, RTLD_LAZY | RTLD_NOLOAD);
    if (h) dlclose(h);
    return h != nullptr;
}

// Taken before any test runs: the program does not link the library, it loads it.
const bool g_loadedAtStart = LibraryLoaded();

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

// Launching costs nothing for notifications: the library comes with the first reminder shown,
// not with the program or the notifier, and not at all without a session bus.
TEST(LibnotifyNotifierTest, TheLibraryIsLoadedOnlyWhenAReminderIsShownOnASessionBus) {
    EXPECT_FALSE(g_loadedAtStart);
    const bool before = LibraryLoaded();
    engine::Log log;
    {
        ScopedUnset address("DBUS_SESSION_BUS_ADDRESS");
        ScopedUnset runtime("XDG_RUNTIME_DIR");
        engine::LibnotifyNotifier notifier(log, "Chimera Lab");
        notifier.CloseAll();
        EXPECT_EQ(LibraryLoaded(), before) << "made and closed without showing";
        EXPECT_FALSE(notifier.Show(Reminder()));
        EXPECT_EQ(LibraryLoaded(), before) << "no session bus";
    }
    TempDir dir;
    ScopedUnset display("DISPLAY");
    ScopedUnset bus("DBUS_SESSION_BUS_ADDRESS");
    const std::string address = "unix:path=" + (dir.Path() / "no-bus").string();
    setenv("DBUS_SESSION_BUS_ADDRESS", address.c_str(), 1);
    engine::LibnotifyNotifier notifier(log, "Chimera Lab");
    EXPECT_FALSE(notifier.Show(Reminder()));
    EXPECT_TRUE(LibraryLoaded());
}

// A desktop without the library: one line, nothing shown, and the game goes on.
TEST(LibnotifyNotifierTest, WithoutTheLibraryItLogsOneLineAndShowsNothing) {
    TempDir dir;
    ScopedUnset bus("DBUS_SESSION_BUS_ADDRESS");
    const std::string address = "unix:path=" + (dir.Path() / "no-bus").string();
    setenv("DBUS_SESSION_BUS_ADDRESS", address.c_str(), 1);
    engine::Log log;
    {
        engine::LibnotifyNotifier notifier(log, "Chimera Lab", "libchimera-no-such-notify.so.4");
        EXPECT_FALSE(notifier.Show(Reminder()));
        EXPECT_FALSE(notifier.Show(Reminder()));
        notifier.CloseAll();
    }
    ASSERT_EQ(log.Lines().size(), 1u);
    const std::string& line = log.Lines()[0].text;
    EXPECT_EQ(line.rfind("Notifications: the notification library cannot be loaded (", 0), 0u)
        << line;
    EXPECT_NE(line.find("libchimera-no-such-notify.so.4"), std::string::npos) << line;
    EXPECT_NE(line.find("; reminders are not shown on this desktop"), std::string::npos) << line;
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
