#include "engine/backend/libnotify/LibnotifyNotifier.h"

#include <libnotify/notify.h>

#include <cstdlib>
#include <filesystem>

namespace engine {

namespace {

// Whether a session bus can be reached without starting one: GLib would otherwise try to
// launch a bus of its own through the X server.
bool SessionBusKnown() {
    const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    if (address && *address) return true;
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (!runtime || !*runtime) return false;
    std::error_code ec;
    return std::filesystem::is_socket(std::filesystem::path(runtime) / "bus", ec);
}

// Only a picture file on disk makes sense to the desktop; the game's icon names do not.
const char* IconFor(const LocalNotification& n) {
    for (const std::string* icon : {&n.largeIcon, &n.smallIcon}) {
        std::error_code ec;
        if (!icon->empty() && std::filesystem::path(*icon).is_absolute() &&
            std::filesystem::is_regular_file(*icon, ec))
            return icon->c_str();
    }
    return nullptr;
}

}  // namespace

LibnotifyNotifier::LibnotifyNotifier(Log& log, std::string appName)
    : log_(log), appName_(std::move(appName)) {}

LibnotifyNotifier::~LibnotifyNotifier() {
    for (NotifyNotification* n : shown_) g_object_unref(G_OBJECT(n));
    if (initialised_) notify_uninit();
}

void LibnotifyNotifier::GiveUp(const std::string& reason) {
    unavailable_ = true;
    log_.Warning("Notifications: " + reason + "; reminders are not shown on this desktop");
}

bool LibnotifyNotifier::Ready() {
    if (unavailable_) return false;
    if (initialised_) return true;
    if (!SessionBusKnown()) {
        GiveUp("no D-Bus session");
        return false;
    }
    if (!notify_init(appName_.c_str())) {
        GiveUp("the notification library could not start");
        return false;
    }
    initialised_ = true;
    return true;
}

bool LibnotifyNotifier::Show(const LocalNotification& n) {
    if (!Ready()) return false;
    NotifyNotification* note =
        notify_notification_new(n.title.c_str(), n.body.c_str(), IconFor(n));
    if (!note) {
        GiveUp("the notification could not be made");
        return false;
    }
    if (!n.group.empty())
        notify_notification_set_hint_string(note, "x-chimeralab-channel", n.group.c_str());
    GError* error = nullptr;
    if (!notify_notification_show(note, &error)) {
        std::string why = error && error->message ? error->message : "unknown error";
        if (error) g_error_free(error);
        g_object_unref(G_OBJECT(note));
        GiveUp("no notification service (" + why + ")");
        return false;
    }
    shown_.push_back(note);
    return true;
}

void LibnotifyNotifier::CloseAll() {
    for (NotifyNotification* n : shown_) {
        GError* error = nullptr;
        // A notification the player already dismissed cannot be closed: nothing to say.
        if (!notify_notification_close(n, &error) && error) g_error_free(error);
        g_object_unref(G_OBJECT(n));
    }
    shown_.clear();
}

}  // namespace engine
